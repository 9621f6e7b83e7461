#include "app/Features.h"
#include "app/views/hud/MainUIView.h"
#include "protocol/messages/WorldLocal.h"
#include "tests/harness/tour/Steps.h"

/// Holds a banner's state on, which a real walk or fight would soon end.
TOUR_CALL(switchOn) {
    const auto state = LM_SwitchState::create();
    state->setIsSwitchOn(true);
    MsgCenter::getInstance().postLocalMsg(
        with == "path" ? LocalMsgID::LM_AUTO_PATHFIND_STATE_UPDATE : LocalMsgID::LM_AUTO_FIGHT_STATE_UPDATE,
        state);
}
