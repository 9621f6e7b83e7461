/*
 * Draws the track whole and over it the share of the picture that the percentage stands for, cut
 * from the side opposite to the bar's growth. The percentage is brought into range when set, so
 * drawing can divide it by 100 as it is.
 */
#include "engine/widgets/ProgressBar.h"

#include "base/Math.h"
#include "engine/layout/Attribute.h"
#include "engine/layout/Layout.h"
#include "engine/render/Canvas.h"

namespace {

// The part is in fractions of the box, with y pointing up. A share of 0.25 growing left gives x
// from 0.75 to 1; growing down, it gives y from 0.75 to 1.
Rect shownPart(ProgressBar::Direction direction, float share) {
    switch (direction) {
        case ProgressBar::Direction::Left: return {{1 - share, 0}, {share, 1}};
        case ProgressBar::Direction::Up: return {{}, {1, share}};
        case ProgressBar::Direction::Down: return {{0, 1 - share}, {1, share}};
        default: return {{}, {share, 1}};
    }
}

}  // namespace

ProgressBar::ProgressBar() {
    applyStyle(*this, "bar", "default");
}

void ProgressBar::setPercent(float percent) {
    // NaN would differ from itself in the comparison below and so repaint at every call; it counts
    // as 0.
    const float shown = std::isnan(percent) ? 0 : percentOf(percent, 100);
    if (std::exchange(percent_, shown) != shown) repaint();
}

void ProgressBar::setTrackPicture(std::string_view name) {
    track_ = optionalPicture(name);
    repaint();
}

bool ProgressBar::configure(const Attribute& attribute) {
    if (attribute.is("percent"))
        setPercent(attribute.number());
    else if (attribute.is("track"))
        setTrackPicture(attribute.text());
    else if (attribute.is("direction"))
        direction_ = Direction(attribute.choice({"right", "left", "up", "down"}));
    else
        return Image::configure(attribute);
    return true;
}

Ref<Node> ProgressBar::cloneSelf() const {
    return make<ProgressBar>(*this);
}

void ProgressBar::draw(Canvas& canvas) const {
    const Rect box{{}, getContentSize()};
    if (track_) canvas.picture(*track_, box);
    if (picture() && percent_ > 0) canvas.picturePart(*picture(), box, shownPart(direction_, percent_ / 100));
}
