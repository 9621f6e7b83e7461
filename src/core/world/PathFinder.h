#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "protocol/MapInfo.h"

/// The shortest way from `start` to a cell within `reach` of `goal` that `mayEndOn` accepts (any, when it is
/// empty), without `start` itself; nothing when there is none. It steps on no jump point but the goal.
std::optional<std::vector<Cell>> findPath(const MapInfo& map, Cell start, Cell goal, int reach = 0,
                                          const std::function<bool(Cell)>& mayEndOn = {});

/// The jump point of the map `from` at which the way to the map `to` begins.
std::optional<Cell> findExit(int from, int to);
