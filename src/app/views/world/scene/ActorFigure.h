#pragma once

#include "core/world/Actor.h"
#include "engine/scene/Node.h"

/// The z-order of what stands at a point of the map.
inline int depthOf(Vec2 foot) {
    return -static_cast<int>(foot.y);
}

/// A unit as it is drawn: its figure and shadow, name, health, task mark and selection ring. Its origin is at
/// its feet.
class ActorFigure : public Node {
public:
    explicit ActorFigure(Actor& actor);

    const Actor& actor() const { return *actor_; }
    /// Takes the unit's place, facing and gait. Called in every frame.
    void follow();
    /// Takes everything else.
    void redraw();

    bool isTappedAt(Vec2 world) const;
    void lungeAt(Vec2 target);
    void showHit(int damage, bool isCast);

private:
    bool isMainPlayer() const;
    void showWornTitle(bool isAboveGuild) const;

    Ref<Actor> actor_;
    Ref<Node> body_;
    bool fallen_ = false;
};
