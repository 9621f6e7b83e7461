#include "engine/window/ScaledCopies.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/Bitmap.h"

namespace {

/// Five seconds of frames: one that no frame took for longer is given up. A light that sweeps over a row of
/// icons comes round within a few, and takes again the copies that it cut the time before; held beyond the
/// window's pixels they are given up all the same.
constexpr uint64_t kIdleFrames = 300;

}  // namespace

ScaledCopies::~ScaledCopies() {
    dropAll();
}

void ScaledCopies::beginFrame(uint64_t frame, int64_t mostPixels) {
    frame_ = frame;
    next_ = 0;
    if (scaled_.empty()) return;
    // Those that no frame took for a while, and beyond the most pixels, those taken least lately.
    int64_t pixels = 0;
    drop([&](const Scaled& held) {
        if (frame_ - held.usedIn > kIdleFrames) return true;
        pixels += int64_t{held.width} * held.height;
        return false;
    });
    if (pixels <= mostPixels) return;
    std::ranges::stable_sort(scaled_, std::ranges::greater{}, &Scaled::usedIn);
    pixels = 0;
    drop([&](const Scaled& held) {
        pixels += int64_t{held.width} * held.height;
        return pixels > mostPixels;
    });
}

bool ScaledCopies::copyUncut(const Bitmap& pixels, int page, const SDL_Rect& from, const SDL_FRect& to,
                             Color color, const SDL_Rect& part, int windowWidth, int windowHeight) {
    // Where the renderer lays the copy: its corner and its size each cut down to whole pixels.
    const SDL_Rect laid{static_cast<int>(to.x), static_cast<int>(to.y), static_cast<int>(to.w),
                        static_cast<int>(to.h)};
    // Copied pixel for pixel, as most are, it is cut as the whole frame draws it.
    if (laid.w == from.w && laid.h == from.h) return false;
    const bool inPart = laid.x >= part.x && laid.y >= part.y && laid.x + laid.w <= part.x + part.w &&
                        laid.y + laid.h <= part.y + part.h;
    const bool inWindow =
        laid.x >= 0 && laid.y >= 0 && laid.x + laid.w <= windowWidth && laid.y + laid.h <= windowHeight;
    // One that reaches beyond the window the renderer scales whole before it cuts it.
    if (inPart || !inWindow || !SDL_HasIntersection(&laid, &part)) return false;
    const auto bits = [](int a, int b, int c, int d) {
        return uint64_t(uint16_t(a)) << 48 | uint64_t(uint16_t(b)) << 32 | uint64_t(uint16_t(c)) << 16 |
               uint16_t(d);
    };
    const Scaled wanted{.page = page,
                        .key = {bits(page, from.x, from.y, from.w), bits(from.h, laid.w, laid.h, 0)},
                        .top = from.y,
                        .rows = from.h,
                        .width = laid.w,
                        .height = laid.h};
    const auto same = [&](const Scaled& held) {
        return held.key[0] == wanted.key[0] && held.key[1] == wanted.key[1];
    };
    // Kept in the order that the frame takes them, which the next most often takes them in: those not yet
    // taken stand from `next_` on.
    const auto next = scaled_.begin() + static_cast<std::ptrdiff_t>(next_);
    auto held = next != scaled_.end() && same(*next) ? next : std::find_if(next, scaled_.end(), same);
    if (held != scaled_.end()) {
        std::iter_swap(held, next);
        held = scaled_.begin() + static_cast<std::ptrdiff_t>(next_++);
    } else if (held = std::find_if(scaled_.begin(), next, same); held == next) {
        // Scaled alone from the page's pixels, which its texture holds as they are, as the renderer scales
        // a copy before it lays it over what lies beneath; drawn into a texture, it would first carry out
        // all that the frame asked for before.
        if (from.x + from.w > pixels.width || from.y + from.h > pixels.height) return false;
        // Only read.
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<Color*>(pixels.pixels.data()), pixels.width, pixels.height, 32,
            pixels.width * static_cast<int>(sizeof(Color)), SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, laid.w, laid.h, 32, SDL_PIXELFORMAT_RGBA32);
        Scaled made = wanted;
        if (source && scaled && SDL_SoftStretchLinear(source, &from, scaled, nullptr) == 0) {
            made.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             laid.w, laid.h);
        }
        if (made.texture) {
            SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeLinear);
            SDL_UpdateTexture(made.texture, nullptr, scaled->pixels, scaled->pitch);
        }
        SDL_FreeSurface(source);
        SDL_FreeSurface(scaled);
        if (!made.texture) return false;
        scaled_.push_back(made);
        std::iter_swap(scaled_.begin() + static_cast<std::ptrdiff_t>(next_), scaled_.end() - 1);
        held = scaled_.begin() + static_cast<std::ptrdiff_t>(next_++);
    }
    held->usedIn = frame_;
    SDL_SetTextureColorMod(held->texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(held->texture, color.a);
    SDL_RenderCopy(renderer_, held->texture, nullptr, &laid);
    return true;
}

void ScaledCopies::dropAll() {
    drop([](const Scaled&) { return true; });
}

void ScaledCopies::dropPage(int page) {
    drop([&](const Scaled& held) { return held.page == page; });
}

void ScaledCopies::dropRows(int page, int top, int bottom) {
    drop([&](const Scaled& held) {
        return held.page == page && held.top < bottom && top < held.top + held.rows;
    });
}

void ScaledCopies::drop(const std::function<bool(const Scaled&)>& which) {
    std::erase_if(scaled_, [&](const Scaled& held) {
        if (!which(held)) return false;
        SDL_DestroyTexture(held.texture);
        return true;
    });
}
