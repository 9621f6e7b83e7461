#include "engine/render/ShownFrame.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

#include "engine/render/Canvas.h"

namespace {

/// Smoothing and rounding reach no further than this beyond a quad's corners.
constexpr float kSpare = 1;

using Trace = ShownFrame::QuadTrace;

inline bool same(const Trace& a, const Trace& b) {
    return a.digest == b.digest && a.finite && b.finite && a.box.left == b.box.left &&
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
    // Each chain is a value of its own, held in a register while the corners are read.
    const auto digested = [&](const Vertex& p, uint64_t lane) {
        trace.finite &= std::isfinite(p.x) && std::isfinite(p.y);
        lane = mix(lane, bits(p.x - trace.box.left) | bits(p.y - trace.box.top) << 32);
        lane = mix(lane, uint64_t{std::bit_cast<uint32_t>(p.color)} | bits(p.u) << 32);
        return mix(lane, bits(p.v) | uint64_t{static_cast<uint32_t>(page)} << 32);
    };
    static_assert(Mesh::kQuadVertices == 4);
    const uint64_t first = digested(corners[0], 1), second = digested(corners[1], 2),
                   third = digested(corners[2], 3), fourth = digested(corners[3], 4);
    trace.digest = mix(mix(mix(first, second), third), fourth);
    return trace;
}

/// What drawing a part on its own costs beyond its pixels (its quads sorted out and handed over again), in
/// pixels: two boxes are drawn as one part where the box about both holds no more than this beyond them.
constexpr float kPartPixels = 1024;
/// A run of differing quads longer than this, on both sides, is taken to reach to the end of what differs:
/// finding where the frames meet again would cost more than drawing them.
constexpr size_t kLongestRun = 512;

// Both inline (constexpr): each differing quad's box is tried and joined through them, a call each otherwise.
constexpr float areaOf(const PixelBox& box) {
    return (box.right - box.left) * (box.bottom - box.top);
}

constexpr PixelBox joined(const PixelBox& a, const PixelBox& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

/// The boxes of the quads that differ, gathered into a few parts. Two boxes become one part where the box
/// about both costs less to draw than each on its own: lights scattered over a panel are drawn again each
/// about itself, not the whole panel about them. A pixel that two parts hold is drawn whole in each, the
/// same both times.
class Parts {
public:
    explicit Parts(std::vector<PixelBox>& parts) : parts_(parts) { parts_.clear(); }

    /// Quads that follow each other, which most often lie together: gathered while a box about them holds
    /// little more than they do, and handed on as few boxes.
    class Run {
    public:
        explicit Run(Parts& parts) : parts_(parts) {}
        ~Run() { end(); }
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

        void add(const PixelBox& box, bool finite) {
            if (any_) {
                // Most often within the box about those before it, as a panel's parts lie over the panel:
                // the box then holds it as it is, and asks for no more.
                if (box_.contains(box)) {
                    finite_ = finite_ && finite;
                    return;
                }
                if (!joins(box_, box)) end();
            }
            box_ = any_ ? joined(box_, box) : box;
            finite_ = finite_ && finite;
            any_ = true;
        }

    private:
        void end() {
            if (any_) parts_.add(box_, finite_);
            any_ = false;
            finite_ = true;
        }

        Parts& parts_;
        PixelBox box_;
        bool any_ = false;
        bool finite_ = true;
    };

    /// A run of quads that differ.
    void add(std::span<const Trace> quads) {
        Run run(*this);
        for (const Trace& quad : quads) run.add(quad.box, quad.finite);
    }

    void add(const PixelBox& box, bool finite) {
        finite_ = finite_ && finite;
        // A quad most often lies by the one before it, or within it.
        if (!parts_.empty() && joins(parts_.back(), box)) {
            parts_.back() = joined(parts_.back(), box);
            return;
        }
        for (PixelBox& part : parts_) {
            if (!joins(part, box)) continue;
            part = joined(part, box);
            return;
        }
        if (parts_.size() < ShownFrame::kMostParts) {
            parts_.push_back(box);
            return;
        }
        PixelBox* least = &parts_.front();
        float growth = areaOf(joined(*least, box)) - areaOf(*least);
        for (PixelBox& part : parts_) {
            const float grows = areaOf(joined(part, box)) - areaOf(part);
            if (grows < growth) least = &part, growth = grows;
        }
        *least = joined(*least, box);
    }

    ShownFrame::Change change() {
        if (!finite_) return {.whole = true};
        if (parts_.empty()) return {};
        for (PixelBox& part : parts_) {
            part = {std::floor(part.left) - kSpare, std::floor(part.top) - kSpare,
                    std::ceil(part.right) + kSpare, std::ceil(part.bottom) + kSpare};
        }
        // Parts that grew into others, or so near them that one box about both costs less.
        for (bool merged = true; merged;) {
            merged = false;
            for (size_t a = 0; a < parts_.size(); ++a) {
                for (size_t b = a + 1; b < parts_.size(); ++b) {
                    if (!joins(parts_[a], parts_[b])) continue;
                    parts_[a] = joined(parts_[a], parts_[b]);
                    parts_[b] = parts_.back();
                    parts_.pop_back();
                    merged = true;
                    --b;
                }
            }
        }
        PixelBox box = parts_.front();
        for (const PixelBox& part : parts_) box = joined(box, part);
        return {.box = box, .parts = parts_};
    }

private:
    static bool joins(const PixelBox& a, const PixelBox& b) {
        return areaOf(joined(a, b)) <= areaOf(a) + areaOf(b) + kPartPixels;
    }

    std::vector<PixelBox>& parts_;
    bool finite_ = true;
};

/// A trace's look and place, for a table.
uint64_t keyOf(const Trace& trace) {
    return mix(mix(trace.digest, bits(trace.box.left) | bits(trace.box.top) << 32),
               bits(trace.box.right) | bits(trace.box.bottom) << 32);
}

}  // namespace

void ShownFrame::Seen::clear(size_t first) {
    first_ = first;
    if (slots_.empty()) slots_.resize(std::bit_ceil(2 * kLongestRun));
    if (++stamp_ != 0) return;
    // The stamps went round: none may pass for the new one.
    for (Slot& slot : slots_) slot.stamp = 0;
    stamp_ = 1;
}

void ShownFrame::Seen::add(const QuadTrace& trace, size_t index) {
    const uint64_t key = keyOf(trace);
    const auto tag = static_cast<uint32_t>(key);
    const size_t mask = slots_.size() - 1;
    for (size_t at = key >> 40 & mask;; at = (at + 1) & mask) {
        Slot& slot = slots_[at];
        if (slot.stamp != stamp_) {
            slot = {tag, static_cast<uint16_t>(index - first_), stamp_};
            return;
        }
        if (slot.tag == tag) return;
    }
}

int64_t ShownFrame::Seen::find(const QuadTrace& trace) const {
    const uint64_t key = keyOf(trace);
    const auto tag = static_cast<uint32_t>(key);
    const size_t mask = slots_.size() - 1;
    for (size_t at = key >> 40 & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.stamp != stamp_) return -1;
        if (slot.tag == tag) return static_cast<int64_t>(first_ + slot.index);
    }
}

ShownFrame::Change ShownFrame::between(std::span<const QuadTrace> before, std::span<const QuadTrace> after,
                                       Alike alike) {
    // The quads of both frames are paired in order where they are the same, and a pixel that only paired
    // quads cover is drawn by the same quads in the same turn in both: only the quads left unpaired change
    // what the screen shows. A run that differs ends where either frame's next quad meets one of the other's.
    Parts parts(parts_);
    size_t tail = std::min({alike.last, before.size(), after.size()});
    while (tail < before.size() && tail < after.size() &&
           same(before[before.size() - 1 - tail], after[after.size() - 1 - tail])) {
        ++tail;
    }
    before = before.first(before.size() - tail);
    after = after.first(after.size() - tail);
    size_t i = std::min({alike.first, before.size(), after.size()}), j = i;
    auto copy = alike.copies.begin();
    for (;;) {
        while (i < before.size() && j < after.size()) {
            // A run copied from where the walk stands in the frame before pairs without a look.
            while (copy != alike.copies.end() && size_t(copy->to) + size_t(copy->count) <= j) ++copy;
            if (copy != alike.copies.end() && size_t(copy->to) <= j &&
                size_t(copy->from) + (j - size_t(copy->to)) == i) {
                const size_t run = std::min(
                    {size_t(copy->to) + size_t(copy->count) - j, before.size() - i, after.size() - j});
                i += run, j += run;
                continue;
            }
            if (!same(before[i], after[j])) break;
            ++i, ++j;
        }
        if (i == before.size() && j == after.size()) break;
        // One frame has no more quads, as when a window opens over nothing or closes: the rest of the other
        // differs, and no search could find where they meet again.
        if (i == before.size() || j == after.size()) {
            parts.add(before.subspan(i));
            parts.add(after.subspan(j));
            break;
        }
        // As many quads differ as follow on each side: taken as drawn over in their places, as they most
        // often are (a run moved or recoloured), without looking further.
        if (before.size() - i == after.size() - j) {
            // Both sides' boxes in one pass, while the traces are at hand.
            Parts::Run was(parts), is(parts);
            for (; i < before.size() && !same(before[i], after[j]); ++i, ++j) {
                was.add(before[i].box, before[i].finite);
                is.add(after[j].box, after[j].finite);
            }
            continue;
        }
        seenBefore_.clear(i);
        seenAfter_.clear(j);
        size_t meetBefore = before.size(), meetAfter = after.size();
        for (size_t run = 0; run < kLongestRun; ++run) {
            const bool inBefore = i + run < before.size(), inAfter = j + run < after.size();
            if (!inBefore && !inAfter) break;
            if (inBefore) seenBefore_.add(before[i + run], i + run);
            if (inAfter) seenAfter_.add(after[j + run], j + run);
            size_t skipped = SIZE_MAX;
            if (inAfter) {
                const int64_t at = seenBefore_.find(after[j + run]);
                if (at >= 0 && same(before[size_t(at)], after[j + run])) {
                    meetBefore = size_t(at), meetAfter = j + run;
                    skipped = meetBefore - i + run;
                }
            }
            if (inBefore) {
                const int64_t at = seenAfter_.find(before[i + run]);
                if (at >= 0 && same(before[i + run], after[size_t(at)]) && size_t(at) - j + run < skipped) {
                    meetBefore = i + run, meetAfter = size_t(at);
                    skipped = meetAfter - j + run;
                }
            }
            if (skipped != SIZE_MAX) break;
        }
        parts.add(before.subspan(i, meetBefore - i));
        parts.add(after.subspan(j, meetAfter - j));
        i = meetBefore;
        j = meetAfter;
    }
    return parts.change();
}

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
    // Quads copied as they were to the turn that they had, counted from the first quad or from the last, are
    // paired without a look: a frame that changed a label copies all else so. (The canvas leaves out what is
    // not finite, which could never be paired.)
    Alike alike;
    size_t trailing = 0;
    copies_.clear();
    const ptrdiff_t shift = ptrdiff_t(shown_.size()) - ptrdiff_t(next.quadCount());
    const auto copiedAsItWas = [&](size_t from, size_t at) {
        const auto to = static_cast<int>(at), count = static_cast<int>(next_.size() - at);
        if (!copies_.empty() && copies_.back().to + copies_.back().count == to &&
            copies_.back().from + copies_.back().count == static_cast<int>(from)) {
            copies_.back().count += count;
        } else {
            copies_.push_back({to, static_cast<int>(from), count});
        }
        if (from == at && alike.first == at) alike.first = next_.size();
        if (ptrdiff_t(from) - ptrdiff_t(at) != shift) return;
        if (trailing + alike.last != at) trailing = at, alike.last = 0;
        alike.last = next_.size() - trailing;
    };
    for (const Mesh::Batch& batch : next.batches()) {
        const std::span<const Vertex> vertices = next.vertices(batch);
        const int end = batch.firstQuad + batch.quadCount;
        for (int quad = batch.firstQuad; quad < end;) {
            while (repeat != repeats.end() && repeat->to + repeat->count <= quad) ++repeat;
            while (move != moves.end() && move->to + move->count <= quad) ++move;
            // A run copied from the frame traced last is traced at once: a frame that changed a label
            // copies all else.
            if (repeat != repeats.end() && repeat->to <= quad) {
                // Copied as it was, so its traces hold.
                const int count = std::min(end, repeat->to + repeat->count) - quad;
                const auto from = static_cast<size_t>(repeat->from + quad - repeat->to);
                if (from + size_t(count) <= shown_.size()) {
                    next_.insert(next_.end(), shown_.begin() + ptrdiff_t(from),
                                 shown_.begin() + ptrdiff_t(from) + count);
                    copiedAsItWas(from, size_t(quad));
                    quad += count;
                    continue;
                }
                if (from < shown_.size()) {
                    next_.push_back(shown_[from]);
                    copiedAsItWas(from, size_t(quad));
                    ++quad;
                    continue;
                }
            }
            if (move != moves.end() && move->to <= quad) {
                // Copied moved by whole pixels: its boxes move, and its digests hold. A copy as it was that
                // begins within the run comes first.
                int stop = std::min(end, move->to + move->count);
                if (repeat != repeats.end())
                    stop = std::min(stop, repeat->to > quad ? repeat->to : repeat->to + repeat->count);
                const int count = stop - quad;
                const auto from = static_cast<size_t>(move->from + quad - move->to);
                if (from + size_t(count) <= shown_.size()) {
                    const auto copied = next_.insert(next_.end(), shown_.begin() + ptrdiff_t(from),
                                                     shown_.begin() + ptrdiff_t(from) + count);
                    for (auto moved = copied; moved != next_.end(); ++moved) {
                        moved->box = moved->box.moved(move->by);
                        moved->bandsFound = false;
                    }
                    quad += count;
                    continue;
                }
                if (from < shown_.size()) {
                    Trace moved = shown_[from];
                    moved.box = moved.box.moved(move->by);
                    moved.bandsFound = false;
                    next_.push_back(moved);
                    ++quad;
                    continue;
                }
            }
            next_.push_back(
                traceOf(&vertices[size_t(quad - batch.firstQuad) * Mesh::kQuadVertices], batch.page));
            ++quad;
        }
    }
    traced_ = frame;
    if (trailing + alike.last != next_.size()) alike.last = 0;
    alike.copies = copies_;
    const Change change = std::exchange(known_, true) ? between(shown_, next_, alike) : Change{.whole = true};
    std::swap(shown_, next_);
    return change;
}
