#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"
#include "engine/Geometry.h"

class Node;

/// The keyed values of one property of one node. Values between keys are interpolated.
struct Track {
    enum class Property { Move, Scale, Fade, Rotate, Visible };
    struct Key {
        double time;
        Vec2 value;  // a single number stands in both
    };

    std::string target;  // a path from the timeline's root; empty for the root
    Property property = Property::Move;
    bool smooth = false;
    std::vector<Key> keys;  // at least one, in the order of time

    Vec2 valueAt(double time) const;
    void apply(Node& node, double time) const;
};

struct Clip : Object {
    struct Event {
        double time;
        std::string name;
    };

    std::string name;
    double duration = 0;
    std::vector<Event> events;  // in the order of time
    std::vector<Track> tracks;

    void addEvent(double time, std::string event);
};
