#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Geometry.h"

struct Bitmap;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

/// Pictures that a software renderer copies larger or smaller, each scaled once into a texture of its own
/// where a changed part of the window drawn again cuts its copy: the renderer shrinks a copy's source to the
/// clip and rounds it to whole texels, so that its sampling would start at the part's edge and leave a seam
/// of up to a pixel. Laid over what lies beneath pixel for pixel, the scaled texture is cut as its pixels
/// are. A light that plays over a row of icons cuts them at every frame.
class ScaledCopies {
public:
    explicit ScaledCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    /// Begins the window's frame `frame`: gives up those that no frame took for a while, and the least
    /// lately taken beyond `mostPixels`.
    void beginFrame(uint64_t frame, int64_t mostPixels);
    /// Copies `from` of page `page`, whose pixels are `pixels`, to `to`, larger or smaller, where `part`
    /// cuts the copy, as the whole frame shows it. False where a plain copy shows it so: one copied pixel
    /// for pixel, one within the part, one that reaches beyond the window (`windowWidth` by `windowHeight`),
    /// whose copy the renderer scales whole before it cuts it.
    bool copyUncut(const Bitmap& pixels, int page, const SDL_Rect& from, const SDL_FRect& to, Color color,
                   const SDL_Rect& part, int windowWidth, int windowHeight);
    /// Gives up every one: the atlas started again, or the renderer ends.
    void dropAll();
    /// Gives up those of a page whose texture was remade or given up.
    void dropPage(int page);
    /// Gives up those scaled from any of a page's rows from `top` up to `bottom`, written anew.
    void dropRows(int page, int top, int bottom);
    /// How many it holds.
    int count() const { return static_cast<int>(scaled_.size()); }

private:
    struct Scaled {
        int page = 0;
        /// The page, the page's pixels and the size that they are scaled to, packed to be compared at once.
        std::array<uint64_t, 2> key{};
        /// The page's rows that it was scaled from.
        int top = 0, rows = 0;
        int width = 0, height = 0;
        SDL_Texture* texture = nullptr;
        /// The last frame that took it.
        uint64_t usedIn = 0;
    };
    void drop(const std::function<bool(const Scaled&)>& which);

    SDL_Renderer* renderer_;
    uint64_t frame_ = 0;
    std::vector<Scaled> scaled_;
    /// Where the next is looked for first.
    size_t next_ = 0;
};
