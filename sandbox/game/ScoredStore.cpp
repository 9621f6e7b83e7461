/*
 * Moves pieces between the bag and one of its stores and keeps the score in step: a piece put in
 * adds its store score, and one drawn out takes the same amount. Both directions follow the order
 * of the numbers, skip one they cannot find and stop at the first refusal, keeping what has moved
 * so far.
 */
#include "sandbox/game/ScoredStore.h"

#include "sandbox/game/Attributes.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Session.h"

namespace sandbox {

std::vector<Json> ScoredStore::put(Session& session, const std::vector<int64_t>& recogIDs) const {
    Bag& bag = session.get<Bag>();
    ItemStore& kept = bag.store(store);
    std::vector<Json> moved;
    for (const int64_t recogID : recogIDs) {
        const Json record = bag.items().find(recogID);
        if (record.absent()) continue;
        const Ref<ItemInfo> item = bag.describe(record);
        // With numbers 4, 5 and 6 where 5 is bound, 4 moves, 5 brings the hint and 6 is not looked
        // at.
        if (item->getGuildStoreScore() <= 0 || item->isBound()) {
            session.say(refused);
            break;
        }
        if (kept.isFull()) {
            session.say(full);
            break;
        }
        bag.items().remove(record);
        kept.add(record);
        session.get<Attributes>().add(score, item->getGuildStoreScore());
        moved.push_back(record);
    }
    return moved;
}

std::vector<Json> ScoredStore::draw(Session& session, const std::vector<int64_t>& recogIDs) const {
    Bag& bag = session.get<Bag>();
    ItemStore& kept = bag.store(store);
    Attributes& attributes = session.get<Attributes>();
    std::vector<Json> moved;
    for (const int64_t recogID : recogIDs) {
        const Json record = kept.find(recogID);
        if (record.absent()) continue;
        const int price = bag.describe(record)->getGuildStoreScore();
        // Read anew for each piece, as the loop lowers it: with 100 and two pieces of 60, the
        // first leaves 40 and the second is refused.
        if (attributes.value(score) < price) {
            session.say("仓库积分不足");
            break;
        }
        if (bag.items().isFull()) {
            session.say("背包空间不足");
            break;
        }
        kept.remove(record);
        bag.items().add(record);
        attributes.add(score, -price);
        moved.push_back(record);
    }
    return moved;
}

}  // namespace sandbox
