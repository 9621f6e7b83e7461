#include "app/views/login/reconnect/AutoReconnectCrossServerView.h"

#include "app/views/login/LoginMessages.h"
#include "app/views/login/reconnect/ReconnectAnimation.h"
#include "app/views/login/root/Phases.h"
#include "core/NetManager.h"

namespace {

constexpr int kAttempts = 5;
constexpr const char* kUnreachable = "无法连接跨服服务器，请重新登录";

}  // namespace

void AutoReconnectCrossServerView::onEnter() {
    setTouchEnabled(true);
    addReconnectAnimation(*this);
    onNet(NetMsgID::GAME_SERVER_CONNECTED, &AutoReconnectCrossServerView::onConnected);
    onNet(NetMsgID::GAME_SERVER_CONNECTFAILED, &AutoReconnectCrossServerView::onConnectFailed);
    NetManager::getInstance().connectGameServerByIPstr(target_.gateIp, target_.gatePort);
}

void AutoReconnectCrossServerView::onConnected() {
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_EXIT_GAME);
    postShowLoading(target_.roleID, kQuickEnterShowType);
    close();
}

void AutoReconnectCrossServerView::onConnectFailed() {
    if (++gameServerConnectCnt_ > kAttempts) return Phases::returnAfterLostLink(kUnreachable);
    NetManager::getInstance().reconnectGameServer();
}
