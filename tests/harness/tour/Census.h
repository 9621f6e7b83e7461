#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

/// What exists at one moment, to compare a later one with.
class Census {
public:
    Census();

    /// The views that have opened since, or shown again since they were hidden, and still show something.
    std::vector<std::string> newViews() const;
    /// The listeners, timers and detached nodes that have come since.
    std::vector<std::string> growth() const;

private:
    struct Seen {
        Weak<Node> view;
        bool shown;
    };
    std::vector<Seen> views_;
    int subscriptions_;
    int detached_;
};

class Driver;

/// How long closing animations and passing effects may take to go.
constexpr double kLingerSeconds = 8;

/// What `look` still finds once closing animations and passing effects have had time to go.
std::vector<std::string> lingering(Driver& player, const std::function<std::vector<std::string>()>& look,
                                   double seconds = kLingerSeconds);
