#include "core/player/CombatAttributes.h"

void CombatAttributes::setHP(int current, int highest) {
    hp_ = current;
    abilities_.add(AllTAbility::ABILITY_MAXHP, 0).setValue(highest);
}

void CombatAttributes::setMP(int current, int highest) {
    mp_ = current;
    abilities_.add(AllTAbility::ABILITY_MAXMP, 0).setValue(highest);
}
