/*
 * Answers what a cell of a map allows, from its rows of letters, safe areas and jump points.
 */
#include "protocol/MapInfo.h"

Terrain MapInfo::terrainAt(Cell cell) const {
    if (cell.y < 0 || cell.y >= height()) return Terrain::Wall;
    // Rows run from the top and `y` from the bottom: with ten rows, y 0 is row 9.
    const std::string& row = Rows_[height() - 1 - cell.y];
    const bool inside = cell.x >= 0 && cell.x < width() && cell.x < std::ssize(row);
    return inside ? Terrain{row[cell.x]} : Terrain::Wall;
}

bool MapInfo::canPass(Cell cell) const {
    using enum Terrain;
    const Terrain terrain = terrainAt(cell);
    return terrain == Grass || terrain == Flowers || terrain == Road || terrain == Paving ||
           terrain == Bridge;
}

bool MapInfo::canStep(Cell from, Cell to) const {
    // In a straight step the two side cells are `from` and `to`, so `from` must be passable too.
    return from.distanceTo(to) == 1 && canPass(to) && canPass({from.x, to.y}) && canPass({to.x, from.y});
}

bool MapInfo::isSafe(Cell cell) const {
    return std::ranges::any_of(SafeAreas_, [cell](const MapArea& area) {
        // Both corners belong to the area.
        return cell.x >= area.getFrom().x && cell.x <= area.getTo().x && cell.y >= area.getFrom().y &&
               cell.y <= area.getTo().y;
    });
}

const JumpPoint* MapInfo::jumpPointAt(Cell cell) const {
    const auto found = std::ranges::find(JumpPoints_, cell, cellOf);
    return found == JumpPoints_.end() ? nullptr : &*found;
}
