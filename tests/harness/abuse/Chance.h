/*
 * Picks and shuffles with the caller's `Random`, so that one seed repeats the choices.
 */
#pragma once

#include <utility>
#include <vector>

#include "base/Random.h"

/// The list must not be empty.
template <class List>
const auto& anyOf(const List& list, Random& random) {
    return list[random.between(0, static_cast<int>(std::size(list)) - 1)];
}

// An element may also stay where it is.
template <class T>
void shuffle(std::vector<T>& list, Random& random) {
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last)
        std::swap(list[last], list[random.between(0, last)]);
}
