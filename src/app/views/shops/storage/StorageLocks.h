#pragma once

#include <string>
#include <vector>

#include "base/Json.h"

/// How a warehouse cell beyond the open ones is opened.
enum class StorageLock { None = 0, Level = 1, VipLevel = 2, YB = 3 };

/// The locks of the warehouse's cells: after the open ones come the rows of the levels not reached yet, then
/// those of the free-VIP levels, then the cells that ingots buy. Rows stop at the last cell.
class StorageLocks {
public:
    StorageLocks() = default;
    /// `config` holds `LevelExtend`, `VipExtend` and their `...MaxNum`; `cells` is how many are drawn.
    StorageLocks(const Json& config, int capacity, int cells, int level, int freeVipLevel);

    StorageLock kindAt(int pos) const;
    /// "60级\n解锁" or "vip3\n解锁"; empty for an open or ingot cell.
    std::string labelAt(int pos) const;

private:
    struct Locked {
        StorageLock kind;
        int level;
    };

    int capacity_ = 0;
    std::vector<Locked> locked_;
};
