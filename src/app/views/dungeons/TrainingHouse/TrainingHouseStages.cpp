/*
 * Works out the exercise room's rules: whether a stage's conditions are met, whether it lies
 * behind or ahead of the player, and where the player stands among the chapters. The functions
 * keep no state of their own; they read the Json passed in and, for conditions, the player's
 * level, growth data and meridian progress. Chapters and stages are given as positions from 1, so
 * lookups by them subtract 1.
 */
#include "app/views/dungeons/TrainingHouse/TrainingHouseStages.h"

#include <fmt/core.h>

#include "app/models/GrowthCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/character/meridian/Meridian_Controller.h"
#include "app/views/common/Pictures.h"
#include "core/MainPlayerModel.h"
#include "engine/widgets/Sprite.h"

namespace {

constexpr Color kAsk{215, 183, 116};
constexpr Color kMet{12, 255, 0};
constexpr Color kUnmet{255, 0, 0};

// Only the threshold changes colour with the outcome; the words before it keep theirs.
Unlock unlockText(bool met, std::string ask, std::string threshold) {
    return {met, {{std::move(ask), kAsk}, {std::move(threshold), met ? kMet : kUnmet}}};
}

}  // namespace

namespace TrainingHouseStages {

std::string degreePicture(int degree) {
    switch (degree) {
        case 2: return "ui_exercise_word_nightmare.png";
        case 3: return "ui_exercise_word_infernal.png";
        default: return "ui_exercise_word_ordinary.png";
    }
}

void showChapterName(Sprite& sprite, int pic) {
    showPictureIfKnown(sprite, fmt::format("ui_exercise_name_0{}.png", pic));
}

// Compares the player's present value with the one asked and returns the outcome together with its
// coloured text. A kind without a case here gives a default Unlock.
Unlock checkIsUnlocked(int kind, int value) {
    GrowthCache& growth = MainPlayerModelEx::getInstance().growth();
    const std::string levels = fmt::format("{}级", value);
    switch (static_cast<conditionType>(kind)) {
        case conditionType::CONDITION_ROLE_LV:
            return unlockText(MainPlayerModel::getInstance().getLevel() >= value, "继续挑战需要主角等级",
                              levels);
        case conditionType::CONDITION_HP_LV:
            return unlockText(growth.getHPMPStrengthConfigInfo()["curLv"].asInt() >= value,
                              "继续挑战需要命格等级", levels);
        case conditionType::CONDITION_JINGMAI_LV: {
            // Splits the running number into tiers of ten, rounding up so that a full ten stays in
            // its tier: 10 is tier 1 level 10, 11 is tier 2 level 1, and 25 is tier 3 level 5. The
            // split is for the text only; the comparison uses the whole number.
            const int tier = (value + 9) / 10;
            const int level = value - (tier - 1) * 10;
            return unlockText(Meridian_Controller::getInstance().curInfo().getOpenXueWeiID() >= value,
                              "继续挑战需要经脉", fmt::format("{}重{}级", tier, level));
        }
        case conditionType::CONDITION_NEIGONG_LV: {
            const Json inner = growth.getInnerStrengthConfigInfo();
            // Without inner strength data there is no level to compare, so the result is the same
            // default as for an unknown kind.
            if (inner.absent()) return {};
            return unlockText(inner["curLv"].asInt() >= value, "继续挑战需要内功等级", levels);
        }
        default: return {};
    }
}

Unlock conditionOf(const Json& stage) {
    Unlock level =
        checkIsUnlocked(static_cast<int>(conditionType::CONDITION_ROLE_LV), stage["needlv"].asInt());
    // One condition is reported at a time. The level comes first, and the stage's further
    // condition takes its place only once the level is met.
    if (!level.met || !stage.has("needtype")) return level;
    return checkIsUnlocked(stage["needtype"].asInt(), stage["needvalue"].asInt());
}

// With cleared at 12, stage 11 has passed, 12 itself is the current stage and 13 is not reached
// yet.
stageStatus statusOf(const Json& stage, int64_t cleared) {
    const int64_t idx = stage["idx"].asInt64();
    if (idx < cleared) return stageStatus::HAS_PASSED;
    return idx == cleared ? stageStatus::CURRENT_STAGE : stageStatus::NOT_ARRIVE;
}

// Built up in steps and returned early with what is known so far: without a position or a stage
// list, next and allCleared keep their defaults.
Standing standingOf(const Json& baseInfo, const Json& phaseInfo, const Json& changeInfo) {
    Standing standing;
    standing.chapter = phaseInfo["curphase"].asInt(1);
    const Json phases = baseInfo["phaselist"];
    if (baseInfo.present()) standing.chapters = static_cast<int>(phases.size());
    standing.chapterRecord = phases[standing.chapter - 1];
    const Json stages = phaseInfo["nodelist"];
    // curidx is a position within this chapter's stage list, whereas idx below is compared with
    // the idx that a stage record carries.
    const Json position = changeInfo["curidx"];
    if (position.absent() || stages.absent()) return standing;
    standing.next = stages[position.asInt() - 1];
    const int64_t cleared = changeInfo["idx"].asInt64(1);
    const Json last = stages[stages.size() - 1];
    // Holds only in the last chapter and at its last stage: in chapter 9 of 9 whose last stage has
    // idx 90, cleared must be 90, and 89 is not enough.
    standing.allCleared = standing.next.present() && standing.chapter == standing.chapters &&
                          last.present() && cleared == last["idx"].asInt64();
    return standing;
}

// Chapters without a degree count as degree 1. With degrees 1, 1, 2, 2, 2 and chapter 4, the
// chapters found are 3, 4 and 5, and current is 2, its place among them and not in the whole list.
DegreeChapters chaptersOfDegree(const Json& phaselist, int chapter) {
    DegreeChapters found;
    found.degree = phaselist[chapter - 1]["degree"].asInt(1);
    for (int at = 1; at <= static_cast<int>(phaselist.size()); ++at) {
        if (phaselist[at - 1]["degree"].asInt(1) != found.degree) continue;
        found.chapters.push_back(at);
        if (at == chapter) found.current = static_cast<int>(found.chapters.size());
    }
    return found;
}

}  // namespace TrainingHouseStages
