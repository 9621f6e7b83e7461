/*
 * Draws a button from a background picture and an icon, with the title as a child label that is
 * made when first needed. Setters store a value and then call the least that it affects: `repaint`
 * for looks alone, `refreshLook` where greying may change, `placeContent` where size or positions
 * may. `placeContent` works out the icon's box and the title's position, which `draw` and
 * `paintAhead` then use. The pressed state is applied on top as a zoom and a shade, without a new
 * layout.
 */
#include "engine/widgets/Button.h"

#include <algorithm>

#include "engine/layout/Attribute.h"
#include "engine/layout/Layout.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kTitleMargin = 8;
constexpr float kIconGap = 6;
/// The most that an icon covers of a button with a picture behind it.
constexpr float kIconShare = 0.66f;
constexpr float kLeastTouchSize = 32;
/// How far below the button's lower edge the middle of a hanging title lies.
constexpr float kHangingTitleDrop = 4;
constexpr Color kPressedShade{200, 200, 200};
constexpr Color kDullTitle{170, 170, 170};

}  // namespace

Button::Button(Unstyled) {
    setTouchEnabled(true);
}

Button::Button() : Button(Unstyled{}) {
    applyStyle(*this, "button", "default");
}

Button::Button(std::string_view picture) : Button() {
    setPicture(picture);
}

void Button::setPressedPicture(std::string_view name) {
    pressedPicture_ = optionalPicture(name);
    repaint();
}

// Needs more than a repaint, as having this picture decides whether a dull button is greyed.
void Button::setDisabledPicture(std::string_view name) {
    disabledPicture_ = optionalPicture(name);
    refreshLook();
}

void Button::setSelectedPicture(std::string_view name) {
    selectedPicture_ = optionalPicture(name);
    repaint();
}

void Button::setIcon(std::string_view name) {
    icon_ = optionalPicture(name);
    placeContent();
}

// Moves nothing, as this icon is drawn in the box measured for `icon_`.
void Button::setSelectedIcon(std::string_view name) {
    selectedIcon_ = optionalPicture(name);
    repaint();
}

void Button::setTitleText(std::string_view text) {
    getTitleLabel().setString(text);
    placeContent();
}

std::string Button::getTitleText() const {
    return title_ ? title_->getString() : std::string();
}

void Button::setTitleColor(Color color) {
    getTitleLabel().setTextColor(color);
}

void Button::setTitleFontSize(float points) {
    getTitleLabel().setFontSize(points);
    placeContent();
}

void Button::setTitlePlace(TitlePlace place) {
    titlePlace_ = place;
    placeContent();
}

// Makes the title on first use, and adds it again if it has lost its parent. Code that only reads
// should test `title_` instead, as `getTitleText` does.
Label& Button::getTitleLabel() {
    if (!title_) {
        title_ = make<Label>();
        applyStyle(*title_, "text", "button");
        // Comes after `title_` is set, so that the new label gets the tint of a button that is
        // already dull.
        refreshLook();
    }
    if (!title_->getParent()) addChild(title_);
    return *title_;
}

void Button::setEnabled(bool enabled) {
    Image::setEnabled(enabled);
    refreshLook();
}

void Button::setBright(bool bright) {
    bright_ = bright;
    refreshLook();
}

void Button::setZoomScale(float zoom) {
    zoom_ = zoom;
    repaint();
}

void Button::setSelected(bool selected) {
    selected_ = selected;
    refreshLook();
}

// Its own attributes come first, then those of `Image`; what neither knows goes to the title,
// which is made for it if there is none.
bool Button::configure(const Attribute& attribute) {
    if (attribute.is("text"))
        setTitleText(attribute.text());
    else if (attribute.is("title-style"))
        applyStyle(getTitleLabel(), "text", attribute.text());
    else if (attribute.is("title-color"))
        setTitleColor(attribute.color());
    else if (attribute.is("title-place"))
        titlePlace_ = TitlePlace(attribute.choice({"inside", "below"}));
    else if (attribute.is("pressed-picture"))
        setPressedPicture(attribute.text());
    else if (attribute.is("disabled-picture"))
        setDisabledPicture(attribute.text());
    else if (attribute.is("selected-picture"))
        setSelectedPicture(attribute.text());
    else if (attribute.is("icon"))
        setIcon(attribute.text());
    else if (attribute.is("selected-icon"))
        setSelectedIcon(attribute.text());
    else if (attribute.is("icon-size"))
        givenIconSize_ = attribute.size();
    else if (attribute.is("bright"))
        setBright(attribute.flag());
    else if (attribute.is("selected"))
        setSelected(attribute.flag());
    else if (attribute.is("zoom"))
        setZoomScale(attribute.number());
    else if (!Image::configure(attribute) && !getTitleLabel().configure(attribute))
        return false;
    // Lays out once more for the attributes that were written straight to a field, such as
    // `icon-size`.
    placeContent();
    return true;
}

Ref<Node> Button::cloneSelf() const {
    return make<Button>(*this);
}

void Button::onCloned(const Node& source) {
    // The copied pointer still leads to the source's title, so it is exchanged for the clone's own
    // label, or dropped if that title was not below the source.
    title_ = title_ && title_->isDescendantOf(source) ? counterpart(source, title_) : nullptr;
    // A clone made during a press starts released, with its title back at scale 1.
    if (pressed_) onPressedChanged(false);
}

void Button::draw(Canvas& canvas) const {
    // A pressed picture shows the press by itself, so the shade is left out, for the icon too.
    const Color shade = pressed_ && !pressedPicture_ ? kPressedShade : Color::White;
    if (const Picture* background = currentPicture()) {
        canvas.picture(*background, zoomed({{}, getContentSize()}), shade);
    }
    if (const Picture* icon = selected_ && selectedIcon_ ? selectedIcon_ : icon_) {
        canvas.picture(*icon, zoomed(iconBox_), shade);
    }
}

void Button::onSizeChanged() {
    placeContent();
}

// Has to choose the same pictures and boxes as `draw`, or what is prepared is not what gets drawn.
void Button::paintAhead() const {
    if (!isShown()) return;
    const Affine toWorld = nodeToWorld();
    if (const Picture* background = currentPicture())
        Canvas::paintAhead(*background, zoomed({{}, getContentSize()}), toWorld, isGrey());
    if (const Picture* icon = selected_ && selectedIcon_ ? selectedIcon_ : icon_)
        Canvas::paintAhead(*icon, zoomed(iconBox_), toWorld, isGrey());
}

void Button::onPressedChanged(bool pressed) {
    pressed_ = pressed;
    repaint();
    // The title is a child and not painted by `draw`, so it is scaled here to match `zoomed`.
    if (title_) title_->setScale(pressed ? 1 + zoom_ : 1);
}

// A picture alone sets the size. Otherwise an icon of 20 by 20 and a title of 50 by 16 give 20 + 6
// + 50 = 76 across, and a height raised to 32.
Size Button::naturalSize() const {
    if (picture()) return picture()->size;
    const Size icon = iconSize();
    const Size title = hasTitleInside() ? title_->getContentSize() : Size();
    const float gap = icon_ && hasTitleInside() ? kIconGap : 0;
    return {std::max(icon.width + gap + title.width, kLeastTouchSize),
            std::max({icon.height, title.height, kLeastTouchSize})};
}

bool Button::hasTitleInside() const {
    return title_ && titlePlace_ == TitlePlace::Inside && !title_->getString().empty();
}

// The order is the priority: a selected button keeps its selected picture even when dull or
// pressed.
const Picture* Button::currentPicture() const {
    if (selected_ && selectedPicture_) return selectedPicture_;
    if (isDull() && disabledPicture_) return disabledPicture_;
    if (pressed_ && pressedPicture_) return pressedPicture_;
    return picture();
}

// A given size wins, and with neither a picture nor a set size nothing limits the icon. Otherwise
// it is shrunk but never enlarged: where `fitted` gives 100 by 100 over a picture, an icon 128
// wide becomes 66 by 66, and one 50 wide stays.
Size Button::iconSize() const {
    if (!icon_) return {};
    if (givenIconSize_ != Size()) return givenIconSize_;
    const Size natural = icon_->size;
    if (!picture() && !isSized()) return natural;
    const Size largest = fitted(natural).size;
    const float share = picture() ? kIconShare : 1;
    return largest.width * share < natural.width ? Size(largest.width * share, largest.height * share)
                                                 : natural;
}

// Grows the box around its middle: 100 by 40 at the origin with a zoom of 0.1 becomes 110 by 44 at
// (-5, -2).
Rect Button::zoomed(const Rect& box) const {
    if (!pressed_) return box;
    const Size size{box.size.width * (1 + zoom_), box.size.height * (1 + zoom_)};
    return {box.center() - size.center(), size};
}

void Button::refreshLook() {
    repaint();
    // Only on a change, so that a grey look set from outside lasts.
    if (const bool grey = isDull() && !disabledPicture_; grey != greyed_) {
        greyed_ = grey;
        setGrey(grey, false);
    }
    if (title_) title_->setColor(isDull() ? kDullTitle : Color::White);
}

void Button::placeContent() {
    repaint();
    // Lifts the limit left by the last layout, so that `naturalSize` measures the title at its
    // full width.
    if (title_) title_->setMaxWidth(0);
    // Has to come before the size is read, as everything below is placed by it.
    refreshSize();
    const Size size = getContentSize();
    const Size icon = iconSize();
    iconBox_ = {size.center() - icon.center(), icon};
    if (!hasTitleInside()) {
        if (title_) title_->setPosition({size.width / 2, -kHangingTitleDrop});
        return;
    }

    const float iconRoom = icon_ ? icon.width + kIconGap : 0;
    // Narrow buttons give up less: 40 wide leaves 10 for both margins together, 100 wide leaves
    // 16.
    const float margins = picture() ? std::min(2 * kTitleMargin, size.width / 4) : 0;
    // At least 1, since 0 would mean no limit.
    if (picture() || isSized()) title_->setMaxWidth(std::max(size.width - margins - iconRoom, 1.0f));
    // Read only after the limit is set, as that can change it.
    const float titleWidth = title_->getContentSize().width;
    // With nothing behind them, an icon and its title read as a list entry, and so start at the left.
    const float left = icon_ && !picture() ? 0 : (size.width - iconRoom - titleWidth) / 2;
    iconBox_.origin.x = left;
    // In a button 100 wide with a picture, an icon of 20 and a title of 50 start at (100 - 26 -
    // 50) / 2 = 12, which puts the title's middle at 12 + 26 + 25 = 63.
    title_->setPosition({left + iconRoom + titleWidth / 2, size.height / 2});
}

// Tells what is tapped for itself from nodes that merely catch touches. A button counts at any
// size; anything else must cover no more than a twentieth of the screen, 30000 of 1000 by 600, and
// have children, a picture or a text.
bool isControl(const Node& node) {
    // A catcher over a whole panel is larger than this share of the screen.
    constexpr float kLargestControl = 0.05F;
    if (!node.isTouchEnabled()) return false;
    if (dynamic_cast<const Button*>(&node)) return true;
    const Size box = node.getWorldBox().size;
    const Size screen = Director::getInstance().getVisibleSize();
    if (box.width * box.height > kLargestControl * screen.width * screen.height) return false;
    if (!node.getChildren().empty()) return true;
    // Of what holds nothing, only a picture or a text is tapped for itself.
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    const auto* label = dynamic_cast<const Label*>(&node);
    return (sprite && !sprite->getPictureName().empty()) || (label && !label->getString().empty());
}
