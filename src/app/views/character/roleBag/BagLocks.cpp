/*
 * Works out what opens each cell past the bag's capacity. The constructor turns the configuration
 * into one list of labels, level cells before VIP cells, and a count of the cells for sale.
 * labelAt and isForSale then find a position in that sequence by subtracting the capacity.
 */
#include "app/views/character/roleBag/BagLocks.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr int kCellsPerVipLevel = 5;
/// Bounds a list that the server gives the length of.
constexpr int kMostCellsPerLevel = 1000;

/// The level of each cell, from rows of `Lv` and `Num`.
std::vector<int> unlockLevels(const Json& rows) {
    std::vector<int> levels;
    for (const Json& row : rows) {
        levels.insert(levels.end(), std::clamp(row["Num"].asInt(), 0, kMostCellsPerLevel), row["Lv"].asInt());
    }
    return levels;
}

}  // namespace

BagLocks::BagLocks(const Json& config, const Json& bought, int capacity, int freeVipLevel)
    : capacity_(capacity), price_(config["YBExtendNeedYB"].asInt64()) {
    const auto count = [](const Json& number) -> int64_t { return std::max(number.asInt(), 0); };
    forSale_ = std::max<int64_t>(count(config["YBExtendMaxNum"]) - count(bought["CurYBExtendNum"]), 0);

    int64_t reachedByVip = 0;
    for (const Json& row : config["VipExtend"]) {
        if (row["Lv"].asInt() <= freeVipLevel) reachedByVip += kCellsPerVipLevel;
    }
    const int64_t vipCells = count(config["VipExtendMaxNum"]);
    // Cells that levels have opened are derived from those still locked. With a maximum of 100, a
    // capacity of 60, 15 VIP cells ahead and 10 for sale, 15 wait on levels; if LevelExtendMaxNum
    // is 40, the first 25 are open and get no label.
    const int64_t lockedByLevel =
        count(config["MaxBagCount"]) - capacity - (vipCells - reachedByVip) - forSale_;
    const int64_t reachedByLevel = std::max<int64_t>(count(config["LevelExtendMaxNum"]) - lockedByLevel, 0);

    const std::vector<int> levels = unlockLevels(config["LevelExtend"]),
                           vipLevels = unlockLevels(config["VipExtend"]);
    for (int64_t cell = reachedByLevel; cell < std::ssize(levels); ++cell) {
        labels_.push_back(fmt::format("{}级\n解锁", levels[cell]));
    }
    for (int64_t cell = reachedByVip; cell < std::min<int64_t>(vipCells, std::ssize(vipLevels)); ++cell) {
        labels_.push_back(fmt::format("vip{}\n解锁", vipLevels[cell]));
    }
}

std::string BagLocks::labelAt(int pos) const {
    const int index = pos - capacity_;
    return index >= 0 && index < std::ssize(labels_) ? labels_[index] : "";
}

bool BagLocks::isForSale(int pos) const {
    // The cells for sale follow the last label: with a capacity of 60 and 25 labels, the first is
    // position 85.
    const int64_t index = pos - capacity_ - std::ssize(labels_);
    return index >= 0 && index < forSale_;
}
