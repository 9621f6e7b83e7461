#include "app/views/guide/FloatTip.h"

#include <algorithm>
#include <array>

#include "app/views/stage/HudLanes.h"
#include "app/views/stage/HudLanesClear.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/WorldCover.h"
#include "base/Math.h"
#include "engine/animation/Timeline.h"
#include "engine/scene/Director.h"
#include "engine/text/RichText.h"

namespace {

using Arrow = FloatTipOptions::Arrow;

constexpr std::array kClips = {"rt", "lt", "lb", "rb"};
/// How far a corner's clip bobs the bubble up and down.
constexpr float kBob = 4;

std::string_view clipOf(Arrow corner) {
    return kClips[static_cast<size_t>(toInt(corner) - 1)];
}

/// The asked corner first, then the other on the same side of the anchor, then the two across it.
std::array<Arrow, 4> cornersFrom(Arrow asked) {
    // By pairs: the bubble above the anchor (its bottom corners point down at it), then below.
    constexpr std::array kRound = {Arrow::RightBottom, Arrow::LeftBottom, Arrow::RightTop, Arrow::LeftTop};
    const auto at = static_cast<size_t>(std::ranges::find(kRound, asked) - kRound.begin());
    const size_t partner = at ^ 1U;
    return {kRound[at], kRound[partner], kRound[at ^ 2U], kRound[partner ^ 2U]};
}

bool isClear(const Rect& box, const std::vector<Rect>& kept) {
    const Rect screen{{}, Director::getInstance().getVisibleSize()};
    if (screen.intersection(box) != box) return false;
    return std::ranges::none_of(kept, [&](const Rect& other) { return other.intersects(box); });
}

}  // namespace

bool FloatTip::matches(std::string_view path, std::string_view prefix) {
    return !prefix.empty() &&
           std::ranges::equal(prefix, path.substr(0, prefix.size()),
                              [](char wanted, char found) { return wanted == '.' || wanted == found; });
}

void FloatTip::onEnter() {
    if (options_.delayTime <= 0) return show();
    setVisible(false);
    after(options_.delayTime, guarded(&FloatTip::show));
}

void FloatTip::show() {
    const Ref<Node> anchor = anchor_.lock();
    if (!anchor) return removeFromParent();
    setVisible(true);
    if (options_.showTime > 0) after(options_.showTime, guarded(&Node::removeFromParent));

    Node& bubble = addLayout("csb/common/FloatTips.csb");
    bubble.find<RichText>("text").setString(text_);
    bubble_ = bubble;

    // The anchor may still be sliding into place: the tip follows it, and chooses its place anew once it
    // stands still.
    follow();
    place();
    everyFrame(guarded(&FloatTip::follow));
}

void FloatTip::follow() {
    const Ref<Node> anchor = anchor_.lock();
    if (!anchor) return;
    // A tip for a button of the HUD goes out of sight with the HUD while a window covers the world, and
    // comes back with it.
    const Node* hud = UIRootView::getMainUIView();
    if (const Ref<Node> bubble = bubble_.lock(); bubble && hud && anchor->isDescendantOf(*hud))
        bubble->setVisible(!WorldCover::getInstance().isCovered());
    const Rect box = anchor->getWorldBox();
    standAt(box);
    if (box != anchorBox_) {
        anchorBox_ = box;
        placed_ = false;
    } else if (!placed_) {
        place();
    }
}

void FloatTip::standAt(const Rect& anchor) {
    // A bottom corner points down at the anchor's upper half, a top one up at its lower half.
    const float side = corner_ >= Arrow::LeftBottom ? 1 : -1;
    setPosition(getParent()->convertToNodeSpace(anchor.center() + Vec2{0, side * anchor.size.height / 4}));
}

void FloatTip::place() {
    const Ref<Node> anchor = anchor_.lock();
    const Ref<Node> bubble = bubble_.lock();
    if (!anchor || !bubble) return;
    placed_ = true;
    Node& panel = bubble->find("panel");
    // In a window the tip keeps the guide's corner: what it may cover there is the window's own.
    const Node* hud = UIRootView::getMainUIView();
    if (!hud || !anchor->isDescendantOf(*hud)) {
        if (!bubble->timeline().isPlaying()) bubble->timeline().play(clipOf(corner_), true);
        return;
    }
    // The tail points into the anchor's own pictures; its caption and all else are kept clear.
    const Rect own = anchor->getWorldBox();
    std::vector<Rect> kept = HudLanes::keptClear();
    std::erase_if(kept, [&](const Rect& box) { return own.intersection(box) == box; });
    for (const Arrow corner : cornersFrom(options_.arrowPos)) {
        corner_ = corner;
        standAt(own);
        bubble->timeline().play(clipOf(corner), true);
        const Rect box = HudLanes::shownBox(panel);
        const Rect bobbing{{box.origin.x, box.origin.y - kBob}, {box.size.width, box.size.height + 2 * kBob}};
        if (isClear(bobbing, kept)) return;
    }
    // Where every corner covers something, it stands still beside the anchor, with its tail at it; where no
    // side has room either, at the asked corner.
    corner_ = options_.arrowPos;
    standAt(own);
    bubble->timeline().stop();
    panel.setDrift({});
    panel.find("tail").setDrift({});
    if (!HudLanes::pointBubble(panel, *anchor)) bubble->timeline().play(clipOf(corner_), true);
}
