#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

struct SDL_Texture;

/// An atlas page's texture. It holds only the rows and columns that the page's pictures reach, with room to
/// grow: the rest of a page is empty for long, and a texture of a whole page costs as much to make as to
/// fill. A page that no frame has drawn from for a while has none: a screen left behind (the login's
/// backdrops under the world) would keep its pictures twice, and sending them again costs less than painting
/// them did.
struct PageTexture {
    SDL_Texture* texture = nullptr;
    int rows = 0;
    int columns = 0;
    /// The last frame that drew from the page.
    uint64_t drawnIn = 0;
    /// The colour that copies from it are tinted with, as its bits: a texture is made untinted.
    uint32_t tint = 0xffffffff;
};

/// A coordinate of a page, which `pages` pixels span, for a texture of `pixels`: the least whose pixel, as
/// the renderer finds it, is not short of the page's. A picture's edge lies on a whole pixel, which a
/// renderer that cuts a quad's corner down to its pixel would otherwise miss by one.
inline float stretched(float coordinate, float pages, float pixels, float perPixel) {
    const float pixel = coordinate * pages;
    float shown = pixel * perPixel;
    while (shown * pixels < pixel) {
        // The next float up: for a positive one, the next bit pattern.
        shown = shown > 0 ? std::bit_cast<float>(std::bit_cast<uint32_t>(shown) + 1)
                          : std::nextafter(shown, std::numeric_limits<float>::infinity());
    }
    return shown;
}

/// The last two coordinates stretched along one side and what they became: a quad's corners take their
/// columns and rows in pairs, and a line of letters its rows.
class Stretching {
public:
    Stretching(float pages, float pixels) : pages_(pages), pixels_(pixels), perPixel_(1 / pixels) {}

    float operator()(float coordinate) {
        if (coordinate == from_[0]) return to_[0];
        if (coordinate == from_[1]) return to_[1];
        from_[1] = std::exchange(from_[0], coordinate);
        to_[1] = std::exchange(to_[0], stretched(coordinate, pages_, pixels_, perPixel_));
        return to_[0];
    }

private:
    float pages_, pixels_, perPixel_;
    std::array<float, 2> from_{std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::quiet_NaN()};
    std::array<float, 2> to_{};
};
