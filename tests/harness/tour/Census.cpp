#include "tests/harness/tour/Census.h"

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

bool isView(const Node& node) {
    return !isStageLayer(node) && (isStageLayer(*node.getParent()) || dynamic_cast<const Window*>(&node));
}

int detachedNodes() {
    const Node* scene = Director::getInstance().getRunningScene();
    return Node::liveCount() - (scene ? scene->liveCountInTree() : 0);
}

}  // namespace

Census::Census() : subscriptions_(Subscription::liveCount()), detached_(detachedNodes()) {
    forEachNode([this](Node& node) {
        if (isView(node)) views_.push_back({Weak<Node>(node), node.isVisible()});
    });
}

std::vector<std::string> Census::newViews() const {
    std::vector<std::string> found;
    forEachNode([&](Node& node) {
        // A view made hidden and kept, as the chat is, opens when it shows again.
        if (!isView(node) || std::ranges::any_of(views_, [&](const Seen& old) {
                return old.view.is(node) && (old.shown || !node.isVisible());
            }))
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
