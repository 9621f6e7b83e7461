/*
 * Registers the growth windows with Features, so that other code opens them by panel id or by name
 * without including their headers. An opener builds its window anew on each request and hands it
 * to UIRootView; the views registered by name are returned to the caller or built by Features
 * itself. Nothing is created while registering.
 */
#include "app/views/growth/install.h"

#include "app/Features.h"
#include "app/views/growth/QiHun/LotteryScoreWeaponSoulView.h"
#include "app/views/growth/QiHun/LotteryWeaponSoulView.h"
#include "app/views/growth/QiHun/QiHunView.h"
#include "app/views/growth/artifact/ArtifactView.h"
#include "app/views/growth/fashionWear/fashionWearView.h"
#include "app/views/growth/haloFuMo/haloFuMoView.h"
#include "app/views/growth/lianhun/lianHunView.h"
#include "app/views/growth/magicSpirit/MainUIPanel_magicSpirit.h"
#include "app/views/growth/officer/OfficerView.h"
#include "app/views/stage/UIRootView.h"
#include "protocol/PanelID.h"

void installGrowth(Features& features) {
    features.addOpener(PanelID::LotteryWeaponSoulPanel, [](const PanelRequest&) {
        UIRootView::addGeneralView(make<LotteryWeaponSoulView>());
    });
    features.addOpener(PanelID::LotteryScoreWeaponSoulPanel, [](const PanelRequest&) {
        UIRootView::addGeneralView(make<LotteryScoreWeaponSoulView>());
    });
    features.addOpener(PanelID::PowerSoulPanel,
                       [](const PanelRequest&) { UIRootView::addQiHunView(make<QiHunView>()); });
    features.addOpener(PanelID::FashionWearPanel,
                       [](const PanelRequest&) { UIRootView::addGeneralView(make<fashionWearView>()); });
    // Registered as a function under a text key, so the dot can be asked for without a window
    // being open.
    features.addTest("fashionWearView.redPoint", &fashionWearView::redPoint);
    // The caller passes the item in a Json object under "itemID", for example {"itemID": 7}, and
    // receives the window without it being added to the stage here.
    features.addView("haloFuMoView", [](const Json& with) -> Ref<Node> {
        return make<haloFuMoView>(with["itemID"].asInt());
    });
    features.addOpener(PanelID::ArtifactPanel,
                       [](const PanelRequest&) { UIRootView::addGeneralView(make<ArtifactView>()); });
    features.addOpener(PanelID::GuideIDRankingPanel,
                       [](const PanelRequest&) { UIRootView::addLianHunView(make<lianHunView>()); });
    features.addOpener(PanelID::OfficialPositionPanel,
                       [](const PanelRequest&) { UIRootView::addGeneralView(make<OfficerView>()); });
    // The panel registers the window's opener, as a player reaches it only from there.
    features.addView<MainUIPanel_magicSpirit>("MainUIPanel_magicSpirit");
}
