/*
 * Wraps what the guild views share: a `CM_GuildOp` message filled and sent to the game server, the
 * test for chief or manager power, and the button pair whose second entry alone carries the
 * callback.
 */
#include "app/views/guild/roleRelated/GuildOps.h"

#include "app/views/common/boxes/MessageBoxView.h"
#include "core/NetManager.h"
#include "protocol/NetMsgID.h"
#include "protocol/messages/Guild.h"

void sendGuildOp(GuildOpCode op, std::string text, int param) {
    const auto message = CM_GuildOp::create();
    message->setOpID(op);
    message->setParam(param);
    message->setContentStr(std::move(text));
    NetManager::getInstance().sendMsgToGameServer(ClientMsgID::CM_GUILD_OP, message);
}

bool isGuildManager(GuildOpLimitCode power) {
    return power == GuildOpLimitCode::CHIEF_POWER || power == GuildOpLimitCode::MANAGER_POWER;
}

std::vector<ButtonInfo> cancelAndAgree(Callback<> send) {
    return {{"取  消"}, {"确  认", std::move(send)}};
}
