#include "app/views/hud/events/HudBanner.h"

#include "app/views/common/Effects.h"
#include "app/views/hud/MainUIView.h"

namespace {

constexpr float kPitch = 52;

void stack(const Node& holder) {
    float y = 0;
    for (const Ref<Node>& banner : holder.getChildren()) {
        banner->setPosition({0, y});
        y += kPitch;
    }
}

}  // namespace

Node* HudBanner::show() {
    const MainUIView* hud = MainUIView::getInstance();
    if (banner_ || !hud) return nullptr;
    Node& holder = hud->find("node_banners");
    Node& banner = holder.addChild(createTimeline_repeatePlay(file_));
    banner_ = banner;
    stack(holder);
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
