/*
 * Fills the basic tab with switches and ties each to the place where its value is kept. Most go to
 * the local settings by type, two use setters of their own, and NotReceive lives in the cache of
 * server switches. That last one is shown from the cache at first and set again when the server
 * answers the query sent on opening. Logging out goes through a confirmation box.
 */
#include "app/views/world/setting/BasicSettingPage.h"

#include "app/Features.h"
#include "app/PlatformBridge.h"
#include "app/ShellState.h"
#include "app/models/DrugBuyer.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/UiCache.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "core/LocalSettingMgr.h"
#include "core/Requests.h"
#include "engine/widgets/CheckBox.h"
#include "protocol/functions/Shell.h"

namespace {

using enum ELocalSettingType;

/// Kept by the game server. The local setting of the same number is another matter.
constexpr int kNotReceiveSwitch = 23;
constexpr int kLogoutBoxZ = 1000;

UiCache& serverSwitches() {
    return MainPlayerModelEx::getInstance().ui();
}

void querySetting() {
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_QUERY_SWITCH,
                             Json::object({{"switchid", kNotReceiveSwitch}}));
}

// Runs for switching off as well as on. The buyer is told without an argument, so the setting is
// stored first and anything it reads there is already the new value. Without a buyer the setting
// is stored all the same.
void setAutoBuyDrug(bool on) {
    LocalSettingMgr::getInstance().setSelected(on, eLocalSetting_autoBuyHPDrup);
    if (DrugBuyer* buyer = Features::getInstance().find<DrugBuyer>()) buyer->onAction_autoBuyDrug();
}

}  // namespace

void BasicSettingPage::onEnter() {
    static constexpr SwitchRow kRows[] = {
        {"ShowPlayerName", eLocalSetting_showPlayerName},
        {"ShowOtherPlayer", eLocalSetting_showOtherPlayer},
        {"ShowOtherPlayerHero", eLocalSetting_showHero},
        {"ShowMonsterName", eLocalSetting_showMonsterName},
        {"ShowDamageLabel", eLocalSetting_showDamageEffect},
        {"OpenSoundEffect", eLocalSetting_openSoundEffect},
        {"OpenMusic", eLocalSetting_openMusic},
        {"ShowTitle", eLocalSetting_showTitle},
        {"AutoBuyHeroStone", eLocalSetting_autoBuyHeroStone},
        {"Friendup", eLocalSetting_friendUP},
    };
    addLayout("Setting/Setting_Basic");
    bindSwitches(kRows);

    const LocalSettingMgr& settings = LocalSettingMgr::getInstance();
    bindSwitch("AllowTeamUp", settings.getIsAllowTeamUp(),
               [](bool on) { LocalSettingMgr::getInstance().setIsAllowTeamUp(on); });
    bindSwitch("AutoUseHeroStone", settings.getIsAutoUseHeroStone(),
               [](bool on) { LocalSettingMgr::getInstance().setIsAutoUseHeroStone(on); });
    // Kept out of kRows because a change must also reach the drug buyer, which storeAs would not
    // do.
    bindSwitch("AutoBuyDrug", settings.getIsSelected(eLocalSetting_autoBuyHPDrup), setAutoBuyDrug);
    bindNotReceive();

    bindClick("Button_Logout", &BasicSettingPage::confirmLogout)
        .setVisible(ShellState::getInstance().g_isHaveLogoutButton);
}

void BasicSettingPage::bindNotReceive() {
    bindSwitch("NotReceive", serverSwitches().getSwitchFlag(kNotReceiveSwitch),
               [](bool on) { serverSwitches().setSwitchFlag(kNotReceiveSwitch, on); });
    // The handler reads the cache and not the reply, so the cache must have taken the answer in by
    // then. Setting the box here sends nothing back, since only a tap on the button runs the store
    // callback.
    onReply(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_QUERY_SWITCH, guarded([this] {
                find<CheckBox>("CheckBox_NotReceive")
                    .setSelected(serverSwitches().getSwitchFlag(kNotReceiveSwitch));
            }));
    // Sent after the handler is in place, so that the answer cannot come unheard.
    querySetting();
}

void BasicSettingPage::confirmLogout() {
    MessageBoxView::showMessageBoxView(
        {.text = "是否注销本次登录？", .buttonsInfo = cancelAndConfirm(postMsgToPlat_user_logout)},
        dialog_.lock().get(), kLogoutBoxZ);
}
