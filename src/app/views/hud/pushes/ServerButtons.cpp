/*
 * Adds, replaces and removes buttons on the HUD as the server asks, and passes tips and guide
 * animations on to them. The HUD holds the buttons, while the table has only weak references to
 * them. buttonOf therefore answers null both for an unknown identifier and for a button that is
 * gone, and a hint for it is dropped.
 */
#include "app/views/hud/pushes/ServerButtons.h"

#include "app/views/common/pushed/ExtendButtonView.h"
#include "app/views/hud/MainUIView.h"
#include "protocol/functions/Shell.h"

namespace {

constexpr int kButtonZ = 10;

}  // namespace

void ServerButtons::onEnter() {
    onReply(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::SHOW_BUTTON, &ServerButtons::showButton);
    onReply(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::HIDE_BUTTON, &ServerButtons::hideButton);
    onReply(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_BUTTON_TIPINFO, &ServerButtons::showTips);
    onReply(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_BUTTON_TIPANI, &ServerButtons::showGuideAni);
}

void ServerButtons::showButton(const Json& description) {
    if (!description.has("btnid")) return;
    // A second show with the same identifier replaces the button; without this the old one would
    // stay on the HUD with no entry leading to it.
    hideButton(description);
    extendButtonTable_[description["btnid"].asText()] =
        hud().addChild(make<ExtendButtonView>(description), kButtonZ);
}

void ServerButtons::hideButton(const Json& request) {
    if (const auto button = buttonOf(request["btnid"])) button->removeFromParent();
    // Done even if the button is already gone, so that no dead entry stays behind.
    extendButtonTable_.erase(request["btnid"].asText());
}

void ServerButtons::showTips(const Json& tip) const {
    if (const auto button = buttonOf(tip["buttonid"])) {
        button->showTips(hud(), tip["tipinfo"].asText(), tip["stayseconds"].toReal());
    }
}

void ServerButtons::showGuideAni(const Json& tip) const {
    if (const auto button = buttonOf(tip["buttonid"])) button->showGuideAni();
}

Ref<ExtendButtonView> ServerButtons::buttonOf(const Json& id) const {
    const auto entry = extendButtonTable_.find(id.asText());
    return entry == extendButtonTable_.end() ? nullptr : entry->second.lock();
}
