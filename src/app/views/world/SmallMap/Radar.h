#pragma once

#include "app/views/stage/View.h"

struct Picture;

/// Fills its parent with a sketch of the player's surroundings: roads, water, and a dot for each unit.
class Radar : public View {
public:
    Radar();

protected:
    void draw(Canvas& canvas) const override;

private:
    const Picture* dot_;
};
