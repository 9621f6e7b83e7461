#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface owned(SDL_Surface* surface) {
    return {surface, &SDL_FreeSurface};
}

Bitmap toBitmap(const Surface& loaded) {
    if (!loaded) return {};
    const Surface surface = owned(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface || surface->w == 0) return {};
    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        const char* row = static_cast<const char*>(surface->pixels) + y * surface->pitch;
        std::copy_n(reinterpret_cast<const Color*>(row), bitmap.width, &bitmap.at(0, y));
    }
    return bitmap;
}

SDL_RWops* open(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

Color meanOf(const Bitmap& bitmap, int left, int top, int right, int bottom) {
    int64_t r = 0, g = 0, b = 0, alpha = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Color pixel = bitmap.at(x, y);
            r += pixel.r * pixel.a;
            g += pixel.g * pixel.a;
            b += pixel.b * pixel.a;
            alpha += pixel.a;
        }
    }
    if (alpha == 0) return Color::Clear;
    const int64_t count = int64_t{right - left} * (bottom - top);
    return {uint8_t(r / alpha), uint8_t(g / alpha), uint8_t(b / alpha), uint8_t(alpha / count)};
}

}  // namespace

Color mix(Color from, Color to, float fraction) {
    const auto between = [fraction](int a, int b) { return uint8_t(a + (b - a) * fraction + 0.5f); };
    return {between(from.r, to.r), between(from.g, to.g), between(from.b, to.b), between(from.a, to.a)};
}

Color over(Color under, Color color, float coverage) {
    const float alpha = color.a * std::min(coverage, 1.f);
    if (!(alpha >= 0.5f)) return under;
    const float total = alpha + under.a * (1 - alpha / 255);
    return mix(under, color, alpha / total).withAlpha(static_cast<uint8_t>(total + 0.5f));
}

Bitmap::Bitmap(int columns, int rows, Color color)
    : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows, color) {}

Bitmap Bitmap::decode(std::string_view bytes) {
    return toBitmap(owned(IMG_Load_RW(open(bytes), SDL_TRUE)));
}

Bitmap Bitmap::fromSvg(std::string_view document, int columns, int rows) {
    SDL_RWops* source = open(document);
    if (!source) return {};
    const Surface surface = owned(IMG_LoadSizedSVG_RW(source, columns, rows));
    SDL_RWclose(source);
    return toBitmap(surface);
}

bool Bitmap::savePng(const std::string& path) const {
    const Surface surface = owned(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color*>(pixels.data()), width, height, 32, width * sizeof(Color), SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

void Bitmap::blend(int x, int y, Color color, float coverage) {
    if (x >= 0 && y >= 0 && x < width && y < height) at(x, y) = over(at(x, y), color, coverage);
}

Bitmap Bitmap::shrunk(int columns, int rows) const {
    Bitmap result(std::min(columns, width), std::min(rows, height));
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            result.at(x, y) = meanOf(*this, x * width / result.width, y * height / result.height,
                                     (x + 1) * width / result.width, (y + 1) * height / result.height);
        }
    }
    return result;
}

void Bitmap::bleedColors() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y).a != 0) continue;
            const Color around = meanOf(*this, std::max(x - 1, 0), std::max(y - 1, 0), std::min(x + 2, width),
                                        std::min(y + 2, height));
            at(x, y) = around.withAlpha(0);
        }
    }
}
