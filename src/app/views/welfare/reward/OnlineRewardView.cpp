/*
 * Lists the online-time thresholds with their prizes above a running counter. Rows come from the
 * player model's cache if it has them, and otherwise from the server's configuration reply. A
 * state reply then restarts the counter, joins the claim flags to the cached rows and passes the
 * reordered rows through the same list builder. Claims are posted by row id, and the list changes
 * when a state or configuration reply comes back.
 */
#include "app/views/welfare/reward/OnlineRewardView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/models/MainPlayerModelEx.h"
#include "app/models/WelfareCache.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/items/ClaimRow.h"
#include "base/Math.h"
#include "core/Requests.h"
#include "engine/widgets/ListView.h"
#include "protocol/ActivityEnums.h"
#include "protocol/functions/Welfare.h"

namespace {

using enum REWARD_FUNCTION_ID;
constexpr ModuleID kOnline = ModuleID::MODULE_ID_ONLINE_GIFT;
/// The counter stops at 1:15:00.
constexpr int64_t kCap = 4500;
/// The prize slots of a row.
constexpr size_t kSlots = 4;

// Any other value counts as a threshold that is not reached yet, so its button stays disabled.
ClaimLook lookOf(const Json& flag) {
    if (flag == BtnState::STATUS_CAN_DRAW) return ClaimLook::Claim;
    if (flag == BtnState::STATUS_HAVE_DRAW) return ClaimLook::Claimed;
    return ClaimLook::ClaimDisabled;
}

}  // namespace

void OnlineRewardView::onEnter() {
    View::onEnter();
    addLayout("csb/reward/OnlineOrUplevelReward.csb");
    find<Label>("lab_caption").setString("今日您已在线：");
    find<Label>("lab_time").setString(Time_sencondToHHMMSS(0));

    if (const Json rows = MainPlayerModelEx::getInstance().welfare().getOnlineRewardConfigInfo();
        !rows.absent()) {
        showOnlineConfigInfo(rows);
    } else {
        JsonMsg_postToGameServer(kOnline, Require_BaseConfig);
    }
    // The state is asked for even when the rows were cached, because the time online and the flags
    // come with it.
    JsonMsg_postToGameServer(kOnline, Return_ChangeData);
    onReply(kOnline, Require_BaseConfig, &OnlineRewardView::showOnlineConfigInfo);
    onReply(kOnline, Return_ChangeData, &OnlineRewardView::showOnlineChangeInfoView);
}

void OnlineRewardView::setViewFocus(bool /*focused*/) {
    find<ListView>("list_rewards").scrollToTop(0.01);
}

void OnlineRewardView::showOnlineConfigInfo(const Json& rows) {
    auto& list = find<ListView>("list_rewards");
    list.removeAllItems();
    for (const Json& row : rows) {
        const int id = row["id"].asInt();
        ClaimRow& item = list.pushBackItem(make<ClaimRow>("reward/singleOnLineReward"));
        item.setName(fmt::format("row_{}", id));
        item.onClaim(unowned([id] {
            JsonMsg_postToGameServer(kOnline, Get_Reward, Json::object({{"id", id}}));
        }));
        item.setLook(lookOf(row["btnflag"]));
        std::vector<Prize> prizes = Prize::listFrom(row["awards"]);
        // Prizes beyond the row's slots are dropped: six awards show the first four, while two
        // stay two.
        prizes.resize(std::min(prizes.size(), kSlots));
        item.setPrizes(prizes);
        // Whole minutes: 1800 seconds read as 30, and 90 would read as 1.
        item.find<Label>("lab_desc").setString(fmt::format("{}分钟", row["time"].asInt64() / 60));
    }
    list.refreshView();
    list.scrollToTop();
}

void OnlineRewardView::showOnlineChangeInfoView(const Json& state) {
    // The counter starts before the rows are looked up, so the time runs even while no
    // configuration is cached.
    timeCountDowm(state["onlinetime"].asInt64());
    Json rows = MainPlayerModelEx::getInstance().welfare().getOnlineRewardConfigInfo();
    if (rows.absent()) return;
    const Json flags = state["btnflags"];
    for (Json row : rows) {
        // The first flag with the row's id ends the search, and a row without a match is not
        // written to.
        for (const Json& flag : flags) {
            if (flag["id"] == row["id"]) {
                row.set("btnflag", flag["btnflag"]);
                break;
            }
        }
    }
    Json ordered = Json::array();
    const ClaimRow::LadderKeys keys{
        .key = "id", .flag = "btnflag", .claimed = toInt(BtnState::STATUS_HAVE_DRAW)};
    for (const ClaimRow::Rung& rung : ClaimRow::ladder(rows, flags, keys)) ordered.push(rung.step);
    showOnlineConfigInfo(ordered);
}

void OnlineRewardView::timeCountDowm(int64_t seconds) {
    // Starting above the cap is ruled out here: 5000 seconds begin at 4500, and 600 count up from
    // 600.
    CountdownLabel::countUp(find<Label>("lab_time"), std::min(seconds, kCap), kCap);
}
