/*
 * Draws one of three reward days from two sources that arrive separately: the reward table in the
 * recharge model and the day states sent by the server. onOpen registers the handlers before it
 * asks for either, and asks for the table only when the model lacks it. An answer with states goes
 * through applyDayStates, which picks the day or closes the window, while a click on a day only
 * changes curShowDay_. Both paths end in firstRechargeInfo, which redraws the window from the
 * stored data.
 */
#include "app/views/recharge/recharge/FirstRechargeView.h"

#include <fmt/core.h>

#include "app/models/MainPlayerModelEx.h"
#include "app/models/RechargeCache.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/PrizeCell.h"
#include "base/Math.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ActivityEnums.h"
#include "protocol/PanelID.h"
#include "protocol/PlayerEnums.h"
#include "protocol/functions/Recharge.h"
#include "protocol/messages/Local.h"
#include "protocol/messages/Player.h"

namespace {

using enum RECHARGE_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_RECHARGE;
constexpr Color kChosenTitle{255, 228, 156}, kOtherTitle{152, 125, 69};
// At most one of these is visible: each drawing hides all four and then shows the one that fits
// the day's status.
constexpr const char* kControls[] = {"btn_cz", "btn_lq", "Image_haveGet", "btn_next"};

}  // namespace

void FirstRechargeView::onOpen() {
    addLayout("csb/recharge/firstRecharge.csb");
    for (const char* control : kControls) find(control).setVisible(false);
    // btn_next only shows that the day is not due yet, and no click handler is bound to it.
    find<Button>("btn_next").setTouchEnabled(false);
    find("btn_close").onClick(Sound::Close, guarded([this] { close(); }));
    for (int day = 1; day <= kDays; ++day) {
        find(fmt::format("Panel_Btn/btn_{}", day)).onClick(Sound::Tab, guarded([this, day] {
                                                               chooseDay(day);
                                                           }));
    }
    find("btn_cz").onClick(Sound::Click, [] {
        postKivMsg(LocalMsgID::LM_KIV_ACTION_OPEN_PANEL,
                   Json::object({{"panelID", toInt(PanelID::RechargePanel)}, {"isCloseOtherDlg", false}}));
    });
    find("btn_lq").onClick(
        Sound::Click, guarded([this] {
            JsonMsg_postToGameServer(kModule, DRAW_FIRST_RECHARGE, Json::object({{"idx", curShowDay_}}));
        }));
    onReply(kModule, FIRST_RECHARGE_CHG_INFO, &FirstRechargeView::applyDayStates);
    // The reward table may come after the states: the day is drawn again then.
    onReply(kModule, FIRST_RECHARGE_BASE_INFO, guarded([this] {
                if (states_.present()) firstRechargeInfo();
            }));
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &FirstRechargeView::onIntValueChanged);
    if (MainPlayerModelEx::getInstance().recharge().getFristRechargeConfigInfo().absent())
        JsonMsg_postToGameServer(kModule, FIRST_RECHARGE_BASE_INFO);
    JsonMsg_postToGameServer(kModule, FIRST_RECHARGE_CHG_INFO);
}

// A change of the player's own gold may come from a recharge, so the states are asked for again.
// Changes of other objects or of other values are ignored.
void FirstRechargeView::onIntValueChanged(const SM_IntValueChanged& change) const {
    if (change.getObjID() == MainPlayerModel::getInstance().getObjID() &&
        change.getType() == IntValueType::INTVALUE_GAMEGOLD) {
        JsonMsg_postToGameServer(kModule, FIRST_RECHARGE_CHG_INFO);
    }
}

// Picks the first claimable day, else the first one not due yet, else leaves the day as it is.
// With day 1 claimed and days 2 and 3 not yet due, day 2 is shown. When every flag is
// STATUS_HAVE_DRAW, or the list is empty, no day counts as open and the window closes. An answer
// without btnflags only redraws.
void FirstRechargeView::applyDayStates(const Json& states) {
    states_ = states;
    if (states.has("btnflags")) {
        bool open = false;
        std::optional<int> claimable, coming;
        for (const Json& flag : states["btnflags"]) {
            const int status = flag["status"].asInt();
            if (status == toInt(BtnState::STATUS_CAN_DRAW)) {
                claimable = flag["idx"].asInt();
                // Set here because the break skips the test at the end of the loop.
                open = true;
                break;
            }
            if (status == toInt(BtnState::STATUS_NOT_TIME) && !coming) coming = flag["idx"].asInt();
            open = open || status == toInt(BtnState::STATUS_NOT_DRAW) ||
                   status == toInt(BtnState::STATUS_NOT_TIME);
        }
        if (!open) return close();
        if (claimable) {
            curShowDay_ = *claimable;
        } else if (coming) {
            curShowDay_ = *coming;
        }
    }
    firstRechargeInfo();
}

void FirstRechargeView::chooseDay(int day) {
    if (day == curShowDay_) return;
    curShowDay_ = day;
    firstRechargeInfo();
}

// A day without a flag counts as STATUS_NOT_DRAW, which leads to the recharge button.
int FirstRechargeView::stateOf(int day) const {
    const Json flag = states_["btnflags"].findBy("idx", day);
    return flag.present() ? flag["status"].asInt() : toInt(BtnState::STATUS_NOT_DRAW);
}

// Days count from 1, the reward table from 0. While the day has no rewards in the table, the
// window is left as it stands; the arrival of the table leads here again.
void FirstRechargeView::firstRechargeInfo() {
    const Json rewards =
        MainPlayerModelEx::getInstance().recharge().getFristRechargeConfigInfo()[curShowDay_ - 1];
    if (rewards.absent()) return;
    for (int day = 1; day <= kDays; ++day) {
        const bool chosen = day == curShowDay_;
        auto& button = find<Button>(fmt::format("Panel_Btn/btn_{}", day));
        button.setPicture(chosen ? "ui_common_button_lable_18.png" : "ui_common_button_lable_17.png");
        button.setTitleColor(chosen ? kChosenTitle : kOtherTitle);
        button.find<Sprite>("Image_give")
            .setPicture(chosen ? "ui_FirstCharge_zeng_02.png" : "ui_FirstCharge_zeng_01.png");
        find(fmt::format("Panel_Day_{}", day)).setVisible(chosen);
    }

    const auto status = static_cast<BtnState>(stateOf(curShowDay_));
    for (const char* control : kControls) find(control).setVisible(false);
    switch (status) {
        case BtnState::STATUS_CAN_DRAW: find("btn_lq").setVisible(true); break;
        case BtnState::STATUS_HAVE_DRAW: find("Image_haveGet").setVisible(true); break;
        case BtnState::STATUS_NOT_TIME: {
            find("btn_next").setVisible(true);
            const int rechargeDay = states_["rechargeday"].asInt();
            // With a rechargeday of 1, day 3 gets the picture ending in 04 and day 2 the one
            // ending in 03.
            find<Sprite>("btn_next/img_word")
                .setPicture(curShowDay_ == rechargeDay + 2 ? "ui_common_button_word_04.png"
                                                           : "ui_common_button_word_03.png");
            break;
        }
        default: find("btn_cz").setVisible(true); break;
    }

    Node& strip = find("Panel_Reward");
    strip.removeAllChildren();
    const std::vector<Prize> prizes = Prize::listFrom(rewards);
    const auto count = static_cast<float>(prizes.size());
    // Three prizes give a width of 85 * 3 + 4 * 2 = 263. The max keeps an empty list at 0, where
    // the gap term would otherwise make it -4.
    strip.setContentSize(
        {kCellSide * count + kCellGap * std::max(0.0F, count - 1), strip.getContentSize().height});
    for (size_t i = 0; i < prizes.size(); ++i) {
        auto& cell = strip.add<PrizeCell>(prizes[i], PrizeLook{.side = kCellSide});
        cell.setName(fmt::format("reward_{}", i + 1));
        const float place = static_cast<float>(i + 1);
        // Three prizes stand at 42.5, 131.5 and 220.5, which is 89 apart: one cell and one gap.
        cell.setPosition(
            {kCellSide * place - kCellSide / 2 + kCellGap * (place - 1), strip.getContentSize().height / 2});
    }
}
