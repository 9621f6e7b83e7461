/*
 * Registers the character window with `Features`, both as a view and behind the panel IDs that
 * lead to its tabs. Each opener translates its request into a tab, a title and a guide mode, and
 * `open` makes the window from them and shows it.
 */
#include "app/views/character/roleInfo/install.h"

#include "app/Features.h"
#include "app/views/character/roleInfo/RoleInfoView.h"
#include "app/views/stage/UIRootView.h"
#include "protocol/PanelID.h"

namespace {

using Tab = RoleInfoView::Tab;

// Panels that stand for one tab each; the title panel is apart because it reads its request
// differently.
constexpr std::pair<PanelID, Tab> kTabPanels[] = {{PanelID::MeridianPanel, Tab::Meridians},
                                                  {PanelID::HPMPStrengthPanel, Tab::HPMPStrength},
                                                  {PanelID::InnerStrengthPanel, Tab::InnerStrength},
                                                  {PanelID::WingPanel, Tab::Wings}};

Ref<RoleInfoView> open(Tab tab, std::optional<int> titleID = {}, std::optional<int> guideMode = {}) {
    // A request without a guide mode opens the tab directly.
    const auto window = make<RoleInfoView>(tab, titleID, guideMode.value_or(0));
    UIRootView::addRoleInfoView(window);
    return window;
}

}  // namespace

void installRoleInfo(Features& features) {
    features.addView("RoleInfoView", [](const Json& with) -> Ref<Node> {
        return make<RoleInfoView>(with["index"].as<Tab>(), with["titleID"].toInt());
    });
    features.addOpener(PanelID::MainPlayerInfoPanel, [](const PanelRequest& request) {
        // Here `frameID` is the number of the tab; without one it is 0, the attributes.
        open(Tab{request.frameID.value_or(0)}, request.extParam, request.guideMode);
    });
    features.addOpener(PanelID::TitlePanel, [](const PanelRequest& request) {
        // Here `frameID` is the title, since the panel already settles the tab.
        open(Tab::Titles, request.frameID, request.guideMode);
    });
    for (const auto& [panel, tab] : kTabPanels) {
        // Copies the tab, as the opener runs long after the loop has ended.
        features.addOpener(panel, unowned([tab = tab](const PanelRequest& request) {
                               open(tab, request.extParam, request.guideMode);
                           }));
    }
    features.addOpener(PanelID::NetLuckDropStonePanel,
                       [] { open(Tab::Attributes)->showDropStoneUpgradeView(); });
}
