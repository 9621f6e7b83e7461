#pragma once

#include "app/views/common/floating/Widget_CommonActivate.h"
#include "protocol/ItemInfo.h"

/// The stage that ten of the main pieces have reached, or else the first one to reach, and the stage after
/// it.
ActivateInfo equipStageBonuses(const EquipList& worn, Job job);
/// The whole-body bonuses of the level band that the weakest zodiac piece is in, and of the next band.
ActivateInfo zodiacSetBonuses(const EquipList& worn, Job job);

/// Show the player's over a page of the doll. Nothing opens when the data has no row.
void onEquipInfoBtnEvent(Node& page);
void onZodiacInfoBtnEvent(Node& page);
