#pragma once

#include <span>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "protocol/Cell.h"

/// The current map at a fifth of its size, with the player's marker and whatever is marked on it.
class MapChart : public Node {
public:
    MapChart();

    static Cell cellAt(Vec2 point);
    Vec2 playerPoint() const { return player_->getPosition(); }
    /// Moves the marker to the player; a name it would cover steps aside while it stands there.
    void followPlayer();

    void addIcon(std::string_view picture, Cell cell);
    /// `rise` points above the cell, within the chart's sides, and a little lower if another name is there.
    void addName(std::string_view name, Cell cell, float rise, Color color);
    void showPath(std::span<const Cell> cells);

private:
    struct Name {
        Label* label;
        Vec2 home;
    };
    void keepNamesClearOfThePlayer();
    static Rect homeBox(const Name& name);
    /// `box`: the name's box at home.
    Vec2 placeClearOf(const Name& name, const Rect& box, const Rect& marker) const;

    Ref<Node> path_ = make<Node>();
    Ref<Node> player_;
    std::vector<Name> names_;
};
