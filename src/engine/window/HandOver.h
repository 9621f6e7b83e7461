#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"

class Canvas;
class ScaledCopies;
struct PageTexture;
struct SDL_Rect;
struct SDL_Renderer;

/// Hands a software renderer a frame's quads. One that is an upright box of one colour goes over as the copy
/// of its picture's pixels that the renderer would find it to be: handed over as that copy, the renderer need
/// not look for it among the triangles, which costs more than the copy. The rest go as triangles. What a quad
/// is handed over as is worked out once while it stays in the frame unchanged, and taken again while the
/// frame copies it as it was from the frame before: most quads of a changed part were handed over the frame
/// before.
class HandOver {
public:
    /// `scaled` lays the copies drawn larger or smaller that a changed part's edge cuts.
    HandOver(SDL_Renderer* renderer, ScaledCopies& scaled);
    ~HandOver();
    HandOver(const HandOver&) = delete;
    HandOver& operator=(const HandOver&) = delete;

    /// Begins what it makes of the canvas's frame, unless it is the frame that it made it of.
    void follow(const Canvas& canvas);
    /// Makes everything anew: its copies' pixels were found in textures that may have been made again.
    void forget();
    /// The changed part of the window, `width` by `height` pixels, that is drawn again, or none while the
    /// frame is drawn whole.
    void cutTo(const SDL_Rect* part, int width, int height) {
        cut_ = part;
        windowWidth_ = width;
        windowHeight_ = height;
    }
    /// Hands over the batch's quads from `first` to `end`, or only the `chosen` among them, moved by `offset`
    /// pixels, from its page's texture `shown`. `indices` index the corners of as many quads.
    void hand(const Canvas& canvas, const Mesh::Batch& batch, PageTexture& shown, int first, int end,
              const std::vector<int>* chosen, Vec2 offset, const int* indices);

private:
    struct Handed;
    /// Stamps what it makes from now on anew.
    void nextStamp();

    SDL_Renderer* renderer_;
    ScaledCopies& scaled_;
    const SDL_Rect* cut_ = nullptr;
    int windowWidth_ = 0, windowHeight_ = 0;
    /// Quads handed over as triangles among copies, moved and with the texture's coordinates.
    std::vector<Vertex> runVertices_;
    /// What it made of the quads of the canvas's frame `frame_`, each at its index, and of the frame before,
    /// taken again for the quads that the frame copied as they were from it. Each holds where `stamp` is the
    /// frame's `stamp_`.
    std::vector<Handed> handed_;
    std::vector<Handed> lastHanded_;
    uint32_t frame_ = 0;
    uint32_t stamp_ = 0;
    /// The stamp of what holds of the frame before; 0 when it does not follow.
    uint32_t lastStamp_ = 0;
};
