#include "engine/render/ShownFrame.h"

#include <array>
#include <bit>
#include <cmath>
#include <span>

#include "engine/render/Canvas.h"

namespace {

/// Smoothing and rounding reach no further than this beyond a quad's corners.
constexpr float kSpare = 1;

using Trace = ShownFrame::QuadTrace;

bool same(const Trace& a, const Trace& b) {
    return a.finite && b.finite && a.digest == b.digest && a.box.left == b.box.left &&
           a.box.top == b.box.top && a.box.right == b.box.right && a.box.bottom == b.box.bottom;
}

/// One step of a multiplicative hash: for a fixed `hash` it takes different words to different values, and
/// for a fixed word different hashes, so that a quad that differs in one corner never keeps its digest.
uint64_t mix(uint64_t hash, uint64_t word) {
    return (std::rotl(hash, 23) ^ word) * 0x9e3779b97f4a7c15;
}

/// Adding 0 makes -0 and 0 one value, as they compare.
uint64_t bits(float value) {
    return std::bit_cast<uint32_t>(value + 0.f);
}

/// The corners are digested side by side, each in a chain of its own, and the four chains joined at the end:
/// a frame's quads are digested at every frame that draws something, and a single chain through all twenty
/// words would wait on each multiplication in turn. The corners are digested from the box's upper left
/// corner, so that a quad copied moved keeps its digest.
Trace traceOf(const Vertex* corners, int page) {
    Trace trace{.box = {corners[0].x, corners[0].y, corners[0].x, corners[0].y}};
    for (int corner = 1; corner < Mesh::kQuadVertices; ++corner) {
        const Vertex& p = corners[corner];
        trace.box = {std::min(trace.box.left, p.x), std::min(trace.box.top, p.y),
                     std::max(trace.box.right, p.x), std::max(trace.box.bottom, p.y)};
    }
    std::array<uint64_t, Mesh::kQuadVertices> lanes{1, 2, 3, 4};
    for (int corner = 0; corner < Mesh::kQuadVertices; ++corner) {
        const Vertex& p = corners[corner];
        trace.finite &= std::isfinite(p.x) && std::isfinite(p.y);
        uint64_t& lane = lanes[corner];
        lane = mix(lane, bits(p.x - trace.box.left) | bits(p.y - trace.box.top) << 32);
        lane = mix(lane, uint64_t{std::bit_cast<uint32_t>(p.color)} | bits(p.u) << 32);
        lane = mix(lane, bits(p.v) | uint64_t{static_cast<uint32_t>(page)} << 32);
    }
    trace.digest = mix(mix(mix(lanes[0], lanes[1]), lanes[2]), lanes[3]);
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

ShownFrame::Change ShownFrame::update(const Canvas& canvas) {
    // The painter kept the frame traced last: its traces hold, and where the screen shows it nothing changed.
    if (canvas.frame() != 0 && canvas.frame() == traced_)
        return std::exchange(known_, true) ? Change{} : Change{.whole = true};
    const bool follows = canvas.lastFrame() != 0 && canvas.lastFrame() == traced_;
    return update(canvas.mesh(), follows, canvas.frame());
}

ShownFrame::Change ShownFrame::update(const Mesh& next, bool follows, uint32_t frame) {
    next_.clear();
    next_.reserve(static_cast<size_t>(next.quadCount()));
    const std::span<const Mesh::Repeat> repeats = follows ? next.repeats() : std::span<const Mesh::Repeat>{};
    const std::span<const Mesh::Move> moves = follows ? next.moves() : std::span<const Mesh::Move>{};
    auto repeat = repeats.begin();
    auto move = moves.begin();
    for (const Mesh::Batch& batch : next.batches()) {
        const std::span<const Vertex> vertices = next.vertices(batch);
        for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            while (repeat != repeats.end() && repeat->to + repeat->count <= quad) ++repeat;
            while (move != moves.end() && move->to + move->count <= quad) ++move;
            if (repeat != repeats.end() && repeat->to <= quad) {
                // Copied as it was from the frame traced last, so its trace holds.
                const auto from = static_cast<size_t>(repeat->from + quad - repeat->to);
                if (from < shown_.size()) {
                    next_.push_back(shown_[from]);
                    continue;
                }
            }
            if (move != moves.end() && move->to <= quad) {
                // Copied moved by whole pixels: its box moves, and its digest holds.
                const auto from = static_cast<size_t>(move->from + quad - move->to);
                if (from < shown_.size()) {
                    Trace moved = shown_[from];
                    moved.box = moved.box.moved(move->by);
                    next_.push_back(moved);
                    continue;
                }
            }
            next_.push_back(
                traceOf(&vertices[size_t(quad - batch.firstQuad) * Mesh::kQuadVertices], batch.page));
        }
    }
    traced_ = frame;
    const Change change = std::exchange(known_, true) ? between(shown_, next_) : Change{.whole = true};
    std::swap(shown_, next_);
    return change;
}
