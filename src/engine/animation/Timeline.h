#pragma once

#include <string_view>

#include "base/Owner.h"
#include "engine/animation/Clip.h"

/// The named clips of a layout or an animation file. A clip takes its time; it waits until its node is
/// running, and ends without a report when the node exits.
class Timeline : public Object {
public:
    explicit Timeline(Node& root);
    /// The same clips for another root, without the callbacks.
    Timeline(const Timeline& source, Node& root);

    void addClip(Ref<const Clip> clip);
    /// Plays a clip whenever the root enters the scene with none playing. No name means the first clip.
    void playOnEnter(std::string_view clip, bool loop);
    void rootEntered();

    bool hasClip(std::string_view clip) const;
    /// Starts a clip in place of the running one. An unknown clip is reported as an error.
    void play(std::string_view clip, bool loop = false);
    /// Plays the first clip.
    void playAll(bool loop = false);
    void stop();
    bool isPlaying() const;
    void setTimeSpeed(double factor);
    /// Keeps the run under way between clips, until `stop` or the root's exit, so that starting a clip again
    /// allocates nothing: for a clip that starts many times a second.
    void setKeepsRun(bool keeps) { keepsRun_ = keeps; }

    /// Called at the last frame of each run or loop. Replaces the former callback, and may be replaced or
    /// cleared from inside.
    void setLastFrameCallFunc(Callback<> callback);
    void setFrameEventCallFunc(Callback<void(std::string_view event)> callback);

    /// How far the clip that is playing, or played last, has come: from 0 to 1.
    double progress() const;

private:
    class Run;
    Ref<const Clip> findClip(std::string_view name) const;
    void start(Ref<const Clip> clip, bool loop);
    void applyTracks();
    void advance(const Subscription& run);

    Weak<Node> root_;
    std::vector<Ref<const Clip>> clips_;
    Ref<const Clip> enterClip_;
    bool enterClipLoops_ = false;

    Handle run_;
    Ref<const Clip> current_;
    std::vector<Weak<Node>> targets_;  // one for each of its tracks
    double time_ = 0;
    double speed_ = 1;
    size_t nextEvent_ = 0;
    /// Counts the starts, so that a callback that starts a clip ends the step of the former one.
    uint64_t starts_ = 0;
    bool loops_ = false;
    bool playing_ = false;
    bool keepsRun_ = false;
    Callback<> lastFrame_;
    Callback<void(std::string_view)> frameEvent_;
};
