/*
 * Mirrors the player's equipment in `list_`, slot by slot. Full lists, additions, removals and
 * exchanges all end in `wear`, which stores the item and then reports the old one as removed and
 * the new one as added. Only `update` leaves the item in its slot and posts a single notice.
 */
#include "core/player/WornItems.h"

WornItems::WornItems() {
    keep<EquipList>(NetMsgID::SM_EQUIP_LIST, &WornItems::replaceAll);
    keep<EquipInfo>(NetMsgID::SM_EQUIP_ADD,
                    guarded([this](const EquipInfo& entry) { wear(entry.getPos(), entry.getItemInfo()); }));
    keep<SM_EquipDel>(NetMsgID::SM_EQUIP_DEL,
                      guarded([this](const SM_EquipDel& message) { wear(message.getPos(), nullptr); }));
    keep<ItemInfo>(NetMsgID::SM_ITEM_UPDATE, &WornItems::update);
    keep<SM_ItemChange>(NetMsgID::SM_ITEM_CHANGE, &WornItems::change);
}

void WornItems::replaceAll(const EquipList& message) {
    // Positions for which the message has no item are emptied too, because null takes off.
    for (const EquipPos pos : EquipPos_All) wear(pos, message.getItemInfoWithPos(pos));
}

void WornItems::wear(EquipPos pos, const Ref<ItemInfo>& item) {
    if (!EquipPos_All.contains(pos)) return;
    const Ref<ItemInfo> former = item ? list_->put(pos, item) : list_->remove(pos);
    if (former) announceSlot(LocalMsgID::LM_DEL_EQUIP, pos, former);
    if (item) announceSlot(LocalMsgID::LM_ADD_EQUIP, pos, item);
}

void WornItems::update(const ItemInfo& fresh) {
    const std::optional<EquipPos> pos = list_->getPosWithRecogID(fresh.getRecogID());
    if (!pos) return;
    // Overwriting the held object lets everyone who shares the reference see the new values.
    const Ref<ItemInfo> held = list_->getItemInfoWithPos(*pos);
    *held = fresh;
    announceSlot(LocalMsgID::LM_EQUIP_UPDATE, *pos, held);
}

void WornItems::change(const SM_ItemChange& message) {
    const std::optional<EquipPos> pos = list_->getPosWithRecogID(message.getItemRecogID());
    if (pos && message.getItemInfo()) wear(*pos, message.getItemInfo());
}

void WornItems::announceSlot(LocalMsgID id, EquipPos pos, const Ref<ItemInfo>& item) {
    const auto notice = LM_EquipChanged::create();
    notice->setPos(pos);
    notice->setItemInfo(item);
    announce(id, notice);
}
