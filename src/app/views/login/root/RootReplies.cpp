/*
 * Binds server replies to handlers that need no particular screen. They write to shared state,
 * lead back to the login through `Phases`, open a box on the root view or run a feature by its
 * name.
 */
#include "app/views/login/root/RootReplies.h"

#include "app/Features.h"
#include "app/ShellState.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/login/account/AccountStore.h"
#include "app/views/login/root/Phases.h"
#include "engine/scene/Director.h"
#include "protocol/UiEnums.h"
#include "protocol/functions/Dungeons.h"
#include "protocol/functions/Shell.h"

namespace {

void storeVisibility(const Json& data) {
    if (!data["uiid"].toInt()) return;
    auto& flags = ShellState::getInstance().g_uiVisibleInfo;
    const auto element = data["uiid"].as<UI_VISIBLE_ID>();
    // A missing flag is treated like false and removes the entry, so an element that is not in the
    // table and one switched off are the same.
    if (data["flag"].absent() || data["flag"] == false) {
        flags.erase(element);
    } else {
        flags[element] = data["flag"];
    }
}

void onPasswordModified() {
    // The saved login is dropped first, so the new login view is created when it is already gone.
    AccountStore::forgetLastLogin();
    Phases::returnToLogin("密码已修改，请重新登录");
}

void onShutdownBySystem() {
    // The update is not forced at once: the client ends when the player presses the button.
    MessageBoxView::showOnRootView({.text = "游戏即将更新，请退出游戏重新登录！",
                                    .buttonsInfo = {{"确  定", [] { Director::getInstance().end(); }}}});
}

// The handler keeps only the pointer to `action`, so the text must outlive it, as the string
// literals passed below do. An absent result runs nothing.
auto showFightResult(const char* action) {
    return unowned([action](const Json& result) {
        if (result.present()) Features::getInstance().run(action, result);
    });
}

}  // namespace

RootReplies::RootReplies() {
    using enum ModuleID;
    onReply(MODULE_ID_UI, MODULE_UI_FUNCTION_ID::UI_VISIBLE, storeVisibility);
    onReply(MODULE_ID_UI, MODULE_UI_FUNCTION_ID::PASSWORD_MODIFY, onPasswordModified);
    onReply(MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FORCE_CLIENT_UPDATE, onShutdownBySystem);
    onReply(MODULE_ID_SINGLECOPY, SINGLECOPY_FUNCID::FUNC_FIGHT_END,
            showFightResult("Dialog_SingleCopy.show"));
    onReply(MODULE_ID_SINGLECOPY, SINGLECOPY_FUNCID::FUNC_FIGHT_HARD_END,
            showFightResult("Dialog_SingleCopy.show_hardMode"));
}
