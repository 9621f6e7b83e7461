#include "app/views/common/floating/FloatingStrip.h"

#include "app/views/stage/UIRootView.h"

#include "engine/animation/Timeline.h"
#include "engine/scene/Director.h"
#include "protocol/UiEnums.h"

namespace {

constexpr float kScreenInset = 5;

}  // namespace

void FloatingStrip::standAt(const Node& button, Vec2 point, const Node& parent) {
    setContentSize({});
    setPosition(parent.convertToNodeSpace(button.convertToWorldSpace(point)));
}

Node& FloatingStrip::unfold() {
    onNotify(NotifyTag::GOTO_MAINSCENE, guarded(&FloatingStrip::dismiss));
    dlg_ = addLayout("csb/common/FloatMenuPanel.csb");

    // Centred on any point of the screen, twice its size covers all of it.
    const Size screen = Director::getInstance().getVisibleSize();
    find("panel").setContentSize({screen.width * 2, screen.height * 2});

    dlg_->timeline().setLastFrameCallFunc(guarded(&FloatingStrip::onClick_didOpen));
    dlg_->timeline().play("open");
    return *dlg_;
}

void FloatingStrip::fitStrip(Size size) {
    const Vec2 point = convertToWorldSpace({});
    const Size screen = Director::getInstance().getVisibleSize();
    const float pastLeft = size.width / 2 - point.x;
    const float pastRight = point.x + size.width / 2 - screen.width;
    float shift = 0;
    if (pastLeft > 0) {
        shift = pastLeft + kScreenInset;
    } else if (pastRight > 0) {
        shift = -pastRight - kScreenInset;
    }
    strip().setContentSize(size);
    const bool downwards = dlg_->getRotation() == 0;
    strip().setPositionX(downwards ? shift : -shift);
    // It unfolds away from its button, down or, turned, up; where that would leave the screen it moves back
    // towards the button as far as it must, and over it where it must, so that it stays whole.
    const float reach = size.height - strip().getPosition().y;
    const float past = downwards ? reach - point.y : point.y + reach - screen.height;
    if (past > 0) strip().setPositionY(strip().getPosition().y + past + kScreenInset);
    yieldTheHud();
    lookAgain_.cancel();
    lookAgain_ = every(HudYield::kLookAgainSeconds, guarded(&FloatingStrip::yieldTheHud));
}

void FloatingStrip::onExit() {
    giveTheHudBack();
}

Rect FloatingStrip::openFrame() const {
    // The strip unfolds from a smaller size: where it stands at its parent's full size.
    const Node& bar = strip();
    return dlg_->nodeToWorld().apply(bar.nodeToParent().apply(Rect{{}, bar.getContentSize()}));
}

void FloatingStrip::yieldTheHud() {
    Node* hud = UIRootView::getMainUIView();
    if (!hud) return;
    const Rect frame = openFrame();
    yield_.yieldTo(*hud, {&frame, 1}, {}, this, HudYield::Reach::Texts);
}

void FloatingStrip::giveTheHudBack() {
    lookAgain_.cancel();
    yield_.giveBack();
}

void FloatingStrip::onClick_didOpen() {
    find("panel").onClick(guarded(&FloatingStrip::onClick_willClose));
}

void FloatingStrip::onClick_willClose() {
    giveTheHudBack();
    find("panel").onClick([] {});
    dlg_->timeline().setLastFrameCallFunc(guarded(&FloatingStrip::dismiss));
    dlg_->timeline().play("close");
}
