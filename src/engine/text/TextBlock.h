#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/text/TextStyle.h"

/// Letters set in lines. Its own space is in points from its upper left corner, y down.
class TextBlock {
public:
    /// The code of a letter that only keeps room, for a picture in the text.
    static constexpr char32_t kGap = 0xFFFC;

    struct Letter {
        char32_t code;
        float size;
        float advance;
        Color color;
        Vec2 pen;  // on the baseline

        /// The square in which the letter stands, cut to its advance.
        PixelBox cell() const;
    };

    void clear() { letters_.clear(); }
    /// One letter for each character, line feeds included; `spacing` widens or narrows every advance, which
    /// never falls below 0.
    void append(std::string_view text, FontFace face, float size, Color color, float spacing = 0);
    void appendGap(float size);
    void recolor(int first, int count, Color color);
    /// Breaks the lines; with a `wrapWidth` of 0 only at line feeds.
    void arrange(const TextStyle& style, float wrapWidth);

    Size size() const { return size_; }
    int lineCount() const { return lineCount_; }
    std::span<const Letter> letters() const { return letters_; }

    /// `corner` is the upper left one, in the node's space.
    void draw(Canvas& canvas, const TextStyle& style, Vec2 corner, float shrink) const;
    /// Readies a `draw` into that atlas at `density` pixels to a point: where the atlas holds every glyph,
    /// places them now, once, for the draw to take as they are (and gives true); else starts painting those
    /// it lacks, which the draw then places.
    bool prepare(const Atlas& atlas, const TextStyle& style, float density, float shrink) const;

private:
    size_t lineEnd(size_t first, float wrapWidth) const;
    /// Where a wrapped paragraph would end in one letter alone, its line above gives that letter company: it
    /// breaks at its last place before, where the two fit the width and it keeps two letters.
    void keepCompany(std::vector<size_t>& ends, float wrapWidth) const;
    /// The letters of a run that a reader counts: neither blanks nor the marks that never begin a line, but
    /// for a percent sign.
    size_t readLetters(size_t first, size_t end) const;
    float lineWidth(size_t first, size_t end) const;
    /// The glyphs of the outlines, if the style has them, and then of the letters, in the order placed.
    void requests(const TextStyle& style, float pixelsPerPoint, std::vector<Font::Request>& requests) const;
    /// Sets the run out of the text's glyphs, which `glyphOf` gives for a letter and an outline's width in
    /// pixels (0 for the letter itself) in the order that `requests` asks for them; false, and the run left
    /// unfinished, at the first that it gives as null.
    template <class GlyphOf>
    bool placeGlyphs(const TextStyle& style, float density, float pixelsPerPoint,
                     const GlyphOf& glyphOf) const;

    std::vector<Letter> letters_;
    Size size_;
    int lineCount_ = 0;

    // What was last drawn.
    mutable Canvas::GlyphRun run_;
    mutable uint32_t generation_ = 0;
    mutable float lastZoom_ = 0;
};
