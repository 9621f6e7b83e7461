#include "app/views/hud/events/HudBanner.h"

#include "app/views/common/Effects.h"
#include "app/views/hud/MainUIView.h"
#include "app/views/stage/HudLanes.h"

namespace {

constexpr float kPitch = 40;

/// Stacks the banners up from the holder, which moves the stack as one lane of the HUD, so that the lane
/// neither covers the HUD nor splits.
void stack(Node& holder) {
    float y = 0;
    for (const Ref<Node>& banner : holder.getChildren()) {
        banner->setPosition({0, y});
        y += kPitch;
    }
    if (!holder.getChildren().empty()) HudLanes::placeInLane(holder);
}

}  // namespace

Node* HudBanner::show() {
    const MainUIView* hud = MainUIView::getInstance();
    if (banner_ || !hud) return nullptr;
    Node& holder = hud->find("node_banners");
    Node& banner = holder.addChild(createTimeline_repeatePlay(file_));
    banner_ = banner;
    // What comes under the lane later, a button, moves it on; the holder stays with the HUD, so it is
    // watched once.
    static Weak<Node> watched;
    if (!watched.is(holder)) {
        watched = holder;
        HudLanes::keepClear(holder);
    }
    stack(holder);
    return &banner;
}

void HudBanner::hide() {
    const Ref<Node> banner = banner_.lock();
    if (!banner) return;
    Node& holder = *banner->getParent();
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
