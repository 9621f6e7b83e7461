/*
 * Shows a countdown under a button, with an attention effect at both ends of the buff, and moves a
 * bubble out of the button once. Replies drive it: a change with a remaining time goes to
 * updateLampTips, which starts a one-second timer, and tick then redraws the label until the time
 * is gone and endCountDown hides it. The bubble starts as a child of the button and is handed to
 * the tips layer, so from then on it is reached only through a weak reference.
 */
#include "app/views/hud/buttons/WishLampButton.h"

#include <algorithm>

#include "app/Format.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Placing.h"
#include "app/views/hud/MainUIView.h"
#include "app/views/hud/buttons/HudButton.h"
#include "app/views/stage/UIRootView.h"
#include "engine/actions/Action.h"
#include "engine/text/Label.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Events.h"

namespace {

constexpr ModuleID kModule = ModuleID::MODULE_ID_ACTIVITY_CONTINUE_RECHARGE;
constexpr std::string_view kBubble = "layout_sevenStar_tips";
/// The effect shows for this long at the start of the buff, and again at its end.
constexpr int64_t kAttentionSeconds = 30;
constexpr Vec2 kOffsetFromButton{5, 0};

// The move and the two scalings run side by side and both take 0.3 s: 0.2 s to swell to 1.5 times
// the final scale, then 0.1 s to settle. After ten seconds it shrinks to nothing on the way home
// and removes itself, which empties the weak reference held by the button.
Ref<Action> flyOutAndBack(Vec2 home, Vec2 stop, float scale) {
    constexpr double kFlight = 0.3, kSwell = 0.2, kStay = 10, kEaseRate = 0.5;
    constexpr float kSwollen = 1.5f;
    const auto out = act::spawn(
        {act::moveTo(kFlight, stop),
         act::sequence({act::scaleTo(kSwell, kSwollen * scale), act::scaleTo(kFlight - kSwell, scale)})});
    const auto back =
        act::easeIn(act::spawn({act::moveTo(kFlight, home), act::scaleTo(kFlight, 0)}), kEaseRate);
    return act::sequence({out, act::delay(kStay), back, act::removeSelf()});
}

}  // namespace

void WishLampButton::onEnter() {
    button_ = root().find("Button_WishLamp");
    tips_ = button_->find("layout_testTips");
    button_->onClick(Sound::Tab, guarded(&WishLampButton::onTap));
    // Once the bubble hangs in the tips layer, hiding the button no longer hides it, so the tap
    // checks the button itself.
    button_->find(kBubble).onClick(Sound::Tab, guarded([this] {
                                       if (button_->isVisible()) onTap();
                                   }));

    onReply(kModule, SEVENSTAR_FUNCID::FUNC_ID_SEND_CHGINFO, guarded([this](const Json& change) {
                if (change.isTable()) updateLampTips(change["buff_left_time"].asInt());
            }));
    onReply(kModule, SEVENSTAR_FUNCID::FUNC_ID_SEND_TEMP_BUFF_FINISH_TIP, &WishLampButton::onBuffFinished);
    onReply(kModule, SEVENSTAR_FUNCID::FUNC_ID_MAIN_TIPS, &WishLampButton::popMainTips);
}

void WishLampButton::onBuffFinished(const Json& notice) {
    if (notice.isTable())
        UIRootView::addGeneralView(Features::getInstance().createView("SevenStarBuffEndDlg", notice));
    // Runs whatever the payload is, so the countdown ends even when there is no dialog to show.
    updateLampTips(0);
}

void WishLampButton::updateLampTips(int64_t starBuffLeftTime) {
    starBuffLeftTime_ = starBuffLeftTime;
    if (starBuffLeftTime_ <= 0) return endCountDown();

    tips_->setVisible(true);
    // The flag is set here and not cleared by endCountDown, so a later buff gets a countdown but
    // no effect.
    if (!std::exchange(hadEffect_, true)) {
        Node& effect =
            tips_->addChild(createTimeline_repeatePlay("csb/Animation/qiegeyingdao/qiegeyindao_1.csb"));
        effect.centerInParent();
        effect_ = effect;
        effectSecondsLeft_ = kAttentionSeconds;
    }
    // A new time may arrive while the old timer still runs; without the cancel, two timers would
    // count down together.
    countDown_.cancel();
    countDown_ = every(1, guarded(&WishLampButton::tick));
    // Draws the time at once instead of leaving a stale label for the first second.
    tick(1);
}

void WishLampButton::tick(double seconds) {
    // The label is drawn before the subtraction, so with 1 left this tick shows one second and
    // stores 0, and the next tick ends the countdown.
    if (starBuffLeftTime_ <= 0) return endCountDown();
    const auto elapsed = static_cast<int64_t>(seconds);
    tips_->find<Label>("lab_time").setString(Time_sencondToDDHHMMSS(starBuffLeftTime_));
    starBuffLeftTime_ = std::max<int64_t>(starBuffLeftTime_ - elapsed, 0);

    if (const Ref<Node> effect = effect_.lock()) {
        // With 100 seconds at the start, the effect shows for the first 30 ticks, hides, and
        // returns when 29 seconds are left.
        const bool endsSoon = starBuffLeftTime_ > 0 && starBuffLeftTime_ < kAttentionSeconds;
        effect->setVisible(effectSecondsLeft_ > 0 || endsSoon);
        effectSecondsLeft_ -= elapsed;
    }
}

void WishLampButton::endCountDown() {
    countDown_.cancel();
    tips_->setVisible(false);
    if (const Ref<Node> effect = effect_.lock()) effect->removeFromParent();
}

void WishLampButton::popMainTips() {
    hud().swtichGameStageShowStatusEx(true);
    // The bubble leaves its button for good, so it pops only once.
    const Ref<Node> bubble = button_->getChildByName(kBubble);
    if (!bubble) return;
    // It flies out of its button to stand beside it, pointing at it.
    hud().makeRoomFor(*bubble, *button_);
    // Both this point and the size below need the bubble's old parent, so they are measured before
    // it is removed. The strong reference keeps the bubble alive between the two parents.
    const Vec2 stop = button_->convertToWorldSpace(bubble->getPosition());
    // It keeps the size it had beside its button, where the rows stand smaller.
    const float onScreen = bubble->getWorldBox().size.width / bubble->getContentSize().width;
    bubble->removeFromParent();
    UIRootView::addTopPopTips(bubble);
    const Node& holder = *bubble->getParent();
    // Divides by the world length of one unit in the new parent. A bubble seen at 0.8 in a parent
    // that scales by 2 gets 0.4 and so looks the same size.
    const float scale = onScreen / (holder.convertToWorldSpace({1, 0}) - holder.convertToWorldSpace({})).x;
    sevenStarPopTips_ = bubble;

    const Vec2 home = button_->getWorldBox().center() + kOffsetFromButton;
    bubble->setVisible(true);
    bubble->setPosition(home);
    bubble->setScale(0);
    bubble->runAction(flyOutAndBack(home, stop, scale));
}

void WishLampButton::onTap() {
    PanelOpening::doAction_gotoView(PanelID::SevenStarPanel);
    if (const Ref<Node> bubble = sevenStarPopTips_.lock()) bubble->removeFromParent();
}
