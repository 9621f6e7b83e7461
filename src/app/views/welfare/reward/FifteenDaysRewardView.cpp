/*
 * Shows a strip of login days and, for the selected one, its login and recharge rewards with a
 * button for each. Configuration fills configs_ and the strip; progress fills login_ and
 * recharges_, and is kept in state_ to be applied again when the strip is rebuilt. Selecting a day
 * runs from updateCurSelectedDayInfo to updateBtnState and on to autoSelect, which may select
 * another day and so pass through the same methods again; autoSelecting_ ends that loop and lets a
 * player's own choice stand. Claiming only posts a request, and the marks follow the next progress
 * reply.
 */
#include "app/views/welfare/reward/FifteenDaysRewardView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/models/MainPlayerModelEx.h"
#include "app/models/WelfareCache.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/common/items/PrizeStrip.h"
#include "base/Math.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ActivityEnums.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Welfare.h"
#include "protocol/messages/Local.h"

namespace {

using enum NEW_ACTIVITY_CONTINUELOGIN_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_NEW_ACTIVITY_CONTINUE_SIGN_RECHARGE;
constexpr int FifteenLoginDays = 15;
constexpr int kNotDraw = toInt(FifteenDaysBtnStates::STATUS_NOT_DRAW);
constexpr int kCanDraw = toInt(FifteenDaysBtnStates::STATUS_CAN_DRAW);
constexpr int kHaveDraw = toInt(FifteenDaysBtnStates::STATUS_HAVE_DRAW);

void claim(int day, DRAW_TYPE kind) {
    JsonMsg_postToGameServer(kModule, FUN_DRAW_GIFT,
                             Json::object({{"entryidx", day}, {"drawtype", toInt(kind)}}));
}

}  // namespace

void FifteenDaysRewardView::onEnter() {
    View::onEnter();
    addLayout("csb/reward/fifteenDays/fifteenDaysView.csb");
    // An arrow moves the days by one cell as they stand.
    find("panel_strip")
        .add<PrizeStrip>(PrizeStripOptions{.animated = false, .spacing = StripSpacing::AsSet})
        .setName("strip");
    find("btn_sign").onClick(guarded([this] { claim(selected_, DRAW_TYPE::DRAW_TYPE_SIGN); }));
    find("btn_recharge").onClick(guarded(&FifteenDaysRewardView::recharge));
    find("btn_recharge").setVisible(false);
    find("btn_sign").setVisible(false);
    onReply(kModule, FUN_BASE_INFO, &FifteenDaysRewardView::showContinueConfigInfo);
    onReply(kModule, FUN_CHG_INFO, &FifteenDaysRewardView::showContinueChangeInfo);
    if (const Json days = MainPlayerModelEx::getInstance().welfare().getContinueLoginConfigInfo();
        !days.absent()) {
        showContinueConfigInfo(days);
    } else {
        JsonMsg_postToGameServer(kModule, FUN_BASE_INFO);
    }
    JsonMsg_postToGameServer(kModule, FUN_CHG_INFO);
}

void FifteenDaysRewardView::showContinueConfigInfo(const Json& days) {
    configs_.clear();
    highlighted_ = 0;
    std::vector<Ref<Node>> cells;
    for (const Json& entry : days) {
        const int id = entry["ID"].asInt();
        configs_[id] = entry;
        const Ref<Node> cell = loadLayout("csb/reward/fifteenDays/fifteenDayCell.csb");
        cell->setName(fmt::format("day_{}", id));
        // The tag is how updateBtnState, drawMarks and updateListView find a day's cell later.
        cell->setTag(id);
        cell->find<Label>("lab_day").setString(fmt::format("第{}天", entry["TotalDays"].asText()));
        cell->find<Label>("lab_name").setString(entry["ShowName"].asText());
        // Icon 7 becomes itm0007.png; if the theme has no such picture, the cell keeps the one
        // from its layout.
        const std::string icon = fmt::format("itm{:04d}.png", entry["ShowSmallIcon"].asInt());
        if (Theme::getInstance().hasPicture(icon)) cell->find<Sprite>("img_icon").setPicture(icon);
        cell->onClick(guarded([this, id] {
            if (id == selected_) return;
            // With the flag off, autoSelect just turns it on and returns, so the clicked day stays
            // selected even if another has a reward to claim. The next progress update may move
            // the selection again.
            autoSelecting_ = false;
            updateCurSelectedDayInfo(id);
        }));
        cells.push_back(cell);
    }
    find<PrizeStrip>("panel_strip/strip").setCells(cells);
    if (!state_.absent()) showContinueChangeInfo(state_);
}

void FifteenDaysRewardView::showContinueChangeInfo(const Json& state) {
    state_ = state;
    const int total = state["totalLogonDays"].asInt();
    curDay_ = std::max(1, total);
    // selected_ is 0 until the first progress, which picks the current day: 20 logins are capped
    // to day 15, and 0 logins count as day 1.
    if (selected_ == 0) {
        const int day = std::min(curDay_, FifteenLoginDays);
        updateCurSelectedDayInfo(day);
        updateListView(day);
        selected_ = day;
    }
    find<Label>("lab_total").setString(fmt::format("{}天", total));
    // The login states must be stored before the recharge loop, because drawMarks combines both.
    for (const Json& flag : state["logonBtnFlags"]) {
        const int idx = flag["idx"].asInt();
        login_[idx] = cells_[idx] = flag["btnflag"].asInt();
    }
    for (const Json& flag : state["rechargeBtnFlags"]) {
        const int idx = flag["idx"].asInt();
        recharges_[idx] = flag["btnflag"].asInt();
        drawMarks(idx);
    }
    updateBtnState(selected_);
}

void FifteenDaysRewardView::drawMarks(int day) {
    const auto cellState = cells_.find(day);
    Node* cell = find<PrizeStrip>("panel_strip/strip").list().getChildByTag(day);
    // Progress can arrive before the strip has cells; nothing is drawn then, and applying the
    // configuration brings the marks later.
    if (cellState == cells_.end() || !cell) return;
    const int login = login_[day], recharge = recharges_[day];
    if (day > curDay_) {
        cellState->second = login;
        return;
    }
    if (day < curDay_) {
        // On a past day a recharge reward to claim outweighs the login state; otherwise the login
        // state alone decides both marks.
        cellState->second = recharge == kCanDraw ? kCanDraw : login;
        cell->find("img_hasNew_1").setVisible(cellState->second == kCanDraw);
    } else {
        // For the current day the smaller of the two values decides the got mark, while the new
        // mark looks at each state separately.
        cellState->second = std::min(login, recharge);
        cell->find("img_hasNew_1").setVisible(login == kCanDraw || recharge == kCanDraw);
    }
    cell->find("img_get").setVisible(cellState->second == kHaveDraw);
}

void FifteenDaysRewardView::updateCurSelectedDayInfo(int day) {
    const auto config = configs_.find(day);
    if (config == configs_.end()) return;
    selected_ = day;
    const Json& entry = config->second;
    find<Label>("lab_dayNum").setString(entry["TotalDays"].asText());
    find<Label>("lab_price").setString(entry["ShowPrice"].asText());
    PrizeCell::fill(find("panel_signAwards"), Prize::listFrom(entry["SignAwards"]), {.side = 64});
    PrizeCell::fill(find("panel_rechargeAwards"), Prize::listFrom(entry["RechargeAwards"]), {.side = 64});
    updateBtnState(day);
}

void FifteenDaysRewardView::updateBtnState(int day) {
    ListView& strip = find<PrizeStrip>("panel_strip/strip").list();
    // The old highlight is removed first, so choosing the same day again leaves it visible.
    if (Node* before = strip.getChildByTag(highlighted_)) before->find("img_sel").setVisible(false);
    if (Node* cell = strip.getChildByTag(day)) {
        cell->find("img_sel").setVisible(true);
        highlighted_ = day;
    }
    const auto login = login_.find(day);
    if (login == login_.end()) return;
    auto& sign = find<Button>("btn_sign");
    sign.setVisible(login->second != kNotDraw && login->second != kHaveDraw);
    sign.setEnabled(login->second == kCanDraw);
    find("img_signGot").setVisible(login->second == kHaveDraw);

    const auto recharge = recharges_.find(day);
    if (recharge == recharges_.end()) return;
    auto& button = find<Button>("btn_recharge");
    const int state = recharge->second;
    // A recharge reward can be claimed on any day, but the way to the recharge panel is offered
    // only on the current day.
    button.setVisible(state == kCanDraw || (state == kNotDraw && day == curDay_));
    button.setEnabled(state != kHaveDraw);
    button.setTitleText(state == kNotDraw ? "前往充值" : "领  取");
    button.setPicture(state == kNotDraw ? "ui_common_button_3_1.png" : "ui_common_button_8_1.png");
    find("img_rechargeGot").setVisible(state == kHaveDraw);
    autoSelect(day);
}

void FifteenDaysRewardView::autoSelect(int day) {
    if (!autoSelecting_) {
        autoSelecting_ = true;
        return;
    }
    const auto claimable = [this](int d) { return login_[d] == kCanDraw || recharges_[d] == kCanDraw; };
    // This also ends the pass: after a move to a claimable day, the nested call returns here.
    if (claimable(day)) return;
    for (int d = 1; d <= FifteenLoginDays; ++d) {
        if (claimable(d)) {
            updateListView(d);
            updateCurSelectedDayInfo(d);
            return;
        }
    }
    // Turned off before selecting today, because that selection comes back into this method; with
    // the flag on it would find nothing to claim and select today again without end.
    autoSelecting_ = false;
    const int today = std::min(curDay_, FifteenLoginDays);
    updateListView(today);
    updateCurSelectedDayInfo(today);
}

void FifteenDaysRewardView::updateListView(int day) {
    auto& strip = find<PrizeStrip>("panel_strip/strip");
    const std::vector<Ref<Node>> items = strip.list().getItems();
    // showCell takes a position in the strip, so the day's tag is first turned into an index.
    const auto at = std::ranges::find_if(
        items, [day](const Ref<Node>& cell) { return cell->getTag() == std::min(day, FifteenLoginDays); });
    if (at != items.end()) strip.showCell(static_cast<int>(at - items.begin()));
}

void FifteenDaysRewardView::recharge() {
    const auto state = recharges_.find(selected_);
    if (state == recharges_.end()) return;
    // The button has two jobs, matching the caption set in updateBtnState: open the recharge
    // panel, or claim. A day already claimed or without a state does nothing.
    if (state->second == kNotDraw) {
        postKivMsg(LocalMsgID::LM_KIV_ACTION_OPEN_PANEL,
                   Json::object({{"panelID", toInt(PanelID::RechargePanel)}, {"isCloseOtherDlg", false}}));
    } else if (state->second == kCanDraw) {
        claim(selected_, DRAW_TYPE::DRAW_TYPE_RECHARGE);
    }
}
