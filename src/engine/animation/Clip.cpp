/*
 * Works out a track's value at a moment and sets it on a node, and keeps a clip's events sorted as
 * they are added.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

#include "engine/actions/Motion.h"
#include "engine/scene/Node.h"

Vec2 Track::valueAt(double time) const {
    // The first key later than `time`. Of several keys at one time, the last counts.
    const auto next = std::ranges::upper_bound(keys, time + kTimeTolerance, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end() || property == Property::Visible) return last.value;
    // The tolerance may pick a key slightly ahead of `time`, hence the floor at 0.
    auto t = static_cast<float>(std::max(0.0, time - last.time) / (next->time - last.time));
    if (smooth) t = t * t * (3 - 2 * t);
    return last.value + (next->value - last.value) * t;
}

void Track::apply(Node& node, double time) const {
    const Vec2 value = valueAt(time);
    switch (property) {
        case Property::Move: node.setDrift(value); break;
        case Property::Scale: node.setScale(value.x, value.y); break;
        case Property::Fade: node.setOpacity(static_cast<int>(std::lround(value.x))); break;
        case Property::Rotate: node.setRotation(value.x); break;
        case Property::Visible: node.setVisible(value.x != 0); break;
    }
}

void Clip::addEvent(double time, std::string event) {
    // Events at the same time stay in the order they were added.
    events.insert(std::ranges::upper_bound(events, time, {}, &Event::time), {time, std::move(event)});
}
