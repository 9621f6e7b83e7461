/*
 * Reads a stored number, or 0 without adding an entry, and clamps it for int getters: -5 becomes
 * 0.
 */
#include "core/player/PlayerValues.h"

#include <algorithm>
#include <limits>

int64_t PlayerValues::getIntValue(IntValueType type) const {
    const auto found = values_.find(type);
    return found != values_.end() ? found->second : 0;
}

int PlayerValues::narrow(IntValueType type) const {
    return static_cast<int>(std::clamp<int64_t>(getIntValue(type), 0, std::numeric_limits<int>::max()));
}
