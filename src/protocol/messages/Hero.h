#pragma once

#include "protocol/Abilities.h"
#include "protocol/ItemInfo.h"
#include "protocol/Message.h"
#include "protocol/PlayerEnums.h"
#include "protocol/messages/Skill.h"

// Every hero message names its hero by the card's id; requests name it also by its recognition id.

/// A hero card, owned or not. `ReadyIdx` is the slot of an onboard hero (1 warrior, 2 wizard, 3 taoist), and
/// `WaitReliveSec` the wait of a dead hero when the message was sent. `CurPics` of `MaxPics` stones gathered.
class HeroCardInfo : public Message {
    MESSAGE_FIELDS(HeroCardInfo, (int, HeroID), (std::string, HeroName), (Job, Job), (int, Quality),
                   (Sex, Sex), (int, Level), (HeroCardStatus, Status), (int, ReadyIdx), (int, CurPics),
                   (int, MaxPics), (int, StoneItemID), (int, RankLv), (int, WaitReliveSec), (bool, CanReborn),
                   (int, DressIcon), (int, WeaponIcon), (int, WingIcon));
};

/// `SM_HEROCARDS_INFO`: every card, in the order of the handbook. `SM_HEROCARD_UPDATE` carries one card.
MESSAGE(SM_HeroCardsInfo, (std::vector<Ref<HeroCardInfo>>, Cards));

/// `SM_HERO_ABILITY`, and both halves of `SM_HERO_ACK_UPGRADE`. `NextExp` is the gold of the next level; the
/// highest hit and magic points stand among the abilities.
MESSAGE(SM_HeroAbility, (int, HeroID), (int64_t, HeroRecogID), (Job, Job), (Sex, Sex), (int, Level),
        (int64_t, NextExp), (int, HP), (int, MP), (Abilities, Abilities), (int, ShowDress), (int, ShowWeapon),
        (int, ShowWing));
MESSAGE(SM_HeroAckUpgrade, (Ref<SM_HeroAbility>, BeforeAbility), (Ref<SM_HeroAbility>, AfterAbility));

/// A skill that the hero may learn; `LearnNeedItem` 0 is learnt by itself at its level.
RECORD(HeroLearnMagic, (int, MagicID), (int, LearnNeedItem));
/// `SM_HERO_MAGICLIST`: the learnt skills and those that the hero may learn, in the server's order.
MESSAGE(SM_HeroMagicList, (int, HeroID), (std::vector<Ref<MagicInfo>>, Magics),
        (std::vector<HeroLearnMagic>, Learnable));
/// `SM_HERO_MAGICADD`: a skill learnt or raised.
MESSAGE(SM_HeroMagicAdd, (int, HeroID), (Ref<MagicInfo>, MagicInfo));
/// `SM_HERO_MAGICDEL`, and `SM_HERO_MAGICSTATUS` with the switch.
MESSAGE(SM_HeroMagicStatus, (int, HeroID), (int, MagicID), (bool, IsOpen));
MESSAGE(SM_HeroAckAddSkillExp, (int, HeroID), (int, SkillID), (int, Param));

/// `SM_HERO_UPDATE_TRAININGINFO`. The cost of the next step is item, count and, when there is one, a second
/// item and count. `NextHeroID` is the card that the next breakthrough makes of the hero.
class SM_HeroTrainingInfo : public Message {
    MESSAGE_FIELDS(SM_HeroTrainingInfo, (int, HeroID), (int, CurTrainingLevel), (Abilities, Now),
                   (Abilities, Next), (std::vector<int>, NextItemInfoForSuperUpgrade),
                   (bool, IsNextSuperUpgrade), (int, NextHeroID));

    /// -1 for an ability that the training does not give.
    int getAbility(AllTAbility id) const { return Now_.has(id) ? Now_.value(id) : -1; }
    int getNextLevelAblity(AllTAbility id) const { return Next_.has(id) ? Next_.value(id) : -1; }
};

/// `SM_HERO_EQUIP_LIST`, `SM_HERO_EQUIP_ADD` and `SM_HERO_EQUIP_DEL`.
MESSAGE(SM_HeroEquipList, (int, HeroID), (Ref<EquipList>, EquipList));
MESSAGE(SM_HeroEquipAdd, (int, HeroID), (Ref<EquipInfo>, EquipInfo));
MESSAGE(SM_HeroEquipDel, (int, HeroID), (EquipPos, Pos));
/// `SM_HERO_ITEM_UPDATE` and `SM_HERO_ITEM_CHANGE`: a worn piece of the hero, replaced in place.
MESSAGE(SM_HeroItemChange, (int, HeroID), (int64_t, ItemRecogID), (Ref<ItemInfo>, ItemInfo));

/// What recycling the hero would return, in threes: item, count, bound (1) or not.
MESSAGE(SM_HeroQueryRecycle, (int, HeroID), (std::vector<int>, RecycleInfo));

/// `CM_HERO_RECALL` calls the hero out; `CM_HERO_RELIVE` revives it.
MESSAGE(CM_HeroRecall, (int, HeroID));
MESSAGE(CM_HeroRelive, (int, HeroID));
/// Uses a piece of the player's bag on the hero, such as a skill book.
MESSAGE(CM_HeroUseItem, (int, HeroID), (int64_t, HeroRecogID), (int64_t, ItemRecogID));
MESSAGE(CM_HeroChangeMode, (int, HeroID), (int64_t, HeroRecogID), (HeroMode, HeroMode));
/// Flips the switch of a learnt skill.
MESSAGE(CM_HeroSkillStatus, (int, HeroID), (int64_t, HeroRecogID), (int, MagicID));
/// `CM_HERO_TAKEON` puts a piece of the player's bag on the hero at `Pos`; `CM_HERO_TAKEOFF` takes it off.
MESSAGE(CM_HeroEquipChange, (int, HeroID), (int64_t, HeroRecogID), (int64_t, EquipObjID), (EquipPos, Pos));
MESSAGE(CM_HeroReqAddSkillExp, (int, HeroID), (int64_t, HeroRecogID), (int, SkillID), (int, Param));
/// Mode 0 raises one level, 1 as many as the gold and the player's level allow.
MESSAGE(CM_HeroReqUpgrade, (int, UpgradeMode), (int, HeroID), (int64_t, HeroRecogID));
MESSAGE(CM_HeroReqTraining, (int, HeroID), (int64_t, HeroRecogID), (HeroTrainOpCode, OpCode));
/// Recruits (status 1 from none), puts on board into slot `ReadyIdx` (2), or takes off (1 from 2).
MESSAGE(CM_HeroCardChangeStatus, (int, HeroID), (HeroCardStatus, Status), (int, CurPics), (int, Level),
        (int, ReadyIdx));

/// Asks what recycling the hero would return.
MESSAGE(CM_HeroQueryRecycle, (int, HeroID));
MESSAGE(CM_HeroReqRecycle, (int, HeroID));

/// `LM_HERO_ON_BOARD`: the hero went into that slot. `LM_HERO_REST` and `LM_HERO_HPMP_CHANGED` name the hero.
MESSAGE(LM_HeroOnBoard, (int, HeroID), (int, ReadyIdx));
MESSAGE(LM_HeroNotice, (int, HeroID));
/// `LM_HERO_BAG_ITEM_ADD` and `LM_HERO_BAG_ITEM_DEL`: a cell of the hero bag, with the piece that came or
/// left.
MESSAGE(LM_HeroBagItem, (int, Pos), (Ref<ItemInfo>, ItemInfo));

/// `LM_HERO_COMBO_MAGIC_ID_CHANGED`; 0 when the called hero has no combo skill.
MESSAGE(LM_HeroComboMagic, (int, MagicID));
