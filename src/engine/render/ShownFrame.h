#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Mesh.h"

class Canvas;

/// The quads of the frame that the screen holds, to find what part of the screen the next frame changes: a
/// screen that keeps its pixels is drawn again only there, and not at all when nothing changed.
class ShownFrame {
public:
    /// The most parts that a change holds: more would cost more to sort the frame's quads into than they
    /// save.
    static constexpr size_t kMostParts = 16;

    struct Change {
        /// Nothing of the screen can be kept.
        bool whole = false;
        /// In whole pixels, y down, with a pixel to spare around what changed; empty when nothing did.
        PixelBox box;
        /// The boxes within `box` that hold what changed: a frame whose changes lie apart is drawn again
        /// only about each. Two may overlap where one box about both would cost more; what they share is
        /// drawn whole in each. Held until the next update.
        std::span<const PixelBox> parts;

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
        /// The bands of rows and columns (`kBandShift`) that the box begins and ends in, from 0 up to
        /// `kLastBand`, where `bandsFound`: found when a frame's quads are first sorted into the changed
        /// parts while the box stays where it is, not at every frame that sorts them.
        uint8_t left = 0, top = 0, right = 0, bottom = 0;
        bool bandsFound = false;
    };
    /// Bands are 16 pixels wide, as a power of two; those beyond the last lie in it.
    static constexpr int kBandShift = 4;
    static constexpr int kLastBand = 255;
    /// The band that holds a row or column `at`.
    static uint8_t bandOf(float at) {
        constexpr auto kLastStart = float(kLastBand << kBandShift);
        // What is not a number lies in the first.
        if (!(at > 0)) return 0;
        return at >= kLastStart ? uint8_t{kLastBand}
                                : static_cast<uint8_t>(static_cast<int>(at) >> kBandShift);
    }
    /// Finds the trace's bands, unless it holds them.
    static void findBands(QuadTrace& trace) {
        if (trace.bandsFound) return;
        trace.left = bandOf(trace.box.left);
        trace.top = bandOf(trace.box.top);
        trace.right = bandOf(trace.box.right);
        trace.bottom = bandOf(trace.box.bottom);
        trace.bandsFound = true;
    }

    /// The traces of the frame last updated to, a quad's at its index; their bands may be found.
    std::span<const QuadTrace> traces() const { return shown_; }
    std::span<QuadTrace> traces() { return shown_; }

private:
    /// Traces by what they look like and where, to find where two frames' quads come together again
    /// after a run that differs.
    class Seen {
    public:
        /// Forgets all, for indices from `first` on.
        void clear(size_t first);
        /// Keeps the first index given for each trace.
        void add(const QuadTrace& trace, size_t index);
        /// The index kept for a trace like it, or -1.
        int64_t find(const QuadTrace& trace) const;

    private:
        /// Small, so that it stays in the nearest cache.
        struct Slot {
            uint32_t tag = 0;
            uint16_t index = 0;
            uint16_t stamp = 0;
        };
        std::vector<Slot> slots_;
        size_t first_ = 0;
        uint16_t stamp_ = 0;
    };

    /// `follows`: the mesh's repeated quads are copied from the frame traced last.
    Change update(const Mesh& next, bool follows, uint32_t frame);
    /// How many quads leading and ending both frames are known to be the same, and the runs of the next
    /// frame copied as they were from the frame shown, in order.
    struct Alike {
        size_t first = 0;
        size_t last = 0;
        std::span<const Mesh::Repeat> copies;
    };
    /// What changes on the screen when the frame traced `after` replaces the one traced `before`.
    Change between(std::span<const QuadTrace> before, std::span<const QuadTrace> after, Alike alike);

    std::vector<QuadTrace> shown_;
    std::vector<QuadTrace> next_;
    std::vector<Mesh::Repeat> copies_;
    Seen seenBefore_, seenAfter_;
    std::vector<PixelBox> parts_;
    bool known_ = false;
    /// The canvas's frame that `shown_` traces; 0 when it was not a canvas's.
    uint32_t traced_ = 0;
};
