/*
 * Switches the root scene between the login, loading and reconnecting views in answer to network,
 * local and platform messages. It keeps no state of its own: the handlers are static and judge the
 * situation by which tags are present in the scene. The ways back to the login meet in
 * `showLoginView`, which clears the other screens before it adds a fresh view. Where the server
 * was lost, the server parameters are marked stale first.
 */
#include "app/views/login/root/Phases.h"

#include "app/Const.h"
#include "app/PlatformBridge.h"
#include "app/ServerParameters.h"
#include "app/ShellState.h"
#include "app/views/common/WebPage.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/login/LoadingView.h"
#include "app/views/login/LoginView.h"
#include "app/views/login/reconnect/AutoReconnectView.h"
#include "app/views/login/root/CrossServerJump.h"
#include "app/views/stage/MainView.h"
#include "core/AudioManager.h"
#include "core/GameController.h"
#include "protocol/messages/Local.h"

namespace {

/// The screens before the loading screen. Each plays music.
constexpr int kLoginScreens[] = {ViewTag::createRolesViewTag, ViewTag::selectRolesViewTag,
                                 ViewTag::LoginViewTag};
/// What else may stand in the root scene, and would cover a new login view.
constexpr int kCovers[] = {ViewTag::LoadingViewTag, ViewTag::AutoReconnectViewTag,
                           ViewTag::ReconnectAnimationTag, ViewTag::ReNameViewTag, ViewTag::MaskViewTag};

MainView& root() {
    return *MainView::getInstance();
}

bool shows(int tag) {
    return root().getChildByTag(tag) != nullptr;
}

// Repeats until the tag is gone, since several children can carry the same tag and one call may
// leave the others in place.
void removeAll(int tag) {
    while (shows(tag)) root().removeChildByTag(tag);
}

}  // namespace

Phases::Phases() {
    onNet(NetMsgID::SM_KICKOFF, onKickOff);
    onNet(NetMsgID::GAME_SERVER_DISCONNECTED, onGameLinkClosed);
    onLocal<LM_ShowLoading>(LocalMsgID::LM_SHOW_LOADING_VIEW, onShowLoading);
    onLocal(LocalMsgID::LM_START_AUTORECONNECT, onStartAutoConnect);
    onLocal(LocalMsgID::LM_RELOGIN, onReLogin);
    regist_recvMsgCb_user_logout(*this, onSDKLogoutCompleted);

    // This is the working copy whose `serverID` an area jump rewrites. It is filled before the
    // first login view is created.
    ShellState::getInstance().g_lastLoginUserAccountInfo =
        GameController::getInstance().getLastLoginUserAccountInfo();
    showLoginView();
}

void Phases::returnToLogin(const std::string& cause) {
    LoginRoad::closeAllLinks();
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_EXIT_GAME);
    showLoginView();
    // The box comes after `showLoginView`, which clears the scene. An empty cause opens none.
    if (!cause.empty()) MessageBoxView::showOnRootView({.text = cause});
}

void Phases::returnAfterLostLink(const std::string& cause) {
    ServerParameters::markStale();
    returnToLogin(cause);
}

void Phases::onKickOff() {
    returnToLogin("你已被服务器请出游戏，请重新登录");
}

/// The player's own logout, or a link lost on the way in, which has told the player itself.
void Phases::onReLogin() {
    // Only a running game needs the full way out with `LM_EXIT_GAME`. Before that, closing the
    // links and showing the login is enough.
    if (root().isInGame()) return returnToLogin({});
    LoginRoad::closeAllLinks();
    showLoginView();
}

void Phases::showLoginView() {
    // The login view's own tag is in this list, so a login view already open is replaced, and two
    // calls in a row still leave one.
    for (const int tag : kLoginScreens) removeAll(tag);
    for (const int tag : kCovers) removeAll(tag);
    closeWebPages();
    root().addChild(LoginView::create(), ViewZOrder::LoginViewZOrder, ViewTag::LoginViewTag);
}

void Phases::onShowLoading(const LM_ShowLoading& request) {
    for (const int tag : kLoginScreens) {
        // Music stops only if one of these screens was there, so loading from within the game
        // leaves the current track alone. The test must come before the removal.
        if (shows(tag)) AudioManager::getInstance().stopBackgroundMusic();
        removeAll(tag);
    }
    // A second request while a loading view stands is dropped, but the login screens have been
    // cleared by then.
    if (MainView::isShowLoadingView()) return;
    root().addChild(make<LoadingView>(request.getIsFake(), request.getCharName(), request.getShowType()),
                    ViewZOrder::LoadingViewZOrder, ViewTag::LoadingViewTag);
}

void Phases::onStartAutoConnect() {
    if (shows(ViewTag::LoginViewTag)) return;  // a kick-off has overtaken the jump
    removeAll(ViewTag::ReconnectAnimationTag);
    removeAll(ViewTag::AutoReconnectViewTag);
    // Taking the target empties it, so it serves one reconnect, and the next one without a new
    // notice gets the plain `AutoReconnectView`. The early return above leaves the target where it
    // is.
    const std::optional<JumpTarget> target = appInstance<CrossServerJump>().takeTarget();
    // Both branches are converted to `Ref<Node>` because the conditional operator needs a common
    // type.
    const Ref<Node> view = target ? Ref<Node>(make<AutoReconnectCrossServerView>(*target))
                                  : Ref<Node>(make<AutoReconnectView>());
    root().addChild(view, ViewZOrder::AutoReconnectViewZOrder, ViewTag::AutoReconnectViewTag);
}

/// Between the character list and the world nobody else watches the link, and nothing works without it.
void Phases::onGameLinkClosed() {
    // The loading view counts only before the world is entered. A link closed during loading
    // inside the game is not handled here.
    const bool onTheWayIn = shows(ViewTag::selectRolesViewTag) || shows(ViewTag::createRolesViewTag) ||
                            (MainView::isShowLoadingView() && !root().isInGame());
    if (!onTheWayIn) return;
    ServerParameters::markStale();
    // The message leads to `onReLogin`, which closes the links and shows the login view, and any
    // other listener hears of it too.
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_RELOGIN);
    MessageBoxView::showOnRootView({.text = "与服务器的连接已断开，请重新登录"});
}

void Phases::onSDKLogoutCompleted(const Json& data) {
    if (data.absent()) return;
    // A missing `isSuccess` counts as success. After an explicit failure the player stays where
    // they are, and an open login view takes away its touch block.
    if (data["isSuccess"].asBool(true)) return returnToLogin({});
    if (auto* view = dynamic_cast<LoginView*>(root().getChildByTag(ViewTag::LoginViewTag)))
        view->hideTouchBlockPanel();
}
