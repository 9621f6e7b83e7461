#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "protocol/Fields.h"

/// A place on a map's grid, counted from its lower left corner.
struct Cell {
    int x = 0;
    int y = 0;

    constexpr Cell operator+(Cell step) const { return {x + step.x, y + step.y}; }
    constexpr bool operator==(const Cell&) const = default;

    /// Whether column and row each differ by at most `cells`.
    bool isWithin(int cells, Cell other) const { return distanceTo(other) <= cells; }
    int64_t distanceTo(Cell other) const {
        return std::max(std::abs(int64_t{x} - other.x), std::abs(int64_t{y} - other.y));
    }

    void visitFields(protocol::FieldVisitor& visitor) {
        visitor.field("x");
        visitor.visit(x);
        visitor.field("y");
        visitor.visit(y);
    }
};

/// One step in each direction, clockwise from up.
inline constexpr int kDirectionCount = 8;
inline constexpr Cell kDirectionSteps[kDirectionCount] = {{0, 1},  {1, 1},   {1, 0},  {1, -1},
                                                          {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
