/*
 * Maps an item's race, and for some races its sub-race, to an equipment position or a range of
 * them, and answers which kinds of equipment a race counts as. The predicates overlap without
 * being equal and partly build on one another, so a change to a small one also reaches those that
 * call it. Two further functions read quality levels from an item.
 */
#include "core/GameItemHelper.h"

#include "core/LocalDataManager.h"

namespace GameItemHelper {
namespace {

using enum AllTAbility;
using enum EquipPos;
using enum TItemRace;

/// These earn no quality mark: luck has a row of its own, and a range is marked by its upper end.
constexpr AllTAbility invalidKey_RandomAbilityQuality[] = {ABILITY_LUCK,    ABILITY_AC,     ABILITY_MAC,
                                                           ABILITY_DC,      ABILITY_MC,     ABILITY_SC,
                                                           ABILITY_TOMONDC, ABILITY_TOMONAC};

/// A sub-race comes from a server, and may lead out of the group.
EquipPos within(EquipPosRange group, int subRace) {
    // A sub-race counts from 0 within its group: with 10 positions, 0 to 9 are valid, and -1 or 10
    // gives EQUIPPOS_NONE.
    return subRace >= 0 && subRace < group.size() ? group.first + subRace : EQUIPPOS_NONE;
}

}  // namespace

EquipPos getEquipPos(const ItemInfo& item) {
    switch (item.getRace()) {
        case ITEM_RACE_NORMALEQUIP: return within(EquipPos_Normal, item.getSubRace());
        case ITEM_RACE_HEROEQUIP: return within(EquipPos_Hero, item.getSubRace());
        case ITEM_RACE_SUITEQUIP: return within(SuitPos, item.getSubRace());
        case ITEM_RACE_ZODIAC: return within(SuitPos_Zodiac, item.getSubRace());
        // From here on each race has one fixed position, so the sub-race plays no part.
        case ITEM_RACE_GUANGHUAN: return EQUIPPOS_GUANGHUAN;
        case ITEM_RACE_WING: return EQUIPPOS_WING;
        case ITEM_RACE_HAT: return EQUIPPOS_HAT;
        case ITEM_RACE_FACE: return EQUIPPOS_FACE;
        case ITEM_RACE_SHIELD: return EQUIPPOS_SHIELD;
        case ITEM_RACE_BLOODCHIT: return EQUIPPOS_BLOOD_CHIT;
        default: return EQUIPPOS_NONE;
    }
}

bool game_isEquip(const Ref<ItemInfo>& item) {
    if (!item) return false;
    const TItemRace race = item->getRace();
    // Zodiac pieces count here, though game_isPlayerEquip does not name them, while
    // ITEM_RACE_BLOODCHIT is named only there.
    return race == ITEM_RACE_NORMALEQUIP || race == ITEM_RACE_SUITEQUIP || game_isSpecEquip(race);
}

bool game_isPlayerEquip(TItemRace race) {
    return race == ITEM_RACE_NORMALEQUIP || race == ITEM_RACE_SUITEQUIP || race == ITEM_RACE_BLOODCHIT ||
           game_isOddEquip(race);
}

bool game_isOddEquip(TItemRace race) {
    // Rests on the order of TItemRace: every race whose value lies from ITEM_RACE_HAT to
    // ITEM_RACE_SHIELD counts, so one inserted between them joins the group.
    return race >= ITEM_RACE_HAT && race <= ITEM_RACE_SHIELD;
}

bool game_isZodiacEquip(TItemRace race) {
    return race == ITEM_RACE_ZODIAC;
}

bool game_isSpecEquip(TItemRace race) {
    return game_isOddEquip(race) || game_isZodiacEquip(race);
}

bool game_isNeedShowStageLv(TItemRace race) {
    return race == ITEM_RACE_NORMALEQUIP || race == ITEM_RACE_BLOODCHIT || game_isSpecEquip(race);
}

bool game_isShowEquipStage(TItemRace race) {
    return race == ITEM_RACE_NORMALEQUIP || race == ITEM_RACE_HEROEQUIP || race == ITEM_RACE_BLOODCHIT ||
           race == ITEM_RACE_WILD_WEAPON || race == ITEM_RACE_PET_EQUIP;
}

std::optional<EquipPosRange> game_getEquipPos_Range(TItemRace race) {
    if (race == ITEM_RACE_NORMALEQUIP) return EquipPos_Normal;
    if (race == ITEM_RACE_HEROEQUIP) return EquipPos_Hero;
    if (race == ITEM_RACE_SUITEQUIP) return SuitPos;
    // Gives the whole group, where getEquipPos would name the single position of a hat or a
    // shield.
    if (game_isOddEquip(race) || race == ITEM_RACE_BLOODCHIT) return SuitPos_SpecialItem;
    if (game_isZodiacEquip(race)) return SuitPos_Zodiac;
    return std::nullopt;
}

EquipPos game_getEquipPos_LowerLimit(TItemRace race) {
    return game_getEquipPos_Range(race).value_or(EquipPosRange{}).first;
}

std::vector<int> game_getEquipAllRandomAbilityQualityLvs(const Ref<ItemInfo>& item) {
    return item ? item->getAllRandomAbilityQualityLvs(invalidKey_RandomAbilityQuality) : std::vector<int>();
}

int game_getEquipQualityEx(int itemID) {
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID);
    // An unknown ID gives 0, which looks the same as an item whose quality is 0.
    return item ? item->getQualityEx() : 0;
}

}  // namespace GameItemHelper
