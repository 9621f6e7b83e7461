#pragma once

#include "protocol/ItemInfo.h"

// Items travel without a cell: the client puts each in the first free one, and sorts them as it likes.

/// The whole of the bag, the warehouse or a group store. A capacity of 0 leaves the known one.
MESSAGE(SM_ItemList, (std::vector<Ref<ItemInfo>>, Items), (int, Capacity));

/// An item entered one of them.
MESSAGE(SM_ItemAdd, (Ref<ItemInfo>, ItemInfo));

/// An item left one of them. The server names it, and the core fills in the removed record for the listeners;
/// that stays absent when the client did not hold the item.
MESSAGE(SM_ItemDel, (int64_t, ItemRecogID), (Ref<ItemInfo>, ItemInfo));

/// An owned item was replaced by another, wherever it lies. (`SM_ITEM_UPDATE` and `SM_RESP_ITEMINFO` carry a
/// bare `ItemInfo`, `SM_EQUIP_LIST` an `EquipList` and `SM_EQUIP_ADD` an `EquipInfo`.)
MESSAGE(SM_ItemChange, (int64_t, ItemRecogID), (Ref<ItemInfo>, ItemInfo));

MESSAGE(SM_EquipDel, (EquipPos, Pos));

MESSAGE(CM_UseItem, (int64_t, RecogID), (int, UseCount), (int, CDType), (int, CDTime));
MESSAGE(CM_DropItem, (int64_t, RecogID));

/// `CM_TAKEON` and `CM_TAKEOFF`.
MESSAGE(CM_EquipChange, (int64_t, RecogID), (EquipPos, Pos));

/// `SplitNum` pieces leave the stack.
MESSAGE(CM_SplitItem, (int64_t, ItemRecogID), (int, SplitNum));

/// Merges one stack into another; with both 0, every stack of the bag. `SM_OVERLAP_ITEM_END` follows.
MESSAGE(CM_OverlapItem, (int64_t, SrcItemID), (int64_t, DestItemID));

/// `CM_STORAGEITEM_ADD` deposits a bag item, and `CM_STORAGEITEM_DEL` withdraws a stored one.
MESSAGE(CM_StorageItemOper, (int64_t, ItemRecogID));

MESSAGE(CM_ReqItemInfo, (int, ItemID));
MESSAGE(CM_ReqDecomposeItem, (std::vector<int64_t>, RecogIDVec));

/// `CM_REQ_GUILDSTORE_PUT`, `_DRAW` and `_DESTROY`.
MESSAGE(CM_GuildStoreItems, (std::vector<int64_t>, RecogIDVec));

/// `CM_TAKE_CENTER_PRIZE`. The draw storage travels as the `SM_CENTER_PRIZE_` messages.
MESSAGE(CM_GroupItemOper, (STORAGE_TYPE, Group), (STORAGE_OP, Operation), (std::vector<int64_t>, RecogIDVec));

/// A cell of the bag or the warehouse changed; the item is the one that came, changed or left.
MESSAGE(LM_ItemChanged, (int, Pos), (Ref<ItemInfo>, ItemInfo));

/// `LM_ADD_EQUIP`, `LM_DEL_EQUIP` and `LM_EQUIP_UPDATE`.
MESSAGE(LM_EquipChanged, (EquipPos, Pos), (Ref<ItemInfo>, ItemInfo));

/// The `LM_ITEMGROUP_` messages. A tidying names no position.
MESSAGE(LM_ItemGroupChanged, (STORAGE_TYPE, GroupID), (std::vector<int>, PosVec));
