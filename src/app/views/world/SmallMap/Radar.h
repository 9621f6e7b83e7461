#pragma once

#include <vector>

#include "app/views/stage/View.h"

struct Picture;

/// Fills its parent with a sketch of the player's surroundings: roads, water, and a dot for each unit.
class Radar : public View {
public:
    Radar();

protected:
    void onEnter() override;
    void draw(Canvas& canvas) const override;

private:
    /// Draws again when the map, or a place or look on it, changed since the last step.
    void watch();

    const Picture* dot_;
    /// What the drawing shows: the map, and the place and kind of each living unit.
    const void* shownMap_ = nullptr;
    std::vector<float> shown_, seen_;
};
