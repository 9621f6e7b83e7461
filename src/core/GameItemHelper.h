#pragma once

#include <optional>
#include <vector>

#include "protocol/ItemInfo.h"

/// What an item's race and sub-race say about it.
namespace GameItemHelper {

/// Where the item is worn; `EQUIPPOS_NONE` for a race without a position.
EquipPos getEquipPos(const ItemInfo& item);

/// The player's normal, suit and special equipment.
bool game_isEquip(const Ref<ItemInfo>& item);
/// Normal and suit equipment, hat, face, shield and blood chit.
bool game_isPlayerEquip(TItemRace race);
/// Hat, face and shield.
bool game_isOddEquip(TItemRace race);
bool game_isZodiacEquip(TItemRace race);
/// Hat, face, shield and the zodiac.
bool game_isSpecEquip(TItemRace race);
/// Whether its icon shows a level.
bool game_isNeedShowStageLv(TItemRace race);
/// Whether its icon shows a rank.
bool game_isShowEquipStage(TItemRace race);

/// The positions of the race's group.
std::optional<EquipPosRange> game_getEquipPos_Range(TItemRace race);
/// The first of them; position 0 when there is none.
EquipPos game_getEquipPos_LowerLimit(TItemRace race);

/// One grade for each quality mark on the item's icon.
std::vector<int> game_getEquipAllRandomAbilityQualityLvs(const Ref<ItemInfo>& item);
/// 0 for an unknown item.
int game_getEquipQualityEx(int itemID);

}  // namespace GameItemHelper
