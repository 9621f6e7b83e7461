#include "app/views/guide/FloatTip.h"

#include <algorithm>

#include "base/Math.h"
#include "engine/animation/Timeline.h"
#include "engine/text/RichText.h"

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

    constexpr const char* kClips[] = {"rt", "lt", "lb", "rb"};
    Node& bubble = addLayout("csb/common/FloatTips.csb");
    bubble.find<RichText>("text").setString(text_);
    bubble.timeline().play(kClips[toInt(options_.arrowPos) - 1], true);

    // The anchor may still be sliding into place.
    follow();
    everyFrame(guarded(&FloatTip::follow));
}

void FloatTip::follow() {
    const Ref<Node> anchor = anchor_.lock();
    if (!anchor) return;
    const Rect box = anchor->getWorldBox();
    const float side = options_.arrowPos >= FloatTipOptions::Arrow::LeftBottom ? 1 : -1;
    setPosition(getParent()->convertToNodeSpace(box.center() + Vec2{0, side * box.size.height / 4}));
}
