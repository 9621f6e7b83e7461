#include "app/views/heroes/Hero/AbilityRows.h"

#include "base/Math.h"

namespace AbilityRows {

JobAttack jobAttack(Job job) {
    using enum AllTAbility;
    switch (job) {
        case Job::JOB_WARRIOR: return {ABILITY_DC, ABILITY_MAXDC, "物理攻击："};
        case Job::JOB_WIZARD: return {ABILITY_MC, ABILITY_MAXMC, "魔法攻击："};
        default: return {ABILITY_SC, ABILITY_MAXSC, "道术攻击："};
    }
}

int getAbilityValue(const Json& list, AllTAbility id) {
    return list.findBy("id", toInt(id))["value"].asInt();
}

}  // namespace AbilityRows
