/*
 * Turns the server's request for a window into a view chosen by the window type; types without a
 * case open nothing. The message's text is used as it is for a box or a prompt, and parsed as JSON
 * for the big dialog. The name box alone sends something back: the entered name, inside a
 * close-window message.
 */
#include "app/views/login/root/ServerWindows.h"

#include "app/Const.h"
#include "app/Features.h"
#include "app/views/common/boxes/InputBoxView.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/boxes/NavigationDialog.h"
#include "app/views/login/LoginRoad.h"
#include "app/views/stage/MainView.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/View_Guide.h"
#include "core/NetManager.h"
#include "protocol/messages/Login.h"

namespace {

void askForName(const SM_OpenWindow& window) {
    // The box answers after this handler has returned, so the callback keeps its own copy of the
    // message, which it needs to build the reply.
    const auto answer = unowned([window = make<SM_OpenWindow>(window)](const std::string& name) {
        // An empty name sends nothing, so the server gets no answer for it.
        if (name.empty()) return;
        NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_CLOSE_WINDOW,
                                                      closeWindowMessage(*window, name));
    });
    // The box has no close button. Its tag is what lets `Phases::showLoginView` remove it when the
    // player is sent back to the login.
    InputBoxView::showInputBoxView(
        {.tips = window.getInfo(), .confirmCallback = answer, .isCloseButtonVisible = false},
        *MainView::getInstance(), ViewZOrder::ReNameViewZOrder)
        ->setTag(ViewTag::ReNameViewTag);
}

void showBigDialog(const Json& text) {
    // Text that does not parse to an object opens no dialog.
    if (!text.isObject()) return;
    UIRootView::addGeneralView(make<NavigationDialog>(
        NavigationInfo{.title = text["title"].asText(), .info = text["content"].asText()}));
}

void onOpenWindowInfo(const SM_OpenWindow& window) {
    // A request that arrives during the guide is dropped, not kept for later.
    if (View_Guide::isGuide()) return;
    switch (window.getWinType()) {
        case ClientWindowType::cwMessageBox:
            MessageBoxView::showOnRootView({.text = window.getInfo()});
            break;
        case ClientWindowType::cwRoleReName: askForName(window); break;
        case ClientWindowType::cwBigDialog: showBigDialog(Json::parse(window.getInfo())); break;
        case ClientWindowType::cwStorage:
            UIRootView::addStorageView(Features::getInstance().createView("StorageView"));
            break;
        default: break;
    }
}

}  // namespace

ServerWindows::ServerWindows() {
    onNet<SM_OpenWindow>(NetMsgID::SM_OPENWINDOW, onOpenWindowInfo);
}
