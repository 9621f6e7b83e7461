#pragma once

#include <array>

#include "base/Owner.h"
#include "core/player/ItemList.h"

class ItemStore;
class WornItems;

/// The player's items: bag, worn items, warehouse and group stores. Positions count from 0, and a lookup
/// gives nothing for what is not there. Actions only ask the server; their results arrive as messages.
class Inventory {
public:
    using Items = ItemList::Items;
    using RecogIDs = std::vector<int64_t>;
    enum class BindKind { Unbound = 1, Bound = 2 };

    const ItemList& getBagItemList() const;
    int getBagCapacity() const { return getBagItemList().getCapacity(); }
    bool getIsBagFull() const { return getBagItemList().isFull(); }
    Ref<ItemInfo> getBagItemInfoWithPos(int pos) const { return getBagItemList().getItemInfoWithPos(pos); }
    Ref<ItemInfo> getBagItemInfoWithRecogID(int64_t recogID) const {
        return getBagItemList().getItemInfoWithRecogID(recogID);
    }
    Ref<ItemInfo> getBagItemInfoWithItemID(int itemID) const {
        return getBagItemList().getItemInfoWithItemID(itemID);
    }
    Items getBagItemInfoVecWithItemID(int itemID) const {
        return getBagItemList().getItemInfoVecWithItemID(itemID);
    }
    Items getBagItemInfoVecWithItemRace(TItemRace race) const {
        return getBagItemList().getItemInfoVecWithItemRace(race);
    }
    int getBagItemTotalCnt(int itemID) const { return getBagItemList().getItemTotalCnt(itemID); }
    /// Whether the bag holds `further` pieces of that kind beside the one in hand.
    bool hasMoreItems(int itemID, BindKind kind, int further) const;
    /// Sorts the bag at once and posts `LM_TIDY_BAGITEM` for each cell that changed.
    void tidyUpBagItem();
    /// Uses one piece.
    void useItem(const ItemInfo& item);

    const EquipList& getEquipList() const;
    Ref<EquipInfo> getEquipInfoWithPos(EquipPos pos) const { return getEquipList().getEquipInfoWithPos(pos); }
    /// The item of that entry.
    Ref<ItemInfo> getWornItem(EquipPos pos) const { return getEquipList().getItemInfoWithPos(pos); }
    void equipTakeOn(const ItemInfo& item, EquipPos pos);
    void equipTakeOff(const EquipInfo& worn);

    const ItemList& getStorageItemList() const;
    int getStorageCapacity() const { return getStorageItemList().getCapacity(); }
    bool getIsStorageFull() const { return getStorageItemList().isFull(); }
    Ref<ItemInfo> getStorageItemInfoWithPos(int pos) const {
        return getStorageItemList().getItemInfoWithPos(pos);
    }
    /// Sorts the warehouse at once and posts nothing.
    void tidyUpStorageItem();

    const ItemList& getGoupItemList(STORAGE_TYPE group) const;
    int getGoupCapacity(STORAGE_TYPE group) const { return getGoupItemList(group).getCapacity(); }
    bool isFullGoup(STORAGE_TYPE group) const { return getGoupItemList(group).isFull(); }
    Ref<ItemInfo> getGroupItemInfoWithPos(STORAGE_TYPE group, int pos) const {
        return getGoupItemList(group).getItemInfoWithPos(pos);
    }
    Ref<ItemInfo> getGroupItemInfoWithRecogID(STORAGE_TYPE group, int64_t recogID) const {
        return getGoupItemList(group).getItemInfoWithRecogID(recogID);
    }
    /// Sorts the group at once and posts `LM_ITEMGROUP_TIDY`.
    void doAction_GroupItem_tidy(STORAGE_TYPE group);
    void doAction_GroupItem_operator(STORAGE_TYPE group, STORAGE_OP operation, RecogIDs items);

    void doAction_GuildStore_req();
    void doAction_GuildStore_push(RecogIDs items);
    void doAction_GuildStore_pop(RecogIDs items);
    void doAction_GuildStore_destroy(RecogIDs items);

    void doAction_WorldStore_req();
    void doAction_WorldStore_push(RecogIDs items);
    void doAction_WorldStore_pop(RecogIDs items);

protected:
    Inventory();
    ~Inventory();

    /// Follows the values that give a store's open cells.
    void applyCapacity(IntValueType type, int64_t cells);
    void stopKeepingItems();

private:
    ItemStore& store(STORAGE_TYPE group) const;

    Ref<ItemStore> bag_;
    Ref<ItemStore> storage_;
    std::array<Ref<ItemStore>, 3> groups_;
    Ref<WornItems> worn_;
};
