/*
 * Passes signals from the app shell on as local messages and sends the back key to the platform.
 * The key and the logout button setting are handled on Android alone, as the constructor returns
 * early elsewhere.
 */
#include "app/views/login/root/PlatformEvents.h"

#include "app/DeviceInfo.h"
#include "app/PlatformBridge.h"
#include "app/ShellState.h"
#include "base/Log.h"
#include "core/MsgCenter.h"
#include "core/platform/AppShell.h"
#include "engine/scene/Director.h"

namespace {

void onLowMemoryWarning() {
    Log::warning("the device is low on memory");
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_LOW_MEMORY_WARNING);
}

void onKey(Key key, bool down) {
    // Reacts to the release, so holding the key down reports nothing.
    if (key != Key::Escape || down) return;
    postMsgToPlat("user", "onAction_hitBackKey", "{}");
    postLoggerToPlatSync(Json::object({{"onkey", "KEY_BACK"}}));
}

}  // namespace

PlatformEvents::PlatformEvents() {
    regist_recvMsgFromPlat();
    regist_recvMsgCb_lowMemory(*this, onLowMemoryWarning);
    if (currentPlatform() != Platform::Android) return;
    Director::getInstance().keyChanged.connect(*this, onKey);
    // A missing setting reads as "0" and hides the button; any other value shows it.
    ShellState::getInstance().g_isHaveLogoutButton = getAppConfig("app", "game_showLogoutBtn", "0") != "0";
}
