#pragma once

#include <array>
#include <vector>

#include "engine/render/Mesh.h"

/// The quads of the frame that the screen holds, to find what part of the screen the next frame changes: a
/// screen that keeps its pixels is drawn again only there, and not at all when nothing changed.
class ShownFrame {
public:
    struct Change {
        /// Nothing of the screen can be kept.
        bool whole = false;
        /// In whole pixels, y down, with a pixel to spare around what changed; empty when nothing did.
        PixelBox box;

        bool none() const { return !whole && !(box.left < box.right && box.top < box.bottom); }
    };

    /// What changes when `next` replaces the frame shown, which it then is.
    Change update(const Mesh& next);
    /// The screen no longer holds the frame, or holds it drawn otherwise: the next change is whole.
    void forget() { known_ = false; }

private:
    struct PlacedQuad {
        std::array<Vertex, Mesh::kQuadVertices> corners;
        int page;
    };

    std::vector<PlacedQuad> shown_;
    std::vector<PlacedQuad> next_;
    bool known_ = false;
};
