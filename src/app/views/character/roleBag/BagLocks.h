#pragma once

#include <string>
#include <vector>

#include "base/Json.h"

/// What opens each locked cell of the bag: first come those of the levels ahead, then those of the free-VIP
/// levels, then those that ingots buy.
class BagLocks {
public:
    BagLocks() = default;
    /// From the server's rules of extension, and its record of the cells bought.
    BagLocks(const Json& config, const Json& bought, int capacity, int freeVipLevel);

    /// Empty for a cell that no level opens.
    std::string labelAt(int pos) const;
    bool isForSale(int pos) const;
    /// Of five cells.
    int64_t price() const { return price_; }

private:
    int capacity_ = 0;
    std::vector<std::string> labels_;
    int64_t forSale_ = 0;
    int64_t price_ = 0;
};
