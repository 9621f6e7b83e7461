/*
 * Joins the player's own data on a skill with the static record of the career, for the views to
 * ask what can be raised. LearntSkill::of takes a snapshot of the need and the stock, so callers
 * fetch a new one after a change.
 */
#include "app/views/world/roleSkill/SkillRules.h"

#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"

namespace {
constexpr int kAdvancedLevel = 4;
}

Ref<SkillInfo> careerSkill(int magicID) {
    return LocalDataManager::getInstance().getSkillInfoWithJobAndMagicID(
        MainPlayerModel::getInstance().getCareer(), magicID);
}

bool fitsASlot(MagicKind kind) {
    return kind == MagicKind::active || kind == MagicKind::toggled;
}

// A skill without a career record still gives a result, and counts as not meridian.
std::optional<LearntSkill> LearntSkill::of(int magicID) {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    const Ref<MagicInfo> info = player.getMagicInfoWithID(magicID);
    if (!info) return std::nullopt;
    const Ref<SkillInfo> record = careerSkill(magicID);
    // With 40 of 100 experience and 3 items a point, need is 60 * 3 = 180. Widening the first
    // operand makes the whole sum 64-bit.
    return LearntSkill{.info = info,
                       .isMeridian = record && record->getMagicTag() == MagicTag::meridian,
                       .need = (int64_t{info->getMaxExp()} - info->getExp()) * info->getAddExpItemNum(),
                       .stock = player.getBagItemTotalCnt(info->getAddExpItemID())};
}

bool LearntSkill::isLevelMet() const {
    return MainPlayerModel::getInstance().getLevel() >= info->getNextNeedLevel();
}

// Level 3 of 4 advances, level 3 of 5 upgrades, and a meridian skill upgrades at any level.
bool LearntSkill::isAdvanceMode() const {
    return !isMeridian && info->getMaxLevel() == kAdvancedLevel && info->getLevel() >= kAdvancedLevel - 1;
}
