#pragma once

#include <string_view>

#include "base/Callback.h"

/// The named clips of a layout or an animation file. A clip takes its time; it waits until its node is
/// running, and ends without a report when the node exits.
class Timeline : public Object {
public:
    bool hasClip(std::string_view clip) const;
    /// Starts a clip in place of the running one. An unknown clip is reported as an error.
    void play(std::string_view clip, bool loop = false);
    /// Plays the first clip.
    void playAll(bool loop = false);
    void stop();
    bool isPlaying() const;
    void setTimeSpeed(double factor);

    /// Called at the last frame of each run or loop. Replaces the former callback, and may be replaced or
    /// cleared from inside.
    void setLastFrameCallFunc(Callback<> callback);
    void setFrameEventCallFunc(Callback<void(std::string_view event)> callback);
};
