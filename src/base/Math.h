#pragma once

#include <cstdint>
#include <type_traits>

/// Division that rounds down. A divisor of 0 gives 0, since divisors often come from a server.
constexpr int64_t floorDiv(int64_t value, int64_t divisor) {
    if (divisor == 0) return 0;
    const int64_t quotient = value / divisor;
    return value % divisor != 0 && (value < 0) != (divisor < 0) ? quotient - 1 : quotient;
}

/// The remainder of `floorDiv`, with the divisor's sign. A divisor of 0 gives 0.
constexpr int64_t floorMod(int64_t value, int64_t divisor) {
    return divisor == 0 ? 0 : value - floorDiv(value, divisor) * divisor;
}

/// `part` of `whole` from 0 to 100; 0 when there is no whole.
constexpr float percentOf(double part, double whole) {
    if (whole <= 0 || part <= 0) return 0;
    return part >= whole ? 100 : static_cast<float>(part * 100 / whole);
}

/// The number behind a member of a scoped enumeration.
template <class Enum>
    requires std::is_enum_v<Enum>
constexpr int toInt(Enum member) {
    return static_cast<int>(member);
}
