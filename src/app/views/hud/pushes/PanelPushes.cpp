/*
 * Subscribes to pushes of the server and turns them into calls on the HUD's children. Reward tips
 * go to one named child, made when needed and used again while it stands. Server texts and the
 * defence fight share the common info of the task panel, so the later of the two calls decides
 * what is set there, and InfoKind::None is passed when nothing is to be shown.
 */
#include "app/views/hud/pushes/PanelPushes.h"

#include "app/views/hud/MainUIView.h"
#include "app/views/hud/popups/MainUIPanel_offerReward.h"
#include "app/views/hud/tasks/MainUIPanel_taskAndTroop.h"
#include "protocol/functions/Dungeons.h"
#include "protocol/functions/Guild.h"
#include "protocol/functions/Shell.h"

namespace {

using InfoKind = MainUIPanel_taskAndTroop::InfoKind;

constexpr const char* kRewardTipName = "offer_reward_panel";
constexpr int kRewardTipZ = 99;
constexpr int kShowText = 1;
constexpr int kShowTextInFront = 2;

}  // namespace

void PanelPushes::onEnter() {
    using enum ModuleID;
    onReply(MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_TOPRIGHT_SHOW_TIP, &PanelPushes::showRewardTip);
    onReply(MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_TASK_PANEL_SHOW_INFO, &PanelPushes::showServerText);
    onReply(MODULE_ID_TOWER_DEFENCE, TOWER_DEFENCE_FUNCID::FUNC_ID_UPDATE_FIGHTING_INFO,
            &PanelPushes::showDefenceFight);
    onReply(MODULE_ID_ACTIVITY_DART_CART, PLAYER_BIAOCHE_FUNCID::FUNC_SEND_CHG_INFO,
            guarded([this](const Json& change) { hud().panel_taskAndTroop().onAutoYabiaoChg(change); }));
}

void PanelPushes::showRewardTip(const Json& info) {
    if (!info.isTable()) return;
    // Looked up by name each time instead of being kept, so a tip that has closed meanwhile is not
    // found and a new one is made.
    auto* tip = dynamic_cast<MainUIPanel_offerReward*>(hud().getChildByName(kRewardTipName));
    if (!tip) {
        // Added to the HUD before it is updated, since the update needs the nodes that its onEnter
        // lays out.
        tip = &hud().addChild(make<MainUIPanel_offerReward>(), kRewardTipZ);
        tip->setName(kRewardTipName);
    }
    tip->updateViewByInfo(info);
}

void PanelPushes::showServerText(const Json& info) {
    if (!info.isTable()) return;
    // Flag 2 shows the text in front and 1 shows it without that; another value, or none, gives
    // InfoKind::None.
    const bool inFront = info["flag"] == kShowTextInFront;
    const bool shown = inFront || info["flag"] == kShowText;
    hud().panel_taskAndTroop().updateCommonInfo(shown ? InfoKind::ServerText : InfoKind::None, info, inFront);
}

void PanelPushes::showDefenceFight(const Json& fight) {
    if (!fight.isTable()) return;
    // Only an absent flag or false closes the page: the server shows it with 0.
    const Json flag = fight["ShowFlag"];
    const bool shown = flag.isBool() ? flag.asBool() : flag.present();
    hud().panel_taskAndTroop().updateCommonInfo(shown ? InfoKind::Defence : InfoKind::None, fight, true);
}
