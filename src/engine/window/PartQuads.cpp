#include "engine/window/PartQuads.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace {

static_assert(ShownFrame::kMostParts <= 32, "a band holds a bit for each part");

bool reaches(const PixelBox& box, const PixelBox& area) {
    return !(box.right < area.left || box.left > area.right || box.bottom < area.top ||
             box.top > area.bottom);
}

}  // namespace

void PartQuads::begin(std::span<const PixelBox> parts, std::span<ShownFrame::QuadTrace> traces) {
    parts_ = parts;
    traces_ = traces;
    if (lists_.size() < parts.size()) lists_.resize(parts.size());
    for (size_t part = 0; part < parts.size(); ++part) lists_[part].clear();
    banded_ = parts.size() > 1;
    if (!banded_) return;
    prepare(rows_, &PixelBox::top, &PixelBox::bottom);
    prepare(columns_, &PixelBox::left, &PixelBox::right);
}

// Those that reach a span of bands are those begun by its last band and not ended before its first, found at
// once.
void PartQuads::prepare(Bands& bands, float PixelBox::*from, float PixelBox::*to) {
    bands.begun.fill(0);
    bands.ended.fill(0);
    for (size_t part = 0; part < parts_.size(); ++part) {
        bands.begun[ShownFrame::bandOf(parts_[part].*from)] |= uint32_t{1} << part;
        bands.ended[ShownFrame::bandOf(parts_[part].*to)] |= uint32_t{1} << part;
    }
    for (size_t at = 1; at < kBands; ++at) bands.begun[at] |= bands.begun[at - 1];
    for (size_t at = kBands - 1; at > 0; --at) bands.ended[at - 1] |= bands.ended[at];
}

void PartQuads::sort(int first, int end) {
    if (!banded_) {
        // Read once: for all that the compiler knows, a quad taken could change the part or the traces.
        const PixelBox area = parts_.front();
        const ShownFrame::QuadTrace* const trace = traces_.data();
        std::vector<int>& chosen = lists_.front();
        for (int quad = first; quad < end; ++quad) {
            if (reaches(trace[quad].box, area)) chosen.push_back(quad);
        }
        return;
    }
    // Held here, where the lists' growing cannot change them: a full HUD sorts every quad into a dozen parts
    // at each frame.
    ShownFrame::QuadTrace* const trace = traces_.data();
    const PixelBox* const areas = parts_.data();
    const uint32_t* const rowsBegun = rows_.begun.data();
    const uint32_t* const rowsEnded = rows_.ended.data();
    const uint32_t* const columnsBegun = columns_.begun.data();
    const uint32_t* const columnsEnded = columns_.ended.data();
    // The bands that the trace keeps, found once while the quad stays where it is.
    const auto reachedBy = [&](const ShownFrame::QuadTrace& quad) {
        return rowsBegun[quad.bottom] & rowsEnded[quad.top] & columnsBegun[quad.right] &
               columnsEnded[quad.left];
    };
    std::vector<int>* const lists = lists_.data();
    for (int quad = first; quad < end; ++quad) {
        ShownFrame::findBands(trace[quad]);
        const PixelBox box = trace[quad].box;
        for (uint32_t reached = reachedBy(trace[quad]); reached != 0; reached &= reached - 1) {
            const int part = std::countr_zero(reached);
            if (reaches(box, areas[part])) lists[part].push_back(quad);
        }
    }
}

// A quad that draws nothing of a part but where a later part lies is left out of it, as a light's strip that
// reaches over a neighbour's part from within its own: cut by that part's edge, it would be scaled on its own
// to be shown unseamed, only to be drawn over.
void PartQuads::leaveOutWhatLaterPartsDraw() {
    for (size_t part = 0; part + 1 < parts_.size(); ++part) {
        const PixelBox area = parts_[part];
        // Where a quad draws in the part is its box out to whole pixels, and a pixel beyond for smoothing and
        // rounding, cut to the part. Parts lie on whole pixels, so that lies within a later part where each
        // side of the box lies a pixel within that part's, or the part's own side does.
        std::array<PixelBox, ShownFrame::kMostParts> within{};
        size_t overlapping = 0;
        constexpr float kAny = std::numeric_limits<float>::infinity();
        for (size_t next = part + 1; next < parts_.size(); ++next) {
            const PixelBox& other = parts_[next];
            if (!(other.left < area.right && area.left < other.right && other.top < area.bottom &&
                  area.top < other.bottom))
                continue;
            within[overlapping++] = {area.left >= other.left ? -kAny : other.left + 1,
                                     area.top >= other.top ? -kAny : other.top + 1,
                                     area.right <= other.right ? kAny : other.right - 1,
                                     area.bottom <= other.bottom ? kAny : other.bottom - 1};
        }
        if (overlapping == 0) continue;
        std::erase_if(lists_[part], [&](int quad) {
            const PixelBox& box = traces_[size_t(quad)].box;
            return std::any_of(within.begin(), within.begin() + std::ptrdiff_t(overlapping),
                               [&](const PixelBox& bounds) { return bounds.contains(box); });
        });
    }
}
