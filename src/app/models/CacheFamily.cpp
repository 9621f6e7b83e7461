/*
 * Turns tables of slots into reply handlers that store the payload itself, without cloning it.
 * Requests and messages are silently dropped while the player is outside the game.
 */
#include "app/models/CacheFamily.h"

#include "app/models/MainPlayerModelEx.h"
#include "core/NetManager.h"
#include "core/Requests.h"

void CacheFamily::keep(std::initializer_list<Slot> slots) {
    for (const Slot& slot : slots) {
        // The slot list is gone when a reply arrives, so the callback keeps the address of the
        // field, which belongs to the family.
        Json* field = &slot.field;
        onReply(slot.module, slot.function, guarded([field](const Json& data) { *field = data; }));
    }
}

void CacheFamily::keepAfter(const Json& base, std::initializer_list<Slot> slots) {
    const Json* required = &base;
    for (const Slot& slot : slots) {
        Json* field = &slot.field;
        onReply(slot.module, slot.function, guarded([required, field](const Json& data) {
                    // Checked at each reply, not at registration.
                    if (required->present()) *field = data;
                }));
    }
}

void CacheFamily::request(ModuleID module, FuncID function, const Json& payload) const {
    if (model_.isInGame()) JsonMsg_postToGameServer(module, function, payload);
}

void CacheFamily::send(ClientMsgID id, const Ref<Message>& message) const {
    if (model_.isInGame()) NetManager::getInstance().sendMsgToGameServer(id, message);
}
