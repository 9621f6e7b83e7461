/*
 * Answers a server list request with one entry for each of kRealms, and ahead of it sends two
 * hints: the realms where the account has characters, with the highest level in each, and the
 * realm to show as hot. Other messages are ignored.
 */
#include "sandbox/links/GateLink.h"

#include "protocol/LoginEnums.h"
#include "protocol/messages/JsonFunction.h"
#include "protocol/messages/Login.h"
#include "sandbox/Backend.h"
#include "sandbox/game/Attributes.h"

namespace sandbox {
namespace {

constexpr int kStatusSmooth = 1;

}  // namespace

void GateLink::handle(ClientMsgID id, const Message& message) {
    if (id != ClientMsgID::CM_REQ_SERVERLIST) return;
    sendHints(static_cast<const CM_ReqServerList&>(message).getReqInfo());

    const auto list = SM_AckServerList::create();
    for (const Realm& realm : kRealms) {
        ServerListEntry& entry = list->editServerList().emplace_back();
        entry.setServerID(realm.id);
        entry.setShowServerID(realm.id);
        entry.setServerName(std::string(realm.name));
        entry.setServerGroupName("1-10区");
        entry.setLoginGateIP(backend_.addresses.host);
        entry.setLoginGatePort(backend_.addresses.loginPort);
        entry.setParam1(kStatusSmooth);
        // The tags combine as bits: a realm that is last in kRealms and not advanced is
        // recommended, new and last record at once. Comparing addresses works only while realm is
        // a reference into kRealms and not a copy.
        entry.setParam2(AreaServerTag::recommend | (realm.advanced ? 0 : AreaServerTag::newArea) |
                        (&realm == std::end(kRealms) - 1 ? AreaServerTag::lastrecord : 0));
    }
    send(ServerMsgID::SM_ACK_SERVERLIST, list);
}

void GateLink::sendHints(const std::string& uniqueID) {
    Json own = Json::array();
    for (const Realm& realm : kRealms) {
        // Staying at 0 means no character with a level was found, and the realm is then left out
        // of the hint.
        int level = 0;
        for (const Character& character : backend_.accounts.charactersOf(Json(uniqueID).asInt(), realm.id)) {
            level = std::max(level, Attributes::levelOf(character));
        }
        if (level > 0) own.push(Json::object({{"areaid", realm.id}, {"level", level}}));
    }
    const Json hot = Json::object({{"HotArea", kAdvancedRealm.id}});
    send(ServerMsgID::SM_LG_JSONFUNCTION, SM_AckJsonFunction::create({}, LoginJsonFunction::OwnServers, own));
    send(ServerMsgID::SM_LG_JSONFUNCTION, SM_AckJsonFunction::create({}, LoginJsonFunction::HotServer, hot));
}

}  // namespace sandbox
