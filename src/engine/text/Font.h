#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Atlas.h"

enum class FontFace : uint8_t { Plain, Title };

/// The two typefaces. Each is opened on first use and kept for the process.
namespace Font {

/// The baseline lies this many font sizes below the middle of a line.
inline constexpr float kBaselineBelowMiddle = 0.38f;

/// Starts the painting threads and opens the faces on them, for the first text's letters to find them
/// open: opening one takes a millisecond. Texts are measured meanwhile. The main thread's.
void openAhead();

/// The font file that a face is read from, and the face's place in its collection.
struct FaceFile {
    const char* path;
    int index;
};
FaceFile fileOf(FontFace face);

/// How far the pen moves, in font sizes. Paints nothing. The face's tables say, while the face opens.
float advance(FontFace face, char32_t code);

/// A glyph `pixels` high; with an `outline`, its shape grown by so many pixels.
struct Request {
    FontFace face;
    char32_t code;
    float pixels;
    float outline = 0;
};

struct PaintedGlyph {
    Bitmap bitmap;  // white; empty for a blank
    int left = 0;   // from the pen, y down
    int top = 0;
};
PaintedGlyph paint(const Request& request);

/// Adds the glyph to the atlas unless it is there.
const Atlas::Glyph& glyph(Atlas& atlas, const Request& request);
/// The glyph that the atlas holds for the request, or null. The atlas is unchanged.
const Atlas::Glyph* held(const Atlas& atlas, const Request& request);
/// Starts painting those of a text's glyphs that the atlas lacks, on the painting threads, for a later
/// `glyphs` to take: a text set while a window is being built is painted meanwhile, and its first frame
/// finds it ready. The atlas is unchanged.
void paintAhead(const Atlas& atlas, std::span<const Request> requests);
/// The same for each of a text's glyphs, in their order. Those that the atlas lacks are painted side by
/// side, on the painting threads as well, and added in that order all the same.
std::vector<Atlas::Glyph> glyphs(Atlas& atlas, std::span<const Request> requests);

}  // namespace Font
