/*
 * Registers the equipment forging screens with Features, so that they can be reached by view name,
 * by PanelID or through a server message. An opener takes a PanelRequest and puts its window on
 * the stage itself, while a view factory only returns a node for the caller to place. The tests
 * and progress values are static functions, so they can be asked while no window is open.
 */
#include "app/views/forging/equip/install.h"

#include "app/Features.h"
#include "app/views/forging/equip/EquipUpStarView.h"
#include "app/views/forging/equip/StarInheritView.h"
#include "app/views/forging/equip/View_Equip.h"
#include "app/views/forging/equip/Widget_Equip_Bless.h"
#include "app/views/forging/equip/Widget_Equip_QuickInherit.h"
#include "app/views/forging/equip/Widget_Equip_ShenBing.h"
#include "app/views/forging/equip/Widget_Equip_Strength.h"
#include "app/views/forging/equip/Widget_Equip_Xilian.h"
#include "app/views/forging/equip/Widget_Equip_Zhuling.h"
#include "app/views/forging/equip/Widget_Equip_shengxing.h"
#include "app/views/stage/UIRootView.h"
#include "core/MainPlayerModel.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Forging.h"

namespace {

// Handed to View_Equip as tab numbers, so they have to agree with its tabs.
constexpr int kBlessTab = 2, kSuperWeaponTab = 5;

// An empty request opens tab 1 with guide mode 0; a tab of 4 is passed on as 4.
void open(std::optional<int> tab, std::optional<int> guideMode) {
    UIRootView::addGeneralView(make<View_Equip>(tab.value_or(1), guideMode.value_or(0)));
}

}  // namespace

void installEquip(Features& features) {
    features.addView("View_Equip", [](const Json& with) -> Ref<Node> {
        return make<View_Equip>(with["tab"].asInt(1), with["guideMode"].asInt());
    });
    // Both panels take the tab from the request's frameID. The bless and super weapon panels below
    // fix the tab and ignore any frameID.
    for (const PanelID panel : {PanelID::StrengthenPanel, PanelID::EquipPanel}) {
        features.addOpener(panel,
                           [](const PanelRequest& request) { open(request.frameID, request.guideMode); });
    }
    features.addOpener(PanelID::BlessPanel,
                       [](const PanelRequest& request) { open(kBlessTab, request.guideMode); });
    features.addOpener(PanelID::SuperPowerWeaponPanel,
                       [](const PanelRequest& request) { open(kSuperWeaponTab, request.guideMode); });

    features.addView<Widget_Equip_Strength>("Widget_Equip_Strength");
    features.addTest("Widget_Equip_Strength.hasNewPoint", &Widget_Equip_Strength::hasNewPoint);
    features.addProgress("Widget_Equip_Strength.getStrengthLoadingData",
                         &Widget_Equip_Strength::getStrengthLoadingData);

    features.addView<Widget_Equip_Bless>("Widget_Equip_Bless");
    features.addProgress("Widget_Equip_Bless.getBlessLoadingData", &Widget_Equip_Bless::getBlessLoadingData);

    features.addView<Widget_Equip_ShenBing>("Widget_Equip_ShenBing");
    features.addView<Widget_Equip_Xilian>("Widget_Equip_Xilian");
    features.addView<Widget_Equip_Zhuling>("Widget_Equip_Zhuling");
    features.addProgress("Widget_Equip_Zhuling.getHelperInfo", &Widget_Equip_Zhuling::getHelperInfo);

    // Registered for a module and function pair of the protocol, not for a name or a panel.
    features.addPushedView(ModuleID::MODULE_ID_EQUIP_QUICK_INHERIT,
                           EQUIP_QUICK_INHERIT_FUNCID::FUNC_QUERY_QUICK_INHERIT,
                           &Widget_Equip_QuickInherit::showQuickInherit);
    features.addView("Widget_Equip_QuickInherit", [](const Json& with) -> Ref<Node> {
        // `offer` wins when it is present and is handed over whole; otherwise the view is made
        // from a slot and a recogID.
        if (with.has("offer")) return make<Widget_Equip_QuickInherit>(with["offer"]);
        return make<Widget_Equip_QuickInherit>(with["slot"].as<EquipPos>(), with["recogID"].asInt64());
    });

    // The frameID goes to EquipUpStarView as its argument, 0 when absent, and the view is added as
    // a popup, not as a general view.
    features.addOpener(PanelID::UseEquipStarUpgradeScrollPanel, [](const PanelRequest& request) {
        UIRootView::addPopupView(make<EquipUpStarView>(request.frameID.value_or(0)));
    });
    features.addView("StarInheritView", [](const Json& with) -> Ref<Node> {
        const auto position = with["pos"].as<EquipPos>();
        // The piece is looked up when the view is made, so the view gets what is worn at that
        // moment.
        return make<StarInheritView>(position, MainPlayerModel::getInstance().getWornItem(position));
    });

    features.addView<Widget_Equip_shengxing>("Widget_Equip_shengxing");
    features.addTest("Widget_Equip_shengxing.hasNewPoint", &Widget_Equip_shengxing::hasNewPoint);
    features.addProgress("Widget_Equip_shengxing.getHelperInfo", &Widget_Equip_shengxing::getHelperInfo);
}
