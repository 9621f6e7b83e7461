/*
 * Logs the player in by exchanging messages with the platform's SDK. onEnter registers for the
 * login result, has the SDK initialised where that is needed and not yet done, and then asks for a
 * user login. The session that comes back is kept in account_, from which credentials() is
 * answered; until then there are none. Once the server accepts the login, its answer goes back to
 * the SDK and the completed record is saved.
 */
#include "app/views/login/ChannelLoginView.h"

#include "app/Config.h"
#include "app/PlatformBridge.h"
#include "app/ServerConfig.h"
#include "app/ShellState.h"
#include "app/views/login/account/AccountStore.h"
#include "core/platform/AppShell.h"
#include "engine/theme/Theme.h"
#include "protocol/messages/Login.h"

namespace {

/// The SDK is initialised once in a run, however many login views follow.
struct ChannelSDK : Object {
    // Set when the shell reports back, not when the request goes out, so a view opened in between
    // asks again.
    bool isInitSDK = false;
};

bool offersLogout() {
    using enum AuthType;
    const AuthType channel = ServerConfig::getInstance().LOGIN_TYPE;
    // Android follows a flag of the shell, iOS leaves the button out for three login types, and
    // other platforms show it.
    switch (currentPlatform()) {
        case Platform::Android: return ShellState::getInstance().g_isHaveLogoutButton;
        case Platform::Ios: return channel != authPortalD && channel != authPortalE && channel != authPortalF;
        default: return true;
    }
}

}  // namespace

void ChannelLoginView::onEnter() {
    Theme::getInstance().loadSpriteSheet("image/ui_dulk/ui_login.plist");
    LoginView::onEnter();
    // Registered before either path below can ask for a login, so that the result finds its
    // callback.
    regist_recvMsgCb_user_login(*this, guarded(&ChannelLoginView::onSDKLoginCompleted));
    // Returns without the account step, which onSdkInitFinished starts later.
    if (Config::getInstance().SDK_NEED_INIT && !appInstance<ChannelSDK>().isInitSDK) return initSDK();
    startAccountStep();
}

void ChannelLoginView::initSDK() {
    regist_recvMsgCb(*this, "sdk", "cb_sdkInit", guarded(&ChannelLoginView::onSdkInitFinished));
    postMsgToPlat("sdk", "initSDK", "{}");
    // Touches stay blocked until onSdkInitFinished lifts the panel.
    showTouchBlockPanel();
}

void ChannelLoginView::onSdkInitFinished() {
    hideTouchBlockPanel();
    appInstance<ChannelSDK>().isInitSDK = true;
    startAccountStep();
}

void ChannelLoginView::startAccountStep() {
    postMsgToPlat_user_login();
}

void ChannelLoginView::onSDKLoginCompleted(const Json& data) {
    const std::string sessionID = data["sessionID"].asText();
    // A missing isSuccess counts as success. A result that arrives away from the title, reports
    // failure or has no session is dropped, and account_ stays as it was.
    if (!isAtTitle() || !data["isSuccess"].asBool(true) || sessionID.empty()) return;
    account_ = AccountRecord{
        .accountType = UserAccountType::formal, .userName = sessionID, .passWord = data["uuid"].asText()};
    fetchServerList();
}

void ChannelLoginView::onEnterGameNode(Node& node) {
    Node& logout = node.find("Button_Logout");
    logout.setVisible(offersLogout());
    logout.onClick(guarded([this] {
        showTouchBlockPanel();
        postMsgToPlat_user_logout();
    }));
}

std::optional<Credentials> ChannelLoginView::credentials() const {
    if (!account_) return std::nullopt;
    return Credentials{.name = account_->userName, .password = account_->passWord};
}

void ChannelLoginView::onLoginAccepted(const SM_LoginAck& answer) {
    if (!account_) return;
    const AccountRecord record = acceptedRecord(*account_, answer);
    postMsgToPlat_user_verify(answer.getJsonStr());
    postMsgToPlat_user_setServerInfo(
        Json::object({{"notifyURL", ""}, {"serverID", record.serverID}, {"serverName", record.serverName}}));
    AccountStore::saveChannelLogin(record);
}
