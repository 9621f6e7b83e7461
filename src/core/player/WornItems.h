#pragma once

#include "core/player/StateKeeper.h"
#include "protocol/messages/Item.h"

/// Keeps what the player wears as the server reports it, and announces the slots that change.
class WornItems : public StateKeeper {
public:
    WornItems();

    const EquipList& list() const { return *list_; }

private:
    void replaceAll(const EquipList& message);
    /// Null takes off.
    void wear(EquipPos pos, const Ref<ItemInfo>& item);
    void update(const ItemInfo& fresh);
    void change(const SM_ItemChange& message);
    static void announceSlot(LocalMsgID id, EquipPos pos, const Ref<ItemInfo>& item);

    Ref<EquipList> list_ = EquipList::create();
};
