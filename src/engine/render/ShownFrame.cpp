#include "engine/render/ShownFrame.h"

#include <bit>
#include <cmath>
#include <span>

namespace {

/// Smoothing and rounding reach no further than this beyond a quad's corners.
constexpr float kSpare = 1;

using Trace = ShownFrame::QuadTrace;

bool same(const Trace& a, const Trace& b) {
    return a.finite && b.finite && a.digest == b.digest && a.box.left == b.box.left &&
           a.box.top == b.box.top && a.box.right == b.box.right && a.box.bottom == b.box.bottom;
}

/// Mixes each word in, as a multiplicative hash does; adding 0 makes -0 and 0 one value, as they compare.
class Digest {
public:
    void add(float value) { add(std::bit_cast<uint32_t>(value + 0.f)); }
    void add(uint32_t word) { value_ = (std::rotl(value_, 5) ^ word) * 0x9e3779b97f4a7c15; }
    uint64_t value() const { return value_; }

private:
    uint64_t value_ = 0;
};

Trace traceOf(const Vertex* corners, int page) {
    Trace trace{.box = {corners[0].x, corners[0].y, corners[0].x, corners[0].y}};
    Digest digest;
    digest.add(static_cast<uint32_t>(page));
    for (int corner = 0; corner < Mesh::kQuadVertices; ++corner) {
        const Vertex& p = corners[corner];
        trace.box = {std::min(trace.box.left, p.x), std::min(trace.box.top, p.y),
                     std::max(trace.box.right, p.x), std::max(trace.box.bottom, p.y)};
        trace.finite &= std::isfinite(p.x) && std::isfinite(p.y);
        digest.add(p.x);
        digest.add(p.y);
        digest.add(std::bit_cast<uint32_t>(p.color));
        digest.add(p.u);
        digest.add(p.v);
    }
    trace.digest = digest.value();
    return trace;
}

class Bounds {
public:
    void add(const Trace& quad) {
        const PixelBox& box = quad.box;
        box_ = empty_ ? box
                      : PixelBox{std::min(box_.left, box.left), std::min(box_.top, box.top),
                                 std::max(box_.right, box.right), std::max(box_.bottom, box.bottom)};
        empty_ = false;
        finite_ &= quad.finite;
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
ShownFrame::Change between(std::span<const Trace> before, std::span<const Trace> after) {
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
        for (const Trace& quad : before) bounds.add(quad);
        for (const Trace& quad : after) bounds.add(quad);
    }
    return bounds.change();
}

}  // namespace

ShownFrame::Change ShownFrame::update(const Mesh& next) {
    next_.clear();
    for (const Mesh::Batch& batch : next.batches()) {
        const std::span<const Vertex> vertices = next.vertices(batch);
        for (size_t at = 0; at < vertices.size(); at += Mesh::kQuadVertices)
            next_.push_back(traceOf(&vertices[at], batch.page));
    }
    const Change change = std::exchange(known_, true) ? between(shown_, next_) : Change{.whole = true};
    std::swap(shown_, next_);
    return change;
}
