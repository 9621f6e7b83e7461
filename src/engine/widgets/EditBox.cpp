/*
 * Edits a line or block of text held as UTF-32 in text_, with caret_ as an index into it and
 * composition_ as the input method's unfinished letters. While editing_ is set, the Director's
 * signals feed insert, compose and pressKey. Edits end in moveCaret, which clamps the caret and
 * calls refresh; that rebuilds the label from shownText and lets placeText slide it inside the
 * clipping viewport. The Director's textFocus names the field being edited, so beginEditing ends
 * the former one first.
 */
#include "engine/widgets/EditBox.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/layout/Attribute.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/ColorLayer.h"

namespace {

constexpr float kPadding = 8;
constexpr float kCaretWidth = 2;
constexpr double kBlinkSeconds = 0.5;
constexpr Color kCaretColor = Color::rgb(0xfbe9b7);
constexpr char32_t kPasswordMask = U'*';

}  // namespace

EditBox::EditBox() {
    viewport_ = add<Node>();
    viewport_->setClippingEnabled(true);
    label_ = viewport_->add<Label>();
    label_->setAnchorPoint(Anchor::BottomLeft);
    // Kept aside because refresh recolours the label for the placeholder and needs this colour to
    // go back to.
    textColor_ = label_->getTextColor();
    caretMark_ = viewport_->add<ColorLayer>(kCaretColor);
    caretMark_->setVisible(false);

    setTouchEnabled(true);
    // Comes after the children are made, since the setters and onSizeChanged reach into them.
    applyStyle(*this, "edit", "default");
}

EditBox::EditBox(Size size) : EditBox() {
    setContentSize(size);
}

void EditBox::setText(std::string_view text) {
    text_ = utf8::decode(text);
    composition_.clear();
    moveCaret(text_.size());
}

std::string EditBox::getText() const {
    return utf8::encode(text_);
}

void EditBox::setPlaceHolder(std::string_view text) {
    placeholder_ = text;
    refresh();
}

void EditBox::setPasswordEnabled(bool password) {
    password_ = password;
    refresh();
}

void EditBox::setMultiline(bool multiline) {
    multiline_ = multiline;
    // Both the vertical inset and the wrapping width depend on the flag, so the whole layout is
    // redone.
    onSizeChanged();
}

void EditBox::setFontSize(float points) {
    label_->setFontSize(points);
    refresh();
}

void EditBox::setTextColor(Color color) {
    textColor_ = color;
    refresh();
}

void EditBox::setPlaceholderColor(Color color) {
    placeholderColor_ = color;
    refresh();
}

void EditBox::setAlignment(Align align) {
    align_ = align;
    refresh();
}

void EditBox::beginEditing() {
    if (editing_ || !isRunning()) return;
    Director& director = Director::getInstance();
    // The former field reports its end before this one counts as editing.
    if (const Ref<EditBox> former = director.textFocus.lock().as<EditBox>()) former->endEditing();

    editing_ = true;
    director.textFocus = this;
    whileEditing_ = {
        director.textEntered.connect(*this, guarded(&EditBox::insert)),
        director.textComposed.connect(*this, guarded(&EditBox::compose)),
        director.keyChanged.connect(*this, guarded(&EditBox::pressKey)),
        director.touchStarted.connect(*this, guarded([this](const Touch& touch) {
            // The editing ends as soon as a touch starts outside; touches inside are left to
            // touchEnded.
            if (!hitTest(touch.location)) endEditing();
        })),
        every(kBlinkSeconds, guarded(&EditBox::blink)),
    };
    moveCaret(text_.size());
    began_();
}

void EditBox::endEditing() {
    if (!editing_) return;
    stopEditing();
    ended_(getText());
}

bool EditBox::configure(const Attribute& attribute) {
    if (attribute.is("text"))
        setText(attribute.text());
    else if (attribute.is("placeholder"))
        setPlaceHolder(attribute.text());
    else if (attribute.is("password"))
        setPasswordEnabled(attribute.flag());
    else if (attribute.is("numeric"))
        setNumeric(attribute.flag());
    else if (attribute.is("max-length"))
        setMaxLength(attribute.integer());
    else if (attribute.is("multiline"))
        setMultiline(attribute.flag());
    else if (attribute.is("font-size"))
        setFontSize(attribute.number());
    else if (attribute.is("text-color"))
        setTextColor(attribute.color());
    else if (attribute.is("placeholder-color"))
        setPlaceholderColor(attribute.color());
    else if (attribute.is("text-align"))
        setAlignment(Align(attribute.choice({"left", "center", "right"})));
    else
        return Image::configure(attribute);
    return true;
}

Ref<Node> EditBox::cloneSelf() const {
    return make<EditBox>(*this);
}

void EditBox::onCloned(const Node& source) {
    // The copied references still point at the source's children, so they are swapped before
    // stopEditing refreshes through them.
    viewport_ = counterpart(source, viewport_);
    label_ = counterpart(source, label_);
    caretMark_ = counterpart(source, caretMark_);
    // The copy takes editing_ along, but the focus is the source's. stopEditing resets the focus
    // only when it names this field, so the source keeps it.
    if (editing_) stopEditing();
}

void EditBox::onExit() {
    // Leaving the scene ends the editing without calling ended_.
    if (editing_) stopEditing();
}

void EditBox::onSizeChanged() {
    const Size size = getContentSize();
    // A single line keeps the full height: a field of 200 by 40 gets a viewport of 184 by 40, and
    // a multiline one of 200 by 100 gets 184 by 84.
    const Vec2 inset{kPadding, multiline_ ? kPadding : 0};
    viewport_->setPosition(inset);
    viewport_->setContentSize(
        {std::max(size.width - 2 * inset.x, 0.0f), std::max(size.height - 2 * inset.y, 0.0f)});
    // Wrapped lines stop short of the edge by the caret's width, so that a caret after the last
    // letter still fits.
    label_->setTextAreaSize({multiline_ ? viewport_->getContentSize().width - kCaretWidth : 0, 0});
    refresh();
}

void EditBox::touchEnded(const Touch& touch) {
    Image::touchEnded(touch);
    if (!hitTest(touch.location)) return;
    // The first tap only begins the editing, with the caret at the end; later taps place it.
    if (!editing_) return beginEditing();
    // During composition the label holds letters that text_ lacks, so its positions would not
    // match.
    if (!composition_.empty()) return;

    const Vec2 point = label_->convertToNodeSpace(touch.location);
    const auto distance = [&](size_t position) { return (caretBox(position).center() - point).length(); };
    size_t nearest = 0;
    // Runs up to and including the size, the place after the last letter. On a tie the earlier
    // position stays.
    for (size_t position = 1; position <= text_.size(); ++position) {
        if (distance(position) < distance(nearest)) nearest = position;
    }
    moveCaret(nearest);
}

void EditBox::stopEditing() {
    editing_ = false;
    composition_.clear();
    for (Handle& handle : whileEditing_) handle.cancel();
    if (Weak<Node>& focus = Director::getInstance().textFocus; focus.is(*this)) focus.reset();
    refresh();
}

void EditBox::insert(std::string_view typed) {
    composition_.clear();
    std::u32string letters = utf8::decode(typed);
    std::erase_if(letters, [this](char32_t letter) { return !accepts(letter); });
    // With a limit of 10 and 8 letters present, typing 5 keeps the first 2. A text that setText
    // made longer than the limit gives a negative rest, which counts as 0.
    if (maxLength_ > 0) letters = letters.substr(0, std::max(maxLength_ - static_cast<int>(text_.size()), 0));

    text_.insert(caret_, letters);
    moveCaret(caret_ + letters.size());
    // Input that was filtered or cut to nothing is not reported as a change.
    if (!letters.empty()) changed_(getText());
}

void EditBox::erase(size_t position) {
    if (position >= text_.size()) return;
    text_.erase(position, 1);
    moveCaret(position);
    changed_(getText());
}

// The unfinished letters stay out of text_ and are not reported; insert or the end of the editing
// drops them.
void EditBox::compose(std::string_view unfinished) {
    composition_ = utf8::decode(unfinished);
    refresh();
}

void EditBox::pressKey(Key key, bool down) {
    // While it composes, the keys are the input method's.
    if (!down || !composition_.empty()) return;
    const size_t before = caret_ > 0 ? caret_ - 1 : 0;
    switch (key) {
        // At the start of the text, before is 0 as well and would erase the first letter, so the
        // size is passed instead, which erase ignores.
        case Key::Backspace: return erase(caret_ > 0 ? before : text_.size());
        case Key::Delete: return erase(caret_);
        case Key::Left: return moveCaret(before);
        case Key::Right: return moveCaret(caret_ + 1);
        case Key::Home: return moveCaret(0);
        case Key::End: return moveCaret(text_.size());
        case Key::Escape:
        case Key::Tab: return endEditing();
        case Key::Enter:
            // Goes through insert, so the length limit and the accepted letters hold for a new
            // line too.
            if (multiline_) return insert("\n");
            endEditing();
            return returned_(getText());
        default: return;
    }
}

void EditBox::moveCaret(size_t position) {
    caret_ = std::min(position, text_.size());
    refresh();
}

void EditBox::blink() {
    // A field that is hidden while it is edited gives up the focus at the next blink, and ended_
    // is called.
    if (!isShown()) return endEditing();
    caretMark_->setVisible(!caretMark_->isVisible());
}

bool EditBox::accepts(char32_t letter) const {
    const bool digit = letter >= U'0' && letter <= U'9';
    if (keys_ == Keys::Digits) return digit;
    // Letters are judged one by one, so a sign or point is taken at any place and any number of
    // times.
    if (keys_ == Keys::Number) return digit || letter == U'.' || letter == U'-';
    return letter >= U' ' ? letter != U'\x7f' : letter == U'\n' && multiline_;
}

std::u32string EditBox::shownText() const {
    std::u32string shown = text_;
    // With "abcd", the caret at 2 and "xy" unfinished, this shows "abxycd".
    shown.insert(caret_, composition_);
    if (shown.ends_with(U'\n')) shown += U' ';  // gives the caret a place on the new line
    return password_ ? std::u32string(shown.size(), kPasswordMask) : shown;
}

Rect EditBox::caretBox(size_t position) const {
    Rect box = label_->getLetterBox(static_cast<int>(position));
    box.size.width = kCaretWidth;
    return box;
}

void EditBox::refresh() {
    const std::u32string shown = shownText();
    label_->setString(shown.empty() ? placeholder_ : utf8::encode(shown));
    label_->setTextColor(shown.empty() ? placeholderColor_ : textColor_);
    if (!composition_.empty()) {
        label_->setLetterColor(static_cast<int>(caret_), static_cast<int>(composition_.size()), kCaretColor);
    }
    // Shows the caret at once after each edit or move, wherever the blinking was.
    caretMark_->setVisible(editing_);
    placeText();
}

void EditBox::placeText() {
    const Size room = viewport_->getContentSize();
    // The caret stands behind the unfinished letters. Out of editing, position 0 is used, so a
    // long text rests at its beginning.
    const Rect caret = caretBox(editing_ ? caret_ + composition_.size() : 0);
    const Size text{label_->getContentSize().width, std::max(label_->getContentSize().height, caret.top())};

    const float slack = std::max(room.width - kCaretWidth - text.width, 0.0f);
    Vec2 corner{align_ == Align::Left     ? 0
                : align_ == Align::Center ? slack / 2
                                          : slack,
                (room.height - text.height) / 2};
    // Shifts a long text left until the caret fits: in a room of 100, a caret ending at 152 gives
    // -52 and so ends exactly at the edge.
    corner.x = std::min(corner.x, room.width - caret.right());
    // Starts from the top and lifts the text only when the caret would sink below the viewport.
    // With a room of 60 and a text of 100, a caret at the bottom gives 0, one at 80 gives -40.
    if (multiline_) corner.y = std::max(room.height - text.height, -caret.bottom());

    label_->setPosition(corner);
    caretMark_->setPosition(corner + caret.origin);
    caretMark_->setContentSize(caret.size);
}
