#pragma once

#include "core/world/UnitName.h"
#include "engine/Geometry.h"

/// A unit on the map: what it appeared with, kept up to date, and its glide from cell to cell. Its cell is
/// the one that it is stepping onto.
class Actor : public SM_Appear {
public:
    explicit Actor(const SM_Appear& appearance);

    int getPosX() const { return getGridPos().x; }
    int getPosY() const { return getGridPos().y; }
    Vec2 getPixelPos() const { return pixelPos_; }
    /// Degrees clockwise from up.
    float getRotation() const { return rotation_; }
    bool isMoving() const { return framesLeft_ > 0; }

    void placeAt(Cell cell);
    void stepTo(Cell cell);
    void face(Cell cell);
    /// One frame of the glide.
    void advance();

    UnitName names;
    bool isDead = false;

private:
    Vec2 pixelPos_;
    float rotation_ = 90;
    int framesLeft_ = 0;
};
