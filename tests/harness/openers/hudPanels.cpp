#include "app/Features.h"
#include "app/views/hud/MainUIView.h"
#include "protocol/messages/WorldLocal.h"
#include "tests/harness/tour/Steps.h"

/// Stands in for the chat strip, which hosts these panels. Without a name it only empties the slot.
TOUR_CALL(hostInChatSlot) {
    Node& slot = MainUIView::getInstance()->find("panel_talk");
    slot.removeAllChildren();
    if (const Ref<Node> panel = Features::getInstance().createView(with.asText()))
        slot.addChild(panel).centerInParent();
}

/// Holds a banner's state on, which a real walk or fight would soon end.
TOUR_CALL(switchOn) {
    const auto state = LM_SwitchState::create();
    state->setIsSwitchOn(true);
    MsgCenter::getInstance().postLocalMsg(
        with == "path" ? LocalMsgID::LM_AUTO_PATHFIND_STATE_UPDATE : LocalMsgID::LM_AUTO_FIGHT_STATE_UPDATE,
        state);
}
