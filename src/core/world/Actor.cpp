/*
 * Keeps a unit's cell and its drawn position apart: the cell changes at once, and `advance` brings
 * the pixels after it, frame by frame.
 */
#include "core/world/Actor.h"

#include <numbers>

#include "core/world/MapModel.h"

namespace {

constexpr float kPixelsPerFrame = 4;

}  // namespace

Actor::Actor(const SM_Appear& appearance) : SM_Appear(appearance), names(UnitName::of(appearance)) {
    placeAt(getGridPos());
}

void Actor::placeAt(Cell cell) {
    setGridPos(cell);
    pixelPos_ = MapModel::convertGirdPosToPixelPos(cell);
    framesLeft_ = 0;
}

void Actor::stepTo(Cell cell) {
    if (getGridPos().distanceTo(cell) != 1) return placeAt(cell);
    // Must come before the cell changes, since the direction is taken from the old one.
    face(cell);
    setGridPos(cell);
    const float way = (MapModel::convertGirdPosToPixelPos(cell) - pixelPos_).length();
    framesLeft_ = std::max(1, static_cast<int>(way / kPixelsPerFrame));
}

void Actor::face(Cell cell) {
    if (cell == getGridPos()) return;
    const Vec2 way = Vec2(cell.x, cell.y) - Vec2(getPosX(), getPosY());
    rotation_ = std::atan2(way.x, way.y) * 180 / std::numbers::pi_v<float>;
}

void Actor::advance() {
    if (!isMoving()) return;
    const Vec2 way = MapModel::convertGirdPosToPixelPos(getGridPos()) - pixelPos_;
    // With 3 frames left it covers a third of the way, then half of the rest, then all, ending on
    // the cell's centre.
    pixelPos_ = pixelPos_ + way * (1.0f / static_cast<float>(framesLeft_--));
}
