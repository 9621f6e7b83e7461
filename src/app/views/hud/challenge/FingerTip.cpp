/*
 * Adds a looping hand when a request for its own type has status 1, and removes it at status 0.
 */
#include "app/views/hud/challenge/FingerTip.h"

#include "app/views/common/Effects.h"
#include "protocol/functions/Shell.h"

void FingerTip::onEnter() {
    onReply(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_SHOWFINGER_TIP, &FingerTip::onRequest);
}

void FingerTip::onRequest(const Json& request) {
    if (request["ActionType"] != type_) return;
    if (request["Status"] == 0) dismiss();
    // The child count keeps a repeated request from stacking a second hand over the first.
    if (request["Status"] == 1 && getChildrenCount() == 0) {
        Node& hand = addChild(createTimeline_repeatePlay("csb/Animation/dianjiyindao/dianjiyindao.csb"));
        hand.setName(handName_);
        keepHandClear(hand, getParent());
    }
}
