/*
 * Builds a HUD button from the server's description and reports its presses. A text bubble and a
 * tap hint can be attached to it; both are held weakly, one of each at a time, and go when the
 * button is pressed or leaves the scene. The button's place comes from the server first and is
 * then adjusted by the HUD lanes, so whatever makes it larger has to ask for a lane again.
 */
#include "app/views/common/pushed/ExtendButtonView.h"

#include <fmt/core.h>

#include "app/views/common/CountdownLabel.h"
#include "app/views/common/Effects.h"
#include "app/views/stage/HudLanes.h"
#include "core/Requests.h"
#include "engine/actions/Action.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Button.h"
#include "protocol/functions/Shell.h"

namespace {

constexpr int kBubbleZ = 100;
constexpr int kTapHintZ = 120;
constexpr Vec2 kBubblePoint{8, 8};
constexpr double kDefaultStaySeconds = 1;
constexpr double kLeastStaySeconds = 0.01;
constexpr double kFadeSeconds = 1;

// A bubble may have removed itself after fading, in which case only the slot is cleared. Calling
// it on an empty slot does nothing.
void release(Weak<Node>& slot) {
    if (const Ref<Node> node = slot.lock()) node->removeFromParent();
    slot = {};
}

}  // namespace

void ExtendButtonView::onEnter() {
    // An unknown type builds nothing and leaves `button_` null, which `showTips` and
    // `showGuideAni` check before they use it.
    if (type() < Type::Countdown || type() > Type::DescribedCountdown) return;
    Node& root = addLayout(fmt::format("csb/common/ExtendButton{}.csb", static_cast<int>(type())));
    place(root);
    button_ = find<Button>("Button_1");
    button_->setTitleText(buttonInfoTable_["caption"].asText());
    bindClick("Button_1", &ExtendButtonView::onButtonClicked);
    // A cooldown shows no time on entering; it starts with a press.
    if (type() != Type::CoolDown) showCountdown();
    standClear(root);
}

void ExtendButtonView::standClear(Node& root) const {
    // The server's place is a wish: the button, with its countdown, takes a lane of the HUD, clear of the
    // other pushed buttons.
    HudLanes::placeInLane(root);
}

void ExtendButtonView::place(Node& root) const {
    const Size screen = getContentSize();
    // A negative `posx` counts from the right edge: on a screen 1136 wide, -100 puts the button's
    // right edge at 1036. The sign of `posy` is ignored, so 50 and -50 both mean 50 below the top.
    const double x = buttonInfoTable_["posx"].asReal();
    const double fromTop = std::abs(buttonInfoTable_["posy"].asReal());
    root.setAnchorPoint(x >= 0 ? Anchor::TopLeft : Anchor::TopRight);
    root.setPosition({x >= 0 ? x : screen.width + x, screen.height - fromTop});
}

void ExtendButtonView::showCountdown() {
    // With no time left the whole time display is hidden, and the description is not filled in
    // either.
    find("Node_ColdTimeInfo").setVisible(leftTime() > 0);
    if (leftTime() <= 0) return;
    CountdownLabel::start(find<Label>("Text_ColdTime"), leftTime(), {.format = Time_sencondToMMSS});
    if (type() == Type::DescribedCountdown) {
        find<Label>("Text_Desc").setString(buttonInfoTable_["plustext"].asText());
    }
}

void ExtendButtonView::onButtonClicked() {
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::CLICK_BUTTON,
                             Json::object({{"btnid", buttonInfoTable_["btnid"]}}));
    // The cooldown begins at the press without waiting for an answer, and each press starts again
    // from the full `lefttime` of the description.
    if (type() == Type::CoolDown && leftTime() > 0) {
        CountdownLabel::run(*this, leftTime(), guarded(&ExtendButtonView::showCoolDown));
    }
    releaseBindNod();
}

// While seconds are left, the button is disabled and counts them in its title; a call with 0
// enables it and brings the caption back.
void ExtendButtonView::showCoolDown(int64_t secondsLeft) {
    button_->setEnabled(secondsLeft == 0);
    button_->setTitleText(secondsLeft > 0 ? fmt::format("{}秒", secondsLeft)
                                          : buttonInfoTable_["caption"].asText());
}

void ExtendButtonView::showTips(Node& parent, std::string_view text, std::optional<double> staySeconds) {
    if (!button_) return;
    const Ref<Node> bubble = loadLayout("csb/common/ExtendButtonTips.csb");
    bubble->setName("ExtendButton_tips_" + buttonInfoTable_["btnid"].asText());
    bind(bubble_, bubble, parent, kBubbleZ, kBubblePoint);
    bubble->find<Label>("tips").setString(text);
    // The text decides the bubble's size, so the layout must be done before the bubble is measured
    // and placed.
    bubble->doLayout();
    // Beside its button, with its tail on it, in a lane that later overlays keep clear of.
    if (HudLanes::pointBubble(*bubble, *button_)) {
        HudLanes::holdLane(*bubble);
    } else {
        standOverButton(*bubble);
    }
    const double stay = staySeconds.value_or(kDefaultStaySeconds);
    // By default the bubble stays one second and fades for another, then removes itself. With 0 no
    // action runs, and it stays until it is released.
    if (stay > kLeastStaySeconds) {
        bubble->runAction(act::sequence({act::delay(stay), act::fadeOut(kFadeSeconds), act::removeSelf()}));
    }
}

void ExtendButtonView::standOverButton(Node& bubble) {
    // No side has room: it stands over the button, and the two take a lane together.
    const Ref<Node> held = bubble;
    // `bubble_` is only weak, so `held` keeps the node alive on its own account between leaving
    // one parent and joining the next.
    bubble.removeFromParent();
    // Climbs to the direct child of this view that holds the button, since that is the node which
    // a lane moves.
    Node* root = button_.get();
    while (root->getParent() && root->getParent() != this) root = root->getParent();
    root->addChild(held, kBubbleZ);
    Node& tail = bubble.find("tail");
    const float length = tail.getContentSize().height;
    const Size size = bubble.getContentSize();
    const Size button = button_->getContentSize();
    // The middle of the button's upper edge, in the coordinates of `root`.
    const Vec2 top =
        root->convertToNodeSpace(button_->convertToWorldSpace({button.width / 2, button.height}));
    // Leaves room for the tail, which overlaps the bubble by 1. With a tail of 10 and a bubble 40
    // high, the bubble's centre is 29 above the button and its lower edge 9; the tail reaches from
    // 1 above that edge to 9 below it, just to the button.
    bubble.setPosition({top.x, top.y + length - 1 + size.height / 2});
    tail.setAnchorPoint(Anchor::Center);
    tail.setPosition({size.width / 2, 1 - length / 2});
    constexpr float kDown = 180;
    // A half turn about the centre leaves the tail covering the same area, which is why its anchor
    // was moved there first.
    tail.setRotation(kDown);
    HudLanes::placeInLane(*root);
}

void ExtendButtonView::showGuideAni() {
    if (!button_) return;
    const Ref<Node> hint = createTimeline_repeatePlay("csb/Animation/dianjiyindao/dianjiyindao.csb");
    hint->setName("ExtendButton_Ani_" + buttonInfoTable_["btnid"].asText());
    // Within its button, it points at it wherever the button's lane has it stand.
    bind(tapHint_, hint, *button_, kTapHintZ, button_->getContentSize().center());
    keepHandClear(*hint);
    // The hand and its glow reach past the button: the button takes a lane with room for them too, and its
    // tip follows it there.
    Node* root = button_.get();
    while (root->getParent() && root->getParent() != this) root = root->getParent();
    if (root->getParent() != this) return;
    standClear(*root);
    const Ref<Node> bubble = bubble_.lock();
    // A bubble inside `root` has moved along with the button. One under another parent stayed
    // behind and has to be pointed at the button's new place.
    if (bubble && !bubble->isDescendantOf(*root) && HudLanes::pointBubble(*bubble, *button_))
        HudLanes::holdLane(*bubble);
}

// `point` is in the button's coordinates and is converted through the world into those of
// `parent`, so any parent will do. The slot's former node is removed first. `button_` must be set.
void ExtendButtonView::bind(Weak<Node>& slot, const Ref<Node>& node, Node& parent, int z, Vec2 point) {
    release(slot);
    slot = node;
    node->setPosition(parent.convertToNodeSpace(button_->convertToWorldSpace(point)));
    parent.addChild(node, z);
}

void ExtendButtonView::releaseBindNod() {
    release(bubble_);
    release(tapHint_);
}
