#pragma once

#include <vector>

#include "protocol/ItemInfo.h"
#include "sandbox/game/Handler.h"
#include "sandbox/game/ItemStore.h"

namespace sandbox {

/// What the character owns: the bag, the other stores and, seen as items, the purse.
///
/// Goods are lists as in a rule's "give" and "take": `[{"item": 141, "count": 5000}]`.
class Bag : public Handler {
public:
    explicit Bag(Session& session);
    void onEnter() override;

    ItemStore& items() { return stores_.front(); }
    /// "bag", "storage", "draw", "guild" or "world". Throws on any other name.
    ItemStore& store(std::string_view name);
    /// In any store, or worn.
    Json findAnywhere(int64_t recogID);

    /// Of a currency, or of an item in the bag. A negated currency counts its bound kind too.
    int64_t count(int itemID);
    void give(int itemID, int64_t count);
    void give(const Json& goods);
    /// Takes all of the goods, or nothing when any are lacking.
    bool take(const Json& goods);
    /// Sets fields of the item that `fields` names by its `RecogID`.
    void change(const Json& fields);

    /// Throws on an unknown item.
    const ItemInfo& templateOf(int itemID) const;
    /// A new item that lies nowhere yet.
    Json create(int itemID, int64_t count) { return copyOf(Json::object({{"ItemID", itemID}}), count); }
    Json copyOf(const Json& record, int64_t count);
    Ref<ItemInfo> describe(const Json& record) const;
    void sendUpdate(const Json& record);

private:
    void giveOne(const Json& entry);
    void takeByID(int itemID, int64_t owed);
    ItemStore* holderOf(int64_t recogID);
    void sendStore(const Json& request);

    std::vector<ItemStore> stores_;
};

}  // namespace sandbox
