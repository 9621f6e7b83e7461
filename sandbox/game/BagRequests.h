#pragma once

#include "protocol/messages/Item.h"
#include "sandbox/game/Handler.h"

namespace sandbox {

class Bag;
class ItemStore;

/// What the player does with items. A request about an item that is not there does nothing.
class BagRequests : public Handler {
public:
    explicit BagRequests(Session& session);

private:
    void use(const CM_UseItem& request);
    void drop(const CM_DropItem& request);
    void split(const CM_SplitItem& request);
    void overlap(const CM_OverlapItem& request);
    void decompose(const CM_ReqDecomposeItem& request);
    void describe(const CM_ReqItemInfo& request);
    void deposit(const CM_StorageItemOper& request);
    void withdraw(const CM_StorageItemOper& request);
    void takePrizes(const CM_GroupItemOper& request);

    void applyUse(const Json& use, int times);
    void move(int64_t recogID, ItemStore& from, ItemStore& to);
    void decomposeIn(ItemStore& store, int64_t recogID);

    Bag& bag_;
};

}  // namespace sandbox
