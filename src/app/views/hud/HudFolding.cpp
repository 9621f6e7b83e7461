#include "app/views/hud/HudFolding.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/views/common/Placing.h"
#include "app/views/hud/MainUIView.h"
#include "app/views/hud/tasks/MainUIPanel_taskAndTroop.h"
#include "app/views/stage/HudLanes.h"
#include "app/views/stage/View_Guide.h"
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
constexpr int kActivityRows = 2;
/// The smallest screen of the layout. On one no larger, the top rows leave too little room between them and
/// the player's name for a bubble under a countdown, or for the upper charge row to step a column aside, so
/// they stand a little smaller there, on the same grid and in as many rows.
constexpr Size kSmallestScreen{960, 640};
/// Whether boxes share more than this each way, rather than touching, in points.
constexpr float kTouching = 2;

/// The menu's buttons, and the edges about them all: what shares no more than a touch with those shares no
/// more with any of them, which spares trying each.
struct MenuButtons {
    std::vector<Rect> boxes;
    float left = 0, bottom = 0, right = 0, top = 0;

    void add(const Rect& box) {
        const bool first = boxes.empty();
        left = first ? box.left() : std::min(left, box.left());
        bottom = first ? box.bottom() : std::min(bottom, box.bottom());
        right = first ? box.right() : std::max(right, box.right());
        top = first ? box.top() : std::max(top, box.top());
        boxes.push_back(box);
    }

    bool cover(const Rect& box) const {
        if (!(std::min(right, box.right()) - std::max(left, box.left()) > kTouching &&
              std::min(top, box.top()) - std::max(bottom, box.bottom()) > kTouching))
            return false;
        return std::ranges::any_of(boxes, [&](const Rect& button) {
            const Rect shared = button.intersection(box);
            return shared.size.width > kTouching && shared.size.height > kTouching;
        });
    }
};

/// The controls of `node`, outside `menu`, that lie under one of the `buttons`: the icons of the running
/// activities at the end of the chat strip's row reach under the menu's buttons on the smaller screens. A
/// catcher over a whole panel does not fold. `parent` is where the node's parent lies, none for the scene:
/// the walk runs at every frame that the menu shows, and each node's place found from the scene up would
/// walk its parents again.
void collectUnder(Node& node, const Affine* parent, const Node& menu, const MenuButtons& buttons,
                  std::vector<Node*>& under) {
    if (&node == &menu || !node.isVisible() || node.shownOpacity() == 0) return;
    // As `nodeToWorld` multiplies it out.
    const Affine world = parent ? *parent * node.nodeToParent() : node.nodeToParent();
    // Most nodes lie apart from the menu, which is told sooner than what a control is.
    if (buttons.cover(world.apply(Rect{{}, node.getContentSize()})) && isControl(node)) {
        under.push_back(&node);
        return;
    }
    for (const Ref<Node>& child : node.heldChildren()) {
        // A widget may hold its children in an inner node of its own (a scroll view's content).
        const Node* holder = child->getParent();
        const Affine above = holder == &node ? world : holder->nodeToWorld();
        collectUnder(*child, &above, menu, buttons, under);
    }
}
constexpr float kSmallRows = 0.9F;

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
    everyFrame(guarded([this](double) {
        reflowTopRows();
        // What comes under the menu while it shows, an activity's icon that opens late, folds as it comes:
        // only a change of place, size, tree, visibility or touch can bring it there.
        if (isSwitch_ && Node::layoutGeneration() != foldedIn_)
            foldUnder(root().find("panel_op/panel_mainMenuContainer"));
    }));
}

// Whatever hides the activity rows (the cross-server layout, folding, switches), the upper charge row moves
// up into the first free row of the one grid; the lower one keeps its place under the map.
void HudFolding::reflowTopRows() {
    Node& charge = root().find("panel_charge");
    Node* lower = charge.tryFind("Panel_child");
    const bool refitted = fitTopRows();
    // The world follows a new screen in its own frame: the bubbles find their room beside it in the next.
    if (std::exchange(standAgain_, refitted) && !refitted) return standBubblesAgain();
    const int rows = activityRows(root().find("panel_activity"));
    if (!lower || (rows == shownRows_ && !refitted)) return;
    shownRows_ = rows;
    if (refitted) return standAtHome();
    placeCharge();
}

bool HudFolding::fitTopRows() {
    const Size screen = root().getContentSize();
    if (screen == fittedFor_) return false;
    fittedFor_ = screen;
    // From where the layout puts both slots on this screen, as they stand at home.
    Node& activity = root().find("panel_activity");
    Node& charge = root().find("panel_charge");
    for (const char* name : kTopSlots) root().find(name).followLayout();
    if (screen.width <= kSmallestScreen.width && screen.height <= kSmallestScreen.height) {
        // Both slots shrink about the activity slot's top right corner, so that their rows keep to one grid.
        const Rect activityBox = activity.getWorldBox();
        const Vec2 corner{activityBox.right(), activityBox.top()};
        for (Node* slot : {&activity, &charge}) {
            const Rect box = slot->getWorldBox();
            const Vec2 topRight = corner + (Vec2{box.right(), box.top()} - corner) * kSmallRows;
            const Vec2 size{box.size.width * kSmallRows, box.size.height * kSmallRows};
            const Vec2 anchor = slot->getAnchorPoint();
            const Node& parent = *slot->getParent();
            slot->setScale(slot->getScaleX() * kSmallRows);
            slot->setPosition(parent.convertToNodeSpace(
                {topRight.x - size.x * (1 - anchor.x), topRight.y - size.y * (1 - anchor.y)}));
        }
    }
    if (homes_) homes_->foot = charge.getPosition();
    return true;
}

void HudFolding::standBubblesAgain() {
    shownRows_ = activityRows(root().find("panel_activity"));
    standAtHome();
    // The top rows' bubbles in the order they came, as each would have found its room on a screen of this
    // size, then the others.
    std::vector<std::pair<Ref<Node>, Ref<const Node>>> shown;
    for (const RoomFor& each : std::exchange(roomFor_, {})) {
        Ref<Node> bubble = each.bubble.lock();
        Ref<const Node> button = each.button.lock();
        if (bubble && button) shown.emplace_back(std::move(bubble), std::move(button));
    }
    for (const KnownBubble& each : known_) {
        Ref<Node> bubble = each.bubble.lock();
        const Node* button = bubble ? bubble->getParent() : nullptr;
        if (button && dynamic_cast<const Button*>(button) &&
            std::ranges::none_of(shown, [&](const auto& other) { return other.first == bubble; }))
            shown.emplace_back(std::move(bubble), Ref<const Node>(button));
    }
    std::erase_if(shown,
                  [](const auto& each) { return !each.first->isRunning() || !each.first->isVisible(); });
    // Each keeps clear of those that came before it, which the later ones then keep clear of in turn.
    for (const auto& each : shown) each.first->setVisible(false);
    for (const auto& [bubble, button] : shown) {
        bubble->setVisible(true);
        makeRoomFor(*bubble, *button);
    }
    repointChargeBubbles();
}

void HudFolding::standAtHome() {
    aside_ = {};
    upperAside_ = 0;
    placeCharge();
}

void HudFolding::placeCharge() {
    Node& charge = root().find("panel_charge");
    Node* lower = charge.tryFind("Panel_child");
    Node* upper = charge.tryFind("panel_3");
    if (!lower || !upper) return;
    if (!homes_) {
        homes_ = ChargeHomes{charge.getContentSize(), charge.getPosition(), lower->getPosition(),
                             upper->getPosition()};
    }
    // The slot grows upwards from where its foot stands, and its upper row with it; the lower row stays.
    const float rise = static_cast<float>(kActivityRows - shownRows_) * kRowPitch;
    charge.setContentSize({homes_->size.width, homes_->size.height + rise});
    charge.setPosition(homes_->foot + aside_);
    lower->setPosition(homes_->lowerRow);
    upper->setPosition(homes_->upperRow + Vec2{upperAside_, rise});
}

bool HudFolding::standsAside(const Node& node) const {
    const Node* charge = root().tryFind("panel_charge");
    const Node* upper = charge ? charge->tryFind("panel_3") : nullptr;
    if (!charge || !node.isDescendantOf(*charge)) return false;
    return aside_ != Vec2{} || (upperAside_ != 0 && upper && node.isDescendantOf(*upper));
}

void HudFolding::switchOpEx(bool show) {
    const Node& operations = root().find("panel_op");
    Node& menu = operations.find("panel_mainMenuContainer");
    menu.setVisible(show);
    if (show) foldUnder(menu);
    operations.find("panel_op_right").setVisible(!show);
    showToggleState(operations.find("btn_op_switch"), show);
    isSwitch_ = show;
    if (!show) View_Guide::removeGuideFloatPanelByPath("mainmenu");
}

void HudFolding::foldUnder(Node& menu) {
    MenuButtons buttons;
    for (const Ref<Node>& button : menu.find("panel_mainMenu/panel").getChildren()) {
        if (!button->isVisible()) continue;
        buttons.add(button->getWorldBox());
    }
    std::vector<Node*> under;
    const Node* above = root().getParent();
    const Affine parent = above ? above->nodeToWorld() : Affine{};
    collectUnder(root(), above ? &parent : nullptr, menu, buttons, under);
    HudLanes::foldWhileShown(under, menu);
    // After the folds, which change it themselves: the next frame looks again only once something else has.
    foldedIn_ = Node::layoutGeneration();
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
