/*
 * Remembers the realm that the client picks and, once the client closes a window after that, files
 * the realm in the backend's admissions under a random session number that it also sends out.
 */
#include "sandbox/links/LoginLink.h"

#include "protocol/messages/Login.h"
#include "sandbox/Backend.h"
#include "sandbox/Crypto.h"

namespace sandbox {

void LoginLink::handle(ClientMsgID id, const Message& message) {
    if (id == ClientMsgID::CM_SELECT_SERVER) {
        realm_ = findRealm(static_cast<const CM_SelectServer&>(message).getAreaID());
        if (!realm_) return openWindow(ClientWindowType::cwMessageBox, "该区服正在维护，请选择其他区服");
        openWindow(ClientWindowType::cwWarRule);
    } else if (id == ClientMsgID::CM_CLOSE_WINDOW && realm_) {
        const auto admission = SM_SelectArea::create();
        admission->setSessionID(Json(randomDigits()).asInt64());
        admission->setGateIP(backend_.addresses.host);
        admission->setPort(backend_.addresses.gamePort);
        // Taking the realm leaves null behind, so closing another window admits nobody until a
        // realm is picked again.
        backend_.admissions[admission->getSessionID()] = std::exchange(realm_, nullptr);
        send(ServerMsgID::SM_SELECT_AREA, admission);
    }
}

}  // namespace sandbox
