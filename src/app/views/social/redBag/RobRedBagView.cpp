/*
 * Shows either a red packet to grab or the result of a grab, with one layout for both and result_
 * choosing the animation, the time limit and what a touch does. A touch on the packet posts its
 * bagid. The reply closes this dialog, and showResult, registered for the same message, opens the
 * result.
 */
#include "app/views/social/redBag/RobRedBagView.h"

#include "app/views/common/Effects.h"
#include "app/views/stage/UIRootView.h"
#include "core/Requests.h"
#include "engine/animation/Timeline.h"
#include "engine/text/Label.h"
#include "protocol/functions/Social.h"

namespace {

constexpr double kGrabSeconds = 1.6;
constexpr double kResultSeconds = 2;

}  // namespace

void RobRedBagView::showRob(const Json& packet) {
    if (!packet.isObject() || UIRootView::getGetRedBagView()) return;
    // The open dialog keeps its own payload, so the newer packet's bagid is not taken over.
    if (Node* open = UIRootView::getRobRedBagView()) return open->setVisible(true);
    UIRootView::addRobRedBagView(make<RobRedBagView>(packet, false));
}

void RobRedBagView::showResult(const Json& reply) {
    if (!reply.isObject() || UIRootView::getGetRedBagView()) return;
    UIRootView::addGetRedBagView(make<RobRedBagView>(reply, true));
}

RobRedBagView::RobRedBagView(const Json& payload, bool result)
    : Window({.closesOnGotoMainScene = false}), payload_(payload), result_(result) {}

void RobRedBagView::onOpen() {
    addLayout("csb/redBag/robRedBag.csb");
    const char* file = result_ ? "csb/Animation/hongbao/ui_animation_hongbao01.csb"
                               : "csb/Animation/hongbao/ui_animation_hongbao.csb";
    // Without the animation the window still opens, and its timer and touches work.
    if (const Ref<Node> animation = createTimeline_repeatePlay(file)) {
        find("node_ani").addChild(animation);
        animation->timeline().play("animation0");
        if (result_) {
            animation->find<Label>("txt_title").setString("恭喜获得");
            animation->find<Label>("txt_num").setString(std::to_string(payload_["ybnum"].asInt64()) + "绑元");
        }
    }
    // Clock time, which our timers keep however slowly frames come.
    after(result_ ? kResultSeconds : kGrabSeconds, guarded(&RobRedBagView::close));
    if (result_) {
        bindClick("panel_touch", &RobRedBagView::close);
        return;
    }
    find("panel_touch").onTouch(guarded([this](TouchPhase phase, const Touch&) {
        // One tap brings several phases, so only its start posts a grab.
        if (phase != TouchPhase::Began) return;
        JsonMsg_postToGameServer(ModuleID::MODULE_ID_REDBAG, REDBAG_FUNCID::FUN_DRAW_REDBAG,
                                 Json::object({{"bagid", payload_["bagid"]}}));
    }));
    onReply(ModuleID::MODULE_ID_REDBAG, REDBAG_FUNCID::FUN_DRAW_REDBAG, guarded([this] { close(); }));
}
