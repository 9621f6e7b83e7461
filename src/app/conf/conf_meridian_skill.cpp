/*
 * Reads a skill from the merged tables by a key such as "skill_12". Its openLv is either one
 * number for all careers or a list in which career 1 comes first.
 */
#include "app/conf/conf_meridian_skill.h"

#include "app/conf/Conf.h"
#include "base/Math.h"

Json conf_meridian_skill(int magicID) {
    return conf()["meridianSkills"]["skill_" + std::to_string(magicID)];
}

std::optional<int> meridianSkillOpenLv(int magicID, Job career) {
    const Json openLv = conf_meridian_skill(magicID)["openLv"];
    return (openLv.isArray() ? openLv[toInt(career) - 1] : openLv).toInt();
}
