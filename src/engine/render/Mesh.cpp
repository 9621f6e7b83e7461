/*
 * Builds a mesh as one array of quads, in which each batch marks off a run of neighbouring quads
 * on one page. Polygons enter through `add`, which cuts them to the clip and splits them into
 * quads, while `repeat` and `repeatWithin` copy runs of finished quads from another mesh and note
 * where they came from. `quadCount_`, `page_` and the last batch describe the same end of the
 * array and have to change together.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/render/Bitmap.h"

namespace {

constexpr int kInitialQuads = 512;

// Colour and texture place are carried along with the position, so a cut edge shows what the whole
// polygon showed there.
Vertex between(const Vertex& a, const Vertex& b, float t) {
    return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t), mix(a.color, b.color, t), std::lerp(a.u, b.u, t),
            std::lerp(a.v, b.v, t)};
}

/// Keeps the part of a polygon where `sign * (vertex.*axis - limit)` is not negative.
void cut(const std::vector<Vertex>& polygon, float Vertex::*axis, float limit, float sign,
         std::vector<Vertex>& kept) {
    // `kept` has to be another vector than `polygon`, which is still being read.
    kept.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float before = sign * (from.*axis - limit);
        const float after = sign * (to.*axis - limit);
        if (before >= 0) kept.push_back(from);
        // Only an edge with its ends strictly on opposite sides gets a new corner; one lying on
        // the limit was kept above and is not doubled. With `before` 2 and `after` -6 the crossing
        // is at 2 / 8, a quarter of the way.
        if (before * after < 0) kept.push_back(between(from, to, before / (before - after)));
    }
}

}  // namespace

bool Quad::cutTo(const PixelBox& limit) {
    const PixelBox kept{std::max(box.left, limit.left), std::max(box.top, limit.top),
                        std::min(box.right, limit.right), std::min(box.bottom, limit.bottom)};
    // Written as a negation so that a box with a NaN side is refused too. Past this line the box
    // has a positive width and height, so the divisions hold.
    if (!(kept.left < kept.right && kept.top < kept.bottom)) return false;
    const float du = (region.u1 - region.u0) / (box.right - box.left);
    const float dv = (region.v1 - region.v0) / (box.bottom - box.top);
    // A box from 0 to 10 showing u from 0 to 0.5, cut at 4, now starts at u 0.2. `box` is replaced
    // last because these shifts are measured from its old sides.
    region.u0 += (kept.left - box.left) * du;
    region.u1 -= (box.right - kept.right) * du;
    region.v0 += (kept.top - box.top) * dv;
    region.v1 -= (box.bottom - kept.bottom) * dv;
    box = kept;
    return true;
}

// The vertices and `capacity_` stay, so the next filling reuses the storage.
void Mesh::clear() {
    batches_.clear();
    repeats_.clear();
    moves_.clear();
    page_ = -1;
    quadCount_ = 0;
}

void Mesh::prepare(int page, int quads) {
    // The batch starts empty at the present end; a page that returns after another one gets a new
    // batch, which keeps the drawing order.
    if (page != page_) batches_.push_back({page, quadCount_, 0});
    page_ = page;
    if (quadCount_ + quads <= capacity_) return;
    // Doubling keeps growth rare: a full 512 asked for one more becomes 1026. Resizing may move
    // the vertices, so pointers into them from before no longer hold.
    capacity_ = std::max(kInitialQuads, 2 * (quadCount_ + quads));
    vertices_.resize(size_t(capacity_) * kQuadVertices);
}

// Needs at least one quad, and all of them on the page of the first; nothing is checked against
// the clip.
void Mesh::addUnclipped(std::span<const Quad> quads, Vec2 offset) {
    Vertex* to = extend(quads.front().region.page, static_cast<int>(quads.size()));
    for (const Quad& quad : quads) {
        write(to, quad, offset, quad.color);
        to += kQuadVertices;
    }
}

// Starts at the last batch that begins at or before `first` and splits the run where the page may
// change. With batches from 0, 10 and 25, a run of 20 from 12 is copied as 12 to 24 and 25 to 31.
// `from` has to be another mesh, since growing this one can move what is being read.
template <class Copy>
void Mesh::copyRuns(const Mesh& from, int first, int count, Copy copy) {
    const int end = first + count;
    auto batch = std::ranges::upper_bound(from.batches_, first, {}, &Batch::firstQuad) - 1;
    for (int at = first; at < end; ++batch) {
        const int stop = std::min(end, batch->firstQuad + batch->quadCount);
        const auto* source = &from.vertices_[size_t(at) * kQuadVertices];
        copy(source, source + size_t(stop - at) * kQuadVertices, extend(batch->page, stop - at));
        at = stop;
    }
}

void Mesh::repeat(const Mesh& from, int first, int count) {
    if (count <= 0) return;
    // A run that continues the last one in both meshes lengthens its record. This comes before the
    // copying, while `quadCount_` is still where the run will start.
    if (!repeats_.empty() && repeats_.back().to + repeats_.back().count == quadCount_ &&
        repeats_.back().from + repeats_.back().count == first) {
        repeats_.back().count += count;
    } else {
        repeats_.push_back({quadCount_, first, count});
    }
    copyRuns(from, first, count,
             [](const Vertex* source, const Vertex* end, Vertex* to) { std::copy(source, end, to); });
}

bool Mesh::repeatWithin(const Mesh& from, int first, int count, Vec2 by) {
    if (count <= 0) return true;
    // The run is checked as it is copied, in one pass, and taken back when the clip would cut it.
    const int quadCount = quadCount_;
    // Together with the quad count, this is all that the copying changes and a refusal has to put
    // back; vertices beyond the count are simply overwritten later.
    const int page = page_;
    const size_t batches = batches_.size();
    const int batchQuads = batches_.empty() ? 0 : batches_.back().quadCount;
    const Vertex& corner = from.vertices_[size_t(first) * kQuadVertices];
    PixelBox box{corner.x, corner.y, corner.x, corner.y};
    copyRuns(from, first, count, [&](const Vertex* source, const Vertex* sourceEnd, Vertex* to) {
        for (; source != sourceEnd; ++source, ++to) {
            *to = {source->x + by.x, source->y + by.y, source->color, source->u, source->v};
            // In this order each is one instruction, with no copy to keep the other operand.
            box.left = box.left < source->x ? box.left : source->x;
            box.top = box.top < source->y ? box.top : source->y;
            box.right = box.right > source->x ? box.right : source->x;
            box.bottom = box.bottom > source->y ? box.bottom : source->y;
        }
    });
    // The box was measured where the quads stood in `from`, so it is moved before the test.
    if (!clip_.contains(box.moved(by))) {
        quadCount_ = quadCount;
        page_ = page;
        batches_.resize(batches);
        // The copy may have lengthened a batch that was already open, which dropping the newer
        // batches does not undo.
        if (!batches_.empty()) batches_.back().quadCount = batchQuads;
        return false;
    }
    // Unmoved runs are recorded as `repeat` does; moved ones join only when the shift is equal as
    // well.
    if (by == Vec2{}) {
        if (!repeats_.empty() && repeats_.back().to + repeats_.back().count == quadCount &&
            repeats_.back().from + repeats_.back().count == first) {
            repeats_.back().count += count;
        } else {
            repeats_.push_back({quadCount, first, count});
        }
    } else if (!moves_.empty() && moves_.back().to + moves_.back().count == quadCount &&
               moves_.back().from + moves_.back().count == first && moves_.back().by == by) {
        moves_.back().count += count;
    } else {
        moves_.push_back({quadCount, first, count, by});
    }
    return true;
}

PixelBox Mesh::bounds(int first, int count) const {
    if (count <= 0) return {};
    const Vertex* vertex = &vertices_[size_t(first) * kQuadVertices];
    const Vertex* end = vertex + size_t(count) * kQuadVertices;
    PixelBox box{vertex->x, vertex->y, vertex->x, vertex->y};
    for (; vertex != end; ++vertex) {
        box.left = std::min(box.left, vertex->x);
        box.top = std::min(box.top, vertex->y);
        box.right = std::max(box.right, vertex->x);
        box.bottom = std::max(box.bottom, vertex->y);
    }
    return box;
}

void Mesh::add(std::span<const Vertex> corners, int page) {
    if (corners.empty()) return;
    PixelBox bounds{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    float sum = 0;  // not finite when a corner is not
    for (const Vertex& corner : corners) {
        bounds = {std::min(bounds.left, corner.x), std::min(bounds.top, corner.y),
                  std::max(bounds.right, corner.x), std::max(bounds.bottom, corner.y)};
        sum += corner.x + corner.y;
    }
    // A corner out of all reach has no place to be cut at, and would leave colours that are no number.
    if (sum - sum != 0) return;
    if (corners.size() == kQuadVertices && clip_.contains(bounds)) {
        std::ranges::copy(corners, extend(page, 1));
        return;
    }
    // Counted before the early return, so that a polygon left out entirely also shows in `cuts`.
    if (!clip_.contains(bounds)) ++cuts_;
    // Wholly outside, which cutting would find only after four passes; an edge that only touches is kept.
    if (bounds.right < clip_.left || bounds.left > clip_.right || bounds.bottom < clip_.top ||
        bounds.top > clip_.bottom) {
        return;
    }
    // The four passes swap between two kept buffers, and their even number leaves the result in
    // `polygon_`.
    polygon_.assign(corners.begin(), corners.end());
    cut(polygon_, &Vertex::x, clip_.left, 1, sparePolygon_);
    cut(sparePolygon_, &Vertex::x, clip_.right, -1, polygon_);
    cut(polygon_, &Vertex::y, clip_.top, 1, sparePolygon_);
    cut(sparePolygon_, &Vertex::y, clip_.bottom, -1, polygon_);
    // A fan, two triangles at a time; an odd last one repeats its corner.
    for (size_t i = 1; i + 1 < polygon_.size(); i += 2) {
        Vertex* to = extend(page, 1);
        to[0] = polygon_[0];
        to[1] = polygon_[i];
        to[2] = polygon_[i + 1];
        // Five corners give 0, 1, 2, 3 and then 0, 3, 4, 4, whose second triangle has no area.
        // Fewer than three corners left by the cutting give no quad.
        to[3] = polygon_[std::min(i + 2, polygon_.size() - 1)];
    }
}
