/*
 * Keeps one whole number and maps it both ways: drawing turns it into a share of the track, and a
 * touch on the track is turned back into a number. Both directions take their geometry from
 * trackBox, so the thumb's middle follows the finger. Changes pass through setValue, which holds
 * them in range and repaints; follow alone reports them to changed_, since it alone acts for the
 * player.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>

#include "base/Math.h"
#include "engine/layout/Attribute.h"
#include "engine/layout/Layout.h"
#include "engine/render/Canvas.h"

namespace {

constexpr Size kNaturalSize{240, 32};

}  // namespace

Slider::Slider() {
    setTouchEnabled(true);
    // The base constructor has already set a size, but a virtual call made there reaches
    // Sprite::naturalSize, which is empty without a picture. Only from here on does the slider's
    // own 240 by 32 count.
    refreshSize();
    applyStyle(*this, "slider", "default");
}

void Slider::setValue(int value) {
    value_ = std::clamp(value, 0, maximum_);
    repaint();
}

void Slider::setMaxValue(int maximum) {
    // Never below 0, since std::clamp in setValue needs an upper bound no less than its lower one.
    maximum_ = std::max(maximum, 0);
    // Brings the value under the new maximum without a report: 80 of 100 becomes 50 when the
    // maximum drops to 50, and stays 50 if the maximum rises again.
    setValue(value_);
}

bool Slider::configure(const Attribute& attribute) {
    if (attribute.is("value")) {
        setValue(attribute.integer());
    } else if (attribute.is("max")) {
        setMaxValue(attribute.integer());
    } else if (attribute.is("track") || attribute.is("thumb")) {
        (attribute.is("track") ? track_ : thumb_) = optionalPicture(attribute.text());
        paintAhead();
    } else {
        // This includes `picture`, which a slider shows as the filled part of its track.
        return Sprite::configure(attribute);
    }
    return true;
}

Ref<Node> Slider::cloneSelf() const {
    return make<Slider>(*this);
}

void Slider::draw(Canvas& canvas) const {
    const Rect track = trackBox();
    const float share = percentOf(value_, maximum_) / 100;
    if (track_) canvas.picture(*track_, track);
    // The part is given in shares of the picture, so the filled end is uncovered as the value
    // grows, not squeezed.
    if (picture() && share > 0) canvas.picturePart(*picture(), track, {{}, {share, 1}});
    if (thumb_) {
        const Vec2 middle{track.left() + track.size.width * share, track.center().y};
        canvas.picture(*thumb_, {middle - thumb_->size.center(), thumb_->size});
    }
}

// Must use the same boxes as draw. Sprite calls it when the node enters and when its picture
// changes.
void Slider::paintAhead() const {
    if (!isShown()) return;
    const Rect track = trackBox();
    const Affine toWorld = nodeToWorld();
    // The bar's picture is painted whole over the track and shown in part.
    if (track_) Canvas::paintAhead(*track_, track, toWorld, isGrey());
    if (picture()) Canvas::paintAhead(*picture(), track, toWorld, isGrey());
    if (thumb_) {
        const float share = percentOf(value_, maximum_) / 100;
        const Vec2 middle{track.left() + track.size.width * share, track.center().y};
        Canvas::paintAhead(*thumb_, {middle - thumb_->size.center(), thumb_->size}, toWorld, isGrey());
    }
}

Size Slider::naturalSize() const {
    return kNaturalSize;
}

TouchClaim Slider::touchBegan(const Touch& touch) {
    const TouchClaim claim = Sprite::touchBegan(touch);
    // The first touch already moves the value, so a tap on the track makes the thumb jump there. A
    // declined touch leaves it alone.
    if (claim != TouchClaim::Decline) follow(touch);
    return claim;
}

void Slider::touchMoved(const Touch& touch) {
    Sprite::touchMoved(touch);
    follow(touch);
}

void Slider::touchEnded(const Touch& touch) {
    Sprite::touchEnded(touch);
    released_(value_);
}

// Half a thumb is kept free at either end, so that the thumb stays inside the node. In a node 240
// wide, a thumb 30 wide gives a track from 15 to 225; a value of 25 in 100 then puts its middle at
// 15 + 210 * 0.25 = 67.5.
Rect Slider::trackBox() const {
    const Size size = getContentSize();
    const float inset = thumb_ ? thumb_->size.width / 2 : 0;
    const float height = track_ ? track_->size.height : size.height;
    return {{inset, (size.height - height) / 2}, {size.width - 2 * inset, height}};
}

void Slider::follow(const Touch& touch) {
    const Rect track = trackBox();
    const double share =
        percentOf(convertToNodeSpace(touch.location).x - track.left(), track.size.width) / 100;
    const int before = value_;
    setValue(static_cast<int>(std::lround(share * maximum_)));
    // Compared after rounding and clamping, so a drag within one number, or on past an end,
    // reports nothing.
    if (value_ != before) changed_(value_);
}
