/*
 * Mirrors one of the server's item containers, such as the bag or a guild store, in an `ItemList`
 * and tells the screens which cells changed. The factories choose the message ids, the constructor
 * ties these to handlers, and each handler changes `items_` first and then reports through
 * `announceCell`. Its notices go out after the listeners of the server message, so whoever hears
 * one finds the list already changed.
 */
#include "core/player/ItemStore.h"

using enum ServerMsgID;
using enum LocalMsgID;

namespace {

Ref<ItemStore> groupStore(STORAGE_TYPE group, ServerMsgID list, ServerMsgID add, ServerMsgID remove) {
    return make<ItemStore>(ItemStore::Wiring{list, add, remove, LM_ITEMGROUP_ADD, LM_ITEMGROUP_REMOVE,
                                             LM_ITEMGROUP_UPDATE, group});
}

}  // namespace

Ref<ItemStore> ItemStore::forBag() {
    return make<ItemStore>(Wiring{SM_BAGITEM_LIST, SM_BAGITEM_ADD, SM_BAGITEM_DEL, LM_ADD_BAGITEM,
                                  LM_DEL_BAGITEM, LM_BAGITEM_UPDATE});
}

Ref<ItemStore> ItemStore::forStorage() {
    return make<ItemStore>(Wiring{SM_STORAGEITEM_LIST, SM_STORAGEITEM_ADD, SM_STORAGEITEM_DEL,
                                  LM_ADD_STORAGEITEM, LM_DEL_STORAGEITEM, LM_STORAGEITEM_UPDATE});
}

Ref<ItemStore> ItemStore::forGroup(STORAGE_TYPE group) {
    switch (group) {
        case STORAGE_TYPE::GUILDSTORE:
            return groupStore(group, SM_GUILDSTORE_LIST, SM_GUILDSTORE_ADD, SM_GUILDSTORE_DEL);
        case STORAGE_TYPE::WORLDSTORE:
            return groupStore(group, SM_WORLDSTORE_LIST, SM_WORLDSTORE_ADD, SM_WORLDSTORE_DEL);
        // Any other group listens to the prize messages but still announces under its own number.
        default: return groupStore(group, SM_CENTER_PRIZE_LIST, SM_CENTER_PRIZE_ADD, SM_CENTER_PRIZE_DEL);
    }
}

ItemStore::ItemStore(const Wiring& wiring) : wiring_(wiring) {
    keep<SM_ItemList>(wiring.list, &ItemStore::replaceAll);
    keep<SM_ItemAdd>(wiring.add, guarded([this](const SM_ItemAdd& message) { add(message.getItemInfo()); }));
    keep<SM_ItemDel>(wiring.remove, &ItemStore::remove);
    // Updates and changes come under ids common to every store; a store that does not hold the
    // item ignores them.
    keep<ItemInfo>(SM_ITEM_UPDATE, &ItemStore::update);
    keep<SM_ItemChange>(SM_ITEM_CHANGE, &ItemStore::change);
}

void ItemStore::tidy(std::optional<LocalMsgID> notice) {
    // The copy is needed to find which cells got another item; a cell that is now empty is
    // announced with a null item.
    const ItemList before = items_;
    items_.tidy();
    if (!notice) return;
    if (wiring_.group) {
        const auto tidied = LM_ItemGroupChanged::create();
        tidied->setGroupID(*wiring_.group);
        return announce(*notice, tidied);
    }
    for (int pos = 0; pos < before.extent(); ++pos) {
        const Ref<ItemInfo> item = items_.getItemInfoWithPos(pos);
        if (item != before.getItemInfoWithPos(pos)) announceCell(*notice, pos, item);
    }
}

void ItemStore::replaceAll(const SM_ItemList& message) {
    if (message.getCapacity() > 0) items_.setCapacity(message.getCapacity());
    const ItemList before = items_;
    items_.clear();
    for (const Ref<ItemInfo>& item : message.getItems()) {
        if (item) items_.add(item);
    }
    // Screens that follow single cells must not be left showing the former list.
    for (int pos = 0; pos < std::max(before.extent(), items_.extent()); ++pos) {
        // With 5 filled cells before and 3 now, cells 3 and 4 are announced as removed with their
        // former items. A cell filled both times counts as updated, even if its item is the same.
        const Ref<ItemInfo> former = before.getItemInfoWithPos(pos);
        if (const Ref<ItemInfo> item = items_.getItemInfoWithPos(pos)) {
            announceCell(former ? wiring_.updated : wiring_.added, pos, item);
        } else if (former) {
            announceCell(wiring_.removed, pos, former);
        }
    }
}

void ItemStore::add(const Ref<ItemInfo>& item) {
    if (item) announceCell(wiring_.added, items_.add(item), item);
}

void ItemStore::remove(SM_ItemDel& message) {
    const int pos = items_.getItemPosWithRecogID(message.getItemRecogID());
    // The item goes into the message before its cell is emptied, so that the listeners, which hear
    // the message later, still learn what was removed.
    message.setItemInfo(items_.getItemInfoWithPos(pos));
    if (pos < 0) return;
    items_.put(pos, nullptr);
    announceCell(wiring_.removed, pos, message.getItemInfo());
}

void ItemStore::update(const ItemInfo& fresh) {
    const int pos = items_.getItemPosWithRecogID(fresh.getRecogID());
    // The held object is overwritten in place, so others that share the reference see the new
    // values; `change` puts another object into the cell instead.
    const Ref<ItemInfo> held = items_.getItemInfoWithPos(pos);
    if (!held) return;
    *held = fresh;
    announceCell(wiring_.updated, pos, held);
}

void ItemStore::change(const SM_ItemChange& message) {
    const int pos = items_.getItemPosWithRecogID(message.getItemRecogID());
    if (pos < 0 || !message.getItemInfo()) return;
    items_.put(pos, message.getItemInfo());
    announceCell(wiring_.updated, pos, message.getItemInfo());
}

void ItemStore::announceCell(LocalMsgID id, int pos, const Ref<ItemInfo>& item) const {
    if (wiring_.group) {
        // A group notice carries only the position, so its hearers must look the item up
        // themselves.
        const auto notice = LM_ItemGroupChanged::create();
        notice->setGroupID(*wiring_.group);
        notice->setPosVec({pos});
        return announce(id, notice);
    }
    const auto notice = LM_ItemChanged::create();
    notice->setPos(pos);
    notice->setItemInfo(item);
    announce(id, notice);
}
