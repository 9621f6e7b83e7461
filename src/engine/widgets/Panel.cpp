/*
 * Draws a colour and over it a stretched picture, both filling the node's box. The setters ask for
 * a new layout when the value really changes, and hand the picture to the canvas early so that it
 * can be ready by the first draw.
 */
#include "engine/widgets/Panel.h"

#include <utility>

#include "engine/layout/Attribute.h"
#include "engine/render/Canvas.h"
#include "engine/widgets/Sprite.h"

Panel::Panel(Size size) {
    setNaturalSize(size);
}

void Panel::setPicture(std::string_view name) {
    const Picture* picture = optionalPicture(name);
    if (std::exchange(picture_, picture) != picture) layoutChanged();
    repaint();
    paintAhead();
}

void Panel::setBackgroundColor(Color color) {
    if (std::exchange(background_, color) != color) layoutChanged();
    repaint();
}

bool Panel::configure(const Attribute& attribute) {
    if (attribute.is("picture"))
        setPicture(attribute.text());
    else if (attribute.is("background"))
        setBackgroundColor(attribute.color());
    else
        return Node::configure(attribute);
    return true;
}

Ref<Node> Panel::cloneSelf() const {
    return make<Panel>(*this);
}

void Panel::onEnter() {
    // `paintAhead` does nothing for a panel that is not shown, so a picture set before entering
    // gets its chance here.
    paintAhead();
}

void Panel::paintAhead() const {
    if (picture_ && isShown()) Canvas::paintAhead(*picture_, {{}, getContentSize()}, nodeToWorld(), isGrey());
}

void Panel::draw(Canvas& canvas) const {
    const Rect box{{}, getContentSize()};
    if (background_.a > 0) canvas.fill(box, background_);
    if (picture_) canvas.picture(*picture_, box);
}
