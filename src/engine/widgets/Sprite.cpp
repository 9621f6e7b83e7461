/*
 * Shows a theme picture and settles which size the node has. A size set through setContentSize
 * holds until useNaturalSize or a layout releases it; until then refreshSize does nothing.
 * Subclasses change the outcome by overriding naturalSize, draw and paintAhead, the last two of
 * which must agree on where things lie.
 */
#include "engine/widgets/Sprite.h"

#include <algorithm>

#include "engine/layout/Attribute.h"
#include "engine/render/Canvas.h"
#include "engine/theme/Theme.h"

const Picture* optionalPicture(std::string_view name) {
    return name.empty() ? nullptr : Theme::getInstance().picture(name);
}

Sprite::Sprite(std::string_view picture) {
    setAnchorPoint(Anchor::Center);
    setPicture(picture);
}

void Sprite::setPicture(std::string_view name) {
    // A picture once found stays as it is: setting it again changes nothing.
    if (picture_ && name == pictureName_) return;
    // A picture that comes or goes makes a node that takes touches a control or no longer one.
    if (name.empty() != pictureName_.empty()) layoutChanged();
    // An unknown name leaves null here, so setting the same name again looks it up anew.
    picture_ = optionalPicture(name);
    pictureName_ = name;
    repaint();
    refreshSize();
    paintAhead();
}

void Sprite::setContentSize(Size size) {
    sizedByCode_ = true;
    Node::setContentSize(size);
}

void Sprite::useNaturalSize() {
    sizedByCode_ = false;
    refreshSize();
}

bool Sprite::configure(const Attribute& attribute) {
    if (!attribute.is("picture")) return Node::configure(attribute);
    setPicture(attribute.text());
    return true;
}

Ref<Node> Sprite::cloneSelf() const {
    return make<Sprite>(*this);
}

void Sprite::draw(Canvas& canvas) const {
    if (picture_) canvas.picture(*picture_, fitted(picture_->size));
}

void Sprite::onEnter() {
    paintAhead();
}

void Sprite::paintAhead() const {
    if (picture_ && isShown()) Canvas::paintAhead(*picture_, fitted(picture_->size), nodeToWorld(), isGrey());
}

void Sprite::resizeByLayout(Size size) {
    sizedByCode_ = false;
    // Remembered only for isSized; the size itself comes from refreshSize.
    hasLayoutWidth_ = size.width > 0;
    refreshSize();
}

Rect Sprite::fitted(Size natural) const {
    const Size room = getContentSize();
    // An empty picture would mean dividing by zero below, so it simply gets the whole node.
    if (natural == room || natural.width <= 0 || natural.height <= 0) return {{}, room};
    // The tighter direction decides: a 100 by 50 picture in a 200 by 200 node is scaled by 2, not
    // 4, and lies centred at (0, 50) with size 200 by 100.
    const float scale = std::min(room.width / natural.width, room.height / natural.height);
    const Size size{natural.width * scale, natural.height * scale};
    return {room.center() - size.center(), size};
}

Size Sprite::naturalSize() const {
    return picture_ ? picture_->size : Size();
}

void Sprite::refreshSize() {
    if (!sizedByCode_) setNaturalSize(naturalSize());
}
