#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/views/common/items/AbilityRows.h"
#include "base/Json.h"

class ItemInfo;
class Node;

/// A range of the wing's strengthen levels that share one form.
struct WingStage {
    static std::vector<WingStage> listFrom(const Json& rows);

    int64_t levelCount() const { return int64_t{StrengthLvMax} - StrengthLvMin + 1; }
    /// Fills the "picture" and "name" of a card. The picture's number is padded to `digits`.
    void showOn(const Node& card, int digits = 1) const;

    int StrengthLvMin = 0;
    int StrengthLvMax = 0;
    int ShowIcon = 0;
    std::string ShowName;
    int ShowQualityLv = 0;
};

/// Where a level stands among the stages.
struct WingStanding {
    /// Of overlapping stages the later wins, but the last one only when no other holds the level.
    static WingStanding of(const std::vector<WingStage>& stages, int level);

    bool isFullyEvolved() const { return atTop && !next; }

    std::optional<WingStage> current;
    std::optional<WingStage> next;
    bool atTop = false;
};

/// The career's attack, both defences and life, without those that lack a value; each title ends in ":".
std::vector<AbilityLine> wingAttributes(const ItemInfo& wing, bool ofNextLevel);

/// Null when the player wears none.
Ref<ItemInfo> wornWing();
