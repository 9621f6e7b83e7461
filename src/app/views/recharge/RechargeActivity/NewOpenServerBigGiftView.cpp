/*
 * Shows one prize for a recharge total from two cached records: the base record holds the rules,
 * the need and the prizes, the change record the total, the time left and the claim status.
 * Replies serve as signals, and `showBase` and `showChange` read the records from the model again.
 * The base record is requested once on entry if it is missing, the change record at each focus.
 * `showChange` also reads the need from the base record to work out the bar.
 */
#include "app/views/recharge/RechargeActivity/NewOpenServerBigGiftView.h"

#include <algorithm>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/OfferCache.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/recharge/RechargeActivity/PrizeGrid.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"
#include "protocol/functions/Recharge.h"

namespace {

constexpr ModuleID kModule = ModuleID::MODULE_ID_NEW_ACTIVITY_TOTAL_RECHARGE_SUPER_PRIZE;
using enum NEW_ACTIVITY_TOTAL_RECHARGE_SUPER_PRIZE_FUNCID;
// These are the values of `status` in the change record; `showChange` has a case for each.
enum btnStatus { STATUS_NOT_DRAW = 1, STATUS_CAN_DRAW = 2, STATUS_HAVE_DRAW = 3 };

OfferCache& offers() {
    return MainPlayerModelEx::getInstance().offers();
}

}  // namespace

void NewOpenServerBigGiftView::onEnter() {
    View::onEnter();
    if (getChildrenCount() > 0) return;
    addLayout("csb/RechargeActivity/NewOpenServerBigGiftView.csb");
    find("btn_draw").onClick(Sound::Click, [] {
        // Until a change record is cached the claim state is unknown, so a click sends nothing.
        if (offers().getAllOpenServerBigGiftChangeInfo().present())
            JsonMsg_postToGameServer(kModule, FUN_DRAW_GIFT);
    });
    onReply(kModule, FUN_BASE_INFO, guarded([this] { showBase(); }));
    onReply(kModule, FUN_CHG_INFO, guarded([this] { showChange(); }));
    if (offers().getAllOpenServerBigGiftBaseInfo().present()) {
        showBase();
    } else {
        JsonMsg_postToGameServer(kModule, FUN_BASE_INFO);
    }
}

void NewOpenServerBigGiftView::setViewFocus() {
    // The cached record fills the page at once, and the request below brings newer figures, which
    // redraw it.
    if (offers().getAllOpenServerBigGiftChangeInfo().present()) showChange();
    JsonMsg_postToGameServer(kModule, FUN_CHG_INFO);
}

void NewOpenServerBigGiftView::showBase() {
    const Json base = offers().getAllOpenServerBigGiftBaseInfo();
    find<Label>("lab_rule").setString(base["ruleDesc"].asText());
    // The slash belongs to this label: a need of 1000 reads "/1000", while `showChange` writes the
    // total alone to `lab_current`.
    find<Label>("lab_need").setString("/" + std::to_string(base["needTotalRechargeYB"].asInt64()));
    fillPrizeGrid(find("panel_prizes"), base["superPrizeList"]);
}

void NewOpenServerBigGiftView::showChange() {
    const Json change = offers().getAllOpenServerBigGiftChangeInfo();
    const int64_t current = change["currtotalrecharge"].asInt64();
    find<Label>("lab_current").setString(std::to_string(current));
    CountdownLabel::start(find<Label>("lab_time"), change["leftseconds"].asInt64(),
                          {Time_sencondToDDHHMM, "剩余", "结束"}, {}, CountdownForm::ByMinute);
    const Json base = offers().getAllOpenServerBigGiftBaseInfo();
    const double need = base["needTotalRechargeYB"].asReal();
    // 250 of 1000 gives 25, and 1500 of 1000 gives 150, which is held at 100. The test on `need`
    // avoids a division by zero and leaves the bar empty.
    const double percent = need > 0 ? std::clamp(static_cast<double>(current) / need * 100, 0.0, 100.0) : 0.0;
    find<ProgressBar>("bar_progress").setPercent(static_cast<float>(percent));

    auto& button = find<Button>("btn_draw");
    Node& claimed = find("img_claimed");
    switch (change["status"].asInt()) {
        case STATUS_NOT_DRAW:
            button.setPicture("ui_common_button_1_1.png");
            button.setPressedPicture("ui_common_button_1_2.png");
            button.setTitleText("前往充值");
            button.setTitleColor(GameColorDefine::JumpGuide);
            button.setVisible(true);
            claimed.setVisible(false);
            break;
        case STATUS_CAN_DRAW:
            button.setPicture("ui_common_button_6_1.png");
            button.setPressedPicture("ui_common_button_6_2.png");
            button.setTitleText("领  取");
            button.setTitleColor(GameColorDefine::OpenServerGet);
            button.setVisible(true);
            claimed.setVisible(false);
            break;
        case STATUS_HAVE_DRAW:
            button.setVisible(false);
            claimed.setVisible(true);
            break;
        // A status outside the three leaves the button and the mark as they last were.
        default: break;
    }
}
