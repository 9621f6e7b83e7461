#pragma once

#include "protocol/EquipPos.h"

class ItemInfo;

/// The red-dot rules of the heroes, answered from the hero manager, the player's level, bag and gold. Each
/// answers false outside the game.
namespace HeroRedDots {

/// The position of the pieces that a hero's slot takes: its own, or the left one's for the right hand of a
/// pair.
EquipPos slotTakes(EquipPos slot);
bool fits(const ItemInfo& item, EquipPos slot);

/// Slots of the line-up that are open at the player's level.
int getOpenedHeroSlotCnt();
/// The floating buttons: mode 1 the called hero's level, 2 its training, 0 either.
bool hasShowMainNewTips(int mode = 0);
bool checkShowHeroByLevel();
bool checkShowHeroByTrainLv();
/// The HUD's hero button: any work for a hero on board.
bool hasNew();

/// The hero can rise a level: below the player and affordable with gold of both kinds.
bool canLevelUp(int heroID);
/// A learnt skill of the hero can be raised now.
bool canRaiseSkill(int heroID);
bool checkCanStudySkill(int heroID);
bool checkSingleHeroCanTrain(int heroID);
bool checkSingleHeroCanEquip(int heroID);
/// A card not recruited has all its stones.
bool isHaveHeroCanRecruit();
/// The dot of a slot that shows this hero; `stop` is set where the rules end the whole pass.
bool slotDot(int heroID, bool& stop);

}  // namespace HeroRedDots
