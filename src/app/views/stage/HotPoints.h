#pragma once

#include <map>
#include <vector>

#include "core/Listening.h"

class Node;

/// A panel identifier, or in a few places a module switch.
struct HotPointID {
    template <class T>
        requires std::is_enum_v<T> || std::is_integral_v<T>
    HotPointID(T id) : value(static_cast<int>(id)) {}
    auto operator<=>(const HotPointID&) const = default;
    int value;
};

/// The red dots. A widget's child "img_hasNew_1" shows while any of the widget's identifiers has a count
/// above 0. Counts come from the server, and from tests that run again every two seconds.
class HotPoints : public Model {
public:
    static HotPoints& getInstance();
    /// Starts the passes and takes the server's counts.
    void start();

    /// A test replaces the identifier's former one, and first runs at the next pass.
    void registerHotPointWidget(HotPointID id, Node& widget, Callback<bool()> test = {});
    void unregisterHotPointWidget(HotPointID id, const Node& widget);
    /// Forgets the identifier's count, widgets and test.
    void unregisterChangeModule(HotPointID id);

    void changeHotPointStatus(HotPointID id, int64_t count);
    bool hasChangeModuleStatus(HotPointID id) const;
    /// Redraws the identifier's dots.
    void doAction_hasHotPoint(HotPointID id);
    /// Runs the identifier's test now.
    void doAction_autoChangeModule(HotPointID id);
    /// Runs every test now: for after a change of what they read.
    void forceUpdateAllHotPoint();

private:
    struct Entry {
        int64_t count = 0;
        std::vector<Weak<Node>> widgets;
        Callback<bool()> action;
    };
    bool isLit(const Node& widget) const;

    std::map<HotPointID, Entry> hotPointInfo_;
};
