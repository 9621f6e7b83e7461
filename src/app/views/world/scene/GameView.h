#pragma once

#include <map>
#include <set>

#include "app/views/stage/View.h"
#include "engine/scene/Director.h"

class Actor;
class ActorFigure;
class GroundItems;
class SM_Attack;

/// The world under the HUD: the map around the player and the units on it. A tap selects a unit or walks
/// there, and the keys W, A, S, D and the arrows steer.
class GameView : public View {
protected:
    void onEnter() override;

private:
    void buildMap();
    /// Gives each unit a figure, drops those of units that have gone, and moves the map under the player.
    void followModel();
    void redrawFigures();
    ActorFigure* figureOf(int64_t objID) const;
    void showAttack(const SM_Attack& attack, bool isCast);

    void tapAt(Vec2 world);
    void steerByKey(Key key, bool down);

    /// In map pixels. What stands lower on the map is drawn in front.
    Ref<Node> map_ = make<Node>();
    std::map<int64_t, Ref<ActorFigure>> figures_;
    Weak<GroundItems> groundItems_;
    std::set<Key> heldKeys_;
    int builtMapUID_ = 0;
};
