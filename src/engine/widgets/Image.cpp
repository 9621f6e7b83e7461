/*
 * Draws the sprite's picture stretched over the content size, and hands the same box to the canvas
 * in paintAhead; without a picture both do nothing.
 */
#include "engine/widgets/Image.h"

#include "engine/render/Canvas.h"

Image::Image(std::string_view picture, Size size) : Sprite(picture) {
    setContentSize(size);
}

Ref<Node> Image::cloneSelf() const {
    return make<Image>(*this);
}

void Image::draw(Canvas& canvas) const {
    if (picture()) canvas.picture(*picture(), {{}, getContentSize()});
}

void Image::paintAhead() const {
    if (picture() && isShown())
        Canvas::paintAhead(*picture(), {{}, getContentSize()}, nodeToWorld(), isGrey());
}
