/*
 * Decides which hero marks light up by testing cached hero data against the player's level, bag
 * and gold. The small checks each look at one kind of work, such as levels, skills, training or
 * equipment, and hasNew, slotDot and hasShowMainNewTips combine them. Nothing is stored, so an
 * answer holds just for the data of that moment. Level and skill work counts only for the called
 * hero in those combinations. Missing data gives false, and in the passes over several heroes it
 * can end the whole pass.
 */
#include "app/views/heroes/Hero/HeroRedDots.h"

#include "app/Const.h"
#include "app/models/EquipmentAdvisor.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/models/Resources.h"
#include "base/Math.h"
#include "core/GameItemHelper.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "protocol/ItemID.h"
#include "protocol/ModuleSwitchID.h"

namespace HeroRedDots {
namespace {

// The comparison is strict: a player at level 99 still gets the level hint, one at level 100 does
// not.
constexpr int kFloatingLevelLimit = 100;

// Can be null, so callers test the manager before they use it.
Ref<HeroManager> heroes() {
    return MainPlayerModel::getInstance().getHeroManager();
}

int64_t pooledGold() {
    return player_getResCount(-CommonItemID::CI_ID_BindGold);
}

int held(int itemID) {
    return MainPlayerModel::getInstance().getBagItemTotalCnt(itemID);
}

bool isTrainingOpen() {
    return Model_ModuleSwitch::isOpen(Module_Switch_ID::HERO_TRAINNING);
}

}  // namespace

// Armrings and rings are matched under the left position, so both hands of a pair accept the same
// pieces. Without this mapping a right slot would find nothing that fits.
EquipPos slotTakes(EquipPos slot) {
    if (slot == EquipPos::EQUIPPOS_HERO_R_ARMRING) return EquipPos::EQUIPPOS_HERO_L_ARMRING;
    if (slot == EquipPos::EQUIPPOS_HERO_R_RING) return EquipPos::EQUIPPOS_HERO_L_RING;
    return slot;
}

bool fits(const ItemInfo& item, EquipPos slot) {
    return GameItemHelper::getEquipPos(item) == slotTakes(slot);
}

int getOpenedHeroSlotCnt() {
    return openedHeroSlotCount(MainPlayerModel::getInstance().getLevel());
}

// The hero has to be strictly below the player: at level 40 each, the answer is false however much
// gold there is.
bool canLevelUp(int heroID) {
    const Ref<HeroManager> manager = heroes();
    const Ref<HeroAbility> ability = manager ? manager->getHeroAbilityWithHeroID(heroID) : nullptr;
    return ability && ability->getLevel() < MainPlayerModel::getInstance().getLevel() &&
           ability->getNextExp() <= pooledGold();
}

// True at the first skill that is below its top level, whose next level the hero's own level
// allows, and whose items are all in the bag.
bool canRaiseSkill(int heroID) {
    const Ref<HeroManager> manager = heroes();
    const Ref<HeroAbility> ability = manager ? manager->getHeroAbilityWithHeroID(heroID) : nullptr;
    const Ref<HeroMagicList> magics = manager ? manager->getHeroMagicListWithHeroID(heroID) : nullptr;
    if (!ability || !magics) return false;
    for (int index = 0; index < magics->getMagicNum(); ++index) {
        const Ref<MagicInfo> magic = magics->getMagicInfoWithIndex(index);
        const int owned = held(magic->getAddExpItemID());
        // Items per point times the points still missing: 3 items a point at 40 of 100 experience
        // need 180. The first factor is widened before the multiplication, so the product does not
        // overflow an int.
        const int64_t needed = int64_t{magic->getAddExpItemNum()} * (magic->getMaxExp() - magic->getExp());
        if (magic->getLevel() < magic->getMaxLevel() && magic->getNextNeedLevel() <= ability->getLevel() &&
            owned > 0 && owned >= needed)
            return true;
    }
    return false;
}

// Looks for a skill that the hero has not learnt, whose book or item is in the bag in the needed
// number and whose level the hero has reached.
bool checkCanStudySkill(int heroID) {
    const Ref<HeroManager> manager = heroes();
    const Ref<HeroAbility> ability = manager ? manager->getHeroAbilityWithHeroID(heroID) : nullptr;
    const Ref<HeroMagicList> magics = manager ? manager->getHeroMagicListWithHeroID(heroID) : nullptr;
    if (!ability || !magics) return false;
    const Job career = MainPlayerModel::getInstance().getCareer();
    for (const HeroLearnMagic& entry : magics->getLearnMagicInfoVec()) {
        const Ref<SkillInfo> skill = LocalDataManager::getInstance().getSkillInfoWithJobAndMagicID(
            ability->getJob(), entry.getMagicID());
        // Skills without a configuration for the hero's job, and skills already learnt, are passed
        // over.
        if (!skill || magics->getMagicInfoWithID(entry.getMagicID())) continue;
        const bool affordable = held(skill->getNeedItemID()) >= skill->getNeedItemCnt() &&
                                skill->getNeedLevel() <= ability->getLevel();
        // A combo skill depends on the player's career matching its master job, whereas other
        // skills need a learning item set in their entry. A combo skill that fails does not fall
        // through to the second rule.
        if (skill->getMagicTag() == MagicTag::combo) {
            if (skill->getMasterJob() == career && affordable) return true;
        } else if (entry.getLearnNeedItem() != 0 && affordable) {
            return true;
        }
    }
    return false;
}

// The cost is a flat list of item and count pairs. Fewer than two values mean no known cost, and
// that counts as not trainable.
bool checkSingleHeroCanTrain(int heroID) {
    const Ref<HeroManager> manager = heroes();
    if (!manager || heroID == 0 || !manager->getHeroAbilityWithHeroID(heroID)) return false;
    const Ref<SM_HeroTrainingInfo> training = manager->getHeroTrainingInfoWithHeroID(heroID);
    if (!training) return false;
    const std::vector<int>& cost = training->getNextItemInfoForSuperUpgrade();
    if (cost.size() < 2) return false;
    const bool second = cost.size() > 2;
    // Both pairs must be covered: with the values item A, 5, item B, 2, the bag needs 5 of A and 2
    // of B. A lone third value is ignored, because a pair needs all four.
    return held(cost[0]) >= cost[1] && (!second || cost.size() < 4 || held(cost[2]) >= cost[3]);
}

// True when the bag holds a hero piece that would fill an empty slot or improve a filled one.
// Without the hero's ability, level and job count as 0, so only pieces without a job and with a
// required level of 0 or less could pass.
bool checkSingleHeroCanEquip(int heroID) {
    const Ref<HeroManager> manager = heroes();
    if (!manager || heroID == 0) return false;
    const Ref<HeroAbility> ability = manager->getHeroAbilityWithHeroID(heroID);
    const int level = ability ? ability->getLevel() : 0;
    const int job = ability ? toInt(ability->getJob()) : 0;
    const ItemList::Items bag =
        MainPlayerModel::getInstance().getBagItemInfoVecWithItemRace(TItemRace::ITEM_RACE_HEROEQUIP);
    const Ref<EquipList> worn = manager->getHeroEquipListWithHeroID(heroID);
    if (bag.empty() || !worn) return false;
    const auto wearable = [level, job](const ItemInfo& item) {
        // A needed job of 0 stands for every job.
        const int needJob = toInt(item.getNeedJob());
        return (needJob == 0 || needJob == job) && item.getNeedLv() <= level;
    };
    const EquipmentAdvisor& advisor = MainPlayerModelEx::getInstance().equipment();
    // Empty slots are tried first, since any wearable piece settles them without a comparison. The
    // second pass compares pieces for the filled slots.
    for (const bool empties : {true, false}) {
        for (int each = toInt(EquipPos::EQUIPPOS_HERO_HELMET); each <= toInt(EquipPos::EQUIPPOS_HERO_MAX);
             ++each) {
            const auto slot = static_cast<EquipPos>(each);
            const Ref<ItemInfo> on = worn->getItemInfoWithPos(slot);
            // Skips filled slots in the first pass and empty ones in the second, so the comparison
            // below gets a worn piece whenever it runs.
            if (empties == (on != nullptr)) continue;
            for (const Ref<ItemInfo>& item : bag) {
                if (!fits(*item, slot) || !wearable(*item)) continue;
                if (empties || advisor.compItem(item, on) == ItemVerdict::Better) return true;
            }
        }
    }
    return false;
}

bool isHaveHeroCanRecruit() {
    const Ref<HeroManager> manager = heroes();
    if (!manager) return false;
    for (const Ref<HeroCardInfo>& card : manager->getAllHeroCardPictorialHandbookVec()) {
        if (card->getStatus() == HeroCardStatus::notRecruited &&
            held(card->getStoneItemID()) >= card->getMaxPics())
            return true;
    }
    return false;
}

// The loop covers the heroes on board but the tests apply to the called one. A hero on board
// without ability data, if reached before a hit, ends the pass with false.
bool hasShowMainNewTips(int mode) {
    const Ref<HeroManager> manager = heroes();
    if (!Model_ModuleSwitch::isOpen(Module_Switch_ID::HERO) || !manager) return false;
    const int called = manager->getCurCalledHeroID();
    const int playerLevel = MainPlayerModel::getInstance().getLevel();
    for (const Ref<HeroCardInfo>& card : manager->getAllHeroCardPictorialHandbookVec()) {
        if (card->getStatus() != HeroCardStatus::onboard) continue;
        const Ref<HeroAbility> ability = manager->getHeroAbilityWithHeroID(card->getHeroID());
        if (!ability) return false;
        if (card->getHeroID() != called) continue;
        // Mode 2 skips the level test and mode 1 skips the training test, so mode 0 runs both.
        if (mode != 2 && playerLevel < kFloatingLevelLimit && canLevelUp(called)) return true;
        if (mode != 1 && isTrainingOpen() && checkSingleHeroCanTrain(called)) return true;
    }
    return false;
}

bool checkShowHeroByLevel() {
    return hasShowMainNewTips(1);
}

bool checkShowHeroByTrainLv() {
    return hasShowMainNewTips(2);
}

// Levels and skills are tested for the called hero, training and equipment for every hero on board
// that the pass reaches. The order of the returns matters: data missing for an earlier hero ends
// the pass before a later hero is looked at.
bool hasNew() {
    const Ref<HeroManager> manager = heroes();
    if (!manager) return false;
    const int called = manager->getCurCalledHeroID();
    for (const Ref<HeroCardInfo>& card : manager->getAllHeroCardPictorialHandbookVec()) {
        if (card->getStatus() != HeroCardStatus::onboard) continue;
        const int heroID = card->getHeroID();
        if (!manager->getHeroAbilityWithHeroID(heroID)) return false;
        if (heroID == called && canLevelUp(heroID)) return true;
        if (!manager->getHeroMagicListWithHeroID(heroID)) return false;
        if (heroID == called && (canRaiseSkill(heroID) || checkCanStudySkill(heroID))) return true;
        if (isTrainingOpen() && checkSingleHeroCanTrain(heroID)) return true;
        if (checkSingleHeroCanEquip(heroID)) return true;
    }
    return false;
}

// Applies the rules of hasNew to a single hero, so that a caller can mark slots one by one. The
// flag is written on every call and distinguishes "no mark here" from "end the pass".
bool slotDot(int heroID, bool& stop) {
    const Ref<HeroManager> manager = heroes();
    stop = !manager || !manager->getHeroAbilityWithHeroID(heroID);
    if (stop) return false;
    const bool called = manager->getCurCalledHeroID() == heroID;
    if (called && canLevelUp(heroID)) return true;
    if (called) {
        // The skill list is required for the called hero alone. It is tested after the level, so a
        // level hint still shows while the list is missing.
        if (!manager->getHeroMagicListWithHeroID(heroID)) {
            stop = true;
            return false;
        }
        if (canRaiseSkill(heroID) || checkCanStudySkill(heroID)) return true;
    }
    return (isTrainingOpen() && checkSingleHeroCanTrain(heroID)) || checkSingleHeroCanEquip(heroID);
}

}  // namespace HeroRedDots
