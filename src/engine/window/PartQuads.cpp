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
// once. Only the bands between the parts' first and last are walked: before and beyond them each entry holds
// none or all.
void PartQuads::prepare(Bands& bands, float PixelBox::*from, float PixelBox::*to) {
    size_t firstBegun = kBands, lastBegun = 0, firstEnded = kBands, lastEnded = 0;
    for (size_t part = 0; part < parts_.size(); ++part) {
        const size_t begun = ShownFrame::bandOf(parts_[part].*from),
                     ended = ShownFrame::bandOf(parts_[part].*to);
        firstBegun = std::min(firstBegun, begun), lastBegun = std::max(lastBegun, begun);
        firstEnded = std::min(firstEnded, ended), lastEnded = std::max(lastEnded, ended);
    }
    const uint32_t all = parts_.size() == 32 ? ~uint32_t{0} : (uint32_t{1} << parts_.size()) - 1;
    std::fill(bands.begun.begin(), bands.begun.begin() + ptrdiff_t(lastBegun) + 1, 0);
    std::fill(bands.begun.begin() + ptrdiff_t(lastBegun) + 1, bands.begun.end(), all);
    std::fill(bands.ended.begin(), bands.ended.begin() + ptrdiff_t(firstEnded), all);
    std::fill(bands.ended.begin() + ptrdiff_t(firstEnded), bands.ended.end(), 0);
    for (size_t part = 0; part < parts_.size(); ++part) {
        bands.begun[ShownFrame::bandOf(parts_[part].*from)] |= uint32_t{1} << part;
        bands.ended[ShownFrame::bandOf(parts_[part].*to)] |= uint32_t{1} << part;
    }
    for (size_t at = firstBegun + 1; at <= lastBegun; ++at) bands.begun[at] |= bands.begun[at - 1];
    for (size_t at = lastEnded; at > firstEnded; --at) bands.ended[at - 1] |= bands.ended[at];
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
    // at each frame. The bands are read from the one object, which a single register finds.
    ShownFrame::QuadTrace* const trace = traces_.data();
    const PixelBox* const areas = parts_.data();
    const Bands& rows = rows_;
    const Bands& columns = columns_;
    // The bands that the trace keeps, found once while the quad stays where it is.
    const auto reachedBy = [&](const ShownFrame::QuadTrace& quad) {
        return rows.begun[quad.bottom] & rows.ended[quad.top] & columns.begun[quad.right] &
               columns.ended[quad.left];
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
