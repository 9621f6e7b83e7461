#include "app/views/common/floating/FloatingStrip.h"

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
    const float centre = convertToWorldSpace({}).x;
    const float pastLeft = size.width / 2 - centre;
    const float pastRight = centre + size.width / 2 - Director::getInstance().getVisibleSize().width;
    float shift = 0;
    if (pastLeft > 0) {
        shift = pastLeft + kScreenInset;
    } else if (pastRight > 0) {
        shift = -pastRight - kScreenInset;
    }
    strip().setContentSize(size);
    strip().setPositionX(dlg_->getRotation() == 0 ? shift : -shift);
}

void FloatingStrip::onClick_didOpen() {
    find("panel").onClick(guarded(&FloatingStrip::onClick_willClose));
}

void FloatingStrip::onClick_willClose() {
    find("panel").onClick([] {});
    dlg_->timeline().setLastFrameCallFunc(guarded(&FloatingStrip::dismiss));
    dlg_->timeline().play("close");
}
