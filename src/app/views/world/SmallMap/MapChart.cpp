#include "app/views/world/SmallMap/MapChart.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/views/common/Pictures.h"
#include "app/views/world/scene/Ground.h"
#include "app/views/world/scene/Props.h"
#include "core/MainPlayerModel.h"
#include "core/world/MapModel.h"
#include "engine/text/Label.h"

namespace {

constexpr float kScale = 5;
constexpr float kNudge = 4;
constexpr int kMaxNudges = 6;
enum ZOrder { kNameZOrder = 1, kIconZOrder, kPlayerZOrder };

Vec2 pointOf(Cell cell) {
    return MapModel::convertGirdPosToPixelPos(cell) * (1 / kScale);
}

/// The map's own picture, or without one the map itself, drawn small.
Ref<Node> createPicture(const MapModel& world) {
    if (const Ref<Sprite> picture = game_getSprite(fmt::format("image/map/{}.jpg", world.getMapFileID()))) {
        picture->setAnchorPoint(Anchor::BottomLeft);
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
    followPlayer();
}

Cell MapChart::cellAt(Vec2 point) {
    return MapModel::convertPixelPosToGridPos(point * kScale);
}

void MapChart::followPlayer() {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    player_->setPosition(player.getPixelPos() * (1 / kScale));
    player_->setRotation(player.getRotation());
}

void MapChart::addIcon(std::string_view picture, Cell cell) {
    addChild(make<Sprite>(picture), kIconZOrder).setPosition(pointOf(cell));
}

void MapChart::addName(std::string_view name, Cell cell, float rise, Color color) {
    Label& label = addChild(make<Label>(name, WordFonts::smallMiddleSize), kNameZOrder);
    label.setTextColor(color);
    const float half = label.getContentSize().center().x;
    const Vec2 point = pointOf(cell);
    label.setPosition({std::max(half, std::min(point.x, getContentSize().width - half)), point.y + rise});
    const auto isInTheWay = [&label](const Rect& taken) { return taken.intersects(label.getBoundingBox()); };
    for (int i = 0; i < kMaxNudges && std::ranges::any_of(names_, isInTheWay); ++i)
        label.setPositionY(label.getPosition().y - kNudge);
    names_.push_back(label.getBoundingBox());
}

void MapChart::showPath(std::span<const Cell> cells) {
    path_->removeAllChildren();
    for (const Cell cell : cells)
        path_->add<Sprite>("ui_map_smallmap_pathPoint.png").setPosition(pointOf(cell));
}
