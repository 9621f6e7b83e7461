#include "engine/render/ShownFrame.h"

#include <cmath>
#include <span>

namespace {

/// Smoothing and rounding reach no further than this beyond a quad's corners.
constexpr float kSpare = 1;

template <class Quad>
bool same(const Quad& a, const Quad& b) {
    if (a.page != b.page) return false;
    for (size_t corner = 0; corner < a.corners.size(); ++corner) {
        const Vertex& p = a.corners[corner];
        const Vertex& q = b.corners[corner];
        if (p.x != q.x || p.y != q.y || p.color != q.color || p.u != q.u || p.v != q.v) return false;
    }
    return true;
}

class Bounds {
public:
    template <class Quad>
    void add(const Quad& quad) {
        for (const Vertex& corner : quad.corners) {
            box_ = empty_ ? PixelBox{corner.x, corner.y, corner.x, corner.y}
                          : PixelBox{std::min(box_.left, corner.x), std::min(box_.top, corner.y),
                                     std::max(box_.right, corner.x), std::max(box_.bottom, corner.y)};
            empty_ = false;
            finite_ &= std::isfinite(corner.x) && std::isfinite(corner.y);
        }
    }

    ShownFrame::Change change() const {
        if (!finite_) return {.whole = true};
        if (empty_) return {};
        return {.box = {std::floor(box_.left) - kSpare, std::floor(box_.top) - kSpare,
                        std::ceil(box_.right) + kSpare, std::ceil(box_.bottom) + kSpare}};
    }

private:
    PixelBox box_;
    bool empty_ = true;
    bool finite_ = true;
};

/// The quads that differ, where what lies outside them is drawn from the same quads in the same order.
template <class Quad>
ShownFrame::Change between(std::span<const Quad> before, std::span<const Quad> after) {
    size_t head = 0;
    while (head < before.size() && head < after.size() && same(before[head], after[head])) ++head;
    before = before.subspan(head);
    after = after.subspan(head);
    size_t tail = 0;
    while (tail < before.size() && tail < after.size() &&
           same(before[before.size() - 1 - tail], after[after.size() - 1 - tail])) {
        ++tail;
    }
    before = before.first(before.size() - tail);
    after = after.first(after.size() - tail);

    Bounds bounds;
    // Where the counts agree, a quad that kept its place and its looks covers the same pixels at the same
    // turn in both; otherwise every quad between the common ends may cover others differently.
    if (before.size() == after.size()) {
        for (size_t at = 0; at < before.size(); ++at) {
            if (same(before[at], after[at])) continue;
            bounds.add(before[at]);
            bounds.add(after[at]);
        }
    } else {
        for (const Quad& quad : before) bounds.add(quad);
        for (const Quad& quad : after) bounds.add(quad);
    }
    return bounds.change();
}

}  // namespace

ShownFrame::Change ShownFrame::update(const Mesh& next) {
    next_.clear();
    for (const Mesh::Batch& batch : next.batches()) {
        const std::span<const Vertex> vertices = next.vertices(batch);
        for (size_t at = 0; at < vertices.size(); at += Mesh::kQuadVertices) {
            PlacedQuad& quad = next_.emplace_back();
            std::copy_n(&vertices[at], Mesh::kQuadVertices, quad.corners.begin());
            quad.page = batch.page;
        }
    }
    const Change change = std::exchange(known_, true) ? between(std::span<const PlacedQuad>(shown_),
                                                                std::span<const PlacedQuad>(next_))
                                                      : Change{.whole = true};
    std::swap(shown_, next_);
    return change;
}
