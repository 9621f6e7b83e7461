/*
 * Shows a short text in a bubble that goes away by itself. Each show starts by hiding the last
 * one, gives way if the strip has its drink panel open, and then runs one sequence of waiting,
 * fading and hiding. A tap on the bubble or a reply with the drink info ends it early.
 */
#include "app/views/social/roleChat/strip/PotionBubble.h"

#include "app/views/social/roleChat/ChatMsgView.h"
#include "app/views/social/roleChat/strip/StripButtons.h"
#include "core/HTMLLabel.h"
#include "engine/actions/Action.h"
#include "protocol/functions/Shell.h"

namespace {

constexpr float kFontSize = 15;
constexpr double kStaySeconds = 2.2;
constexpr double kFadeSeconds = 1.8;
constexpr int kFadedOpacity = 80;

}  // namespace

void PotionBubble::onEnter() {
    hpmp_bubble_ = root().find("hpmp_bubble");
    hpmp_bubble_->setVisible(false);
    hpmp_bubble_->find("panel").onClick(guarded(&PotionBubble::hide));
    onReply(ModuleID::MODULE_ID_DRINK_WINE, DRINK_FUNCID::FUNC_ID_SEND_DRINKWINE_INFO,
            guarded([this] { hide(); }));
}

void PotionBubble::show(const std::string& text) {
    // Comes before both early returns, so an old reminder goes even when no new one takes its
    // place.
    hide();
    for (const Ref<Node>& child : strip().getChildren()) {
        if (const auto* hosts = dynamic_cast<const StripHostedPanels*>(child.get());
            hosts && hosts->isDrinkShown())
            return;
    }
    if (text.empty()) return;
    Node& panel = hpmp_bubble_->find("panel");
    panel.removeAllChildren();
    Node& label = panel.addChild(HTMLLabel::create(text, {panel.getContentSize().width, 0}, kFontSize));
    label.setAnchorPoint({0, 1});
    label.setPosition({0, panel.getContentSize().height});
    // The last fade may have left the bubble at any opacity down to 80.
    hpmp_bubble_->setOpacity(255);
    hpmp_bubble_->setVisible(true);
    hpmp_bubble_->runAction(
        act::sequence({act::delay(kStaySeconds), act::fadeTo(kFadeSeconds, kFadedOpacity), act::hide()}));
}

void PotionBubble::hide() {
    // Without this, a sequence still running would fade and hide the next reminder too soon.
    hpmp_bubble_->stopAllActions();
    hpmp_bubble_->setVisible(false);
}
