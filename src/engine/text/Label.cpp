/*
 * Turns a string and a style into placed letters and fits them to a node's box. Most setters store
 * a value and end in `refresh`, which typesets the block, hands the node its natural size, places
 * the text in the box and starts painting its glyphs. Typesetting must come before placing, since
 * it works out the text box's size and the shrink factor that placing, drawing and the letter
 * queries share. The letters' cells run y down from the text box's top left corner, while the
 * node's space runs y up.
 */
#include "engine/text/Label.h"

#include "engine/layout/Attribute.h"

Label::Label(std::string_view text) : Label(text, TextStyle::standard().size) {}

Label::Label(std::string_view text, float fontSize) : style_(TextStyle::standard()), text_(text) {
    style_.size = fontSize;
    setAnchorPoint(Anchor::Center);
    // During construction `compose` resolves to this class's own version, so a derived class that
    // overrides it must have its text set again once it is built.
    refresh();
}

void Label::setString(std::string_view text) {
    // An equal text still goes through when letters were coloured, because setting a text drops
    // their colours.
    if (text != text_ || !colored_.empty()) replaceText(text);
}

void Label::replaceText(std::string_view text) {
    // Compared before `text_` is overwritten; only a change between empty and not empty is
    // reported here.
    if (text.empty() != text_.empty()) layoutChanged();
    text_ = text;
    colored_.clear();
    refresh();
}

void Label::setNumber(int64_t number) {
    setString(std::to_string(number));
}

void Label::setFontSize(float points) {
    style_.size = points;
    refresh();
}

void Label::setFontName(std::string_view name) {
    style_.face = TextStyle::faceNamed(name);
    refresh();
}

void Label::setTextColor(Color color) {
    if (std::exchange(style_.color, color) != color) refresh();
}

void Label::setLetterColor(int first, int count, Color color) {
    // Kept as well as applied, because every typesetting clears the block and replays this list.
    // Where ranges overlap, the later call wins.
    colored_.push_back({first, count, color});
    block_.recolor(first, count, color);
    repaint();
}

Color Label::getLetterColor(int index) const {
    return index >= 0 && index < std::ssize(block_.letters()) ? block_.letters()[index].color : style_.color;
}

void Label::enableOutline(Color color, float width) {
    style_.outlineColor = color;
    style_.outlineWidth = width;
    refresh();
}

void Label::setContentSize(Size size) {
    // `typeset` reads the area for the wrap width and for the size it returns, so it has to be
    // stored first.
    area_ = size;
    Node::setContentSize(typeset());
    placeText();
}

void Label::setAlignment(Align horizontal, VerticalAlign vertical) {
    style_.align = horizontal;
    style_.verticalAlign = vertical;
    refresh();
}

void Label::setLineHeight(float points) {
    style_.lineHeight = points;
    refresh();
}

void Label::setLineSpacing(float points) {
    style_.lineSpacing = points;
    refresh();
}

void Label::setLetterSpacing(float points) {
    style_.letterSpacing = points;
    refresh();
}

void Label::setMaxWidth(float points) {
    if (std::exchange(maxWidth_, points) != points) refresh();
}

Rect Label::getLetterBox(int index) const {
    const auto letters = block_.letters();
    if (letters.empty()) return textBox_;
    // An index below 0 takes the first letter; one past the end takes the last, whose cell is then
    // narrowed to its right edge.
    PixelBox cell = letters[std::clamp<int64_t>(index, 0, std::ssize(letters) - 1)].cell();
    if (index >= std::ssize(letters)) cell.left = cell.right;
    // The cell's bottom is its larger y, so it is subtracted from the top: with the text box's top
    // at 40, a shrink of 0.5 and a cell from 0 to 20, the box starts at y 30 and is 10 high.
    return {{textBox_.left() + cell.left * shrink_, textBox_.top() - cell.bottom * shrink_},
            {(cell.right - cell.left) * shrink_, (cell.bottom - cell.top) * shrink_}};
}

std::vector<Label::ShownLetter> Label::getShownLetters() const {
    std::vector<ShownLetter> shown;
    for (const TextBlock::Letter& letter : block_.letters()) {
        if (letter.code <= U' ' || letter.code == U'\u3000' || letter.code == TextBlock::kGap) continue;
        const PixelBox cell = letter.cell();
        shown.push_back({letter.code,
                         letter.color,
                         {{textBox_.left() + cell.left * shrink_, textBox_.top() - cell.bottom * shrink_},
                          {(cell.right - cell.left) * shrink_, (cell.bottom - cell.top) * shrink_}}});
    }
    return shown;
}

std::vector<Rect> Label::getInkedLines() const {
    std::vector<Rect> lines;
    std::optional<float> baseline;
    for (const TextBlock::Letter& letter : block_.letters()) {
        if (letter.code <= U' ' || letter.code == U'\u3000' || letter.code == TextBlock::kGap) continue;
        const PixelBox cell = letter.cell();
        const Rect box{{textBox_.left() + cell.left * shrink_, textBox_.top() - cell.bottom * shrink_},
                       {(cell.right - cell.left) * shrink_, (cell.bottom - cell.top) * shrink_}};
        // Letters join a line only while their pen height is exactly equal. A line of blanks gives
        // no box, so there can be fewer boxes than lines.
        if (baseline == letter.pen.y && !lines.empty()) {
            Rect& line = lines.back();
            const float left = std::min(line.left(), box.left()), right = std::max(line.right(), box.right());
            const float bottom = std::min(line.bottom(), box.bottom()), top = std::max(line.top(), box.top());
            line = {{left, bottom}, {right - left, top - bottom}};
        } else {
            lines.push_back(box);
            baseline = letter.pen.y;
        }
    }
    return lines;
}

bool Label::configure(const Attribute& attribute) {
    // The label's own names are tried first, then the style's, then the node's, whose answer is
    // passed on.
    if (attribute.is("text")) {
        setString(attribute.text());
    } else if (attribute.is("wrap")) {
        setTextAreaSize({attribute.number(), 0});
    } else if (attribute.is("max-width")) {
        setMaxWidth(attribute.number());
    } else if (style_.configure(attribute)) {
        refresh();
    } else {
        return Node::configure(attribute);
    }
    return true;
}

Ref<Node> Label::cloneSelf() const {
    return make<Label>(*this);
}

void Label::draw(Canvas& canvas) const {
    block_.draw(canvas, style_, {textBox_.left(), textBox_.top()}, shrink_);
}

void Label::onEnter() {
    // A refresh made before the node was running started no painting, so it is tried again here.
    paintAhead();
}

void Label::onSizeChanged() {
    placeText();
}

namespace {

/// How much the world enlarges an upright node along each axis, as its draw finds it; false for one that is
/// turned. Multiplied from the scene down, in the order that the transforms are.
bool uprightZoom(const Node& node, Vec2& zoom) {
    // `zoom` is written only when the whole chain up to the root is unturned; after false it must
    // not be read.
    if (node.getRotation() != 0) return false;
    if (const Node* parent = node.getParent()) {
        if (!uprightZoom(*parent, zoom)) return false;
    } else {
        zoom = {1, 1};
    }
    // Flipping turns the sign: a parent at 2 and a flipped child at 1.5 give -3.
    zoom.x *= node.isFlippedX() ? -node.getScaleX() : node.getScaleX();
    zoom.y *= node.isFlippedY() ? -node.getScaleY() : node.getScaleY();
    return true;
}

}  // namespace

void Label::paintAhead() const {
    if (block_.letters().empty()) return;
    const Canvas* canvas = Canvas::lastPainting();
    if (!canvas || !isRunning() || !isVisible()) return;
    // A turned text is painted at the zoom it is drawn at; one upright, at its scale.
    Vec2 zoom;
    if (!uprightZoom(*this, zoom)) return;
    // Glyphs have one size for both axes, so the larger zoom counts: 2 by 1.5 at 2 pixels per
    // point asks for 4.
    block_.prepare(canvas->atlas(), style_, std::max(zoom.x, zoom.y) * canvas->pixelsPerPoint(), shrink_);
}

void Label::compose(TextBlock& block) const {
    block.append(text_, style_.face, style_.size, style_.color, style_.letterSpacing);
}

void Label::refresh() {
    setNaturalSize(typeset());
    placeText();
    paintAhead();
}

Size Label::typeset() {
    repaint();
    block_.clear();
    compose(block_);
    for (const ColoredLetters& letters : colored_)
        block_.recolor(letters.first, letters.count, letters.color);
    // A max width switches wrapping off, even when an area width is set, since the text is shrunk
    // instead.
    block_.arrange(style_, maxWidth_ > 0 ? 0 : area_.width);

    const Size full = block_.size();
    // A text 200 wide and 20 high under a max width of 150 shrinks by 0.75, to a text box of 150
    // by 15.
    shrink_ = maxWidth_ > 0 && full.width > maxWidth_ ? maxWidth_ / full.width : 1;
    textBox_.size = {shrink_ < 1 ? maxWidth_ : full.width, full.height * shrink_};
    // Without an area height the node keeps the unshrunk height, 20 in that case, so shrinking
    // does not change how tall it is.
    return {area_.width > 0 ? area_.width : textBox_.size.width,
            area_.height > 0 ? area_.height : full.height};
}

void Label::placeText() {
    repaint();
    const Size box = getContentSize();
    // Without an area height the style's vertical alignment is ignored, and a shrunk text sits in
    // the middle of the height it left.
    const VerticalAlign vertical = area_.height > 0 ? style_.verticalAlign : VerticalAlign::Center;
    // The alignments count in halves of the spare room: a vertical 0 puts all of it below the
    // text, 1 half of it. If the text exceeds the box, the room is negative and the text sticks
    // out.
    textBox_.origin = {(box.width - textBox_.size.width) * static_cast<float>(style_.align) / 2,
                       (box.height - textBox_.size.height) * (1 - static_cast<float>(vertical) / 2)};
}
