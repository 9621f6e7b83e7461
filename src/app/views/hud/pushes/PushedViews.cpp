/*
 * Passes module, function and data of each JSON reply to Features, where functions such as
 * installScreenEffects register their handlers.
 */
#include "app/views/hud/pushes/PushedViews.h"

#include "app/Features.h"
#include "protocol/messages/JsonFunction.h"

void PushedViews::onEnter() {
    onNet<SM_AckJsonFunction>(NetMsgID::SM_ACK_JSONFUNCTION, &PushedViews::onRecv_JsonMsg);
}

void PushedViews::onRecv_JsonMsg(const SM_AckJsonFunction& reply) {
    Features::getInstance().showPushedView(reply.getModuleID(), reply.function(), reply.data());
}
