#include "app/views/hud/events/HudBanner.h"

#include "app/views/common/Effects.h"
#include "app/views/hud/MainUIView.h"
#include "app/views/stage/HudLanes.h"

namespace {

constexpr float kPitch = 40;
constexpr double kRecheckSeconds = 0.5;

Rect laneBox(const Node& holder) {
    std::optional<Rect> lane;
    for (const Ref<Node>& banner : holder.getChildren()) {
        const Rect box = HudLanes::shownBox(*banner);
        lane = lane ? lane->united(box) : box;
    }
    return lane.value_or(Rect{});
}

/// Stacks the banners up from the holder, and moves the stack as one to the nearest room clear of the HUD
/// and the names in the world, so that the lane neither covers them nor splits.
void stack(const Node& holder) {
    float y = 0;
    for (const Ref<Node>& banner : holder.getChildren()) {
        banner->setPosition({0, y});
        y += kPitch;
    }
    const Rect lane = laneBox(holder);
    if (lane.empty()) return;
    const Vec2 shift = HudLanes::shiftToRoom(lane, &holder);
    const Vec2 by =
        holder.convertToNodeSpace(lane.center() + shift) - holder.convertToNodeSpace(lane.center());
    for (const Ref<Node>& banner : holder.getChildren()) banner->setPosition(banner->getPosition() + by);
}

}  // namespace

Node* HudBanner::show() {
    const MainUIView* hud = MainUIView::getInstance();
    if (banner_ || !hud) return nullptr;
    Node& holder = hud->find("node_banners");
    Node& banner = holder.addChild(createTimeline_repeatePlay(file_));
    banner_ = banner;
    stack(holder);
    // What comes under the lane later, a button or a person, moves it on.
    banner.every(kRecheckSeconds, unowned([lane = Weak<Node>(holder)](double) {
                     const Ref<Node> shown = lane.lock();
                     if (shown && HudLanes::isCrowded(laneBox(*shown), shown.get())) stack(*shown);
                 }));
    return &banner;
}

void HudBanner::hide() {
    const Ref<Node> banner = banner_.lock();
    if (!banner) return;
    const Node& holder = *banner->getParent();
    banner->removeFromParent();
    banner_.reset();
    stack(holder);
}

void HudBanner::setShown(bool shown) {
    if (shown) {
        show();
    } else {
        hide();
    }
}
