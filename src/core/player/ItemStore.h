#pragma once

#include "core/player/ItemList.h"
#include "core/player/StateKeeper.h"
#include "protocol/messages/Item.h"

/// Keeps one `ItemList` as the server reports it, and announces the cells that change.
class ItemStore : public StateKeeper {
public:
    /// The messages of one store.
    struct Wiring {
        ServerMsgID list, add, remove;
        LocalMsgID added, removed, updated;
        /// A group store announces with `LM_ItemGroupChanged`, the others with `LM_ItemChanged`.
        std::optional<STORAGE_TYPE> group;
    };

    static Ref<ItemStore> forBag();
    static Ref<ItemStore> forStorage();
    static Ref<ItemStore> forGroup(STORAGE_TYPE group);

    explicit ItemStore(const Wiring& wiring);

    const ItemList& items() const { return items_; }
    void setCapacity(int64_t cells) { items_.setCapacity(cells); }
    /// Sorts the items, and posts `notice`: once for a group store, and otherwise for each cell that changed.
    void tidy(std::optional<LocalMsgID> notice);

private:
    void replaceAll(const SM_ItemList& message);
    void add(const Ref<ItemInfo>& item);
    void remove(SM_ItemDel& message);
    void update(const ItemInfo& fresh);
    void change(const SM_ItemChange& message);
    void announceCell(LocalMsgID id, int pos, const Ref<ItemInfo>& item) const;

    Wiring wiring_;
    ItemList items_;
};
