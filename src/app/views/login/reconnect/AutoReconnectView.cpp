#include "app/views/login/reconnect/AutoReconnectView.h"

#include <algorithm>

#include "app/ServerConfig.h"
#include "app/ShellState.h"
#include "app/views/login/LoginMessages.h"
#include "app/views/login/account/AccountStore.h"
#include "app/views/login/reconnect/ReconnectAnimation.h"
#include "app/views/login/roles/CharacterList.h"
#include "app/views/login/root/Phases.h"
#include "core/GameController.h"

namespace {

constexpr int kAttemptsPerStage = 6;
constexpr const char* kLinkLost = "与服务器的连接已断开，请重新登录";
constexpr const char* kUnreachable = "无法连接服务器，请稍后重新登录";
constexpr const char* kLoginLapsed = "登录已失效，请重新登录";

/// In a cross-server area a name carries a prefix that ends in a full stop.
std::string characterToPlay(const CharacterList& list) {
    const std::string saved = GameController::getInstance().getSelectedCharacterName();
    if (list.contains(saved)) return saved;
    const size_t stop = saved.find('.');
    if (stop != std::string::npos && list.contains(saved.substr(stop + 1))) return saved.substr(stop + 1);
    return list.roles.front().Name;
}

}  // namespace

void AutoReconnectView::onEnter() {
    setTouchEnabled(true);
    addReconnectAnimation(*this);
    LoginRoad::onEnter();

    const std::optional<AccountRecord> account = AccountStore::loggedIn();
    if (!account) return Phases::returnAfterLostLink(kLinkLost);
    lastLoginUserAccountInfoTable_ = *account;
    if (ServerConfig::getInstance().LOGIN_TYPE == AuthType::authAccountCenter) {
        AccountService::login(*this, *account, guarded(&AutoReconnectView::onAccountReply));
    } else {
        credentials_ = {
            .name = account->userName, .password = account->passWord, .isGuest = account->isGuest()};
        connectGate();
    }
}

void AutoReconnectView::onAccountReply(const AccountService::Reply& reply) {
    using enum AccountService::Reply::Outcome;
    switch (reply.outcome) {
        case Accepted: break;
        case Refused: return Phases::returnAfterLostLink(reply.errmsg.empty() ? kLoginLapsed : reply.errmsg);
        case TimedOut: return Phases::returnAfterLostLink("连接服务器超时");
        case Unreachable:
        case Failed: return Phases::returnAfterLostLink(kUnreachable);
    }
    credentials_ = Credentials::ofAccountCenter(reply.accessToken);
    connectGate();
}

void AutoReconnectView::onServerList(std::vector<ServerRecord> servers) {
    const int areaID = lastLoginUserAccountInfoTable_.serverID;
    auto server = std::ranges::find(servers, areaID, &ServerRecord::serverID);
    // A cross-server area need not be listed: any login server leads there.
    if (server == servers.end() && ShellState::getInstance().g_isCrossServerState)
        server =
            std::ranges::find_if(servers, [](const ServerRecord& each) { return !each.loginGateIP.empty(); });
    if (server == servers.end()) return Phases::returnAfterLostLink("原服务器暂时无法进入，请重新登录");
    connectServer(*server, areaID);
}

void AutoReconnectView::onStageFailed(Stage stage) {
    if (++failures_[stage] == kAttemptsPerStage) return Phases::returnAfterLostLink(kUnreachable);
    retry(stage);
}

void AutoReconnectView::onGameServerConnected() {
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_EXIT_GAME);
}

std::optional<Credentials> AutoReconnectView::credentials() const {
    Credentials who = credentials_;
    if (const ShellState& shell = ShellState::getInstance(); shell.g_isCrossServerState) {
        who.name = shell.g_crossServerSessionID;
        who.password.clear();
    }
    return who;
}

void AutoReconnectView::onLoginRefused() {
    Phases::returnAfterLostLink(kLoginLapsed);
}

/// The root scene shows the server's text, which says why.
void AutoReconnectView::onServerMessage() {
    Phases::returnAfterLostLink({});
}

void AutoReconnectView::onCharacterList(const std::string& roleInfoStr) {
    const CharacterList list(roleInfoStr);
    if (list.empty()) return Phases::returnAfterLostLink("未找到角色，请重新登录");
    enterGameAs(characterToPlay(list));
    close();
}
