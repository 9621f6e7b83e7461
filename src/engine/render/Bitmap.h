#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

/// Pixels in memory, the top row first. Colours are not multiplied by their alpha.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows, Color color = Color::Clear);

    /// PNG or JPEG. Empty when the bytes do not decode.
    static Bitmap decode(std::string_view bytes);
    /// Draws an SVG document, as large as fits into that size; a side of 0 is free. Empty when it does not
    /// decode.
    static Bitmap fromSvg(std::string_view document, int columns, int rows);
    /// The size in pixels that an SVG document gives itself; none when it gives none in plain numbers.
    static std::optional<Size> svgSize(std::string_view document);
    /// `columns` x `rows` pixels, from `left`, `top`, of an SVG document drawn `scale` times its own size.
    /// The rest is not drawn. Empty when the document does not decode or gives no size.
    static Bitmap fromSvgPart(std::string_view document, float scale, int left, int top, int columns,
                              int rows);
    bool savePng(const std::string& path) const;

    bool empty() const { return pixels.empty(); }
    Color& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Color at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// Lays `color` over a pixel, if that exists.
    void blend(int x, int y, Color color, float coverage = 1);
    /// A smaller copy: each pixel is the mean of those that it covers.
    Bitmap shrunk(int columns, int rows) const;
    /// Gives clear pixels the colour of a neighbour, so that filtering shows no dark fringe.
    void bleedColors();

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

Color mix(Color from, Color to, float fraction);
/// `color` laid over `under`. `coverage` multiplies its alpha.
Color over(Color under, Color color, float coverage);

constexpr Color multiply(Color a, Color b) {
    const auto product = [](int x, int y) { return static_cast<uint8_t>((x * y + 127) / 255); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

constexpr Color greyed(Color color) {
    const auto luma = static_cast<uint8_t>((color.r * 77 + color.g * 150 + color.b * 29) >> 8);
    return {luma, luma, luma, color.a};
}
