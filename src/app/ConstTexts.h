#pragma once

#include <string_view>

#include "protocol/ItemEnums.h"
#include "protocol/PlayerEnums.h"

/// What can be done with an item: the word for sentences, and the caption for buttons. No two captions are
/// equal; a trailing blank tells the guild warehouse's destroy from the bag's.
struct ITEM_ACTION {
    static constexpr const char* AddMagicRing = "附魔";
    static constexpr const char* ComposeItem = "合成";
    static constexpr const char* DecomposeItem = "分解";
    static constexpr const char* DestroyGuildStoreItem = "销毁 ";
    static constexpr const char* DestroyItem = "销毁";
    static constexpr const char* DressItem = "穿戴";
    static constexpr const char* DropItem = "丢弃";
    static constexpr const char* EquipItem = "装备";
    static constexpr const char* OpenItem = "开启";
    static constexpr const char* RecoverItem = "回收";
    static constexpr const char* ReplaceItem = "替换";
    static constexpr const char* SendFriendItem = "赠送";
    static constexpr const char* ShowItem = "展示";
    static constexpr const char* SplitItem = "拆分";
    static constexpr const char* TakedownItem = "卸下";
    static constexpr const char* UseItem = "使用";
    static constexpr const char* XiangQian = "镶嵌 ";
    static constexpr const char* AddMagicRing_Button = "附  魔";
    static constexpr const char* ComposeItem_Button = "合  成";
    static constexpr const char* DecomposeItem_Button = "分  解";
    static constexpr const char* DestroyGuildStoreItem_Button = "销  毁 ";
    static constexpr const char* DestroyItem_Button = "销  毁";
    static constexpr const char* DressItem_Button = "穿  戴";
    static constexpr const char* DropItem_Button = "丢  弃";
    static constexpr const char* EquipItem_Button = "装  备";
    static constexpr const char* OpenItem_Button = "开  启";
    static constexpr const char* RecoverItem_Button = "回  收";
    static constexpr const char* ReplaceItem_Button = "替  换";
    static constexpr const char* SendFriendItem_Button = "赠  送";
    static constexpr const char* ShowItem_Button = "展  示";
    static constexpr const char* SplitItem_Button = "拆  分";
    static constexpr const char* TakedownItem_Button = "卸  下";
    static constexpr const char* UseItem_Button = "使  用";
    static constexpr const char* XiangQian_Button = "镶  嵌 ";
};

// Each of these gives the empty text for a value that has no name.

const char* roleSex(Sex sex);
const char* roleJob(Job job);
inline constexpr auto& PlayerCareer = roleJob;

/// The noble rank of a level counted from 0. Levels above the last rank keep its name.
const char* rankingLvName(int level);

/// The label of a halo's attribute, with its colon.
const char* HaloAbility(AllTAbility ability);

/// An ability's name, without a colon. Both ends of a range have the range's name.
const char* AllTAbilityName(AllTAbility ability);
inline constexpr auto& EquipPosDesc = AllTAbilityName;
/// A shorter name, for narrow rows.
const char* AllTAbilityName_simple(AllTAbility ability);

/// The same names by key: "dc", "critRate", and "curse" for luck below 0.
const char* All_AbilityName(std::string_view key);
inline constexpr auto& All_AbilityName_m = All_AbilityName;
