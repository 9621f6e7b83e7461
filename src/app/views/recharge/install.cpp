/*
 * Ties the recharge screens to the ways they are reached: panel openers, views registered by name,
 * a view for a server push and a named action. Registering builds no screen; each lambda makes its
 * view when it is called. The openers choose the layer of the root view on which their screen is
 * placed.
 */
#include "app/views/recharge/install.h"

#include "app/ClientPanel.h"
#include "app/Features.h"
#include "app/views/recharge/OpenServerGift/OpenServerGiftView.h"
#include "app/views/recharge/RechargeActivity/RechargeActivityFrameView.h"
#include "app/views/recharge/freeVIP/FreeVIPView.h"
#include "app/views/recharge/freeVIP/TreasureBowlView.h"
#include "app/views/recharge/freeVIP/VIPUpdateView.h"
#include "app/views/recharge/fund/FundAndInvertBgView.h"
#include "app/views/recharge/fund/FundType.h"
#include "app/views/recharge/gift/GiftDlg_HeroSuperSkill.h"
#include "app/views/recharge/gift/Widget_MaterialGiftBag.h"
#include "app/views/recharge/levelBuy/Widget_LevelBuy.h"
#include "app/views/recharge/levelBuy/Widget_LevelBuy_New.h"
#include "app/views/recharge/recharge/FirstRechargeView.h"
#include "app/views/recharge/recharge/RechargeFrameView.h"
#include "app/views/stage/UIRootView.h"
#include "base/Math.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Recharge.h"

// Has to run before a panel, view name or push handled here is requested.
void installRecharge(Features& features) {
    features.addOpener(PanelID::RechargePanel, [](const PanelRequest&) {
        RechargeFrameView::showRechargeView(toInt(tabType::Type_Recharge));
    });
    // Opens the same frame as the recharge panel, on the month card tab.
    features.addOpener(PanelID::SupremePanel, [](const PanelRequest&) {
        RechargeFrameView::showRechargeView(toInt(tabType::Type_MonthCard));
    });
    features.addOpener(PanelID::FirstRechargePanel, [](const PanelRequest&) {
        UIRootView::addFirstRechargeView(make<FirstRechargeView>());
    });
    // Names no fund, which leaves the first page to the view; the two panels below each name one.
    features.addOpener(ClientPanel::Fund,
                       [](const PanelRequest&) { UIRootView::addGeneralView(make<FundAndInvertBgView>()); });
    features.addOpener(PanelID::InvestFoundationPanel1, [](const PanelRequest&) {
        UIRootView::addGeneralView(make<FundAndInvertBgView>(FundType::INVEST_FOUNDATION_TYPE_LIVENESS));
    });
    features.addOpener(PanelID::InvestFoundationPanel2, [](const PanelRequest&) {
        UIRootView::addGeneralView(make<FundAndInvertBgView>(FundType::INVEST_FOUNDATION_TYPE_PLAYERLEVEL));
    });
    // The frame number is the pack to focus. It is passed on as an optional, so a request without
    // one lets the dialog choose.
    features.addOpener(PanelID::GiftHeroSuperSkill1, [](const PanelRequest& request) {
        GiftDlg_HeroSuperSkill::openWindows(request.frameID);
    });
    features.addOpener(ClientPanel::TreasureBowl,
                       [](const PanelRequest&) { UIRootView::addGeneralView(make<TreasureBowlView>()); });
    features.addOpener(PanelID::NewActivityManagerYBPanel, [](const PanelRequest& request) {
        // Both numbers fall back to 1, so a bare request opens the same page as frame 1 with
        // parameter 1.
        UIRootView::addRechargeActivityFrameView(
            make<RechargeActivityFrameView>(request.frameID.value_or(1), request.extParam.value_or(1)));
    });
    // A fixed entry into the activity frame: the page is always 8, whatever the request carries.
    features.addOpener(ClientPanel::RechargeRebate, [](const PanelRequest&) {
        UIRootView::addRechargeActivityFrameView(make<RechargeActivityFrameView>(8));
    });
    features.addView<FreeVIPView>("FreeVIPView");
    features.addView<VIPUpdateView>("VIPUpdateView");
    // No screen leads to the open-server sale; the server pushes its information on entering.
    features.addView<OpenServerGiftView>("OpenServerGiftView");
    // The return type is spelled out because make yields a reference to the concrete widget, while
    // the lambda is to return Ref<Node>.
    features.addView("Widget_LevelBuy_New",
                     [](const Json& packs) -> Ref<Node> { return make<Widget_LevelBuy_New>(packs); });
    // No screen offers the list form of the level packs.
    features.addView("Widget_LevelBuy",
                     [](const Json& packs) -> Ref<Node> { return make<Widget_LevelBuy>(packs); });
    features.addPushedView(ModuleID::MODULE_ID_RESOURCE_GIFT, MATERIAL_BUY_FUNCID::FUN_SEND_GIFT_INFO,
                           [](const Json& offers) {
                               // The widget keeps offers[0] as its offer, so a push with an empty
                               // list must not open it.
                               if (offers[0].present())
                                   UIRootView::addGeneralView(make<Widget_MaterialGiftBag>(offers));
                           });
    // The page comes from the action's arguments, whereas the two openers above fix theirs through
    // tabType.
    features.addAction("RechargeFrameView.showRechargeView", [](const Json& arguments) {
        RechargeFrameView::showRechargeView(arguments["page"].toInt());
    });
}
