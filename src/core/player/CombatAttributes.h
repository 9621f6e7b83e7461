#pragma once

#include "protocol/Abilities.h"

/// The fighting values of a player or a hero.
class CombatAttributes {
public:
    int getAbility(AllTAbility id) const { return abilities_.value(id); }

    int getHP() const { return hp_; }
    int getMP() const { return mp_; }
    int getMaxHP() const { return getAbility(AllTAbility::ABILITY_MAXHP); }
    int getMaxMP() const { return getAbility(AllTAbility::ABILITY_MAXMP); }
    int getDC() const { return getAbility(AllTAbility::ABILITY_DC); }
    int getMaxDC() const { return getAbility(AllTAbility::ABILITY_MAXDC); }
    int getMC() const { return getAbility(AllTAbility::ABILITY_MC); }
    int getMaxMC() const { return getAbility(AllTAbility::ABILITY_MAXMC); }
    int getSC() const { return getAbility(AllTAbility::ABILITY_SC); }
    int getMaxSC() const { return getAbility(AllTAbility::ABILITY_MAXSC); }
    int getAC() const { return getAbility(AllTAbility::ABILITY_AC); }
    int getMaxAC() const { return getAbility(AllTAbility::ABILITY_MAXAC); }
    int getMAC() const { return getAbility(AllTAbility::ABILITY_MAC); }
    int getMaxMAC() const { return getAbility(AllTAbility::ABILITY_MAXMAC); }
    int getDCMonster() const { return getAbility(AllTAbility::ABILITY_TOMONDC); }
    int getDCMonsterMAX() const { return getAbility(AllTAbility::ABILITY_MAX_TOMONDC); }
    int getACMonster() const { return getAbility(AllTAbility::ABILITY_TOMONAC); }
    int getACMonsterMAX() const { return getAbility(AllTAbility::ABILITY_MAX_TOMONAC); }
    int getNicety() const { return getAbility(AllTAbility::ABILITY_HITPOINT); }
    int getQuick() const { return getAbility(AllTAbility::ABILITY_SPEEDPOINT); }
    int getLuck() const { return getAbility(AllTAbility::ABILITY_LUCK); }
    int getHolyDC() const { return getAbility(AllTAbility::ABILITY_HOLYDC); }
    int getInnerStrengthDC() const { return getAbility(AllTAbility::ABILITY_INNERDC); }
    int getInnerStrengthShield() const { return getAbility(AllTAbility::ABILITY_INNERSTRENGTH_SHIELD); }

    // In hundredths of a per cent.
    int getCritRate() const { return getAbility(AllTAbility::ABILITY_CRITRATE); }
    int getAntiCritRate() const { return getAbility(AllTAbility::ABILITY_ANTICRITRATE); }
    int getCritDamage() const { return getAbility(AllTAbility::ABILITY_CRITDAMAGE); }
    int getAntiCritDamage() const { return getAbility(AllTAbility::ABILITY_ANTI_CRITDAMAGE); }
    int getIncreaseDamage() const { return getAbility(AllTAbility::ABILITY_INCREASEDAMAGE); }
    int getReduceDamage() const { return getAbility(AllTAbility::ABILITY_REDUCEDAMAGE); }
    int getInnerStrengthReduceDamage() const { return getAbility(AllTAbility::ABILITY_INNERAC); }

protected:
    void setAbilities(Abilities abilities) { abilities_ = std::move(abilities); }
    void setHP(int current, int highest);
    void setMP(int current, int highest);

private:
    Abilities abilities_;
    int hp_ = 0;
    int mp_ = 0;
};
