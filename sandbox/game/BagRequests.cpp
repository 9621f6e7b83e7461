/*
 * Turns the client's item requests into calls on Bag, its stores and Equipment. Requests about an
 * owned item find its record by RecogID and check it before changing anything, since nothing is
 * rolled back. Bag items and drawn prizes share decomposeIn, while storage and prizes share move.
 * What a used or decomposed item yields goes through Bag::give, so currencies and experience take
 * the same way as items.
 */
#include "sandbox/game/BagRequests.h"

#include "protocol/ItemID.h"
#include "sandbox/game/Attributes.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Equipment.h"
#include "sandbox/game/Session.h"

namespace sandbox {

// bag_ is a reference, so the Bag has to live as long as this handler.
BagRequests::BagRequests(Session& session) : Handler(session), bag_(session.get<Bag>()) {
    using enum ClientMsgID;
    on(CM_USEITEM, &BagRequests::use);
    on(CM_DROPITEM, &BagRequests::drop);
    on(CM_SPLIT_ITEM, &BagRequests::split);
    on(CM_OVERLAP_ITEM, &BagRequests::overlap);
    on(CM_REQ_DECOMPOSEITEM, &BagRequests::decompose);
    on(CM_REQ_ITEMINFO, &BagRequests::describe);
    on(CM_STORAGEITEM_ADD, &BagRequests::deposit);
    on(CM_STORAGEITEM_DEL, &BagRequests::withdraw);
    on(CM_TAKE_CENTER_PRIZE, &BagRequests::takePrizes);
}

void BagRequests::use(const CM_UseItem& request) {
    const Json record = bag_.items().find(request.getRecogID());
    if (record.absent()) return;
    const Ref<ItemInfo> item = bag_.describe(record);
    Equipment& equipment = session_.get<Equipment>();
    // Anything with a place on the body is handed to Equipment and not used up, before the level
    // check below.
    if (equipment.placeFor(*item) != EquipPos::EQUIPPOS_NONE) return equipment.wear(request.getRecogID());

    const Json use = session_.backend().content->items.useOf(item->getItemID());
    if (use.absent()) return session_.say("该物品不能直接使用");
    if (item->getNeedLv() > session_.get<Attributes>().level()) return session_.say("等级不足，无法使用");
    // A request for 0 uses one, and 50 from a pile of 20 uses 20. The inner max keeps the upper
    // bound from falling below the lower, which clamp does not allow.
    const int times = std::clamp(request.getUseCount(), 1, std::max(1, item->getPileCount()));
    // The used items leave first, so a slot they free can take what they give.
    bag_.items().reduce(record, times);
    applyUse(use, times);
    session_.raise(events::kItemUsed,
                   Json::object({{"item", item->getItemID()}, {"count", times}, {"use", use}}));
}

void BagRequests::applyUse(const Json& use, int times) {
    // Without this test an item that restores nothing would still send the client its points.
    if (use.has("hp") || use.has("mp")) {
        session_.get<Attributes>().restore(use["hp"].asInt() * times, use["mp"].asInt() * times);
    }
    bag_.give(CommonItemID::CI_ID_MainPlayerExp, use["exp"].asInt64() * times);
    for (const auto& [itemID, count] : use["give"].members())
        bag_.give(Json(itemID).asInt(), count.asInt64() * times);
}

void BagRequests::drop(const CM_DropItem& request) {
    const Json record = bag_.items().find(request.getRecogID());
    if (record.absent()) return;
    if (bag_.describe(record)->checkCtrlFlag(CtrlFlag::ITEMFLAG_NODESTORY))
        return session_.say("该物品不能丢弃");
    bag_.items().remove(record);
}

void BagRequests::split(const CM_SplitItem& request) {
    ItemStore& items = bag_.items();
    const Json record = items.find(request.getItemRecogID());
    // Both parts must keep at least one: a pile of 5 can give off 1 to 4.
    if (request.getSplitNum() <= 0 || request.getSplitNum() >= record["PileCount"].asInt()) return;
    if (items.isFull()) return session_.say("背包已满");
    items.reduce(record, request.getSplitNum());
    // copyOf sets the count and a new RecogID itself, so it does not matter that record is already
    // reduced.
    items.add(bag_.copyOf(record, request.getSplitNum()));
}

void BagRequests::overlap(const CM_OverlapItem& request) {
    ItemStore& items = bag_.items();
    const Json source = items.find(request.getSrcItemID());
    const Json target = items.find(request.getDestItemID());
    // Two zero IDs ask for the whole bag to be tidied.
    if (request.getSrcItemID() == 0 && request.getDestItemID() == 0) items.tidy();
    if (source.present() && target.present()) items.merge(source, target);
    // Sent whatever happened above, so the client gets its end even when nothing was merged.
    session_.send(ServerMsgID::SM_OVERLAP_ITEM_END);
}

void BagRequests::decompose(const CM_ReqDecomposeItem& request) {
    for (const int64_t recogID : request.getRecogIDVec()) decomposeIn(bag_.items(), recogID);
}

void BagRequests::decomposeIn(ItemStore& store, int64_t recogID) {
    const Json record = store.find(recogID);
    if (record.absent()) return;
    const Ref<ItemInfo> item = bag_.describe(record);
    if (item->getDecomposeYields().empty()) return session_.say(item->getName() + "不能分解");
    // The description outlives the record. A pile of 3 that yields 2 each gives 6, and the yields
    // go to the bag or the purse even when a prize is decomposed.
    store.remove(record);
    for (const ItemCount& yield : item->getDecomposeYields()) {
        bag_.give(yield.getItemID(), int64_t{yield.getCount()} * item->getPileCount());
    }
}

void BagRequests::describe(const CM_ReqItemInfo& request) {
    // Asks about a kind of item, not one the player owns. An unknown ID gets no answer.
    const Ref<ItemInfo> item = session_.backend().content->items.find(request.getItemID());
    if (item) session_.send(ServerMsgID::SM_RESP_ITEMINFO, item);
}

void BagRequests::move(int64_t recogID, ItemStore& from, ItemStore& to) {
    const Json record = from.find(recogID);
    if (record.absent()) return;
    // Checked before the removal, or the item would be gone from one store with no room in the
    // other.
    if (to.isFull()) return session_.say("空间不足");
    from.remove(record);
    to.add(record);
}

void BagRequests::deposit(const CM_StorageItemOper& request) {
    move(request.getItemRecogID(), bag_.items(), bag_.store("storage"));
}

void BagRequests::withdraw(const CM_StorageItemOper& request) {
    move(request.getItemRecogID(), bag_.store("storage"), bag_.items());
}

void BagRequests::takePrizes(const CM_GroupItemOper& request) {
    ItemStore& prizes = bag_.store("draw");
    for (const int64_t recogID : request.getRecogIDVec()) {
        // Any other operation moves the prize to the bag. Each item is treated alone, so once the
        // bag is full the rest stay among the prizes.
        if (request.getOperation() == STORAGE_OP::OP_Decompose) {
            decomposeIn(prizes, recogID);
        } else {
            move(recogID, prizes, bag_.items());
        }
    }
}

}  // namespace sandbox
