/*
 * Borrows the "buttonGroups" child of a HUD button, lays its visible children out in a row on an
 * unfolding strip, and hands the group back when the menu leaves. Entering the scene does the
 * layout and the move; the buttons take touches only once the opening animation has ended. Both
 * `dismiss` and `onExit` return the group, and clearing `group_` makes the second return do
 * nothing.
 */
#include "app/views/common/floating/FloatMenuPanel.h"

#include <algorithm>

#include "app/views/stage/UIRootView.h"
#include "protocol/UiEnums.h"

namespace {

constexpr float kEndMargin = 16;
constexpr float kExtraHeight = 18;
// Of the 18 extra units of height, 6 lie under the group and 12 over it, in the strip's own space.
constexpr float kGroupRaise = kExtraHeight / 3;
constexpr float kHalfTurn = 180;

/// Keeps the node's timers and effects going wherever that is possible.
void reparent(const Ref<Node>& node, Node& parent) {
    if (node->isRunning() && parent.isRunning()) {
        node->moveTo(parent);
    } else {
        // The caller's reference keeps the node alive while it has no parent.
        node->removeFromParent();
        parent.addChild(node);
    }
}

}  // namespace

Ref<FloatMenuPanel> FloatMenuPanel::showFloatMenuPanel(Node& button, bool isToTop) {
    const Node* mainUIView = UIRootView::getMainUIView();
    Node* hud = mainUIView ? mainUIView->seek("rootPanel") : nullptr;
    Node* group = button.getChildByName("buttonGroups");
    // While a menu holds the group, the button lacks this child, so a second call gives null.
    if (!hud || !group) return nullptr;
    const auto menu = make<FloatMenuPanel>(button, *group, isToTop);
    const Size size = button.getContentSize();
    menu->standAt(button, {size.width / 2, isToTop ? size.height : 0}, *hud);
    hud->addChild(menu);
    return menu;
}

FloatMenuPanel::FloatMenuPanel(Node& button, Node& group, bool isToTop)
    : targetBtn_(button), group_(group), isToTop_(isToTop) {}

Node* FloatMenuPanel::findChildByName(std::string_view name) const {
    return group_ && !name.empty() ? group_->getChildByName(name) : nullptr;
}

void FloatMenuPanel::onEnter() {
    if (!group_) return;
    onNotify(NotifyTag::RELAYOUT_MODULEBUTTON, guarded(&FloatMenuPanel::dismiss));
    unfold().setRotation(isToTop_ ? kHalfTurn : 0);

    lineUpButtons();
    const Size row = group_->getContentSize();
    // Needs the row measured and the rotation set: `fitStrip` reads both to keep the strip on the
    // screen.
    fitStrip({row.width, row.height + kExtraHeight});
    group_->setAnchorPoint(Anchor::BottomLeft);
    group_->setPosition({0, kGroupRaise});
    group_->setVisible(true);
    reparent(group_, strip());
}

void FloatMenuPanel::lineUpButtons() {
    float cursor = kEndMargin;
    float height = group_->getContentSize().height;
    for (const Ref<Node>& button : group_->getChildren()) {
        if (!button->isVisible()) continue;
        const Size size = button->getContentSize();
        button->setAnchorPoint(Anchor::Center);
        // Buttons 60 and 80 wide get their centres at 46 and 116, and the group becomes 16 + 60 +
        // 80 + 16 = 172 wide.
        button->setPosition(Vec2{cursor, 0} + size.center());
        // A second half turn cancels that of the layout, so the buttons stay upright.
        button->setRotation(isToTop_ ? kHalfTurn : 0);
        button->setTouchEnabled(false);
        addCatcher(*button);
        cursor += size.width;
        height = std::max(height, size.height);
    }
    group_->setContentSize({cursor + kEndMargin, height});
}

void FloatMenuPanel::addCatcher(const Node& button) {
    const auto catcher = make<Node>();
    catcher->setAnchorPoint(button.getAnchorPoint());
    catcher->setPosition(button.getPosition());
    catcher->setContentSize(button.getContentSize());
    group_->addChild(catcher, button.getLocalZOrder());
    catchers_.push_back(catcher);
}

void FloatMenuPanel::onClick_didOpen() {
    FloatingStrip::onClick_didOpen();
    for (const Ref<Node>& child : group_->getChildren()) {
        if (child->isVisible()) child->setTouchEnabled(true);
    }
    for (const Ref<Node>& catcher : catchers_) {
        catcher->onClick(guarded(&FloatMenuPanel::onClick_willClose));
        // The touch goes on to the sub-button beneath, whose own handler still runs.
        catcher->setSwallowTouches(false);
    }
}

void FloatMenuPanel::onClick_willClose() {
    // Off first, so that a second press cannot start the closing animation again.
    for (const Ref<Node>& catcher : catchers_) catcher->setTouchEnabled(false);
    FloatingStrip::onClick_willClose();
}

void FloatMenuPanel::dismiss() {
    giveGroupBack();
    close();
}

void FloatMenuPanel::giveGroupBack() {
    if (!group_) return;
    // A catcher left behind would be laid out as a button at the next opening.
    for (const Ref<Node>& catcher : catchers_) catcher->removeFromParent();
    catchers_.clear();
    group_->setVisible(false);
    // If the button is gone, the group stays in the strip and goes with it.
    if (const Ref<Node> button = targetBtn_.lock()) reparent(group_, *button);
    group_ = nullptr;
}
