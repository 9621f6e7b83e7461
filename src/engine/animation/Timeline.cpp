/*
 * Plays one clip at a time over a tree of nodes. `start` looks up a target for each track and
 * begins a motion, whose steps come back through `Run` to `advance`; that moves the time on,
 * applies the tracks and then fires the events that came due. Callbacks may call `play` or `stop`
 * in the middle of a step, so `advance` checks the run and the count of starts before it goes on.
 */
#include "engine/animation/Timeline.h"

#include "base/Runtime.h"
#include "engine/actions/Motion.h"
#include "engine/scene/Node.h"

class Timeline::Run : public Motion {
private:
    void advance(Node& node) override { node.timeline().advance(*this); }
};

Timeline::Timeline(Node& root) : root_(root) {}

Timeline::Timeline(const Timeline& source, Node& root)
    : root_(root),
      clips_(source.clips_),
      enterClip_(source.enterClip_),
      enterClipLoops_(source.enterClipLoops_) {}

void Timeline::addClip(Ref<const Clip> clip) {
    clips_.push_back(std::move(clip));
}

void Timeline::playOnEnter(std::string_view clip, bool loop) {
    // An empty name with no clips at all finds nothing either, and throws below.
    enterClip_ = clip.empty() && !clips_.empty() ? clips_.front() : findClip(clip);
    if (!enterClip_) throw Error(fmt::format("there is no clip '{}'", clip));
    enterClipLoops_ = loop;
}

void Timeline::rootEntered() {
    if (enterClip_ && !isPlaying()) start(enterClip_, enterClipLoops_);
}

Ref<const Clip> Timeline::findClip(std::string_view name) const {
    for (const Ref<const Clip>& clip : clips_) {
        if (clip->name == name) return clip;
    }
    return nullptr;
}

bool Timeline::hasClip(std::string_view clip) const {
    return bool(findClip(clip));
}

void Timeline::play(std::string_view clip, bool loop) {
    if (Ref<const Clip> found = findClip(clip)) return start(std::move(found), loop);
    reportError(fmt::format("'{}' has no clip '{}'", root_.lock()->getName(), clip));
}

void Timeline::playAll(bool loop) {
    play(clips_.empty() ? std::string_view() : clips_.front()->name, loop);
}

void Timeline::start(Ref<const Clip> clip, bool loop) {
    // A run is taken over only while it is live; otherwise the old one is cancelled first, so that
    // two runs never advance the same timeline.
    const bool reused = keepsRun_ && run_.isLive();
    if (!reused) stop();
    const Ref<Node> root = root_.lock();
    current_ = std::move(clip);
    loops_ = loop;
    time_ = 0;
    nextEvent_ = 0;
    // A run that is kept stays live through a restart, so this count alone tells `advance` that
    // its clip was replaced.
    ++starts_;
    targets_.clear();
    for (const Track& track : current_->tracks) {
        // Targets stay in the order of the tracks, as `applyTracks` pairs them by index. They are
        // looked up once for each start.
        targets_.emplace_back(track.target.empty() ? root.get() : root->seek(track.target));
    }
    playing_ = true;
    if (!reused) run_ = Motion::begin(*root, make<Run>());
    // Shows the moment 0 at once, before the first step of the run.
    applyTracks();
}

void Timeline::applyTracks() {
    // An effect draws the moment that its clip has reached.
    if (const Ref<Node> root = root_.lock()) root->repaint();
    for (size_t i = 0; i < targets_.size(); ++i) {
        if (const Ref<Node> target = targets_[i].lock()) current_->tracks[i].apply(*target, time_);
    }
}

void Timeline::advance(const Subscription& run) {
    if (!playing_) return;
    const uint64_t started = starts_;
    const auto goesOn = [&] { return run.isLive() && starts_ == started; };
    // Holds the clip for the whole step, since a callback may replace `current_`.
    const Ref<const Clip> clip = current_;
    const double time = time_ + kStepSeconds * speed_;
    const bool atEnd = time + kTimeTolerance >= clip->duration;
    // Stops exactly at the end, so that the last moment is drawn even when a step would pass it.
    time_ = atEnd ? clip->duration : time;
    applyTracks();

    // A callback that stops the clip, starts another or removes the node ends this step of it.
    while (goesOn() && nextEvent_ < clip->events.size() &&
           clip->events[nextEvent_].time <= time_ + kTimeTolerance) {
        // The index moves on before the call, so a callback that starts a clip leaves it at 0.
        frameEvent_(clip->events[nextEvent_++].name);
    }
    if (!atEnd || !goesOn()) return;
    if (loops_) {
        // Carries the overshoot into the next loop: with a duration of 1, a time of 1.01 goes on
        // from 0.01. `max` covers an end reached slightly early within the tolerance, and `fmod` a
        // step longer than the clip.
        time_ = clip->duration > 0 ? std::fmod(std::max(0.0, time - clip->duration), clip->duration) : 0;
        nextEvent_ = 0;
    } else if (keepsRun_) {
        playing_ = false;
    } else {
        stop();
    }
    // Comes last, when the state is settled, so the callback may start another clip.
    lastFrame_();
}

void Timeline::stop() {
    playing_ = false;
    run_.cancel();
}

bool Timeline::isPlaying() const {
    return playing_ && run_.isLive();
}

double Timeline::progress() const {
    return current_ && current_->duration > 0 ? time_ / current_->duration : 0;
}

void Timeline::setTimeSpeed(double factor) {
    // Zero, or anything below it, freezes the clip, which still counts as playing.
    speed_ = factor > 0 ? factor : 0;
}

void Timeline::setLastFrameCallFunc(Callback<> callback) {
    lastFrame_ = std::move(callback);
}

void Timeline::setFrameEventCallFunc(Callback<void(std::string_view event)> callback) {
    frameEvent_ = std::move(callback);
}
