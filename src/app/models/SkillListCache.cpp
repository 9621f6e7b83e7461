/*
 * Builds each career's skill lists from the static skill data the first time they are asked for,
 * then answers from a map for as long as the cache lives.
 */
#include "app/models/SkillListCache.h"

#include <algorithm>

#include "app/conf/conf_meridian_skill.h"
#include "core/LocalDataManager.h"

namespace {

CareerSkills skillsOf(Job career) {
    CareerSkills skills;
    for (const Ref<SkillInfo>& skill : LocalDataManager::getInstance().getSkillInfoVecWithJob(career)) {
        const int magicID = skill->getMagicID();
        if (skill->getMagicTag() == MagicTag::normal) skills.normal.push_back(magicID);
        if (skill->getMagicTag() != MagicTag::meridian) continue;
        // A meridian skill without an opening level for this career is left out.
        if (const auto openLv = meridianSkillOpenLv(magicID, career))
            skills.meridian.push_back({magicID, *openLv});
    }
    // The stable sort keeps skills with equal levels in static data order.
    std::ranges::stable_sort(skills.meridian, {}, &CareerSkills::Meridian::openLv);
    return skills;
}

}  // namespace

const CareerSkills& SkillListCache::getPlayerAllSkillListWithJob(Job career) {
    if (!skillsByCareer_.contains(career)) skillsByCareer_[career] = skillsOf(career);
    return skillsByCareer_[career];
}
