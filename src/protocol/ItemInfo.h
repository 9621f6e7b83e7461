#pragma once

#include <span>

#include "protocol/Abilities.h"
#include "protocol/EquipPos.h"
#include "protocol/Message.h"
#include "protocol/PlayerEnums.h"

/// An effect that an item may trigger; `TriggerProp` is the chance.
RECORD(BuffAbility, (int, BuffID), (int, TriggerProp), (int, BuffValue), (int, BuffSeconds), (int, BuffParam),
       (int, QualityLv));

RECORD(ItemCount, (int, ItemID), (int, Count));

/// One item: a static template, or an owned piece, which has a `RecogID`. Records are shared, and the core
/// keeps an owned one up to date in place; whoever wants to change one for its own use takes a `copy`.
///
/// `Quality` runs from 0 to 5. `ExpireTime` is in epoch seconds, 0
/// without a limit, and `CDTime` in milliseconds. `PicID` and `IconID` number "itm%04d.png" and
/// "ui_itm%04d.png". A `StrengthNeedItemNum` of 0 ends the line of strengthening.
class ItemInfo : public Message {
    MESSAGE_FIELDS(ItemInfo, (int, ItemID), (int64_t, RecogID), (std::string, Name), (std::string, Des),
                   (std::string, DesEx), (TItemRace, Race), (int, SubRace), (int, Quality), (int, QualityEx),
                   (int, PicID), (int, IconID), (int, Material), (int, PileCount), (int, MaxPileCount),
                   (int, CtrlFlags), (int64_t, ExpireTime), (int, Dura), (int, MaxDura), (int, NeedLv),
                   (Job, NeedJob), (Sex, NeedSex), (int, EquipRank), (int, SuitID), (int, StarNum),
                   (int, SoulLevel), (int, MaxSoulLevel), (int, StrengthLv), (int, StrengthRealLv),
                   (int, StrengthNeedItemID), (int, StrengthNeedItemNum), (int64_t, StrengthNeedGold),
                   (int, ComposeNeedEquipCnt), (int, CDType), (int, CDTime), (int, GuildStoreScore),
                   (Abilities, BaseAbilities), (Abilities, StrengthAbilities),
                   (Abilities, StrengthNextLvAbilities), (Abilities, RandomAbilities),
                   (Abilities, WashAbilities), (Abilities, SoulAbilities),
                   (std::vector<BuffAbility>, AllBuffAbilitys), (std::vector<ItemCount>, DecomposeYields));

    Ref<ItemInfo> copy() const { return make<ItemInfo>(*this); }

    bool checkCtrlFlag(CtrlFlag flag) const { return (CtrlFlags_ & static_cast<int>(flag)) != 0; }
    void setCtrlFlag(CtrlFlag flag, bool on);
    bool isBound() const { return checkCtrlFlag(CtrlFlag::ITEMFLAG_BIND); }
    /// Whether the item is made for that job and sex, or for anyone.
    bool suits(Job job, Sex sex) const;
    int getNeedLevel() const { return getNeedLv(); }

    int getBaseAbility(AllTAbility id) const { return BaseAbilities_.value(id); }
    int getStrengthAbility(AllTAbility id) const { return StrengthAbilities_.value(id); }
    int getStrengthNextLvAbility(AllTAbility id) const { return StrengthNextLvAbilities_.value(id); }
    int getRandomAbility(AllTAbility id) const { return RandomAbilities_.value(id); }
    int getRandomAbilityQualityLv(AllTAbility id) const { return RandomAbilities_.qualityLv(id); }
    int getWashAbility(AllTAbility id) const { return WashAbilities_.value(id); }
    int getSoulAbility(AllTAbility id) const { return SoulAbilities_.value(id); }
    /// All that the item gives its wearer.
    int64_t getAbility(AllTAbility id) const;

    /// The grades of the random abilities that have one and are not `skipped`.
    std::vector<int> getAllRandomAbilityQualityLvs(std::span<const AllTAbility> skipped) const;
};

/// A worn item. Every entry that a lookup gives has its item.
class EquipInfo : public Message {
    MESSAGE_FIELDS(EquipInfo, (EquipPos, Pos), (Ref<ItemInfo>, ItemInfo));

    int64_t getRecogID() const { return ItemInfo_ ? ItemInfo_->getRecogID() : 0; }
};

/// What a player or a hero wears.
class EquipList : public Message {
    MESSAGE_FIELDS(EquipList, (std::vector<Ref<EquipInfo>>, Entries));

    Ref<EquipInfo> getEquipInfoWithPos(EquipPos pos) const;
    Ref<ItemInfo> getItemInfoWithPos(EquipPos pos) const;
    /// Absent when the item is not worn.
    std::optional<EquipPos> getPosWithRecogID(int64_t recogID) const;

    /// Both give the item that was there.
    Ref<ItemInfo> put(EquipPos pos, Ref<ItemInfo> item);
    Ref<ItemInfo> remove(EquipPos pos);
};
