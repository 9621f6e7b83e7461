#pragma once

#include <span>
#include <vector>

#include "engine/render/Picture.h"

/// In pixels from the upper left corner of the screen.
struct Vertex {
    float x, y;
    Color color;
    float u, v;
};

/// An upright box in pixels, y down.
struct PixelBox {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr bool contains(const PixelBox& box) const {
        return box.left >= left && box.right <= right && box.top >= top && box.bottom <= bottom;
    }
    constexpr PixelBox moved(Vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    constexpr bool operator==(const PixelBox&) const = default;
};

/// A part of the atlas, laid over a box.
struct Quad {
    PixelBox box;
    Region region;
    Color color;

    /// Cuts off what lies outside `limit`. False when nothing is left.
    bool cutTo(const PixelBox& limit);
};

/// A frame's geometry, in drawing order: four vertices to a quad, whose triangles are 0 1 2 and 0 2 3.
/// It clips on its own, so that a clip never ends a batch, and keeps its memory from frame to frame.
class Mesh {
public:
    static constexpr int kQuadVertices = 4;

    /// One draw call.
    struct Batch {
        int page;
        int firstQuad;
        int quadCount;
    };

    void clear();
    void setClip(const PixelBox& clip) { clip_ = clip; }
    const PixelBox& clip() const { return clip_; }

    void add(Quad quad) {
        if (clip_.contains(quad.box)) return write(extend(quad.region.page, 1), quad, {}, quad.color);
        ++cuts_;
        if (quad.cutTo(clip_)) write(extend(quad.region.page, 1), quad, {}, quad.color);
    }
    /// Quads of one page that are known to need no clipping once moved by `offset`.
    void addUnclipped(std::span<const Quad> quads, Vec2 offset);
    /// A convex polygon.
    void add(std::span<const Vertex> corners, int page);
    /// Room for quads of a page that are known to need no clipping, which the caller writes.
    Vertex* append(int page, int quads) { return extend(page, quads); }
    /// Copies `count` quads of another mesh, from its `first` on, as they are.
    void repeat(const Mesh& from, int first, int count);
    /// The same, moved by `by` pixels. False, copying nothing, when the clip would cut some of them where
    /// they then stand.
    bool repeatWithin(const Mesh& from, int first, int count, Vec2 by);
    /// The box that those quads span; empty when there are none.
    PixelBox bounds(int first, int count) const;
    /// How many quads and polygons the clip has cut or left out, ever: what is drawn whole leaves it as it
    /// was.
    int cuts() const { return cuts_; }
    /// Where `repeat` copied quads to, in order, so that what is known of them need not be worked out again.
    struct Repeat {
        int to;
        int from;
        int count;
    };
    std::span<const Repeat> repeats() const { return repeats_; }
    /// Where quads were copied to moved, in order: those of a run lie side by side in both meshes and moved
    /// alike, so that a drawing of them can be shown again moved.
    struct Move {
        int to;
        int from;
        int count;
        Vec2 by;
    };
    std::span<const Move> moves() const { return moves_; }

    int lastPage() const { return batches_.empty() ? 0 : batches_.back().page; }
    std::span<const Batch> batches() const { return batches_; }
    std::span<const Vertex> vertices(const Batch& batch) const {
        return {&vertices_[size_t(batch.firstQuad) * kQuadVertices], size_t(batch.quadCount) * kQuadVertices};
    }
    int quadCount() const { return quadCount_; }

private:
    Vertex* extend(int page, int quads) {
        if (page != page_ || quadCount_ + quads > capacity_) prepare(page, quads);
        batches_.back().quadCount += quads;
        quadCount_ += quads;
        return vertices_.data() + size_t(quadCount_ - quads) * kQuadVertices;
    }
    void prepare(int page, int quads);
    /// Hands `copy` each stretch of the quads that lies in one batch of `from`, with room for it here.
    template <class Copy>
    void copyRuns(const Mesh& from, int first, int count, Copy copy);

    static void write(Vertex* to, const Quad& quad, Vec2 offset, Color color) {
        const PixelBox box = quad.box.moved(offset);
        const Region region = quad.region;
        to[0] = {box.left, box.top, color, region.u0, region.v0};
        to[1] = {box.right, box.top, color, region.u1, region.v0};
        to[2] = {box.right, box.bottom, color, region.u1, region.v1};
        to[3] = {box.left, box.bottom, color, region.u0, region.v1};
    }

    PixelBox clip_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<Repeat> repeats_;
    std::vector<Move> moves_;
    int page_ = -1;
    int quadCount_ = 0;
    int cuts_ = 0;
    int capacity_ = 0;
    std::vector<Vertex> polygon_;
    std::vector<Vertex> sparePolygon_;
};
