#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"

class Canvas;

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
    Change update(const Mesh& next) { return update(next, false, 0); }
    /// The same for the canvas's frame. A frame that the painter kept costs nothing, and the quads that it
    /// copied from the frame shown last keep their traces.
    Change update(const Canvas& canvas);
    /// The screen no longer holds the frame, or holds it drawn otherwise: the next change is whole.
    void forget() { known_ = false; }

    /// What the comparison keeps of a quad: the box that its corners span, and a digest of the corners, their
    /// colours and texture coordinates, and the page: a third of what the quad itself takes, for a frame that
    /// is kept for good.
    struct QuadTrace {
        PixelBox box;
        uint64_t digest = 0;
        /// A quad with a corner that is not a number is never taken for the same as another.
        bool finite = true;
    };

private:
    /// `follows`: the mesh's repeated quads are copied from the frame traced last.
    Change update(const Mesh& next, bool follows, uint32_t frame);

    std::vector<QuadTrace> shown_;
    std::vector<QuadTrace> next_;
    bool known_ = false;
    /// The canvas's frame that `shown_` traces; 0 when it was not a canvas's.
    uint32_t traced_ = 0;
};
