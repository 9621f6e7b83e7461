#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/EquipPos.h"
#include "protocol/PlayerEnums.h"

/// The name of a zodiac or special slot; empty for any other.
const char* conf_equipPos(EquipPos slot);

/// The sets whose bonuses grow with the level of their pieces.
enum class LevelledSuit { Zodiac, SpecialItem };

/// The levels above `floor`, up to `top`.
struct SuitTier {
    int floor;
    int top;
};

/// Their bonuses, from res/conf/suits.json: set, tier, job and piece count lead to the lines of a bonus.
namespace conf_suitDesc {

/// Nothing for a level above every tier.
std::optional<SuitTier> tierOf(LevelledSuit suit, int level);
/// One rich text for each piece count, lit when that many are worn. None for a job without bonuses.
std::vector<std::string> bonusTexts(LevelledSuit suit, SuitTier tier, Job job, int worn);

}  // namespace conf_suitDesc
