/*
 * Compares a hero with those standing in the slots open at the player's level, counting only
 * heroes of the same job.
 */
#include "app/views/draws/lottery/HeroOnboardCheck.h"

#include <string>

#include "app/Const.h"
#include "core/MainPlayerModel.h"

bool isNeedExchange(int heroID) {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    const Ref<HeroManager> heroes = player.getHeroManager();
    const Ref<HeroCardInfo> hero = heroes ? heroes->getHeroCardInfoWithHeroID(heroID) : nullptr;
    if (!hero) return false;
    const int slots = openedHeroSlotCount(player.getLevel());
    // Without this, having no open slot would look like having no hero of the job, and the answer
    // would be true.
    if (slots == 0) return false;
    const auto onboard = heroes->getOnboardHeroCardMap();
    bool sameJob = false;
    for (int slot = 1; slot <= slots; ++slot) {
        const auto standing = onboard.find(std::to_string(slot));
        if (standing == onboard.end() || !standing->second) continue;
        if (standing->second->getJob() != hero->getJob()) continue;
        sameJob = true;
        // One weaker hero is enough, even if another of the same job is better.
        if (standing->second->getQuality() < hero->getQuality()) return true;
    }
    return !sameJob;
}
