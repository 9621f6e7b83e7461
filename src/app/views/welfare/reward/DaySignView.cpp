/*
 * Builds a scrolling grid of sign-in days and a list of boxes for cumulative sign-ins, then paints
 * the player's progress over them. Configuration and progress arrive separately, from the cache or
 * the server: showMonthSignBaseRewardView makes the cells, showChangeDataOfSign marks them, and
 * the last progress is kept in state_ so that it can be applied again after a rebuild. Cells and
 * box marks are held as weak references into the widget tree, so each is locked before use.
 * Signing only posts a request; the marks change when replies come.
 */
#include "app/views/welfare/reward/DaySignView.h"

#include <fmt/core.h>

#include "app/models/MainPlayerModelEx.h"
#include "app/models/WelfareCache.h"
#include "app/views/common/items/PrizeCell.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Welfare.h"

namespace {

using enum REWARD_FUNCTION_ID;
constexpr ModuleID kSign = ModuleID::MODULE_ID_SIGN;
constexpr int kColumns = 5;
constexpr float kPitchX = 92, kPitchY = 115, kTopGap = 2, kScrollStep = 110;

// Rounds up: days 1 to 5 are row 1, day 6 is row 2, and day 0 gives row 0. Given a count of days,
// the result is the number of rows.
int rowOf(int64_t day) {
    return static_cast<int>((day + kColumns - 1) / kColumns);
}

}  // namespace

void DaySignView::onEnter() {
    View::onEnter();
    addLayout("csb/reward/daySign.csb");
    find("lab_caption").setVisible(false);
    find("lab_days").setVisible(false);
    find("btn_retroactive").setVisible(false);

    const WelfareCache& cache = MainPlayerModelEx::getInstance().welfare();
    if (const Json config = cache.getSignRewardConfigInfo(); !config.absent()) {
        showMonthSignBaseRewardView(config);
    } else {
        JsonMsg_postToGameServer(kSign, Require_BaseConfig);
    }
    // Cached progress is shown at once, but the server is asked for it anyway, unlike the
    // configuration, which is requested only when the cache lacks it.
    if (const Json state = cache.getSignRewardChangeInfo(); !state.absent()) showChangeDataOfSign(state);
    JsonMsg_postToGameServer(kSign, Return_ChangeData);

    onReply(kSign, Require_BaseConfig, &DaySignView::showMonthSignBaseRewardView);
    onReply(kSign, Return_ChangeData, &DaySignView::showChangeDataOfSign);
    onReply(kSign, Get_Reward, &DaySignView::onSigned);
    onReply(kSign, Get_Config_Or_ReTroactive, &DaySignView::onSigned);
}

void DaySignView::showMonthSignBaseRewardView(const Json& config) {
    // Whether today can still be signed is the server's to say.
    find("btn_sign").onClick(Sound::Click, [] { JsonMsg_postToGameServer(kSign, Get_Reward); });

    auto& grid = find<ScrollView>("scroll_days");
    auto& list = find<ListView>("list_total");
    // Both scroll by touch alone: a bar would stand over the boxes' third prizes.
    grid.setScrollBarEnabled(false);
    list.setScrollBarEnabled(false);
    grid.getInnerContainer().removeAllChildren();
    cells_.clear();
    frameCell_ = {};
    const Json days = config["daysign"];
    const int rows = rowOf(static_cast<int64_t>(days.size()));
    const Size area = grid.getContentSize();
    // Up to three rows keep the visible height, so the cells still start at the top; 31 days make
    // 7 rows and 7 * 115 + 10 = 815.
    const float height = rows <= 3 ? area.height : kPitchY * static_cast<float>(rows) + 10;
    grid.setInnerContainerSize({area.width, height});
    int n = 0;
    for (const Json& entry : days) {
        // Day 7 has row 2 and column 7 - 5 = 2, so its left edge is at 92 + 3 = 95. The y axis
        // points up, hence the rows are subtracted from the height.
        const int row = rowOf(++n), column = n - kColumns * (row - 1);
        const Ref<Node> cell = loadLayout("csb/reward/singleDaySign.csb");
        cell->setName(fmt::format("day_{}", n));
        cell->setAnchorPoint({0, 1});
        cell->setPosition({kPitchX * static_cast<float>(column - 1) + 3,
                           height - kTopGap - kPitchY * static_cast<float>(row - 1)});
        cell->find<Label>("lab_day").setString(fmt::format("第{}天", entry["day"].asText()));
        cell->find("img_retroactive").setVisible(false);
        cell->find("img_tick").setVisible(false);
        // A day shows one prize: the last of its list.
        const Json award = entry["awards"][entry["awards"].size() - 1];
        if (!award.absent()) {
            PrizeCell::showIn(cell->find("panel_item"), Prize::from(award), {.side = 64, .glows = false});
            const int viplv = award["viplv"].asInt();
            Node& holder = cell->find("node_vip");
            // A viplv of 0 leaves the holder visible but empty; a picture is added only for levels
            // 1 to 9.
            holder.setVisible(!award["viplv"].absent());
            holder.removeAllChildren();
            if (viplv > 0 && viplv < 10) {
                holder.add<Sprite>(fmt::format("signin_vip_{}.png", viplv))
                    .setPosition(holder.getContentSize().center());
            }
        }
        cells_.emplace_back(grid.getInnerContainer().addChild(cell));
    }
    grid.scrollToTop();

    list.removeAllItems();
    boxes_.clear();
    int b = 0;
    for (const Json& box : config["totalsign"]) {
        const Ref<Node> cell = loadLayout("csb/reward/singleTotalSign.csb");
        cell->setName(fmt::format("box_{}", ++b));
        const int64_t times = box["times"].asInt64();
        cell->find<Label>("lab_times").setString(fmt::format("累计签到{}天", times));
        const std::vector<Prize> prizes = Prize::listFrom(box["awards"]);
        for (size_t slot = 0; slot < 3; ++slot) {
            Node& holder = cell->find(fmt::format("panel_item_{}", slot + 1));
            holder.setVisible(slot < prizes.size());
            if (slot < prizes.size()) PrizeCell::showIn(holder, prizes[slot], {.side = 40, .glows = false});
        }
        Node& mark = cell->find("img_claimed");
        mark.setVisible(false);
        // The order matters: onSigned finds a box by its place in totalsign.
        boxes_.push_back({mark, times});
        list.pushBackItem(cell);
    }
    list.refreshView();
    // The new cells carry no marks yet, so the held progress is painted on them again.
    if (!state_.absent()) showChangeDataOfSign(state_);
}

void DaySignView::showChangeDataOfSign(const Json& state) {
    state_ = state;
    const int curday = state["curday"].asInt();
    const int daycount = state["daycount"].asInt();
    auto& days = find<Label>("lab_days");
    days.setVisible(true);
    days.setString(std::to_string(curday));
    for (const Box& box : boxes_) {
        // Marks are only switched on here; a box for 7 days is marked from curday 7 onward.
        if (const Ref<Node> mark = box.claimed.lock(); mark && box.times <= curday) mark->setVisible(true);
    }
    auto& caption = find<Label>("lab_caption");
    caption.setVisible(true);
    caption.setString("每日签到奖励:");

    if (const Ref<Node> framed = frameCell_.lock()) framed->find("img_selected").setVisible(false);
    frameCell_ = {};
    // The day to sign next; none once today is signed, or past the month's last cell.
    if (state["havesign"].asInt() == 0 && curday >= 0 && curday < static_cast<int>(cells_.size())) {
        if (const Ref<Node> cell = cells_[static_cast<size_t>(curday)].lock()) {
            cell->find("img_selected").setVisible(true);
            frameCell_ = cell;
        }
    }
    scrollToDay(curday, daycount);

    for (int day = 1; day <= daycount && day <= static_cast<int>(cells_.size()); ++day) {
        const Ref<Node> cell = cells_[static_cast<size_t>(day - 1)].lock();
        if (!cell) continue;
        const bool signed_ = day <= curday;
        cell->find("img_retroactive").setVisible(false);
        cell->find("img_tick").setVisible(signed_);
        Node& item = cell->find("panel_item");
        item.setGrey(signed_);
        for (const Ref<Node>& prize : item.getChildren()) prize->setEnabled(!signed_);
    }
}

void DaySignView::scrollToDay(int curday, int daycount) {
    if (cells_.empty()) return;
    auto& grid = find<ScrollView>("scroll_days");
    const int rows = rowOf(daycount), row = rowOf(curday);
    if (row <= 2) return;
    // With a daycount of 30 there are 6 rows. Day 12 is in row 3 and scrolls by 110; day 23 is in
    // row 5, past row 4, and goes to the bottom.
    if (row <= rows - 2) {
        grid.scrollTo({0, kScrollStep * static_cast<float>(row - 2)});
    } else {
        grid.scrollToBottom();
    }
}

void DaySignView::onSigned(const Json& reply) {
    const int idx = reply["totalidx"].asInt();
    // totalidx counts boxes from 1, so 2 marks boxes_[1]; a value outside the range changes
    // nothing.
    if (idx < 1 || idx > static_cast<int>(boxes_.size())) return;
    if (const Ref<Node> mark = boxes_[static_cast<size_t>(idx - 1)].claimed.lock()) mark->setVisible(true);
}
