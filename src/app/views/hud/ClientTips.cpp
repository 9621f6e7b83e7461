/*
 * Turns each tip message from the server into one HUD action. The handler, registered on entry,
 * drops tips during a guide and otherwise switches on the tip type; types without a case do
 * nothing. Parameters are read by position, and a missing one becomes an empty `Json`, so the
 * branches need no length checks.
 */
#include "app/views/hud/ClientTips.h"

#include "app/views/hud/MainUIView.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/View_Guide.h"
#include "core/Requests.h"
#include "protocol/messages/Hud.h"

namespace {

Json paramOf(const SM_MobileClientTip& tip, size_t index) {
    return index < tip.getParams().size() ? Json(tip.getParams()[index]) : Json();
}

void openPanelByTip(const SM_MobileClientTip& tip) {
    const Json panel = paramOf(tip, 0), frame = paramOf(tip, 1), keepOthers = paramOf(tip, 2),
               extra = paramOf(tip, 3);
    // The negative identifiers are the client's own.
    if (panel.asInt() <= 0) return;
    // The third parameter is inverted here: {12, 3, 0} opens panel 12 at frame 3 with
    // `isCloseOtherDlg` set, while {12, 3, 1} leaves it unset.
    PanelOpening::doAction_gotoView(panel.as<PanelID>(),
                                    {.frameID = frame.toInt(), .extParam = extra.toInt()},
                                    {.isCloseOtherDlg = keepOthers == 0, .exStrInfo = tip.getStrParam()});
}

}  // namespace

void ClientTips::onEnter() {
    onNet<SM_MobileClientTip>(NetMsgID::SM_MOBILE_CLIENT_TIP, &ClientTips::onClientTip);
}

void ClientTips::onClientTip(const SM_MobileClientTip& tip) const {
    if (View_Guide::isGuide()) return;
    const Features& features = Features::getInstance();
    const Json subject = paramOf(tip, 0);
    switch (tip.getTipType()) {
        case TipsType::addSkill:
            // A zero or missing skill identifier would announce nothing, so no view is created.
            if (subject.asInt() == 0) return;
            return UIRootView::addGainMagicView(
                features.createView("GainMagicView", Json::object({{"magicID", subject}})));
        case TipsType::addEquip:
            return features.run("GainEquipView.open",
                                Json::object({{"itemID", subject}, {"itemType", paramOf(tip, 1)}}));
        case TipsType::openPanel: return openPanelByTip(tip);
        case TipsType::closePanel:
            return postKivMsg(LocalMsgID::LM_KIV_ACTION_CLOSE_PANEL, Json::object({{"panelID", subject}}));
        case TipsType::attack: return showAttackTips();
        default: return;
    }
}

void ClientTips::showAttackTips() const {
    // With no children in this panel the tip is dropped before the menu is touched.
    if (root().find("panel_skillAttak").getChildrenCount() == 0) return;
    hud().switchOpEx(false);
    Features::getInstance().run("SkillLayer.showAttackTips");
}
