/*
 * Sets letters in lines and keeps the glyph run that draws them. Letters are appended first, then
 * arranged, which breaks the lines and gives each letter its pen position; only after that can
 * they be prepared or drawn. Drawing turns the positions into textured boxes and reuses them for
 * as long as the atlas generation and the pixel density stay the same. Arranging or recolouring
 * sets the remembered generation to 0, which marks the run as out of date. Preparing does the same
 * placing ahead of time where the atlas already holds the glyphs.
 */
#include "engine/text/TextBlock.h"

#include <algorithm>

#include "base/Text.h"

namespace {

constexpr float kLineHeight = 1.25f;  // font sizes
constexpr float kTabWidth = 2;
constexpr float kWrapTolerance = 0.01f;
constexpr char32_t kFirstWideLetter = 0x2E80;
constexpr std::u32string_view kNeverFirst = U",.!?:;%)]}，。、！？：；％）】》」』”’…～";
constexpr std::u32string_view kNeverLast = U"([{（【《「『“‘";

bool isSpace(char32_t code) {
    return code <= U' ';
}

// Letters with nothing to paint. Requests and placeGlyphs must both skip exactly these, or glyphs
// and letters would no longer pair up.
bool isBlank(char32_t code) {
    return isSpace(code) || code == U'\u3000' || code == TextBlock::kGap;
}

// Breaks come after a space, not before it, and on either side of a wide letter. The code of a gap
// lies above the first wide letter, so a line may also break beside a picture. Two Latin letters
// stay together, and so do a wide letter and the comma after it.
bool mayBreakBetween(char32_t before, char32_t after) {
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos)
        return false;
    return isSpace(before) || before >= kFirstWideLetter || after >= kFirstWideLetter;
}

// For a value of 0 or more, this is the nearest whole number with halves going up: 12.5 gives 13.
float rounded(float value) {
    return static_cast<float>(static_cast<int>(value + 0.5f));
}

/// Whole points, so that letters that are snapped to pixels stand evenly.
float advanceOf(FontFace face, char32_t code, float size) {
    // Control characters take no room, except for a tab, which is two font sizes wide: 32 at size
    // 16.
    if (code < U' ') return code == U'\t' ? kTabWidth * size : 0;
    return rounded(Font::advance(face, code) * size);
}

float shareOfSlack(Align align) {
    // Relies on the order of the alignments: 0, 1 and 2 give shares of 0, 0.5 and 1 for left,
    // centre and right.
    return static_cast<float>(align) / 2;
}

/// Kept for each thread, as every text that is set or drawn anew asks for its glyphs.
std::vector<Font::Request>& askedBuffer() {
    // A second call on the same thread empties the list that the first one gave, so a caller has
    // to be done with it before anyone asks again.
    thread_local std::vector<Font::Request> asked;
    asked.clear();
    return asked;
}

}  // namespace

PixelBox TextBlock::Letter::cell() const {
    const float middle = pen.y - Font::kBaselineBelowMiddle * size;
    return {pen.x, middle - size / 2, pen.x + advance, middle + size / 2};
}

// Exact room is reserved only for the first run of a text; doing so at each append could make the
// letters move every time. Control characters keep their own advance, whatever the spacing, and a
// spacing of -12 on an advance of 10 gives 0.
void TextBlock::append(std::string_view text, FontFace face, float size, Color color, float spacing) {
    // Room for a letter for each byte that begins a character, counted without reading the characters.
    if (letters_.empty())
        letters_.reserve(
            size_t(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; })));
    for (size_t offset = 0; offset < text.size();) {
        const char32_t code = utf8::next(text, offset);
        const float advance = advanceOf(face, code, size);
        letters_.push_back({code, size, code < U' ' ? advance : std::max(advance + spacing, 0.f), color});
    }
}

void TextBlock::appendGap(float size) {
    letters_.push_back({kGap, size, size});
}

void TextBlock::recolor(int first, int count, Color color) {
    // Summed in 64 bits, so that a huge count meaning "to the end" cannot overflow. A range that
    // lies partly outside the letters is cut to them.
    const auto end = std::min<int64_t>(int64_t{first} + count, std::ssize(letters_));
    for (int i = std::max(first, 0); i < end; ++i) letters_[i].color = color;
    // The placed boxes carry their colours, so the run has to be built again.
    generation_ = 0;
}

// Gives the index after the line's last letter, and always more than first, so arrange moves on
// even when a single letter is wider than the line. With letters 10 wide and a width of 30, "ab
// cd" breaks after the space, while "abcde", which has no place to break, is cut after "abc".
size_t TextBlock::lineEnd(size_t first, float wrapWidth) const {
    float width = 0;
    for (size_t i = first; i < letters_.size(); ++i) {
        if (letters_[i].code == U'\n') return i + 1;
        width += letters_[i].advance;
        const bool fits = wrapWidth <= 0 || width <= wrapWidth + kWrapTolerance;
        // A space never forces a break: it may hang over the edge, and the next visible letter
        // starts the new line.
        if (fits || i == first || isSpace(letters_[i].code)) continue;
        for (size_t at = i; at > first; --at) {
            if (mayBreakBetween(letters_[at - 1].code, letters_[at].code)) return at;
        }
        return i;
    }
    return letters_.size();
}

size_t TextBlock::readLetters(size_t first, size_t end) const {
    size_t count = 0;
    for (size_t i = first; i < end; ++i) {
        const char32_t code = letters_[i].code;
        // A percent sign reads with its number, as the marks that end a sentence do not.
        const bool mark = kNeverFirst.find(code) != kNeverFirst.npos && code != U'%' && code != U'％';
        if (!isSpace(code) && code != U'\u3000' && !mark) ++count;
    }
    return count;
}

void TextBlock::keepCompany(std::vector<size_t>& ends, float wrapWidth) const {
    if (wrapWidth <= 0) return;
    // Five wide letters in room for four first break as 4 and 1. Moving the break back one place
    // gives 3 and 2, and the number of lines stays the same.
    for (size_t line = 1; line < ends.size(); ++line) {
        const size_t above = line > 1 ? ends[line - 2] : 0;
        const size_t first = ends[line - 1];
        const size_t end = ends[line];
        const bool lastOfParagraph = end == letters_.size() || letters_[end - 1].code == U'\n';
        const bool wrapped = letters_[first - 1].code != U'\n';
        if (!lastOfParagraph || !wrapped || readLetters(first, end) != 1) continue;
        // The last place above where the line may break, leaving it two letters at least.
        for (size_t at = first - 1; at > above; --at) {
            if (!mayBreakBetween(letters_[at - 1].code, letters_[at].code)) continue;
            if (readLetters(above, at) >= 2 && lineWidth(at, end) <= wrapWidth + kWrapTolerance)
                ends[line - 1] = at;
            // Only the nearest possible break is tried. One further back would make the lower line
            // longer still and leave less above.
            break;
        }
    }
}

float TextBlock::lineWidth(size_t first, size_t end) const {
    // Spaces at which a line was wrapped hang beyond it.
    const bool wrapped = end < letters_.size() && letters_[end - 1].code != U'\n';
    while (wrapped && end > first && isSpace(letters_[end - 1].code)) --end;
    float width = 0;
    for (size_t i = first; i < end; ++i) width += letters_[i].advance;
    return width;
}

void TextBlock::arrange(const TextStyle& style, float wrapWidth) {
    generation_ = 0;
    size_ = {};
    lineCount_ = 0;
    // Adds a line and gives the height of its baseline, set so that the cell of the largest letter
    // is centred in the line. Without a fixed line height, a largest size of 20 makes a line of
    // 25. Spacing goes between lines, not above the first.
    const auto addLine = [&](float largest) {
        if (lineCount_++ > 0) size_.height += style.lineSpacing;
        const float height = style.lineHeight > 0 ? style.lineHeight : rounded(largest * kLineHeight);
        size_.height += height;
        return size_.height - height / 2 + Font::kBaselineBelowMiddle * largest;
    };

    // Kept for each thread, as every text that is set anew breaks its lines here.
    thread_local std::vector<size_t> ends;
    ends.clear();
    for (size_t first = 0; first < letters_.size(); first = ends.back())
        ends.push_back(lineEnd(first, wrapWidth));
    keepCompany(ends, wrapWidth);

    const float share = shareOfSlack(style.align);
    size_t first = 0;
    for (const size_t end : ends) {
        const std::span line(&letters_[first], end - first);
        float largest = 0;
        for (const Letter& letter : line) largest = std::max(largest, letter.size);
        const float width = lineWidth(first, end);
        // Trailing spaces may run past the wrap width, so the width is cut to it. A letter alone
        // on its line keeps its full width, as it could not be broken.
        size_.width =
            std::max(size_.width, wrapWidth > 0 && line.size() > 1 ? std::min(width, wrapWidth) : width);
        // The final width is unknown until every line is measured, so pens start relative to the
        // alignment point and are shifted at the end. Centred lines of 40 and 100 start at -20 and
        // -50, then move by 50 to 30 and 0.
        Vec2 pen{-share * width, addLine(largest)};
        for (Letter& letter : line) {
            letter.pen = pen;
            pen.x += letter.advance;
        }
        first = end;
    }
    // An empty text still counts as one line and has the height of one in the style's own size.
    if (letters_.empty()) addLine(style.size);
    for (Letter& letter : letters_) letter.pen.x += share * size_.width;
}

void TextBlock::requests(const TextStyle& style, float pixelsPerPoint,
                         std::vector<Font::Request>& requests) const {
    const auto add = [&](float outline) {
        for (const Letter& letter : letters_) {
            if (!isBlank(letter.code))
                requests.push_back(
                    {style.face, letter.code, letter.size * pixelsPerPoint, outline * pixelsPerPoint});
        }
    };
    // Outlines are asked for before letters, the same order in which placeGlyphs takes them.
    if (style.outlineWidth > 0) add(style.outlineWidth);
    add(0);
}

bool TextBlock::prepare(const Atlas& atlas, const TextStyle& style, float density, float shrink) const {
    // The comparison is written this way round so that a density that is not a number is refused
    // too.
    if (!atlas.paints() || letters_.empty() || !(density > 0)) return false;
    if (generation_ == atlas.generation() && run_.density == density) return true;
    // What the draw would look up once more: a window opened again finds all its glyphs there.
    const float pixelsPerPoint = density * shrink;
    if (placeGlyphs(style, density, pixelsPerPoint, [&](const Letter& letter, float outline) {
            return Font::held(atlas, {style.face, letter.code, letter.size * pixelsPerPoint, outline});
        })) {
        generation_ = atlas.generation();
        return true;
    }
    std::vector<Font::Request>& asked = askedBuffer();
    requests(style, pixelsPerPoint, asked);
    Font::paintAhead(atlas, asked);
    return false;
}

template <class GlyphOf>
bool TextBlock::placeGlyphs(const TextStyle& style, float density, float pixelsPerPoint,
                            const GlyphOf& glyphOf) const {
    // Built in locals and handed over once: a window's hundreds of texts each place their letters here.
    std::vector<Quad>& quads = run_.quads;
    quads.clear();
    quads.reserve(letters_.size() * (style.outlineWidth > 0 ? 2 : 1));
    PixelBox bounds = run_.bounds;
    bool onePage = true;
    int firstPage = 0;
    const auto place = [&](float outline, bool outlined) {
        for (const Letter& letter : letters_) {
            if (isBlank(letter.code)) continue;
            const Atlas::Glyph* const glyph = glyphOf(letter, outline);
            if (!glyph) return false;
            // The glyph has been taken from glyphOf by now, so skipping one without a picture does
            // not upset the order.
            if (glyph->width == 0) continue;
            // The pen is rounded to whole pixels before the glyph's own offset is added, so every
            // box starts from a whole pixel.
            const float left = rounded(letter.pen.x * pixelsPerPoint) + static_cast<float>(glyph->left);
            const float top = rounded(letter.pen.y * pixelsPerPoint) + static_cast<float>(glyph->top);
            const PixelBox box{left, top, left + static_cast<float>(glyph->width),
                               top + static_cast<float>(glyph->height)};
            if (quads.empty()) {
                bounds = box;
                firstPage = glyph->region.page;
            } else {
                bounds = {std::min(bounds.left, box.left), std::min(bounds.top, box.top),
                          std::max(bounds.right, box.right), std::max(bounds.bottom, box.bottom)};
                onePage = onePage && glyph->region.page == firstPage;
            }
            quads.push_back({box, glyph->region, outlined ? style.outlineColor : letter.color});
        }
        return true;
    };
    // All outlines are placed before any letter, so that no outline covers the letter beside it.
    if (style.outlineWidth > 0 && !place(style.outlineWidth * pixelsPerPoint, true)) return false;
    if (!place(0, false)) return false;
    run_.bounds = bounds;
    run_.onePage = onePage;
    run_.density = density;
    return true;
}

void TextBlock::draw(Canvas& canvas, const TextStyle& style, Vec2 corner, float shrink) const {
    if (letters_.empty()) return;
    // While the zoom changes, the glyphs of the plain size are stretched: no frame paints its own.
    const float zoom = canvas.zoom();
    // The first draw counts as settled. When the zoom goes from 1 to 1.5, one frame uses the plain
    // density; if the next finds 1.5 again, the glyphs are placed for that zoom.
    const bool settled = zoom == lastZoom_ || lastZoom_ == 0;
    lastZoom_ = zoom;
    if (!settled) canvas.redrawNextFrame();
    const float density = (settled ? zoom : 1) * canvas.pixelsPerPoint();
    if (!(density > 0)) return;

    Atlas& atlas = canvas.atlas();
    if (generation_ != atlas.generation() || density != run_.density) {
        const float pixelsPerPoint = density * shrink;
        const auto held = [&](const Letter& letter, float outline) {
            return Font::held(atlas, {style.face, letter.code, letter.size * pixelsPerPoint, outline});
        };
        if (!placeGlyphs(style, density, pixelsPerPoint, held)) {
            std::vector<Font::Request>& asked = askedBuffer();
            requests(style, pixelsPerPoint, asked);
            // Fetched in one go, in the order asked for. The placing below takes one glyph for
            // each letter that is not blank and never gets a null, so it runs to the end.
            const std::vector<Atlas::Glyph> found = Font::glyphs(atlas, asked);
            auto next = found.begin();
            placeGlyphs(style, density, pixelsPerPoint, [&](const Letter&, float) { return &*next++; });
        }
        generation_ = atlas.generation();
    }
    canvas.glyphs(run_, corner);
}
