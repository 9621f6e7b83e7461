/*
 * Keeps weak references to the nodes that may stand over the world and works out from them whether
 * it is covered. The answer is taken anew when a holder comes or goes and on each frame while one
 * is held. `CoverMark` pairs the two calls for its holder.
 */
#include "app/views/stage/WorldCover.h"

#include <algorithm>

#include "app/views/stage/UIRootView.h"
#include "base/Runtime.h"

namespace {

bool showsSomething(const Node& holder) {
    return holder.isShown() && std::ranges::any_of(holder.getChildren(), &Node::isVisible);
}

}  // namespace

WorldCover& WorldCover::getInstance() {
    return gameInstance<WorldCover>();
}

void WorldCover::cover(const Node& holder) {
    holders_.emplace_back(holder);
    // A holder may fill itself or hide after it has entered: each step looks again while there is one.
    if (!watch_.isLive()) watch_ = everyFrame(guarded([this](double) { refresh(); }));
    refresh();
}

void WorldCover::uncover(const Node& holder) {
    const auto found =
        std::ranges::find_if(holders_, [&holder](const Weak<const Node>& each) { return each.is(holder); });
    if (found != holders_.end()) holders_.erase(found);
    refresh();
}

void WorldCover::refresh() {
    // A holder destroyed without `uncover` is dropped here, and the frame watch ends with the last
    // one.
    std::erase_if(holders_, [](const Weak<const Node>& each) { return !each; });
    if (holders_.empty()) watch_.cancel();
    const bool covered = std::ranges::any_of(holders_, [](const Weak<const Node>& each) {
        const Ref<const Node> holder = each.lock();
        return holder && showsSomething(*holder);
    });
    if (std::exchange(covered_, covered) != covered) changed.emit(covered);
}

void CoverMark::enter(const Node& holder) {
    // A second `enter` is ignored, so one mark never lists its holder twice.
    if (holder_ || !UIRootView::getInstance()) return;
    WorldCover::getInstance().cover(holder);
    holder_ = holder;
}

void CoverMark::exit() {
    const Ref<const Node> holder = std::exchange(holder_, {}).lock();
    if (holder && UIRootView::getInstance()) WorldCover::getInstance().uncover(*holder);
}
