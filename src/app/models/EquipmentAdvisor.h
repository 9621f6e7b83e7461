#pragma once

#include <optional>
#include <vector>

#include "app/models/CacheFamily.h"
#include "protocol/EquipPos.h"
#include "protocol/ItemEnums.h"
#include "protocol/PlayerEnums.h"

class ItemInfo;

class SuitInfo;

enum class ItemVerdict {
    /// Nothing to compare: no item, one that the character cannot use, or a kind that is not ranked.
    None = -2,
    Worse,
    Equal,
    Better,
    /// Better, but the character's level is too low for it.
    BetterLater,
};

struct SuitActivation {
    int suitId = 0;
    /// The worn pieces of this suit and of higher ones.
    int cnt = 0;
};

/// The judgements that every item screen shares: what is an improvement, where it is worn, and what it adds
/// to a suit. They read the character as it is now.
class EquipmentAdvisor : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    /// How `a` stands to `b`: by rank, then by stars.
    ItemVerdict compItem(const Ref<ItemInfo>& a, const Ref<ItemInfo>& b) const;
    /// How the item stands to what it would replace. An empty position makes it better.
    ItemVerdict compItemCombatScore(const Ref<ItemInfo>& item) const;
    /// Of a pair of positions the empty one, else the one with the weaker piece; the left one in a tie.
    /// `EQUIPPOS_NONE` for what is not worn.
    EquipPos getEquipTakeOnPos(const Ref<ItemInfo>& item) const;

    /// Whether the bag holds an improvement that can be put on now.
    bool isRecommendEquipInBag() const;
    bool isRecommendItem(const Ref<ItemInfo>& item) const;
    bool canCompose(const Ref<ItemInfo>& item) const;

    /// One entry for each suit of the character's career, lowest first, counted over the race's positions.
    std::vector<SuitActivation> getSuitActivateinfo(TItemRace race) const;
    /// The series of a suit, or without one the suits of a career; lowest first.
    std::vector<Ref<SuitInfo>> getSeriseAllSuitConfigInfo(std::optional<int> suitID,
                                                          std::optional<Job> suitType = {}) const;
};
