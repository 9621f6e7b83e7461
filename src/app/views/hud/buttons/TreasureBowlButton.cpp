/*
 * Asks the server for the bowl's state on entry and lets a reply restart a one-second countdown to
 * the next draw. The flag canGetRewardFlag_ links the two halves: the countdown sets it, and a tap
 * reads it to choose between claiming the reward and opening the bowl's panel.
 */
#include "app/views/hud/buttons/TreasureBowlButton.h"

#include "app/ClientPanel.h"
#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/views/common/Placing.h"
#include "app/views/hud/PanelOpening.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "protocol/functions/Recharge.h"

namespace {

constexpr ModuleID kModule = ModuleID::MODULE_ID_TREASURE_BOWL;

}  // namespace

void TreasureBowlButton::onEnter() {
    button_ = root().find("btn_treasureBowl");
    button_->onClick(Sound::Tab, guarded(&TreasureBowlButton::onTap));
    onReply(kModule, TREASURE_BOWL_FUNC_ID::FUNC_ID_CHGINFO, &TreasureBowlButton::timeCountDown);
    JsonMsg_postToGameServer(kModule, TREASURE_BOWL_FUNC_ID::FUNC_ID_CHGINFO);
}

void TreasureBowlButton::timeCountDown(const Json& change) {
    if (!change.isTable()) return;
    // A second reply must not leave two timers counting down the same remaining_.
    countDown_.cancel();
    canGetRewardFlag_ = false;
    const bool hasDraws = change["leftDrawTimes"].asInt() > 0;
    button_->find("glow").setVisible(true);
    button_->find("img_time_bg").setVisible(hasDraws);
    if (!hasDraws) return;

    remaining_ = change["nextDrawSeconds"].asInt();
    countDown_ = every(1, guarded(&TreasureBowlButton::tick));
    // Draws the time at once instead of a second later, at the cost of one second: 60 shows as 59,
    // and 0 or 1 is due immediately.
    tick(1);
}

void TreasureBowlButton::tick(double seconds) {
    remaining_ -= static_cast<int64_t>(seconds);
    const bool due = remaining_ <= 0;
    canGetRewardFlag_ = due;
    button_->find("glow").setVisible(due);
    Label& time = button_->find<Label>("lab_time");
    time.setString(due ? "领取" : Time_sencondToMMSS(remaining_));
    time.setTextColor(due ? GameColorDefine::Green_1 : GameColorDefine::White);
    if (due) countDown_.cancel();
}

void TreasureBowlButton::onTap() const {
    // Before the first reply there is nothing to choose by, so a tap does nothing.
    if (!canGetRewardFlag_) return;
    if (*canGetRewardFlag_) {
        JsonMsg_postToGameServer(kModule, TREASURE_BOWL_FUNC_ID::FUNC_ID_DRAW_REWARD);
    } else {
        PanelOpening::doAction_gotoView(ClientPanel::TreasureBowl);
    }
}
