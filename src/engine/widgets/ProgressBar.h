#pragma once

#include "engine/widgets/Image.h"

/// Shows a part of its picture, over an optional track: `<bar>`.
class ProgressBar : public Image {
public:
    /// The way in which the bar grows.
    enum class Direction { Right, Left, Up, Down };

    /// In the theme's default style.
    ProgressBar();

    /// From 0 to 100; see `percentOf`.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(Direction direction) { direction_ = direction; }
    void setTrackPicture(std::string_view name);

    bool configure(const Attribute& attribute) override;

protected:
    Ref<Node> cloneSelf() const override;
    void draw(Canvas& canvas) const override;

private:
    const Picture* track_ = nullptr;
    Direction direction_ = Direction::Right;
    float percent_ = 100;
};
