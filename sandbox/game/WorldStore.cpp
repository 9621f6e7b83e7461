#include "sandbox/game/WorldStore.h"

#include "sandbox/game/Attributes.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Session.h"

namespace sandbox {

constexpr IntValueType kScore = IntValueType::INTVALUE_WORLDSTORE_SCORE;

WorldStore::WorldStore(Session& session) : Handler(session), bag_(session.get<Bag>()) {
    on("CM_REQ_WORLDSTORE_LIST", &WorldStore::list);
    on(ClientMsgID::CM_REQ_WORLDSTORE_PUT, &WorldStore::put);
    on(ClientMsgID::CM_REQ_WORLDSTORE_DRAW, &WorldStore::draw);
}

void WorldStore::list(const Json&) {
    bag_.store("world").sendAll();
}

void WorldStore::put(const CM_GuildStoreItems& request) {
    ItemStore& store = bag_.store("world");
    for (const int64_t recogID : request.getRecogIDVec()) {
        const Json record = bag_.items().find(recogID);
        if (record.absent()) continue;
        const Ref<ItemInfo> item = bag_.describe(record);
        if (item->getGuildStoreScore() <= 0 || item->isBound()) return session_.say("该物品不能存入仓库");
        if (store.isFull()) return session_.say("仓库已满");
        bag_.items().remove(record);
        store.add(record);
        session_.get<Attributes>().add(kScore, item->getGuildStoreScore());
    }
}

void WorldStore::draw(const CM_GuildStoreItems& request) {
    ItemStore& store = bag_.store("world");
    Attributes& attributes = session_.get<Attributes>();
    for (const int64_t recogID : request.getRecogIDVec()) {
        const Json record = store.find(recogID);
        if (record.absent()) continue;
        const int score = bag_.describe(record)->getGuildStoreScore();
        if (attributes.value(kScore) < score) return session_.say("仓库积分不足");
        if (bag_.items().isFull()) return session_.say("背包空间不足");
        store.remove(record);
        bag_.items().add(record);
        attributes.add(kScore, -score);
    }
}

}  // namespace sandbox
