#pragma once

#include <optional>
#include <vector>

#include "app/views/common/items/AbilityRows.h"
#include "base/Json.h"
#include "protocol/PlayerEnums.h"

/// The official position's ladder, apart from any node: which position holds a level, its stage, and the
/// page of the strip.
namespace OfficerLadder {

/// Slots of the position strip.
inline constexpr int maxNum = 7;

/// The five stages of a position.
enum class officerStageTab { Stage_Zhong = 1, Stage_Yi, Stage_Ren, Stage_Yong, Stage_Zhi };
inline constexpr int kStages = 5;

/// The first record of the ladder whose span holds the level: five levels up to level 6, then six.
Json currentPosition(const Json& infoList, int level);
/// Its `positionLv`, 0 without one.
int positionNumber(const Json& infoList, int level);

/// 0 to 5; 0 lights no stage.
int stageOf(int level);
/// Of the stage bar: a quarter for each stage after the first.
float stagePercent(int stage);
/// The first position of the strip's page: pages start at 1, 7, 13, ... so that the last slot shows the
/// position that opens the next page.
int stripStart(int position);

/// The position's bonus as rows for the career: both ends of a pair make one row, and the other careers'
/// attacks are left out.
struct Bonus {
    std::vector<AbilityLine> lines;
    /// Those of other abilities too, which take room but draw nothing.
    int entries = 0;
};
Bonus bonusOf(const Json& plusAbility, Job career);

}  // namespace OfficerLadder
