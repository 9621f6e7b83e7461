/*
 * Puts the root layer into a new scene and drives each stay in the game from network and local
 * messages. On entering the scene the layer builds its debug overlay and subscribes. The
 * enter-game message marks the stay as begun, the show message adds the in-game layer, and the
 * exit message removes the views and clears the mark. The flag isEnterGame_ ties these handlers
 * together.
 */
#include "app/views/stage/MainView.h"

#include "app/Config.h"
#include "app/Const.h"
#include "app/DebugText.h"
#include "app/DeviceInfo.h"
#include "app/Features.h"
#include "app/ServerConfig.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/views/stage/HotPoints.h"
#include "app/views/stage/ModuleInfo.h"
#include "app/views/stage/UIRootView.h"
#include "base/Text.h"
#include "core/GameController.h"
#include "core/Requests.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "protocol/functions/Shell.h"

namespace {

constexpr int kMainViewTag = 1;
constexpr int kDebugZOrder = 4048;
constexpr size_t kDebugLines = 16;

}  // namespace

void ShowMainView() {
    const auto scene = make<Node>();
    scene->setName("MainScene");
    scene->addChild(make<MainView>(), 0, kMainViewTag);
    Director::getInstance().replaceScene(scene);
}

MainView* MainView::getInstance() {
    const Node* scene = Director::getInstance().getRunningScene();
    // The cast also gives null when the running scene has a child of another type under the same
    // tag.
    return scene ? dynamic_cast<MainView*>(scene->getChildByTag(kMainViewTag)) : nullptr;
}

bool MainView::isShowLoadingView() {
    const MainView* root = getInstance();
    return root && root->getChildByTag(ViewTag::LoadingViewTag);
}

void MainView::onEnter() {
    GameController::getInstance().setMicroClientResDownloadURL(ServerConfig::getInstance().minClientURL());
    Model_ModuleSwitch::getInstance();  // the switches may come before the game is entered
    // Both debug methods dereference this label, so it has to be found before the first call to
    // either.
    lab_debugInfo_ = addLayout("stage/debugInfo", kDebugZOrder).find<Label>("lab_debugInfo");
    setDebugWindowVisible(Config::getInstance().GAME_SHOW_DEBUG_WINDOW);
    if (const Ref<Node> popup = Features::getInstance().createView("PopupDialog_Voice_Record")) {
        addChild(popup, kDebugZOrder).centerInParent();
        popup->setVisible(false);
    }

    onNet(NetMsgID::SM_ENTERGAME, &MainView::onEnterGame);
    onLocal(LocalMsgID::LM_SHOW_UIROOT_VIEW, &MainView::onShowUIRootView);
    onLocal(LocalMsgID::LM_EXIT_GAME, &MainView::onExitGame);
    Features::getInstance().runHooks(Features::Moment::RootScene);
}

void MainView::setDebugInfo(const Json& value) {
    // A line that arrives while the label is hidden is dropped, not kept for later.
    if (!lab_debugInfo_->isVisible() || value.absent()) return;
    debugTexts_.push_back(gameValue_toString(value));
    // The 17th entry pushes out the first, so at most 16 are joined.
    if (debugTexts_.size() > kDebugLines) debugTexts_.erase(debugTexts_.begin());
    lab_debugInfo_->setString(join(debugTexts_, "\n"));
}

void MainView::setDebugWindowVisible(bool visible) {
    lab_debugInfo_->setVisible(visible);
}

void MainView::onEnterGame() {
    // Runs for a repeated message too; what follows the check runs once per stay.
    MainPlayerModelEx::enterGame();
    if (isInGame()) return;
    // Set ahead of the hooks, so that a hook asking isInGame() gets true.
    isEnterGame_ = true;
    HotPoints::getInstance().start();
    ModuleInfo::getInstance();
    Features::getInstance().runHooks(Features::Moment::EnterGame);
    if (const auto info = getClientInfo())
        JsonMsg_postToGameServer(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::SUBMIT_SYSTEMINFO, *info);
}

void MainView::onExitGame() {
    // The hooks run while the views still stand and isInGame() still holds. Without a stay they
    // are skipped, but the cleanup below runs all the same.
    if (isInGame()) Features::getInstance().runHooks(Features::Moment::ExitGame);
    for (const int tag : {ViewTag::LoginViewTag, ViewTag::UIRootViewTag, ViewTag::LoadingViewTag})
        removeChildByTag(tag);
    Model_ModuleSwitch::getInstance().release_module();
    GameController::getInstance().leaveGame();
    isEnterGame_ = false;
}

void MainView::onShowUIRootView() {
    // An unset optional is not equal to false, so a request before the first entry passes; after
    // an exit the value is false and the request is dropped.
    if (isEnterGame_ == false || UIRootView::getInstance()) return;
    Theme::getInstance().unloadSpriteSheet("image/ui_dulk/ui_login.plist");
    addChild(make<UIRootView>(), ViewZOrder::UIRootViewZOrder, ViewTag::UIRootViewTag);
}
