/*
 * Shows markup as a label in which some letters are more than glyphs. Setting the string parses
 * it, settles which emoji have a picture, and notes the letters that belong to a link or hold a
 * picture; composing later hands the same spans to the text block. Both must count letters alike,
 * because drawing and touch use the noted numbers to ask for letter boxes. A tap on a link goes to
 * the text's own handler, or else to the hook that rich texts share.
 */
#include "engine/text/RichText.h"

#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/theme/Theme.h"

namespace {

constexpr float kEmojiSize = 1.3f;  // font sizes
constexpr float kUnderlineGap = 2;
constexpr float kUnderlineWidth = 1;
/// A line of text is lower than a finger.
constexpr float kTouchMargin = 6;

const Picture* emojiPicture(const std::string& name) {
    return Theme::getInstance().findPicture("emoji_" + name + ".png");
}

Markup parse(std::string_view source) {
    return Markup::parse(source, RichText::Hooks::getInstance().colorRecord);
}

}  // namespace

RichText::Hooks& RichText::Hooks::getInstance() {
    return appInstance<Hooks>();
}

RichText::RichText(std::string_view markup) {
    RichText::setString(markup);
}

RichText::RichText(std::string_view markup, Size area, float fontSize, std::optional<Color> color)
    : Label({}, fontSize) {
    if (color) setTextColor(*color);
    setTextAreaSize(area);
    RichText::setString(markup);
}

void RichText::setColorLabel(Label& label, std::string_view markup) {
    const Markup parsed = parse(markup);
    label.setString(parsed.plainText());
    int first = 0;
    for (const Markup::Span& span : parsed.spans) {
        // Counted in characters, not bytes: after a span of 2 characters, one of 3 colours letters
        // 2 to 4. An emoji span has no text, so it moves nothing on.
        const int count = utf8::length(span.text);
        if (span.color) label.setLetterColor(first, count, *span.color);
        first += count;
    }
}

void RichText::setString(std::string_view markup) {
    source_ = markup;
    markup_ = parse(source_);
    // The marks hold letter and link numbers of the old text, and a press begun on that text must
    // not end on a link of the new one.
    marks_.clear();
    pressedLink_ = -1;
    int letter = 0;
    for (Markup::Span& span : markup_.spans) {
        const Picture* emoji = span.emoji.empty() ? nullptr : emojiPicture(span.emoji);
        // Players type "#123" without meaning a face.
        if (!emoji) span.text += std::exchange(span.emoji, {});
        // An emoji counts as one letter because compose appends one gap for it. With an emoji at
        // 0, a linked span of 3 characters gets marks at 1, 2 and 3.
        const int end = letter + (emoji ? 1 : utf8::length(span.text));
        for (; letter < end; ++letter) {
            if (emoji || span.link >= 0) marks_.push_back({letter, span.link, emoji});
        }
    }
    replaceText(markup_.plainText());
}

Rect RichText::getLinkBox(int link) const {
    for (const Mark& mark : marks_) {
        if (mark.link == link) return getLetterBox(mark.letter);
    }
    return {};
}

void RichText::clickLinkNode(int link) {
    if (link < 0 || link >= std::ssize(markup_.links)) return;
    const Markup::Link tapped = markup_.links[link];  // the handler may change the text
    Hooks& hooks = Hooks::getInstance();
    // The earlier value is put back afterwards, so a handler that clicks a link of another text
    // finds its own text here again once that click returns.
    const Weak<RichText> outer = std::exchange(hooks.tapped, Weak<RichText>(this));
    linkTapped_ ? linkTapped_(tapped) : hooks.linkTapped(tapped, *this);
    hooks.tapped = outer;
}

Ref<Node> RichText::cloneSelf() const {
    Ref<RichText> copy = make<RichText>(*this);
    // Taps on the copy go to the shared hook until it is given a handler through onLink.
    copy->linkTapped_ = nullptr;
    return copy;
}

void RichText::compose(TextBlock& block) const {
    for (const Markup::Span& span : markup_.spans) {
        const float size = span.size.value_or(style().size);
        if (span.emoji.empty()) {
            block.append(span.text, style().face, size, span.color.value_or(style().color),
                         style().letterSpacing);
        } else {
            // The gap also counts as a letter of this size when the line's height is worked out:
            // beside text of 20 it is 26 wide and raises the line to suit.
            block.appendGap(std::round(size * kEmojiSize));
        }
    }
}

void RichText::draw(Canvas& canvas) const {
    Label::draw(canvas);
    for (const Mark& mark : marks_) {
        const Rect box = getLetterBox(mark.letter);
        if (mark.emoji) {
            canvas.picture(*mark.emoji, box);
        } else {
            // A mark without a picture always has a link, as setString makes no other kind, so the
            // index is valid.
            canvas.fill({{box.left(), box.bottom() - kUnderlineGap}, {box.size.width, kUnderlineWidth}},
                        markup_.links[mark.link].underline.value_or(getLetterColor(mark.letter)));
        }
    }
}

int RichText::linkAt(Vec2 world) const {
    const Vec2 local = convertToNodeSpace(world);
    // The exact boxes are tried first, so a touch squarely on one link is not taken by the widened
    // box of a link on the next line.
    for (const float margin : {0.f, kTouchMargin}) {
        for (const Mark& mark : marks_) {
            const Rect box = getLetterBox(mark.letter);
            const Rect reach{{box.left(), box.bottom() - margin},
                             {box.size.width, box.size.height + 2 * margin}};
            if (mark.link >= 0 && reach.contains(local)) return mark.link;
        }
    }
    return -1;
}

TouchClaim RichText::touchBegan(const Touch& touch) {
    pressedLink_ = marks_.empty() ? -1 : linkAt(touch.location);
    return pressedLink_ >= 0 ? TouchClaim::Swallow : Label::touchBegan(touch);
}

void RichText::touchEnded(const Touch& touch) {
    const int pressed = std::exchange(pressedLink_, -1);
    if (pressed < 0) return Label::touchEnded(touch);
    // The release may fall on another letter of the link, but sliding off it calls the click off.
    if (linkAt(touch.location) == pressed) clickLinkNode(pressed);
}
