#pragma once

#include "engine/widgets/Sprite.h"

/// Shows a sector of its picture, from the top: `<radial>`.
class RadialProgress : public Sprite {
public:
    /// Without a picture, the theme's cool-down shade.
    explicit RadialProgress(std::string_view picture = {});

    /// From 0 to 100.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    /// The sector grows anticlockwise, so that a falling percentage uncovers clockwise.
    void setReverseDirection(bool reverse);

    bool configure(const Attribute& attribute) override;

protected:
    Ref<Node> cloneSelf() const override;
    void draw(Canvas& canvas) const override;
    void paintAhead() const override;

private:
    float percent_ = 100;
    bool reverse_ = false;
};
