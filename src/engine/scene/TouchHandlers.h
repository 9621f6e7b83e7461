#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Touch.h"

class Node;

/// What a node does with touches unless its class overrides that. Only nodes that take touches have one.
class TouchHandlers {
public:
    /// The part that a clone keeps.
    struct Options {
        bool touchable = false;
        bool swallows = true;
        std::vector<Vec2> hitArea;
    };

    explicit TouchHandlers(Node& node) : node_(node) {}

    TouchClaim began(const Touch& touch);
    void moved(const Touch& touch);
    void ended(const Touch& touch);
    void cancelled(const Touch& touch);

    Options options;
    TouchListener listener;
    Callback<void(TouchPhase, const Touch&)> phases;
    Callback<> click;
    std::string clickSound;

private:
    void setPressed(bool pressed);
    void release();

    Node& node_;
    std::vector<int> listenerFingers_;
    /// One finger works the node; it ignores others, so that two never make two clicks.
    std::optional<int> finger_;
    bool pressed_ = false;
};
