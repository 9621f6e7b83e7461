/*
 * Holds the items of one place, such as the bag, as records in a section of the character, and
 * reports changes with the message IDs of its kind. Records are shared handles: a count set
 * through a copy of one changes the stored item. Stacks fill through topUp, which both merge and
 * pile use; reduce takes pieces off and hands an emptied stack to remove.
 */
#include "sandbox/game/ItemStore.h"

#include "protocol/messages/Item.h"
#include "sandbox/game/Attributes.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Session.h"

namespace sandbox {
namespace {

/// Stacks that may become one.
bool areAlike(const Json& left, const Json& right) {
    return left["ItemID"] == right["ItemID"] && left["CtrlFlags"] == right["CtrlFlags"];
}

}  // namespace

ItemStore::ItemStore(Session& session, const Kind& kind)
    : session_(session), kind_(kind), records_(session.character().section(kind.name)) {}

int ItemStore::capacity() const {
    return static_cast<int>(session_.get<Attributes>().value(kind_.capacity));
}

int64_t ItemStore::count(int itemID) const {
    int64_t pieces = 0;
    for (const Json& record : records_) {
        if (record["ItemID"] == itemID) pieces += record["PileCount"].asInt();
    }
    return pieces;
}

void ItemStore::sendAll() {
    const auto list = SM_ItemList::create();
    list->setCapacity(capacity());
    for (const Json& record : records_) list->editItems().push_back(session_.get<Bag>().describe(record));
    session_.send(kind_.listed, list);
}

void ItemStore::add(const Json& record) {
    records_.push(record);
    // Before the character has entered, the record is stored without a message.
    if (!session_.hasEntered()) return;
    const auto message = SM_ItemAdd::create();
    message->setItemInfo(session_.get<Bag>().describe(record));
    session_.send(kind_.added, message);
}

void ItemStore::remove(const Json& record) {
    // Looks for the very record, not for one with equal fields, so the caller must pass a handle
    // that came from this store.
    for (int index = 0; index < records_.size(); ++index) {
        if (records_[index].sharesWith(record)) records_.removeAt(index);
    }
    const auto message = SM_ItemDel::create();
    message->setItemRecogID(record["RecogID"].asInt64());
    session_.send(kind_.removed, message);
}

void ItemStore::reduce(Json record, int64_t pieces) {
    const int64_t left = record["PileCount"].asInt() - pieces;
    if (left <= 0) return remove(record);
    record.set("PileCount", left);
    session_.get<Bag>().sendUpdate(record);
}

int64_t ItemStore::topUp(Json stack, const Json& sample, int64_t pieces) {
    if (!areAlike(stack, sample)) return 0;
    Bag& bag = session_.get<Bag>();
    const int held = stack["PileCount"].asInt();
    // Limited by the room left: a stack of 70 with a limit of 100 takes 30 of 50 offered pieces.
    const int64_t moved =
        std::min<int64_t>(pieces, bag.templateOf(stack["ItemID"].asInt()).getMaxPileCount() - held);
    if (moved <= 0) return 0;
    stack.set("PileCount", held + moved);
    bag.sendUpdate(stack);
    return moved;
}

void ItemStore::merge(const Json& source, Json target) {
    if (source.sharesWith(target)) return;
    if (const int64_t moved = topUp(target, source, source["PileCount"].asInt())) reduce(source, moved);
}

bool ItemStore::pile(const Json& sample, int64_t pieces) {
    Bag& bag = session_.get<Bag>();
    const int itemID = sample["ItemID"].asInt();
    const int largestStack = std::max(1, bag.templateOf(itemID).getMaxPileCount());
    if (largestStack > 1) {
        for (const Json& stack : records_) pieces -= topUp(stack, sample, pieces);
    }
    // With 250 pieces and stacks of 100 this adds 100, 100 and 50 and leaves pieces at -50, hence
    // the test for zero or less. What was added before the cells ran out stays.
    for (; pieces > 0 && !isFull(); pieces -= largestStack) {
        add(bag.copyOf(sample, std::min<int64_t>(pieces, largestStack)));
    }
    return pieces <= 0;
}

void ItemStore::tidy() {
    for (int target = 0; target < records_.size(); ++target) {
        // Goes from the end down, so a source that merge empties and removes shifts no stack still
        // to be visited.
        for (int source = records_.size() - 1; source > target; --source)
            merge(records_[source], records_[target]);
    }
}

}  // namespace sandbox
