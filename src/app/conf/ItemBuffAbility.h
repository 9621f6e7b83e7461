#pragma once

#include <string>
#include <string_view>

/// The numbers of one special effect on an item.
struct BuffValues {
    double rate = 0;  // the chance, in percent
    double value = 0;
    double dur = 0;  // in seconds
    double param = 0;
};

/// How one kind of special effect is shown.
struct ItemBuffAbility {
    /// Null for a buff that has neither a line nor an icon.
    static const ItemBuffAbility* find(int buffId);

    std::string describe(const BuffValues& values) const;
    /// The theme need not have it.
    std::string iconName() const;

    int id;
    std::string_view fmt;
    int iconIdx;
    /// The stored value includes the 100 percent that the player has anyway.
    bool includesBase = false;
};
