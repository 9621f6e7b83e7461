/*
 * Works out once, in the constructor, which lock each cell past the open capacity carries; the
 * lookups then just subtract the capacity from a position to index that list.
 */
#include "app/views/shops/storage/StorageLocks.h"

#include <fmt/core.h>

#include <algorithm>

StorageLocks::StorageLocks(const Json& config, int capacity, int cells, int level, int freeVipLevel)
    : capacity_(std::max(capacity, 0)) {
    const int toLock = std::max(cells - capacity_, 0);
    // A kind whose maximum is zero or less adds no rows at all. With 40 open cells of 60, 20 need
    // locks: an unreached level row of 15 takes 15, and a VIP row of 10 is cut to 5.
    const auto walk = [&](const Json& rows, const Json& maxNum, StorageLock kind, int reached) {
        if (maxNum.asInt() <= 0) return;
        for (const Json& row : rows) {
            if (std::ssize(locked_) >= toLock) return;
            const int lv = row["Lv"].asInt();
            if (reached >= lv) continue;
            // The return above leaves at least one cell to lock here, so the clamp's upper bound
            // never falls below its lower one.
            const int num = std::clamp(row["Num"].asInt(), 0, toLock - static_cast<int>(locked_.size()));
            locked_.insert(locked_.end(), static_cast<size_t>(num), Locked{kind, lv});
        }
    };
    walk(config["LevelExtend"], config["LevelExtendMaxNum"], StorageLock::Level, level);
    walk(config["VipExtend"], config["VipExtendMaxNum"], StorageLock::VipLevel, freeVipLevel);
    locked_.resize(static_cast<size_t>(toLock), Locked{StorageLock::YB, 0});
}

StorageLock StorageLocks::kindAt(int pos) const {
    const int index = pos - capacity_;
    if (index < 0 || index >= std::ssize(locked_)) return StorageLock::None;
    return locked_[static_cast<size_t>(index)].kind;
}

std::string StorageLocks::labelAt(int pos) const {
    const StorageLock kind = kindAt(pos);
    const int level = kind == StorageLock::None ? 0 : locked_[static_cast<size_t>(pos - capacity_)].level;
    if (kind == StorageLock::Level) return fmt::format("{}级\n解锁", level);
    if (kind == StorageLock::VipLevel) return fmt::format("vip{}\n解锁", level);
    return {};
}
