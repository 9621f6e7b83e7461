/*
 * Draws a sector of the picture whose size follows the percentage, with fractions of a full turn
 * as its bounds. The setters store values and ask for a repaint; `draw` and `paintAhead` fit the
 * picture into the same box, so that what is painted early matches what is shown.
 */
#include "engine/widgets/RadialProgress.h"

#include "base/Math.h"
#include "engine/layout/Attribute.h"
#include "engine/layout/Layout.h"
#include "engine/render/Canvas.h"

RadialProgress::RadialProgress(std::string_view picture) : Sprite(picture) {
    // The default style is for a node made without a picture; a picture that is passed in is not
    // overridden.
    if (picture.empty()) applyStyle(*this, "radial", "default");
}

void RadialProgress::setPercent(float percent) {
    const float shown = std::isnan(percent) ? 0 : percentOf(percent, 100);
    if (std::exchange(percent_, shown) != shown) repaint();
}

void RadialProgress::setReverseDirection(bool reverse) {
    reverse_ = reverse;
    repaint();
}

bool RadialProgress::configure(const Attribute& attribute) {
    if (attribute.is("percent"))
        setPercent(attribute.number());
    else if (attribute.is("reverse"))
        setReverseDirection(attribute.flag());
    else
        return Sprite::configure(attribute);
    return true;
}

Ref<Node> RadialProgress::cloneSelf() const {
    return make<RadialProgress>(*this);
}

void RadialProgress::draw(Canvas& canvas) const {
    if (!picture() || percent_ <= 0) return;
    const float share = percent_ / 100;
    // At 25 percent the sector runs from 0 to 0.25, or reversed from 0.75 to 1, so its fixed edge
    // stays at the top.
    const float from = reverse_ ? 1 - share : 0;
    canvas.pictureSector(*picture(), fitted(picture()->size), from, from + share);
}

void RadialProgress::paintAhead() const {
    if (!picture() || !isShown()) return;
    // A sector is painted at the size of its box, its slice margins left out.
    Picture whole = *picture();
    whole.slice = {};
    Canvas::paintAhead(whole, fitted(whole.size), nodeToWorld(), isGrey());
}
