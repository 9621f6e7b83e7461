/*
 * Gathers small helpers that views call on nodes they already hold: marking, greying, delayed
 * removal, list access, popups, and tools for debugging. They keep no state of their own between
 * calls; what lasts, such as a popup's click handlers or a pending removal, is attached to the
 * nodes. The greying and tracing helpers walk a whole subtree by recursion, parent first.
 */
#include "app/views/common/ViewFunctions.h"

#include "base/Log.h"
#include "engine/actions/Action.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"

namespace {

constexpr double kRemovalDelay = 0.05;
constexpr std::string_view kCloseSound = "sound/113.mp3";
constexpr const char* kTraceIndent = "--";
/// No real finger has this number.
constexpr int kMonkeyFinger = -100;

}  // namespace

void game_setHasNewWidget(const Node& widget, bool shown) {
    if (Node* dot = widget.getChildByName("img_hasNew_1"))
        dot->setVisible(shown);
    else
        Log::info("not find child: img_hasNew_1");
}

void imageView_setGray(Node& node, bool grey) {
    node.setGrey(grey);
    for (const Ref<Node>& child : node.getChildren()) imageView_setGray(*child, grey);
}

void game_removeView(Node& node) {
    node.setVisible(false);
    // Running actions must stop before the removal is queued, as stopping them afterwards would
    // drop the removal too. A second call within the delay starts the wait again.
    node.stopAllActions();
    node.runAction(act::sequence({act::delay(kRemovalDelay), act::removeSelf()}));
}

Node* listView_getSelectWidget(const ListView& list) {
    return list.getItem(list.getCurSelectedIndex());
}

void ListView_scrollToItem(ListView& list, const Node& item) {
    list.refreshView();
    list.scrollIntoView(item);
}

Popup GameView_AddPopupDialog(Node& parent, std::string_view layout, std::string_view rootName,
                              std::string_view panelName, std::string_view closeName,
                              bool closeOnBackground) {
    if (!hasLayout(layout)) return {};
    const Ref<Node> loaded = loadLayout(layout);
    // The wanted root may be the loaded node itself or a child of it; both forms of layout are
    // accepted.
    const Ref<Node> root = loaded->getName() == rootName ? loaded.get() : loaded->getChildByName(rootName);
    if (!root) return {};

    root->moveTo(parent);
    root->setAnchorPoint(Anchor::BottomLeft);
    // The screen's origin, expressed in the parent's space, makes the root cover the screen
    // wherever the parent stands: under an unscaled parent whose origin is at (100, 50), the root
    // goes to (-100, -50).
    root->setPosition(parent.convertToNodeSpace({}));
    root->setContentSize(Director::getInstance().getVisibleSize());
    root->setTouchEnabled(true);
    const Ref<Node> panel = root->getChildByName(panelName);
    if (panel) {
        panel->setAnchorPoint(Anchor::BottomLeft);
        panel->centerInParent();
        // The panel takes touches itself, so that a tap on it does not count as one on the
        // background, which may close the popup. A missing panel is no failure: the popup still
        // opens, and `panel` is null in the result.
        panel->setTouchEnabled(true);
    }

    const Callback<> close = root->guarded(&Node::removeFromParent);
    if (Node* button = root->seek(closeName)) button->onClick(kCloseSound, close);
    if (closeOnBackground) root->onClick(kCloseSound, close);
    return {panel, root};
}

void trace_NodeTree(const Node& node, const std::string& prefix) {
    Log::debug("{}{}", prefix, node.getName());
    // The prefix grows by one indent for each level, so a grandchild of the first node is logged
    // behind "----".
    for (const Ref<Node>& child : node.getChildren()) trace_NodeTree(*child, prefix + kTraceIndent);
}

void trace_NodeTree_Visible(const Node& node, const std::string& prefix) {
    Log::debug("{}{}  ({})  [ {} ]", prefix, node.getName(), node.getTag(), node.isVisible());
    for (const Ref<Node>& child : node.getChildren()) trace_NodeTree_Visible(*child, prefix + kTraceIndent);
}

void monkey_clickPos(Vec2 point) {
    // Both phases carry the same finger and point, so the pair reads as one tap without any
    // movement.
    Director::getInstance().touch(TouchPhase::Began, kMonkeyFinger, point);
    Director::getInstance().touch(TouchPhase::Ended, kMonkeyFinger, point);
}

void monkey_clickNode(const Node& node) {
    monkey_clickPos(node.getWorldBox().center());
}
