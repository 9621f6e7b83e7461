/*
 * Routes world store requests: the listing comes from the bag's own store, while deposits and
 * withdrawals go through one ScoredStore description.
 */
#include "sandbox/game/WorldStore.h"

#include "sandbox/game/Bag.h"
#include "sandbox/game/ScoredStore.h"
#include "sandbox/game/Session.h"

namespace sandbox {

namespace {

// The store name here must match the one list() opens, or the listing would show a different store
// from the one that put() and draw() use.
const ScoredStore kStore{.store = "world",
                         .score = IntValueType::INTVALUE_WORLDSTORE_SCORE,
                         .refused = "该物品不能存入仓库",
                         .full = "仓库已满"};

}  // namespace

WorldStore::WorldStore(Session& session) : Handler(session), bag_(session.get<Bag>()) {
    on("CM_REQ_WORLDSTORE_LIST", &WorldStore::list);
    on(ClientMsgID::CM_REQ_WORLDSTORE_PUT, &WorldStore::put);
    on(ClientMsgID::CM_REQ_WORLDSTORE_DRAW, &WorldStore::draw);
}

void WorldStore::list(const Json&) {
    bag_.store("world").sendAll();
}

void WorldStore::put(const CM_GuildStoreItems& request) {
    kStore.put(session_, request.getRecogIDVec());
}

void WorldStore::draw(const CM_GuildStoreItems& request) {
    kStore.draw(session_, request.getRecogIDVec());
}

}  // namespace sandbox
