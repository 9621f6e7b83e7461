#pragma once

#include <optional>
#include <vector>

#include "app/views/common/Labels.h"
#include "base/Json.h"

class Sprite;

enum class degreeType { DEGREE_NORMAL = 1, DEGREE_HARD = 2, DEGREE_HELL = 3 };
enum class conditionType {
    CONDITION_ROLE_LV = 1,
    CONDITION_HP_LV = 2,
    CONDITION_JINGMAI_LV = 3,
    CONDITION_NEIGONG_LV = 4
};
enum class stageStatus { HAS_PASSED = 1, CURRENT_STAGE = 2, NOT_ARRIVE = 3 };

/// Whether the player meets a condition of a stage, and the text that says so.
struct Unlock {
    bool met = false;
    /// The ask in a dull gold, then the threshold green when met and red when not; empty when the condition
    /// has no text.
    std::vector<ColoredText> parts;
};

/// The exercise room's rules, from the replies that the player model keeps.
namespace TrainingHouseStages {

/// The word picture of a degree; 1 for anything else.
std::string degreePicture(int degree);
/// Shows the chapter's name picture, or nothing for a number that has none.
void showChapterName(Sprite& sprite, int pic);

Unlock checkIsUnlocked(int kind, int value);
/// The level while it is lacking, else the stage's second condition, else the met level.
Unlock conditionOf(const Json& stage);
/// `cleared` is the identifier of the highest cleared stage, 0 for none: that one is current.
stageStatus statusOf(const Json& stage, int64_t cleared);

/// What the room's replies say of where the player stands.
struct Standing {
    int chapter = 1;
    int chapters = 1;
    Json chapterRecord;
    /// The stage to fight next, absent when the chapter or the position is missing.
    Json next;
    bool allCleared = false;
};
Standing standingOf(const Json& baseInfo, const Json& phaseInfo, const Json& changeInfo);

/// The chapters of one degree in the order of play, as positions into the chapter list from 1, with the place
/// of the given chapter among them (0 when it is not of that degree).
struct DegreeChapters {
    int degree = 1;
    std::vector<int> chapters;
    int current = 0;
};
DegreeChapters chaptersOfDegree(const Json& phaselist, int chapter);

}  // namespace TrainingHouseStages
