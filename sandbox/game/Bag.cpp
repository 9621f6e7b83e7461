/*
 * Keeps the character's items in named stores and lets the purse be counted, given and taken as if
 * it were items. Attributes::currencyOf decides the way: a currency changes a number in
 * Attributes, anything else goes to an ItemStore or onto the body. Worn items lie with Equipment,
 * so a lookup by RecogID tries the stores first and Equipment after. Items are kept as Json
 * records, and describe lays one over a copy of its template to get what the client is shown.
 */
#include "sandbox/game/Bag.h"

#include "protocol/ItemID.h"
#include "sandbox/game/Attributes.h"
#include "sandbox/game/Equipment.h"
#include "sandbox/game/Session.h"

namespace sandbox {
namespace {

using enum ServerMsgID;
using enum IntValueType;

// The bag has to stay first, since items() returns the front. The guild and world stores share one
// space value.
constexpr ItemStore::Kind kStores[] = {
    {"bag", SM_BAGITEM_LIST, SM_BAGITEM_ADD, SM_BAGITEM_DEL, INTVALUE_BAG_SPACE},
    {"storage", SM_STORAGEITEM_LIST, SM_STORAGEITEM_ADD, SM_STORAGEITEM_DEL, INTVALUE_STORE_SPACE},
    {"draw", SM_CENTER_PRIZE_LIST, SM_CENTER_PRIZE_ADD, SM_CENTER_PRIZE_DEL,
     INTVALUE_EQUIPDRAW_STORAGE_SPACE},
    {"guild", SM_GUILDSTORE_LIST, SM_GUILDSTORE_ADD, SM_GUILDSTORE_DEL, INTVALUE_GUILD_STORAGE_SPACE},
    {"world", SM_WORLDSTORE_LIST, SM_WORLDSTORE_ADD, SM_WORLDSTORE_DEL, INTVALUE_GUILD_STORAGE_SPACE},
};

/// The items that pay for a price in `itemID`, in the order in which they are spent.
std::vector<int> tenderFor(int itemID) {
    using ID = CommonItemID;
    // A price of 100 in negated gold, with 30 bound and 500 plain at hand, takes 30 bound and then
    // 70 plain. A positive ID is paid in that kind alone.
    if (itemID == -ID::CI_ID_Gold || itemID == -ID::CI_ID_BindGold)
        return {ID::CI_ID_BindGold, ID::CI_ID_Gold};
    if (itemID == -ID::CI_ID_YB || itemID == -ID::CI_ID_BindYB) return {ID::CI_ID_BindYB, ID::CI_ID_YB};
    return {itemID};
}

}  // namespace

Bag::Bag(Session& session) : Handler(session) {
    // Filled once and not resized later, so references from items() and store() stay valid.
    for (const ItemStore::Kind& kind : kStores) stores_.emplace_back(session, kind);
    on(events::kSendStore, &Bag::sendStore);
}

void Bag::onEnter() {
    for (ItemStore& each : stores_) each.sendAll();
}

void Bag::sendStore(const Json& request) {
    store(request["store"].asText()).sendAll();
}

ItemStore& Bag::store(std::string_view name) {
    const auto found = std::ranges::find(stores_, name, &ItemStore::name);
    if (found == stores_.end()) throw Error(fmt::format("unknown store {}", name));
    return *found;
}

// Null means that the item is worn or not there at all.
ItemStore* Bag::holderOf(int64_t recogID) {
    for (ItemStore& each : stores_) {
        if (each.find(recogID).present()) return &each;
    }
    return nullptr;
}

Json Bag::findAnywhere(int64_t recogID) {
    const ItemStore* holder = holderOf(recogID);
    return holder ? holder->find(recogID) : session_.get<Equipment>().find(recogID);
}

const ItemInfo& Bag::templateOf(int itemID) const {
    const Ref<ItemInfo> item = session_.backend().content->items.find(itemID);
    if (!item) throw Error(fmt::format("unknown item {}", itemID));
    return *item;
}

Json Bag::copyOf(const Json& record, int64_t count) {
    Json copy = record.clone();
    // A copy is another item and needs its own serial, or a lookup by RecogID could not tell the
    // two apart.
    copy.set("RecogID", session_.backend().accounts.nextSerial());
    copy.set("PileCount", count);
    return copy;
}

Ref<ItemInfo> Bag::describe(const Json& record) const {
    // Filling a copy leaves the shared template as it was.
    const Ref<ItemInfo> item = templateOf(record["ItemID"].asInt()).copy();
    std::string error;
    if (!item->fill(record, &error)) throw Error("an item has " + error);
    return item;
}

void Bag::sendUpdate(const Json& record) {
    if (session_.hasEntered()) session_.send(SM_ITEM_UPDATE, describe(record));
}

int64_t Bag::count(int itemID) {
    int64_t total = 0;
    for (const int tender : tenderFor(itemID)) {
        const std::optional<IntValueType> currency = Attributes::currencyOf(tender);
        total += currency ? session_.get<Attributes>().value(*currency) : items().count(tender);
    }
    return total;
}

void Bag::give(int itemID, int64_t count) {
    giveOne(Json::object({{"item", itemID}, {"count", count}}));
}

void Bag::give(const Json& goods) {
    for (const Json& entry : goods) giveOne(entry);
}

void Bag::giveOne(const Json& entry) {
    const int itemID = entry["item"].asInt();
    const int64_t count = entry["count"].asInt64(1);
    if (count <= 0) return;
    // Experience is among these, so giving it can raise the level. The entry's "fields" and "to"
    // have no effect on a currency.
    if (const auto currency = Attributes::currencyOf(itemID))
        return session_.get<Attributes>().add(*currency, count);

    Json sample = entry["fields"].clone();
    sample.set("ItemID", itemID);
    if (entry.has("fields")) describe(sample);  // refuses a bad field before it is kept
    const std::string place = entry["to"].asText("bag");
    // One piece is put on, whatever the count.
    if (place == "body") return session_.get<Equipment>().dress(copyOf(sample, 1));
    if (!store(place).pile(sample, count)) session_.say("空间不足，部分物品未能放入");
}

bool Bag::take(const Json& goods) {
    // Summing first makes repeated entries count together: two entries of 3 need 6. An entry with
    // "recog" goes by that alone, and its "item" is not read.
    std::map<int, int64_t> byID;
    std::map<int64_t, int64_t> byRecogID;
    for (const Json& entry : goods) {
        const int64_t count = entry["count"].asInt64(1);
        if (count < 0) return false;
        (entry.has("recog") ? byRecogID[entry["recog"].asInt64()] : byID[entry["item"].asInt()]) += count;
    }
    // All checks run before the first taking, because nothing below puts goods back.
    for (const auto& [itemID, needed] : byID) {
        if (count(itemID) < needed) return false;
    }
    for (const auto& [recogID, needed] : byRecogID) {
        if (findAnywhere(recogID)["PileCount"].asInt() < needed) return false;
    }
    // Named stacks go first, as taking by item ID uses whichever stack it finds and could eat up a
    // named one.
    for (const auto& [recogID, needed] : byRecogID) {
        if (ItemStore* holder = holderOf(recogID)) {
            holder->reduce(findAnywhere(recogID), needed);
        } else if (needed > 0) {
            // In no store, so it is worn and goes as a whole. A count of zero leaves it on.
            session_.get<Equipment>().discard(recogID);
        }
    }
    for (const auto& [itemID, needed] : byID) takeByID(itemID, needed);
    return true;
}

void Bag::takeByID(int itemID, int64_t owed) {
    for (const int tender : tenderFor(itemID)) {
        const std::optional<IntValueType> currency = Attributes::currencyOf(tender);
        // To pay 25 from stacks of 10 and 20, the loop takes 10 and then 15. The stack is looked
        // up anew each turn because reduce changes it; a currency pays its share in one turn.
        while (owed > 0 && count(tender) > 0) {
            const Json stack = items().records().findBy("ItemID", tender);
            const int64_t paid = std::min(owed, currency ? count(tender) : stack["PileCount"].asInt64());
            if (currency) {
                session_.get<Attributes>().add(*currency, -paid);
            } else {
                items().reduce(stack, paid);
            }
            owed -= paid;
        }
    }
}

void Bag::change(const Json& fields) {
    const int64_t recogID = fields["RecogID"].asInt64();
    Json record = findAnywhere(recogID);
    if (record.absent()) return;
    Json changed = record.clone();
    for (const auto& [name, value] : fields.members()) changed.set(name, value);
    const Ref<ItemInfo> item = describe(changed);  // refuses a bad field before it is kept

    // record refers to the kept item, so these writes last, unlike those on the clone.
    for (const auto& [name, value] : fields.members()) record.set(name, value);
    session_.send(SM_ITEM_UPDATE, item);
    // An item in no store is worn, where new fields can alter the abilities.
    if (!holderOf(recogID)) session_.get<Attributes>().refresh();
}

}  // namespace sandbox
