/*
 * Routes local, network and scripted events to small HUD views. Switch messages drive one fight
 * banner, and object messages fill or hide a target frame that is made on first use and then kept.
 * Progress data drives a bar that is built once and takes a new place each time it comes back.
 */
#include "app/views/hud/events/WorldEventViews.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "app/Features.h"
#include "app/views/hud/TargetFrame.h"
#include "app/views/stage/HudLanes.h"
#include "app/views/stage/UIRootView.h"
#include "engine/text/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "protocol/messages/WorldLocal.h"

namespace {

void checkFullBag() {
    Features::getInstance().run("ChatMsgView.CheckFullBag");
}

void showPlayerEquipInfoView(const Message& record) {
    UIRootView::addPlayerEquipInfoView(
        Features::getInstance().createView("PlayerEquipInfoView", record.toJson()));
}

}  // namespace

void WorldEventViews::onEnter() {
    using enum LocalMsgID;
    onLocal(LM_MAP_NAME_UPDATE, checkFullBag);
    onLocal<LM_SwitchState>(LM_AUTO_FIGHT_STATE_UPDATE, &WorldEventViews::onAutoFightingStateUpdate);
    onLocal<LM_SwitchState>(LM_MANUAL_FIGHT_STATE_UPDATE, &WorldEventViews::onManualFightingStateUpdate);
    onNet<Message>(NetMsgID::SM_PLAYER_EQUIP_CHECK, showPlayerEquipInfoView);
    onLocal<LM_ObjBriefInfo>(LM_SHOW_OBJ_BRIEF_INFO, &WorldEventViews::onShowObjBriefInfo);
    onLocal(LM_HIDE_OBJ_BRIEF_INFO, &WorldEventViews::onHideObjBriefInfo);
    onKiv(LM_KIV_ACTION_TOP_UI_LOADINGBAR, &WorldEventViews::doAction_topUI_loadingBar);
}

void WorldEventViews::onAutoFightingStateUpdate(const LM_SwitchState& state) {
    // Only the end of automatic fighting checks the bag here; the handler for manual fighting
    // leaves that out.
    if (!state.getIsSwitchOn()) checkFullBag();
    autoFightAnimationNode_.setShown(state.getIsSwitchOn());
}

void WorldEventViews::onManualFightingStateUpdate(const LM_SwitchState& state) {
    autoFightAnimationNode_.setShown(state.getIsSwitchOn());
}

void WorldEventViews::onShowObjBriefInfo(const LM_ObjBriefInfo& info) {
    Ref<Node> view = targetFrame_.lock();
    // The frame is created again if the earlier one is gone. If no view can be made, this report
    // is dropped and the next one tries again.
    if (!view) {
        view = Features::getInstance().createView("ObjBriefInfoView");
        if (!view) return;
        targetFrame_ = root().find("Node_ObjBriefInfo").addChild(view);
    }
    // The view registered as "ObjBriefInfoView" has to be a TargetFrame, or this cast throws
    // std::bad_cast.
    dynamic_cast<TargetFrame&>(*view).setObjInfo(info);
    view->setVisible(true);
}

void WorldEventViews::onHideObjBriefInfo() {
    // Hiding keeps the frame for the next target, so the reference stays valid.
    if (const Ref<Node> view = targetFrame_.lock()) view->setVisible(false);
}

void WorldEventViews::doAction_topUI_loadingBar(const Json& progress) {
    if (!progress.isTable()) return;
    Node& holder = root().find("node_bar");
    // Read before the visibility changes. The count matters because a holder can be visible while
    // still empty, and its first bar must count as newly shown.
    const bool wasShown = holder.isVisible() && holder.getChildrenCount() > 0;
    holder.setVisible(progress["status"] != 0);
    if (!holder.isVisible()) return;
    if (holder.getChildrenCount() == 0) {
        Node& bar = holder.addLayout("csb/Activity/Activity_Protect_bar.csb");
        bar.centerInParent();
        // It stands among the people's names, so it takes a lane clear of them and of the HUD, from its
        // holder's place.
        HudLanes::keepClear(bar);
    }
    Node& bar = *holder.getChildren().front();
    // On each return the bar goes back to its holder's centre first, so the search for a lane
    // starts there and not from where it stood last time. Updates while it is shown skip this.
    if (!wasShown) {
        bar.centerInParent();
        HudLanes::placeInLane(bar);
    }
    // Values outside the range are cut, so 130 shows as 100. The bar takes the exact value while
    // the label rounds it: 45.5 fills 45.5 percent and reads 46%.
    const double percent = std::clamp(progress["percent"].asReal(), 0.0, 100.0);
    holder.find<ProgressBar>("bar_bg/bar").setPercent(percent);
    holder.find<Label>("bar_bg/title").setString(fmt::format("守护进度 {}%", std::lround(percent)));
}
