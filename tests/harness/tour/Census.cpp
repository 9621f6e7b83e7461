#include "tests/harness/tour/Census.h"

#include <unordered_map>

#include "app/views/stage/MainView.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/Window.h"
#include "engine/testing/Driver.h"
#include "tests/harness/tour/ScreenCheck.h"

namespace {

constexpr double kSecondsBetweenLooks = 0.25;

void forEachNode(Node& root, const auto& visit) {
    visit(root);
    for (const Ref<Node>& child : root.getChildren()) forEachNode(*child, visit);
}

void forEachNode(const auto& visit) {
    if (Node* scene = Director::getInstance().getRunningScene()) forEachNode(*scene, visit);
}

/// Tells the views, a window or a child of a layer of the stage (`isStageLayer`), with the layers found once
/// for a whole walk: a round that leaks leaves thousands of nodes to walk, and finding the layers again for
/// each cost more than the rest of the round.
class Views {
public:
    Views() : main_(MainView::getInstance()), root_(UIRootView::getInstance()) {}

    bool has(const Node& node) const {
        return !isLayer(node) && (isLayer(*node.getParent()) || dynamic_cast<const Window*>(&node));
    }

private:
    bool isLayer(const Node& node) const { return !node.getParent() || &node == main_ || &node == root_; }

    const Node* main_;
    const Node* root_;
};

int detachedNodes() {
    const Node* scene = Director::getInstance().getRunningScene();
    return Node::liveCount() - (scene ? scene->liveCountInTree() : 0);
}

}  // namespace

Census::Census() : subscriptions_(Subscription::liveCount()), detached_(detachedNodes()) {
    const Views views;
    forEachNode([&](Node& node) {
        if (views.has(node)) views_.push_back({Weak<Node>(node), node.isVisible()});
    });
}

std::vector<std::string> Census::newViews() const {
    std::vector<std::string> found;
    std::unordered_map<const Node*, bool> shownBefore;
    for (const Seen& old : views_) {
        if (const Ref<Node> view = old.view.lock()) shownBefore.emplace(view.get(), old.shown);
    }
    const Views views;
    forEachNode([&](Node& node) {
        // A view made hidden and kept, as the chat is, opens when it shows again.
        const auto before = shownBefore.find(&node);
        if (!views.has(node) || (before != shownBefore.end() && (before->second || !node.isVisible())))
            return;
        if (dynamic_cast<Window*>(&node) ? node.getChildrenCount() == 0 : !showsAnything(node)) return;
        // Views have no names, but their layouts do; a window's shade has none either.
        const std::vector<Ref<Node>> children = node.getChildren();
        const auto named =
            std::ranges::find_if(children, [](const Ref<Node>& child) { return !child->getName().empty(); });
        const Node& shown = named != children.end() ? **named : *children.front();
        found.push_back(
            fmt::format("still open after closing: {} ({})", Driver::describe(shown), screenName(node)));
    });
    return found;
}

std::vector<std::string> Census::growth() const {
    std::vector<std::string> found;
    if (const int more = Subscription::liveCount() - subscriptions_; more > 0) {
        found.push_back(fmt::format("each visit leaves {} listeners or timers behind", more));
    }
    if (const int more = detachedNodes() - detached_; more > 0) {
        found.push_back(fmt::format("each visit leaves {} nodes behind, outside the scene", more));
    }
    return found;
}

std::vector<std::string> lingering(Driver& player, const std::function<std::vector<std::string>()>& look,
                                   double seconds) {
    for (double waited = 0; waited < seconds && !look().empty(); waited += kSecondsBetweenLooks) {
        player.wait(kSecondsBetweenLooks);
    }
    return look();
}
