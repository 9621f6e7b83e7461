/*
 * Shows the player's four balances, read from the player model on entering and then kept current
 * one label at a time by the server's change messages. While it is in the scene it also hides the
 * other money bars that it finds visible there, and it shows those again when it leaves.
 */
#include "app/views/common/money/Widget_GameMoneyPlusList.h"

#include "app/Format.h"
#include "app/ShellState.h"
#include "core/MainPlayerModel.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "protocol/UiEnums.h"

Widget_GameMoneyPlusList::Widget_GameMoneyPlusList()
    : uiLayout_(addLayout("csb/common/Widget_GameMoneyPlusList.csb")) {
    // The size is taken over from the layout at construction, so an owner can place the bar before
    // it enters a scene.
    Node::setContentSize(uiLayout_->getContentSize());
}

void Widget_GameMoneyPlusList::onEnter() {
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &Widget_GameMoneyPlusList::intValueChanged);
    // Hides the layout and not the bar itself, whose own visibility other bars switch off and on.
    // Otherwise a bar leaving the front could bring back one that is to stay hidden.
    uiLayout_->setVisible(
        !ShellState::getInstance().isHiddenForRevision(UI_VISIBLE_ID::UI_GAME_MONEY_WIDGET));
    updateCount();
    coverMark_.enter(*this);
    // Every window shows its bar at one place on the screen, so a window in front would show a second bar
    // over the dimmed one beneath: one purse shows once.
    std::vector<Node*> open;
    if (Node* scene = Director::getInstance().getRunningScene()) open.push_back(scene);
    while (!open.empty()) {
        Node* node = open.back();
        open.pop_back();
        // An invisible node is skipped with all its children. A bar that is already hidden is thus
        // not recorded here, and this one will not show it again on leaving.
        if (!node->isVisible()) continue;
        if (node != this && dynamic_cast<Widget_GameMoneyPlusList*>(node)) {
            node->setVisible(false);
            covered_.emplace_back(*node);
            continue;
        }
        for (const Ref<Node>& child : node->getChildren()) open.push_back(child.get());
    }
}

void Widget_GameMoneyPlusList::onExit() {
    // The references are weak, since a window beneath may be gone before this bar leaves; its bar
    // is then passed over.
    for (const Weak<Node>& each : covered_) {
        if (const Ref<Node> bar = each.lock()) bar->setVisible(true);
    }
    covered_.clear();
    coverMark_.exit();
}

void Widget_GameMoneyPlusList::updateCount() {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    changeGoldCount(player.getGoldNum());
    changeBindGoldCount(player.getBindGoldNum());
    changeYBCount(player.getYBNum());
    changeBindYBCount(player.getBindYBNum());
}

void Widget_GameMoneyPlusList::changeCount(std::string_view label, int64_t amount) {
    uiLayout_->find<Label>(label).setString(game_convertCount(amount));
}

void Widget_GameMoneyPlusList::intValueChanged(const SM_IntValueChanged& message) {
    // The message names the object whose value changed; values of other objects must not reach the
    // player's purse.
    if (message.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    switch (message.getType()) {
        case IntValueType::INTVALUE_GOLD: return changeGoldCount(message.getValue());
        case IntValueType::INTVALUE_BINDGOLD: return changeBindGoldCount(message.getValue());
        case IntValueType::INTVALUE_GAMEGOLD: return changeYBCount(message.getValue());
        case IntValueType::INTVALUE_BINDGAMEGOLD: return changeBindYBCount(message.getValue());
        default: return;
    }
}
