#include "app/views/hud/HudFolding.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/views/common/Placing.h"
#include "app/views/hud/MainUIView.h"
#include "app/views/hud/tasks/MainUIPanel_taskAndTroop.h"
#include "app/views/stage/HudLanes.h"
#include "app/views/stage/View_Guide.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "protocol/messages/Hud.h"

namespace {

struct ServerGroup {
    ButtonID id;
    std::string_view node;
    bool hidesWhenDisabled = false;
};

constexpr ServerGroup kServerGroups[] = {
    {ButtonID::BUTTONID_UPPERGROUP, "panel_activity/panel_on"},
    {ButtonID::BUTTONID_UPPERCROSS, "panel_activity/panel_cross"},
    {ButtonID::BUTTONID_RIGHTGROUP, "panel_dynamic", true},
    {ButtonID::BUTTONID_AUCTION_PARENT, "panel_charge/Panel_child"},
};

/// Between the rows of the HUD's top buttons.
constexpr float kRowPitch = 68;
/// Between the columns of their grid.
constexpr float kColumnPitch = 52;
constexpr int kActivityRows = 2;
/// How many columns the charge rows may step left for a bubble: beyond, they meet the player.
constexpr int kMostColumnsAside = 3;
/// Kept between a bubble and the charge rows that make room for it.
constexpr float kBubbleClearance = 4;
constexpr double kRoomCheckSeconds = 0.25;
/// About a bubble's text: on each side of its one row as the layout has it, and over and under two rows.
constexpr float kBubbleSidePadding = 6;
constexpr float kBubbleRowsPadding = 8;

/// Lays an offer bubble out in its own one row at `wide` (its layout's size), or narrowed with its text
/// wrapping over two rows in the same frame.
void shapeBubble(Node& bubble, Size wide, bool narrow) {
    auto* label = dynamic_cast<Label*>(bubble.getChildByName("txt_tips"));
    if (!label) return;
    if (!narrow) {
        label->setContentSize({});
        label->setMaxWidth(wide.width - 2 * kBubbleSidePadding);
        bubble.setContentSize(wide);
    } else {
        label->setContentSize({});
        label->setMaxWidth(0);
        const float oneRow = label->getContentSize().width;
        label->setAlignment(Align::Center);
        label->setContentSize({std::ceil(oneRow / 2) + label->getFontSize() / 2, 0});
        const Size text = label->getContentSize();
        bubble.setContentSize({std::min(wide.width, text.width + 2 * kBubbleSidePadding),
                               std::max(wide.height, text.height + kBubbleRowsPadding)});
    }
    bubble.arrange();
}

/// How many of the top rows the activity group fills now: both while it is out, one for the cross-server
/// button or the unfolding toggle alone, none when the screen is cleared.
int activityRows(const Node& activity) {
    if (!activity.isVisible()) return 0;
    if (!activity.find("panel_on").isVisible()) return 1;
    const auto& lower = activity.find("panel_down").getChildren();
    const bool lowerShown =
        std::ranges::any_of(lower, [](const Ref<Node>& button) { return button->isVisible(); });
    return lowerShown ? kActivityRows : 1;
}

// The HUD's buttons under `group` (or `group` itself), with their captions and countdowns, meet none of
// `kept` and stay on the screen.
bool standsClear(const Node& group, const std::vector<Rect>& kept) {
    const Rect screen{{}, Director::getInstance().getVisibleSize()};
    const auto clear = [&](const auto& self, const Node& node) -> bool {
        // Their own bubbles find their room again once the buttons stand.
        if (!node.isVisible() || node.getChildByName("tail")) return true;
        if (dynamic_cast<const Button*>(&node)) {
            Rect box = node.getWorldBox();
            for (const Ref<Node>& part : node.getChildren()) {
                const Rect shown =
                    part->isVisible() && !part->getChildByName("tail") ? HudLanes::shownBox(*part) : Rect{};
                if (!shown.empty()) box = box.united(shown);
            }
            return screen.intersection(box) == box &&
                   std::ranges::none_of(kept, [&](const Rect& other) { return other.intersects(box); });
        }
        return std::ranges::all_of(node.getChildren(),
                                   [&](const Ref<Node>& child) { return self(self, *child); });
    };
    return clear(clear, group);
}

void showToggleState(const Node& toggle, bool groupShown) {
    toggle.find("img_hide").setVisible(groupShown);
    toggle.find("img_show").setVisible(!groupShown);
}

}  // namespace

void HudFolding::onEnter() {
    onLocal(LocalMsgID::LM_SHOW_TASK_LIST, &HudFolding::showTaskList);
    root().find("btn_op_charge").onClick(Sound::Tab, guarded(&HudFolding::switchChargeOp));
    root().find("btn_clearScreen").onClick(Sound::Tab, guarded(&HudFolding::swtichGameStageShowStatus));
    onLocal(LocalMsgID::LM_KIV_ACTION_SWTICHMAINUIVIEW_BOTTOMPANEL,
            &HudFolding::onAction_switchBottomButtonGroups);
    onLocal(LocalMsgID::LM_RESTORE_BATTLE_UI, &HudFolding::clickMap);
    onNet<SM_ShowExtButton>(NetMsgID::SM_SHOW_EXTBUTTON, &HudFolding::onShowExtButton);
    switchOpEx(false);
    everyFrame(guarded([this](double) { reflowTopRows(); }));
}

// Whatever hides the activity rows (the cross-server layout, folding, switches), the upper charge row moves
// up into the first free row of the one grid; the lower one keeps its place under the map.
void HudFolding::reflowTopRows() {
    Node& charge = root().find("panel_charge");
    Node* lower = charge.tryFind("Panel_child");
    const int rows = activityRows(root().find("panel_activity"));
    if (!lower || rows == shownRows_) return;
    shownRows_ = rows;
    placeCharge();
}

void HudFolding::placeCharge() {
    Node& charge = root().find("panel_charge");
    Node* lower = charge.tryFind("Panel_child");
    if (!lower) return;
    if (!homes_) homes_ = ChargeHomes{charge.getContentSize(), charge.getPosition(), lower->getPosition()};
    // The slot grows upwards from where its foot stands, which its upper row follows; the lower row stays.
    const float rise = static_cast<float>(kActivityRows - shownRows_) * kRowPitch;
    charge.setContentSize({homes_->size.width, homes_->size.height + rise});
    charge.setPosition(homes_->foot + aside_);
    lower->setPosition(homes_->lowerRow);
}

void HudFolding::makeRoomFor(Node& bubble, const Node& button) {
    Node& charge = root().find("panel_charge");
    const Ref<Node> tail = bubble.getChildByName("tail");
    if (!tail || bubble.getContentSize().width <= 0) return;
    const bool ofTheRows =
        charge.isVisible() && charge.getParent() &&
        (button.isDescendantOf(root().find("panel_activity")) || button.isDescendantOf(charge));
    const Size wide = wideForm(bubble);
    const auto fits = [&] {
        const Size size = bubble.getWorldBox().size;
        const float gap = (tail->getContentSize().height - 1) * size.width / bubble.getContentSize().width;
        const std::optional<HudLanes::BubbleRoom> room = HudLanes::roomBeside(button, size, gap, &bubble);
        return room && room->folded.empty();
    };
    const Vec2 was = aside_;
    // In its one row where the rows, as they stand, leave it room; else in two, narrower.
    for (const bool narrow : {false, true}) {
        shapeBubble(bubble, wide, narrow);
        if (fits()) {
            if (ofTheRows && aside_ != Vec2{})
                holdRoomFor(bubble);  // it stands where the rows have stepped from
            return;
        }
    }
    if (!ofTheRows) return;
    // Else the charge rows step aside for it, clear of the NPCs' names where a step has that room, else over
    // them as the world passes under the HUD; in its one row where a step leaves that room, else in two.
    // Where none does, it stands narrowed, folding the fewest.
    for (const bool withNpcNames : {true, false}) {
        for (const bool narrow : {false, true}) {
            shapeBubble(bubble, wide, narrow);
            if (stepAsideFor(bubble, button, fits, withNpcNames)) return;
        }
    }
    aside_ = was;
    placeCharge();
}

bool HudFolding::stepAsideFor(Node& bubble, const Node& button, const std::function<bool()>& fits,
                              bool withNpcNames) {
    Node& charge = root().find("panel_charge");
    const Ref<Node> tail = bubble.getChildByName("tail");
    aside_ = {};
    placeCharge();
    const Size size = bubble.getWorldBox().size;
    const float gap = (tail->getContentSize().height - 1) * size.width / bubble.getContentSize().width;
    // Down as far as the charge rows' buttons must go to stand under the bubble hung below its button's reach
    // (its countdown too), or by the bubble's height where the bubble's button is one of theirs.
    float drop = size.height + gap + kBubbleClearance;
    if (!button.isDescendantOf(charge)) {
        float top = 0;
        const auto topOf = [&](const auto& self, const Node& node) -> void {
            if (!node.isVisible()) return;
            if (dynamic_cast<const Button*>(&node)) top = std::max(top, node.getWorldBox().top());
            for (const Ref<Node>& child : node.getChildren()) self(self, *child);
        };
        topOf(topOf, charge);
        drop = top - (HudLanes::reachOf(button, &bubble).bottom() - gap - size.height) + kBubbleClearance;
    }
    // The steps, on the screen, nearest first: a column left, down, both, and so on.
    std::vector<Vec2> steps;
    for (int columns = 0; columns <= kMostColumnsAside; ++columns) {
        const float left = -static_cast<float>(columns) * kColumnPitch;
        if (columns > 0) steps.push_back({left, 0});
        if (drop > 0) steps.push_back({left, -drop});
    }
    std::ranges::stable_sort(steps, {}, [](Vec2 step) { return std::hypot(step.x, step.y); });
    const Node& parent = *charge.getParent();
    for (const Vec2 step : steps) {
        aside_ = parent.convertToNodeSpace(step) - parent.convertToNodeSpace({});
        placeCharge();
        if (standsClear(charge, HudLanes::keptClearBy(charge, withNpcNames)) && fits()) {
            holdRoomFor(bubble);
            repointChargeBubbles();
            return true;
        }
    }
    return false;
}

Size HudFolding::wideForm(Node& bubble) {
    std::erase_if(wideForms_, [](const WideForm& form) { return !form.bubble.lock(); });
    const auto known =
        std::ranges::find_if(wideForms_, [&](const WideForm& form) { return form.bubble.is(bubble); });
    if (known != wideForms_.end()) return known->size;
    wideForms_.push_back({bubble, bubble.getContentSize()});
    return bubble.getContentSize();
}

void HudFolding::holdRoomFor(Node& bubble) {
    roomFor_.emplace_back(bubble);
    if (!roomWatch_.isLive())
        roomWatch_ = every(kRoomCheckSeconds, guarded([this](double) { releaseRoom(); }));
}

void HudFolding::releaseRoom() {
    std::erase_if(roomFor_, [](const Weak<Node>& each) {
        const Ref<Node> bubble = each.lock();
        return !bubble || !bubble->isRunning() || !bubble->isVisible();
    });
    if (!roomFor_.empty()) return;
    roomWatch_.cancel();
    aside_ = {};
    placeCharge();
    repointChargeBubbles();
}

void HudFolding::repointChargeBubbles() {
    const auto repoint = [](const auto& self, Node& node) -> void {
        if (!node.isVisible()) return;
        Node* button = node.getParent();
        if (node.getChildByName("tail") && dynamic_cast<const Button*>(button))
            return static_cast<void>(HudLanes::pointBubble(node, *button));
        for (const Ref<Node>& child : node.getChildren()) self(self, *child);
    };
    repoint(repoint, root().find("panel_charge"));
}

void HudFolding::switchOpEx(bool show) {
    const Node& operations = root().find("panel_op");
    operations.find("panel_mainMenuContainer").setVisible(show);
    operations.find("panel_op_right").setVisible(!show);
    showToggleState(operations.find("btn_op_switch"), show);
    isSwitch_ = show;
    if (!show) View_Guide::removeGuideFloatPanelByPath("mainmenu");
}

void HudFolding::switchChargeOpEx(bool show) {
    showToggleState(root().find("btn_op_charge"), show);
    root().find("panel_charge").setVisible(show);
    isChargeShown_ = show;
}

void HudFolding::swtichGameStageShowStatusEx(bool show) {
    showToggleState(root().find("btn_clearScreen"), show);
    isStageShown_ = show;
    switchChargeOpEx(show);
    root().find("panel_activity").setVisible(show);
    hud().panel_taskAndTroop().TaskAction(!show, true);
    if (!show) showMainMenu_ = isSwitch_;
    if (showMainMenu_) switchOpEx(show);
    root().find("panel_dynamic/node_member").setVisible(show);
}

void HudFolding::showTaskList() {
    hud().panel_taskAndTroop().TaskAction(false);
}

void HudFolding::onShowExtButton(const SM_ShowExtButton& message) {
    for (const ServerGroup& group : kServerGroups) {
        if (group.id != message.getButtonID()) continue;
        const ButtonStatus status = message.getOperType();
        const bool hides =
            status == ButtonStatus::invisible || (status == ButtonStatus::disable && group.hidesWhenDisabled);
        if (hides || status == ButtonStatus::visible) root().find(group.node).setVisible(!hides);
    }
}
