/*
 * Lets the player choose how many extra arena challenges to buy and posts the number to the
 * server. The stepper holds the count; a change runs show, which rewrites the total price, and buy
 * reads it back through count(). buy checks the purchases left, the count and the ingots, in that
 * order.
 */
#include "app/views/bosses/Arena/ArenaBuyChallengeDialog.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/common/CountStepper.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Bosses.h"
#include "protocol/messages/Local.h"

namespace {

constexpr std::string_view kSound = "sound/104.mp3";

}  // namespace

ArenaBuyChallengeDialog::ArenaBuyChallengeDialog(const Json& info)
    : remaining_(info["MaxBuyTimes"].asInt() - info["AlreadyBuyTimes"].asInt()),
      most_(info["MaxBuyTimes"].asInt()),
      price_(info["BuyChallengeNeedYB"].asInt64()) {}

void ArenaBuyChallengeDialog::onEnter() {
    addLayout("csb/Arena/ArenaBuyChallengeCntView.csb");
    const std::string left =
        remaining_ == 0 ? "<font color='0xffff0000'>0</font>" : std::to_string(remaining_);
    auto& limit = find<RichText>("lab_limit");
    limit.setTextColor(TextColor::cl_color_1);
    limit.setString(fmt::format("今日可购买挑战次数：{}/{}", left, most_));
    using enum CountStepper::Overshoot;
    // The max keeps the upper bound from falling below the lower one should more have been bought
    // than the limit allows.
    CountStepper& stepper = CountStepper::over(find<Label>("lab_count"), 0, std::max(remaining_, 0));
    stepper_ = &stepper;
    stepper.onCountChanged(guarded(&ArenaBuyChallengeDialog::show));
    stepper.setCount(1);
    // Steps of ten stop at the end of the range, and steps of one past it do nothing: with 6 left,
    // a count of 3 goes to 6 by +10 and to 0 by -10.
    stepper.bindStep(find("btn_sub10"), -10, Clamp);
    stepper.bindStep(find("btn_sub1"), -1, Ignore);
    stepper.bindStep(find("btn_add1"), 1, Ignore);
    stepper.bindStep(find("btn_add10"), 10, Clamp);
    find("btn_cancel").onClick(kSound, guarded(&View::close));
    find("btn_confirm").onClick(kSound, guarded(&ArenaBuyChallengeDialog::buy));
    // Writes the price directly, so it is right even if setCount(1) left the count as it was, as
    // in a range of 0 to 0.
    show(stepper.getCount());
}

int ArenaBuyChallengeDialog::count() const {
    const auto stepper = stepper_.lock();
    return stepper ? stepper->getCount() : 0;
}

void ArenaBuyChallengeDialog::show(int count) {
    find<Label>("lab_price").setNumber(count * price_);
}

void ArenaBuyChallengeDialog::buy() {
    if (remaining_ <= 0) {
        MessageBoxView::showMessageBoxView(
            {.text = "今日可购买次数不足，是否提升会员等级增加次数上限？",
             .buttonsInfo = cancelAndConfirm([] {
                 postKivMsg(LocalMsgID::LM_KIV_ACTION_OPEN_PANEL,
                            Json::object({{"isCloseOtherDlg", true}, {"panelID", PanelID::MolingPanel}}));
             })});
        return close();
    }
    const int count = this->count();
    // A count of 0 sends nothing and leaves the dialog open.
    if (count <= 0) return;
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    // Ordinary and bound ingots count together, and an exact match is enough: 3 at 20 each pass
    // with 50 + 10. The request carries the count alone, not the price.
    if (count * price_ <= player.getYBNum() + player.getBindYBNum()) {
        JsonMsg_postToGameServer(ModuleID::MODULE_ID_PVP_RANKING,
                                 PVP_RANKING_FUNCID::FUNC_ID_BUY_CHALLENGE_TIMES,
                                 Json::object({{"buyTimes", count}}));
    } else {
        showLessResDialog(LessResErrorCode::Less_YuanBao);
    }
    close();
}
