// The search of the lanes' grid for the free place nearest the wanted one.
#include "app/views/stage/HudLanes.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

using HudLanes::kStep;

/// Sideways counts this much more than up or down, so that what rises in a column keeps to it.
constexpr float kSidewaysWeight = 2;

/// Rows or columns from `first` up to, not including, `last`.
struct Run {
    ptrdiff_t first = 0;
    ptrdiff_t last = 0;
    bool empty() const { return first >= last; }
    bool holds(ptrdiff_t index) const { return first <= index && index < last; }
};

/// The places where a box of one size may stand within bounds: its middles `kStep` apart from the lower
/// left, in columns and rows, with the box's edges at each.
struct Grid {
    std::vector<float> xs, lefts, rights;
    std::vector<float> ys, bottoms, tops;
    /// Whether the box stays within the bounds there.
    std::vector<bool> columnFits, rowFits;

    Grid(Size size, const Rect& bounds) {
        for (float x = bounds.left() + size.width / 2; x <= bounds.right() - size.width / 2; x += kStep) {
            const Rect box{{x - size.width / 2, 0}, size};
            xs.push_back(x);
            lefts.push_back(box.left());
            rights.push_back(box.right());
            columnFits.push_back(box.left() >= bounds.left() && box.right() <= bounds.right());
        }
        for (float y = bounds.bottom() + size.height / 2; y <= bounds.top() - size.height / 2; y += kStep) {
            const Rect box{{0, y - size.height / 2}, size};
            ys.push_back(y);
            bottoms.push_back(box.bottom());
            tops.push_back(box.top());
            rowFits.push_back(box.bottom() >= bounds.bottom() && box.top() <= bounds.top());
        }
    }

    /// The columns whose boxes meet what spans `from` to `to` across, and the rows likewise; the edges grow
    /// with the index, so each is one run.
    Run columnsMeeting(float from, float to) const { return meeting(lefts, rights, from, to); }
    Run rowsMeeting(float from, float to) const { return meeting(bottoms, tops, from, to); }

    /// The first row from `row` on, going by `way` (1 up, -1 down), whose box fits and that none of `runs`
    /// holds.
    std::optional<size_t> firstFree(std::span<const Run> runs, ptrdiff_t row, ptrdiff_t way) const {
        while (row >= 0 && row < std::ssize(ys)) {
            const auto holder = std::ranges::find_if(runs, [&](const Run& run) { return run.holds(row); });
            if (holder != runs.end()) {
                row = way > 0 ? holder->last : holder->first - 1;
            } else if (rowFits[static_cast<size_t>(row)]) {
                return static_cast<size_t>(row);
            } else {
                row += way;
            }
        }
        return std::nullopt;
    }

private:
    static Run meeting(const std::vector<float>& lows, const std::vector<float>& highs, float from,
                       float to) {
        const auto below = std::ranges::partition_point(lows, [&](float low) { return low < to; });
        const auto past = std::ranges::partition_point(highs, [&](float high) { return high <= from; });
        return {past - highs.begin(), below - lows.begin()};
    }
};

/// A place and how far it lies from the preferred one.
struct Place {
    float distance;
    Vec2 middle;
    /// Of two as far, the one further right, then the higher.
    bool isNearerThan(const Place& other) const {
        if (distance != other.distance) return distance < other.distance;
        if (middle.x != other.middle.x) return middle.x > other.middle.x;
        return middle.y > other.middle.y;
    }
};

}  // namespace

namespace HudLanes {

std::optional<Rect> findRoom(Size size, Vec2 preferred, const std::vector<Rect>& taken, const Rect& bounds) {
    std::vector<Rect> clear;
    clear.reserve(taken.size());
    for (const Rect& box : taken) clear.push_back(grown(box, kMargin));
    const auto boxAt = [&](Vec2 middle) {
        return Rect{{middle.x - size.width / 2, middle.y - size.height / 2}, size};
    };
    // The preferred place itself comes first when it fits the bounds.
    if (bounds.contains(preferred)) {
        const Rect box = boxAt(preferred);
        if (box.left() >= bounds.left() && box.right() <= bounds.right() && box.bottom() >= bounds.bottom() &&
            box.top() <= bounds.top() &&
            std::ranges::none_of(clear, [&](const Rect& other) { return other.intersects(box); }))
            return box;
    }
    const Grid grid(size, bounds);
    // What each column's boxes would meet, as runs of rows.
    std::vector<std::vector<Run>> blocked(grid.xs.size());
    for (const Rect& other : clear) {
        const Run columns = grid.columnsMeeting(other.left(), other.right());
        const Run rows = grid.rowsMeeting(other.bottom(), other.top());
        if (rows.empty()) continue;
        for (ptrdiff_t column = columns.first; column < columns.last; ++column)
            blocked[static_cast<size_t>(column)].push_back(rows);
    }
    // Within a column the places lie farther from the preferred one the further above or below it they
    // are, so the nearest free place is the nearest of each column's first free ones either way.
    const ptrdiff_t nearestRow = std::ranges::lower_bound(grid.ys, preferred.y) - grid.ys.begin();
    std::optional<Place> best;
    const auto offer = [&](size_t column, std::optional<size_t> row) {
        if (!row) return;
        const Vec2 middle{grid.xs[column], grid.ys[*row]};
        const float across = (middle.x - preferred.x) * kSidewaysWeight;
        const Place place{std::hypot(across, middle.y - preferred.y), middle};
        if (!best || place.isNearerThan(*best)) best = place;
    };
    for (size_t column = 0; column < grid.xs.size(); ++column) {
        if (!grid.columnFits[column]) continue;
        offer(column, grid.firstFree(blocked[column], nearestRow, 1));
        offer(column, grid.firstFree(blocked[column], nearestRow - 1, -1));
    }
    if (!best) return std::nullopt;
    return boxAt(best->middle);
}

}  // namespace HudLanes
