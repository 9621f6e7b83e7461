/*
 * Searches at two scales: cell by cell across one map, with A*, and map by map through jump
 * points, breadth first. Neither search keeps anything between calls. A journey across maps gets
 * its next goal from the second and its steps from the first.
 */
#include "core/world/PathFinder.h"

#include <deque>
#include <limits>
#include <queue>
#include <set>

#include "core/LocalDataManager.h"

namespace {

// Whole numbers near the ratio of 1 to the root of 2: a diagonal at 14 beats two straight steps at
// 20.
constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;

struct Visit {
    int cost = std::numeric_limits<int>::max();
    Cell from;
};

struct Candidate {
    int64_t estimate;
    Cell cell;
    // Reversed, because std::priority_queue puts the greatest on top and the search needs the
    // lowest estimate there.
    bool operator<(const Candidate& other) const { return estimate > other.estimate; }
};

}  // namespace

std::optional<std::vector<Cell>> findPath(const MapInfo& map, Cell start, Cell goal, int reach,
                                          const std::function<bool(Cell)>& mayEndOn) {
    if (!map.canPass(start)) return std::nullopt;
    std::vector<Visit> visits(static_cast<size_t>(map.width()) * map.height());
    const auto visitOf = [&](Cell cell) -> Visit& { return visits[cell.y * map.width() + cell.x]; };

    std::priority_queue<Candidate> open;
    visitOf(start).cost = 0;
    open.push({0, start});
    const auto isEnd = [&](Cell cell) { return cell.isWithin(reach, goal) && (!mayEndOn || mayEndOn(cell)); };
    // The end stays on top of the queue for the code below, so an empty queue means that there is
    // no way.
    while (!open.empty() && !isEnd(open.top().cell)) {
        const Cell cell = open.top().cell;
        open.pop();
        for (const Cell step : kDirectionSteps) {
            const Cell next = cell + step;
            if (!map.canStep(cell, next) || (next != goal && map.jumpPointAt(next))) continue;
            const int cost =
                visitOf(cell).cost + (step.x != 0 && step.y != 0 ? kDiagonalCost : kStraightCost);
            // A cell may be queued again at a lower cost; its older entry, popped later, finds
            // nothing left to improve.
            if (cost >= visitOf(next).cost) continue;
            visitOf(next) = {cost, cell};
            open.push({cost + (next.distanceTo(goal) - reach) * kStraightCost, next});
        }
    }
    if (open.empty()) return std::nullopt;

    std::vector<Cell> path;
    for (Cell cell = open.top().cell; cell != start; cell = visitOf(cell).from) path.push_back(cell);
    std::ranges::reverse(path);
    return path;
}

std::optional<Cell> findExit(int from, int to) {
    LocalDataManager& data = LocalDataManager::getInstance();
    std::deque<std::pair<int, Cell>> open;  // a map, and the exit through which it was reached
    for (const JumpPoint& point : data.getMapJumpPointInfo(from))
        open.emplace_back(point.getDestMapID(), cellOf(point));
    for (std::set<int> seen{from}; !open.empty(); open.pop_front()) {
        const auto [map, exit] = open.front();
        if (map == to) return exit;
        if (!seen.insert(map).second) continue;
        // Hands on the first exit: if exit A leads to map 2, and map 2 to map 3, the answer for 3
        // is A.
        for (const JumpPoint& point : data.getMapJumpPointInfo(map))
            open.emplace_back(point.getDestMapID(), exit);
    }
    return std::nullopt;
}
