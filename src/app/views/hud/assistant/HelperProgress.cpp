/*
 * Works out how far the player has come in nine areas of growth, each as a pair of current and
 * target values read from the player model, its caches and the local item data.
 * installHelperProgress hands these functions to Features under fixed names, and HelperView asks
 * Features for a pair by the name in an item's loadingData. The functions keep no state of their
 * own. A current value may pass its target here, because HelperView levels the two when it draws
 * the bar.
 */
#include "app/views/hud/assistant/HelperProgress.h"

#include "app/Const.h"
#include "app/Features.h"
#include "app/models/GrowthCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/PetCache.h"
#include "app/models/TitleCache.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"

namespace {

constexpr int kTitleTarget = 8;
constexpr int kDefaultHighestRank = 15;
constexpr int kPetLevelTarget = 50;
constexpr int kPetEquipTarget = 18;

// Counts only learnt skills with the normal or meridian tag; one not yet learnt adds to neither
// side. The + 1 makes a learnt skill at level 0 count as a step. Skills at level 2 of 3 and 0 of 3
// give 3 + 1 = 4 out of 4 + 4 = 8.
Progress returnSkillLoadingData() {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    Progress progress;
    for (const Ref<SkillInfo>& skill :
         LocalDataManager::getInstance().getSkillInfoVecWithJob(player.getCareer())) {
        if (skill->getMagicTag() != MagicTag::normal && skill->getMagicTag() != MagicTag::meridian) continue;
        if (const Ref<MagicInfo> learnt = player.getMagicInfoWithID(skill->getMagicID())) {
            progress.current += learnt->getLevel() + 1;
            progress.target += learnt->getMaxLevel() + 1;
        }
    }
    return progress;
}

/// The heroes of the line-up; none outside the game.
std::vector<Ref<HeroCardInfo>> lineUp() {
    std::vector<Ref<HeroCardInfo>> heroes;
    if (const Ref<HeroManager> manager = MainPlayerModel::getInstance().getHeroManager()) {
        for (const auto& [slot, card] : manager->getOnboardHeroCardMap()) heroes.push_back(card);
    }
    return heroes;
}

int openedHeroSlots() {
    return openedHeroSlotCount(MainPlayerModel::getInstance().getLevel());
}

Progress returnHeroSkillUpLoadingData() {
    Progress progress;
    const Ref<HeroManager> manager = MainPlayerModel::getInstance().getHeroManager();
    for (const Ref<HeroCardInfo>& hero : lineUp()) {
        // The manager needs no null check in this loop, because lineUp() is empty when there is no
        // hero manager.
        const Ref<HeroMagicList> magics = manager->getHeroMagicListWithHeroID(hero->getHeroID());
        const Ref<HeroAbility> ability = manager->getHeroAbilityWithHeroID(hero->getHeroID());
        // The level in the hero's ability wins; the card's own level serves only when the manager
        // has no ability for that hero.
        const int heroLevel = ability ? ability->getLevel() : hero->getLevel();
        for (int index = 0; magics && index < magics->getMagicNum(); ++index) {
            const Ref<MagicInfo> magic = magics->getMagicInfoWithIndex(index);
            // The target runs one step ahead only where the hero could raise the skill right now.
            // A skill at level 2 gives 3 of 4 when raisable and 3 of 3 when not, so a full pair
            // means nothing can be raised at present, not that every skill is at its maximum.
            const bool raisable =
                magic->getLevel() < magic->getMaxLevel() && heroLevel >= magic->getNextNeedLevel();
            progress.current += magic->getLevel() + 1;
            progress.target += magic->getLevel() + (raisable ? 2 : 1);
        }
    }
    return progress;
}

Progress returnHeroLvUpLoadingData() {
    // Each opened slot is expected to hold a hero of the player's own level, so an empty slot
    // lowers the share. At level 50 with three slots, heroes of 50 and 40 give 90 of 150.
    Progress progress{0, MainPlayerModel::getInstance().getLevel() * openedHeroSlots()};
    for (const Ref<HeroCardInfo>& hero : lineUp()) progress.current += hero->getLevel();
    return progress;
}

Progress returnHeroCultivateLoadingData() {
    Progress progress{0, HeroTrainMaxCnt * openedHeroSlots()};
    const Ref<HeroManager> manager = MainPlayerModel::getInstance().getHeroManager();
    for (const Ref<HeroCardInfo>& hero : lineUp()) {
        // A hero without training info adds nothing, while the slot still counts in the target.
        if (const Ref<SM_HeroTrainingInfo> training =
                manager->getHeroTrainingInfoWithHeroID(hero->getHeroID()))
            progress.current += training->getCurTrainingLevel();
    }
    return progress;
}

Progress returnTitleActivationLoadingData() {
    const TitleCache& titles = MainPlayerModelEx::getInstance().titles();
    Progress progress{0, kTitleTarget};
    for (const Json& title : titles.getTitleConfigInfo()) {
        // The count is not capped, so ten active titles give 10 of 8.
        if (titles.getTitleState(title["id"].asInt())) ++progress.current;
    }
    return progress;
}

Progress returnGuideIDRankingPanelLoadingData() {
    const Json ranking = MainPlayerModelEx::getInstance().growth().getGuanjueConfigInfo();
    // The highest rank falls back to kDefaultHighestRank when the config does not carry one.
    return {ranking["CurRankingInfo"]["RankingLv"].asInt(),
            ranking["MaxRankingLv"].asInt(kDefaultHighestRank)};
}

Progress officialPosition() {
    const auto [level, highest] = MainPlayerModelEx::getInstance().growth().getCurofficerLvAndMaxLv();
    return {level, highest};
}

/// Absent while no pet is on board.
Json petOnBoard() {
    const PetCache& pets = MainPlayerModelEx::getInstance().pets();
    return pets.getCurOnBoardPetID() != 0 ? pets.getUpdatePetInfo() : Json();
}

Progress returnZhanLingShengJiLoadingData() {
    return {petOnBoard()["Level"].asInt(), kPetLevelTarget};
}

Progress returnZhanLingEquipLoadingData() {
    Progress progress{0, kPetEquipTarget};
    for (const Json& itemID : petOnBoard()["EquipItems"]) {
        if (const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID.asInt())) {
            // The + 1 lets an item of quality 0 count. Qualities 2 and 0 give 3 + 1 = 4 of 18, and
            // an ID without item data is skipped.
            progress.current += item->getQuality() + 1;
        }
    }
    return progress;
}

}  // namespace

// Each name must equal a loadingData string in conf_helper.cpp to the letter, since the name is
// the only link between an item and its function.
void installHelperProgress(Features& features) {
    features.addProgress("returnSkillLoadingData", returnSkillLoadingData);
    features.addProgress("returnHeroSkillUpLoadingData", returnHeroSkillUpLoadingData);
    features.addProgress("returnHeroLvUpLoadingData", returnHeroLvUpLoadingData);
    features.addProgress("returnHeroCultivateLoadingData", returnHeroCultivateLoadingData);
    features.addProgress("returnTitleActivationLoadingData", returnTitleActivationLoadingData);
    features.addProgress("returnGuideIDRankingPanelLoadingData", returnGuideIDRankingPanelLoadingData);
    features.addProgress("MainPlayerModelEx.getCurofficerLvAndMaxLv", officialPosition);
    features.addProgress("returnZhanLingShengJiLoadingData", returnZhanLingShengJiLoadingData);
    features.addProgress("returnZhanLingEquipLoadingData", returnZhanLingEquipLoadingData);
}
