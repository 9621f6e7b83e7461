/*
 * Draws the current map at a fifth of its pixel size and places icons, names, path points and the
 * player's marker on it. Cells become chart points through pointOf, and cellAt turns points back
 * into cells, both with the same scale. Each name remembers a home position, and every move of the
 * marker or new name recomputes from those homes which names must step aside. Names are therefore
 * displaced only while the marker would cover them.
 */
#include "app/views/world/SmallMap/MapChart.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "app/Const.h"
#include "app/views/common/Pictures.h"
#include "app/views/world/scene/Ground.h"
#include "app/views/world/scene/Props.h"
#include "core/MainPlayerModel.h"
#include "core/world/MapModel.h"
#include "engine/text/Label.h"

namespace {

// Map pixels to one chart point. It divides on the way in and multiplies in cellAt, so both
// directions have to use this one value.
constexpr float kScale = 5;
constexpr float kNudge = 4;
// Six nudges of 4 points lower a name by 24 points at most.
constexpr int kMaxNudges = 6;
/// Room left between the marker and a name that steps aside for it.
constexpr float kMarkerGap = 1;
// Icons lie over names, and the player's marker over both.
enum ZOrder { kNameZOrder = 1, kIconZOrder, kPlayerZOrder };

// A cell whose pixel position is (500, 250) lands at (100, 50).
Vec2 pointOf(Cell cell) {
    return MapModel::convertGirdPosToPixelPos(cell) * (1 / kScale);
}

/// The map's own picture, or without one the map itself, drawn small.
Ref<Node> createPicture(const MapModel& world) {
    if (const Ref<Sprite> picture = game_getSprite(fmt::format("image/map/{}.jpg", world.getMapFileID()))) {
        picture->setAnchorPoint(Anchor::BottomLeft);
        // Stretched to the map's full pixel size, whatever the file's own size, so that the
        // constructor can shrink it by the same factor as the drawn ground.
        picture->setContentSize(world.getPixelSize());
        return picture;
    }
    const auto ground = make<Ground>(world.getMap());
    addProps(ground->add<Node>(), world.getMap());
    return ground;
}

}  // namespace

MapChart::MapChart() {
    const MapModel& world = MapModel::getInstance();
    setName("chart");
    setContentSize({world.getPixelSize().width / kScale, world.getPixelSize().height / kScale});
    addChild(createPicture(world)).setScale(1 / kScale);
    addChild(path_).setName("path");
    player_ = addChild(make<Sprite>("ui_map_smallmap_mainPlayerIcon.png"), kPlayerZOrder);
    player_->setName("marker");
    // Needs player_ to exist; names_ is still empty here, so only the marker is placed.
    followPlayer();
}

// The inverse of pointOf: the chart point (100, 50) stands for the pixel (500, 250) and gives the
// cell there.
Cell MapChart::cellAt(Vec2 point) {
    return MapModel::convertPixelPosToGridPos(point * kScale);
}

void MapChart::followPlayer() {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    player_->setPosition(player.getPixelPos() * (1 / kScale));
    player_->setRotation(player.getRotation());
    keepNamesClearOfThePlayer();
}

void MapChart::keepNamesClearOfThePlayer() {
    const Rect marker = player_->getBoundingBox();
    for (const Name& name : names_) {
        const Rect home = homeBox(name);
        // The test uses the home box and not the present one. A name that has stepped aside no
        // longer meets the marker, and testing its present box would send it home and away again
        // in turn.
        name.label->setPosition(home.intersects(marker) ? placeClearOf(name, home, marker) : name.home);
    }
}

Rect MapChart::homeBox(const Name& name) {
    const Rect box = name.label->getBoundingBox();
    // Shifts the present box by the way back home: with home at y 60 and the label now at y 76,
    // the box moves down by 16.
    return {box.origin + (name.home - name.label->getPosition()), box.size};
}

/// The nearest place beside the marker, above, below, left or right, within the chart's sides; one that meets
/// no other name is taken first.
Vec2 MapChart::placeClearOf(const Name& name, const Rect& box, const Rect& marker) const {
    const float half = box.size.width / 2;
    // Each step just clears the marker along one axis. For a marker over x 90 to 110 and y 50 to
    // 70, and a name over x 80 to 120 and y 55 to 67, they are 16 up, 18 down, 31 left and 31
    // right.
    const std::array<Vec2, 4> steps = {
        Vec2{0, marker.top() + kMarkerGap - box.bottom()}, Vec2{0, marker.bottom() - kMarkerGap - box.top()},
        Vec2{marker.left() - kMarkerGap - box.right(), 0}, Vec2{marker.right() + kMarkerGap - box.left(), 0}};
    const auto meetsAnother = [&](Vec2 step) {
        const Rect moved{box.origin + step, box.size};
        return std::ranges::any_of(names_, [&](const Name& other) {
            // The others are tested where they stand now, so names later in the list may still be
            // where the previous pass left them.
            return other.label != name.label && other.label->getBoundingBox().intersects(moved);
        });
    };
    const auto length = [](Vec2 v) { return std::abs(v.x) + std::abs(v.y); };
    std::optional<Vec2> best;
    bool bestMeets = true;
    for (const Vec2 step : steps) {
        const float x = name.home.x + step.x;
        // Only the sides are checked, not top and bottom. A name wider than the chart fails for
        // every step and stays at home.
        if (x < half || x > getContentSize().width - half) continue;
        const bool meets = meetsAnother(step);
        // A step free of other names beats one that meets any, and length decides between equals.
        // The comparison is strict, so on a tie the earlier entry wins: above, below, left, right.
        if (!best || (bestMeets && !meets) || (bestMeets == meets && length(step) < length(*best))) {
            best = step;
            bestMeets = meets;
        }
    }
    return name.home + best.value_or(Vec2{});
}

void MapChart::addIcon(std::string_view picture, Cell cell) {
    addChild(make<Sprite>(picture), kIconZOrder).setPosition(pointOf(cell));
}

void MapChart::addName(std::string_view name, Cell cell, float rise, Color color) {
    Label& label = addChild(make<Label>(name, WordFonts::smallMiddleSize), kNameZOrder);
    label.setTextColor(color);
    const float half = label.getContentSize().center().x;
    const Vec2 point = pointOf(cell);
    // Keeps the whole label between the sides: on a chart 200 wide, a label 60 wide meant for x
    // 190 is placed at 170. The outer max wins if the label is wider than the chart.
    label.setPosition({std::max(half, std::min(point.x, getContentSize().width - half)), point.y + rise});
    const auto isInTheWay = [&label](const Name& taken) {
        return taken.label->getBoundingBox().intersects(label.getBoundingBox());
    };
    // The label is not in names_ yet, so it cannot collide with itself. After the last nudge it
    // stays where it is, even if it still overlaps.
    for (int i = 0; i < kMaxNudges && std::ranges::any_of(names_, isInTheWay); ++i)
        label.setPositionY(label.getPosition().y - kNudge);
    // The stored pointer relies on the label remaining a child of the chart; names are never
    // removed here. It is listed before the call below so that the new name can step aside too.
    names_.push_back({&label, label.getPosition()});
    keepNamesClearOfThePlayer();
}

// Replaces the path drawn before; an empty span just clears it.
void MapChart::showPath(std::span<const Cell> cells) {
    path_->removeAllChildren();
    for (const Cell cell : cells)
        path_->add<Sprite>("ui_map_smallmap_pathPoint.png").setPosition(pointOf(cell));
}
