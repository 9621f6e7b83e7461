/*
 * Draws the player's identity, level, score and vitals from the player model and keeps them
 * current through network and local messages. Entry fills every part once, binds the buttons,
 * hides what the shell wants hidden and only then subscribes. After that, ability messages redraw
 * all but the portrait and the combat score, vitals messages redraw just the two bars, and
 * single-value messages are sorted by type. A level message is also reported to the platform,
 * together with server details from the stored login data.
 */
#include "app/views/hud/panels/MainUIPanel_roleInfo.h"

#include <fmt/core.h>

#include "app/Features.h"
#include "app/PlatformBridge.h"
#include "app/ShellState.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/models/VipCache.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/Placing.h"
#include "app/views/hud/buttons/MainMenu.h"
#include "app/views/stage/HotPoints.h"
#include "app/views/stage/Panels.h"
#include "base/Clock.h"
#include "base/Math.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/PanelID.h"
#include "protocol/UiEnums.h"
#include "protocol/functions/Recharge.h"
#include "protocol/messages/Player.h"

namespace {

constexpr int kVipPageOfRecharge = 3;
constexpr int kLevelUpAction = 4;

void reportLevelUp(const MainPlayerModel& player) {
    // The server's ID and name come from the login account text, which is parsed anew for each
    // report; the rest is read from the models at the moment of sending.
    const Json account = Json::parse(ShellState::getInstance().g_lastLoginUserAccountInfo);
    postMsgToPlat_user_setGameUserInfo(Json::object({{"action", kLevelUpAction},
                                                     {"server", account["serverID"]},
                                                     {"serverName", account["serverName"]},
                                                     {"money", player.getYBNum()},
                                                     {"level", player.getLevel()},
                                                     {"name", player.getName()},
                                                     {"upgradeTime", Clock::getInstance().seconds()},
                                                     {"vip", player.getVipLevel()},
                                                     {"partName", player.getGuildName()}}));
}

}  // namespace

void MainUIPanel_roleInfo::openVipPage() {
    // The check sits here rather than in the callers, because both the VIP badge and the
    // registered opener of the VIP panel end in this method.
    if (!Model_ModuleSwitch::isOpen(Module_Switch_ID::VIP)) return;
    Features::getInstance().run("RechargeFrameView.showRechargeView",
                                Json::object({{"page", kVipPageOfRecharge}}));
}

void MainUIPanel_roleInfo::onEnter() {
    addLayout("csb/mainUIView/MainUIPanel_roleInfo.csb");
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    // Each career takes two consecutive picture numbers, and the sex selects one of them. Career 2
    // with sex 1 gives (2 - 1) * 2 + 1 = 3.
    const int portrait = (toInt(player.getCareer()) - 1) * 2 + toInt(player.getSex());
    setPictureIfKnown(find<Sprite>("Image_Avatar"), fmt::format("ui_common_role_{}.png", portrait));
    // `showPlayer` leaves the score alone, so it is set here and afterwards only by its own
    // message.
    find<Label>("Text_CombatScore").setNumber(player.getCombatScore());
    showPlayer();
    bindButtons();
    hideForRevision();

    onNet(NetMsgID::SM_PLAYER_ABILITY, &MainUIPanel_roleInfo::showPlayer);
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &MainUIPanel_roleInfo::onIntValueChanged);
    onLocal(LocalMsgID::LM_MAIN_PLAYER_HPMP_CHANGED, &MainUIPanel_roleInfo::showVitals);
    // Posted last, when the handlers above are already in place.
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_VIP, VIP_FUNCID::VIP_CHANGE_INFO);
}

void MainUIPanel_roleInfo::bindButtons() {
    Node& portrait = find("btn_switch");
    MainMenu::setupUI_mainmenuSwitchButton(portrait, true);
    portrait.onClick(Sound::Tab, [] { openPanel(PanelID::MainPlayerInfoPanel, {}, true); });

    Node& vip = find("Panel_Vip");
    vip.onClick(Sound::Tab, openVipPage);
    // The red point is given a condition to ask, not a fixed state, so it can follow the VIP data
    // as it changes.
    HotPoints::getInstance().registerHotPointWidget(
        PanelID::VIPPanel, vip, [] { return MainPlayerModelEx::getInstance().vip().showVipViewRedPoint(); });
}

void MainUIPanel_roleInfo::hideForRevision() {
    const ShellState& shell = ShellState::getInstance();
    find("node_combatScore").setVisible(!shell.isHiddenForRevision(UI_VISIBLE_ID::UI_FIGHT_SCORE));
    find("Panel_Vip").setVisible(!shell.isHiddenForRevision(UI_VISIBLE_ID::UI_VIP));
    // Hides the whole panel, whatever the two lines above decided. The subscriptions are made
    // regardless, so level-ups are still reported.
    setVisible(!shell.isHiddenForRevision(UI_VISIBLE_ID::UI_ROLEINFO));
}

void MainUIPanel_roleInfo::showPlayer() {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    const std::string_view name = player.getName();
    // Only the part before the first slash is shown: "Ann/7" becomes "Ann". Without a slash,
    // `find` returns `npos` and the whole name stays.
    find<Label>("Text_Name").setString(name.substr(0, name.find('/')));
    find<Label>("Text_Level").setNumber(player.getLevel());
    find<Label>("Text_VipLevel").setNumber(player.getVipLevel());
    showVitals();
}

void MainUIPanel_roleInfo::showVitals() {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    find<ProgressBar>("bar_hp").setPercent(percentOf(player.getHP(), player.getMaxHP()));
    find<ProgressBar>("bar_mp").setPercent(percentOf(player.getMP(), player.getMaxMP()));
}

void MainUIPanel_roleInfo::onIntValueChanged(const SM_IntValueChanged& change) {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    // These messages also concern other objects, whose values must not reach this panel.
    if (change.getObjID() != player.getObjID()) return;
    switch (change.getType()) {
        case IntValueType::INTVALUE_COMBAT_SCORE:
            // The score is taken from the message itself. The level and VIP cases read the model
            // instead, so they rely on it holding the new value by the time this handler runs.
            find<Label>("Text_CombatScore").setNumber(change.getValue());
            break;
        case IntValueType::INTVALUE_LEVEL:
            reportLevelUp(player);
            showPlayer();
            break;
        case IntValueType::INTVALUE_VIP_LEVEL: showPlayer(); break;
        default: break;
    }
}
