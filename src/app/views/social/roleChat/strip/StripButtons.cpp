/*
 * Sets up three widgets of the chat strip as each one enters. The hosted panels are created by
 * name and hung on nodes of the strip's layout, the record button takes a different role by
 * platform, and the cart button follows a local message. They reach their nodes through `root()`,
 * so the widgets must already hang on the strip.
 */
#include "app/views/social/roleChat/strip/StripButtons.h"

#include "app/Features.h"
#include "app/ShellState.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/views/common/Placing.h"
#include "app/views/hud/strip/MainUIPanel_drink.h"
#include "app/views/social/voice/Mgr_Voice.h"
#include "core/HTMLLabel.h"
#include "core/platform/AppShell.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/UiEnums.h"

namespace {

constexpr int kCartTab = 3;

}  // namespace

void StripHostedPanels::onEnter() {
    Node& vip = root().find("panel_vip");
    if (const Ref<Node> panel = Features::getInstance().createView("MainUIPanel_freeVIP"))
        vip.addChild(panel);
    // Registered on the holder node, so this runs even when no panel was created.
    Model_ModuleSwitch::registerModuleButton(Module_Switch_ID::MODULE_SWITCH_FREE_VIP, vip, true);
    if (const Ref<Node> drink = Features::getInstance().createView("MainUIPanel_drink"))
        root().find("Panel_Drink").addChild(drink);
}

bool StripHostedPanels::isDrinkShown() const {
    // The view is searched for among the children instead of being kept, so an absent drink panel
    // counts as not shown.
    for (const Ref<Node>& child : root().find("Panel_Drink").getChildren()) {
        if (const auto* drink = dynamic_cast<const MainUIPanel_drink*>(child.get());
            drink && drink->checkIsShow())
            return true;
    }
    return false;
}

void StripRecordButton::onEnter() {
    recordBtn_ = root().find("btn_ly");
    if (ShellState::getInstance().isHiddenForRevision(UI_VISIBLE_ID::UI_VOICE)) recordBtn_->setVisible(false);
    if (currentPlatform() == Platform::Windows) {
        recordBtn_->onClick(Sound::Tab, [] {
            Model_ModuleSwitch::showModuleSwitchStatus(Module_Switch_ID::MODULE_SWITCH_ACTIVITY_CENTER);
        });
        return;
    }
    Mgr_Voice::bindRecordButton(*recordBtn_);
}

void StripRecordButton::onExit() {
    Mgr_Voice::unbindRecordButton(*recordBtn_);
}

void CartButton::onEnter() {
    Node& button = root().find("btnFlyToCart");
    button.setVisible(false);
    button.onClick(Sound::Tab, [] { postLinkClick("前往镖车", "PlayerBiaoChe.FlyToBiaoChe"); });
    onKiv(LocalMsgID::LM_SHOW_TASKTAB_INFO, guarded([this](const Json& info) {
              // A `showTab` of 3 shows the button, and another value hides it again; until the
              // first message it stays hidden.
              root().find("btnFlyToCart").setVisible(info["showTab"].asInt() == kCartTab);
          }));
}
