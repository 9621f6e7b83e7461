#pragma once

#include <string>
#include <vector>

#include "protocol/ItemInfo.h"

enum class ResolveSource { Bag = 1, DrawStorage = 2 };

/// Which items a batch decomposition takes. Filters are numbered from 1; each has a tick and most have a
/// tier. The device remembers both for the character.
class ResolveFilters {
public:
    explicit ResolveFilters(ResolveSource source);

    int count() const;
    bool isTicked(int filter) const { return ticks_[filter - 1].asBool(); }
    void setTicked(int filter, bool ticked);

    /// Empty for a filter without tiers.
    std::vector<std::string> tierLabels(int filter) const;
    int tierIndex(int filter) const;
    void setTierIndex(int filter, int index) const;

    /// The items that the ticked filters take: filter by filter, and in each from the highest quality down.
    /// An improvement on what the player wears is never among them.
    std::vector<Ref<ItemInfo>> select(std::vector<Ref<ItemInfo>> items) const;

private:
    Json entry(int filter) const;
    std::string tierKey(int filter) const;
    int initialTierIndex(int filter) const;
    /// Absent for a filter that takes no part.
    std::optional<int> tier(int filter) const;
    /// The turn of the filter that takes the item; absent when none does.
    std::optional<int> groupInBag(const ItemInfo& item) const;
    std::optional<int> groupInStorage(const ItemInfo& item) const;
    void saveTicks() const;

    ResolveSource source_;
    std::string ticksKey_;
    Json ticks_ = Json::array();
};
