#pragma once

#include <vector>

#include "engine/scene/Node.h"

/// Offers new touches to a scene from front to back, and follows each finger with the nodes that claimed it.
/// Handlers may change the scene at any point. Every node that claims a touch hears it end or be cancelled.
class TouchDispatcher {
public:
    void begin(Node& scene, const Touch& touch);
    void move(int id, Vec2 location);
    void end(int id, Vec2 location);
    void cancel(int id);

    void cancelTouchesOf(Node& node);
    /// Cancels the touches of the nodes that were hidden or disabled while they held them.
    void cancelUnreachable();
    /// The nodes that hold a finger, the front one first.
    std::vector<Ref<Node>> holdersOf(int id) const;

    static void wheel(Node& scene, Vec2 location, Vec2 notches);
    static std::vector<Ref<Node>> touchablesAt(Node& scene, Vec2 location);

private:
    struct Hold {
        Touch touch;
        Ref<Node> node;
        bool intercepted = false;
    };

    /// The shown and enabled nodes that no ancestor clips away at `location`, from front to back.
    static std::vector<Ref<Node>> reachableAt(Node& scene, Vec2 location);
    static void collect(Node& node, Vec2 location, std::vector<Ref<Node>>& nodes);
    static bool blocksWheel(const Node& node);

    Hold* find(int id, const Node& node);
    void hold(Node& node, const Touch& touch);
    /// Ends the hold, if it is still there, and tells the node through `report`.
    void release(int id, Node& node, void (Node::*report)(const Touch&));
    void track(int id, Vec2 location);
    void offerToAncestors(int id, Node& holder);

    std::vector<Hold> holds_;
};
