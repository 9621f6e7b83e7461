/*
 * Draws the daily liveness page from two sets of data: the config builds the task rows and places
 * the reward boxes, and the change data set the box flags, the bar and the order of the rows. The
 * config has to come first, because change data are ignored until shown_ is set and are matched
 * against the rows and boxes that the config made. The config is taken from the welfare cache when
 * it is there and requested otherwise, and each build then asks for fresh change data. The claim
 * and go buttons just post requests; the page itself changes when a reply is drawn.
 */
#include "app/views/welfare/active/DayActiveView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/NotifyCenter.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/WelfareCache.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/ClaimRow.h"
#include "app/views/common/items/CommonRewardShowView.h"
#include "app/views/stage/UIRootView.h"
#include "base/Math.h"
#include "core/AudioManager.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "protocol/PanelID.h"
#include "protocol/UiEnums.h"
#include "protocol/functions/Welfare.h"
#include "protocol/messages/Local.h"

namespace {

using enum LIVENESS_FUNCID;
using State = DayActiveView::TaskState;
constexpr ModuleID kLiveness = ModuleID::MODULE_ID_LIVENESS;
constexpr const char* kClosedBox = "ui_single_case03_2.png";
constexpr const char* kOpenBox = "ui_single_case03_3.png";
/// Box flags.
constexpr int kCanOpen = 0, kNotYet = 1, kOpened = 3;

// An enum class has int beneath it, so the cast is defined for every int: a status such as -1 or 7
// matches no case and ends as None.
ClaimLook lookOf(int status) {
    switch (static_cast<State>(status)) {
        case State::STATUS_CAN_DRAW: return ClaimLook::Claim;
        case State::STATUS_NOT_DRAW: return ClaimLook::Go;
        case State::STATUS_LEVEL_LOW: return ClaimLook::GoDisabled;
        case State::STATUS_HAVE_DRAW: return ClaimLook::Claimed;
    }
    return ClaimLook::None;
}

WelfareCache& cache() {
    return MainPlayerModelEx::getInstance().welfare();
}

}  // namespace

void DayActiveView::onEnter() {
    View::onEnter();
    AudioManager::getInstance().playSoundEffect("sound/CS6.mp3");
    addLayout("csb/active/ActiveInfoView.csb");
    // A cached config fills the page at once; without one, the reply to FUN_BASE_INFO reaches the
    // same showConfigInfo.
    if (const Json config = cache().getDayActiveConfigInfo(); !config.absent()) {
        showConfigInfo(config);
    } else {
        JsonMsg_postToGameServer(kLiveness, FUN_BASE_INFO);
    }
    onReply(kLiveness, FUN_BASE_INFO, &DayActiveView::showConfigInfo);
    onReply(kLiveness, FUN_CHG_INFO, &DayActiveView::showChangeInfo);
    onReply(kLiveness, FUN_SINGLE_CHG_INFO, &DayActiveView::showTaskState);
    onKiv(LocalMsgID::LM_KIV_ACTION_CLOSE_PANEL, &DayActiveView::closeOnRequest);
}

// Drops the bar's scale. Zero is the value that the drawing code tests for before it divides, and
// the next config sets the scale again.
void DayActiveView::onExit() {
    maxLiveness_ = 0;
    View::onExit();
}

// Rebuilds rows, limits and boxes from nothing, so a second config replaces the first instead of
// adding to it.
void DayActiveView::showConfigInfo(const Json& config) {
    auto& list = find<ListView>("list_tasks");
    list.removeAllItems();
    rows_.clear();
    maxtimes_.clear();
    for (const Json& task : config["baseinfo"]) {
        const int idx = task["idx"].asInt();
        const auto row = make<ClaimRow>("active/singleActiveTask");
        row->setName(fmt::format("task_{}", idx));
        row->setTag(idx);
        row->find<Label>("lab_name").setString(task["name"].asText());
        row->find<Label>("lab_points").setString(fmt::format("活跃度+{}", task["num"].asText()));
        // The limit is kept because showTaskState takes only curtimes from the change data and
        // reads the limit here, to write for example 2/5.
        maxtimes_[idx] = task["maxtimes"].asInt64();
        row->onClaim(unowned([idx] {
            AudioManager::getInstance().playSoundEffect(Sound::Tab);
            JsonMsg_postToGameServer(kLiveness, FUN_DRAW_GIFT, Json::object({{"idx", idx}}));
        }));
        row->onGo(unowned([idx] {
            AudioManager::getInstance().playSoundEffect(Sound::Tab);
            JsonMsg_postToGameServer(kLiveness, FUN_DRAW_GOTO, Json::object({{"idx", idx}}));
        }));
        // One slot: the last prize that the static data knows.
        const std::vector<Prize> prizes = Prize::listFrom(task["award"]);
        if (!prizes.empty()) row->setPrizes(std::span(prizes).last(1));
        list.pushBackItem(row);
        rows_[idx] = row;
        // The row and its limit must be stored before this call, since showTaskState finds the row
        // by idx and skips a task it does not know.
        if (const Json single = cache().getDayActiveTaskChangeInfo(idx); !single.absent())
            showTaskState(single);
    }
    list.refreshView();

    const Json gifts = config["daygift"];
    // The last gift's maxnum is the full length of the bar, which relies on the gifts being listed
    // in rising order.
    maxLiveness_ = gifts.empty() ? 0 : gifts[gifts.size() - 1]["maxnum"].asInt64();
    phases_.clear();
    Node& area = find("panel_phase");
    const float width = area.getContentSize().width;
    // The layout decides how many boxes there can be: the loop ends at the first missing box name,
    // and boxes without a gift are hidden. Gifts fill the boxes from the first on, so phases_[k -
    // 1] belongs to box k.
    for (int k = 1; Node* box = area.seek(fmt::format("box_{}", k)); ++k) {
        const Json gift = gifts[k - 1];
        Node& label = area.find(fmt::format("lab_phase_{}", k));
        box->setVisible(!gift.absent());
        label.setVisible(!gift.absent());
        if (gift.absent()) continue;
        const int64_t need = gift["maxnum"].asInt64();
        // With no maximum, every box stands at the start.
        const float x =
            maxLiveness_ > 0 ? static_cast<float>(need) * width / static_cast<float>(maxLiveness_) : 0;
        // With a maximum of 120 and a bar 400 wide, a box that needs 30 stands at 30 * 400 / 120 =
        // 100, and one that needs 120 at the end, 400.
        box->setPositionX(x);
        label.setPositionX(x);
        dynamic_cast<Label&>(label).setString(std::to_string(need));
        box->find<Sprite>("img_box").setPicture(kClosedBox);
        box->find("glow").setVisible(false);
        box->setEnabled(true);
        box->onClick(guarded([this, k] { openPhase(k); }));
        Phase phase{*box};
        for (const Json& item : gift["award"]) phase.award.push_back(item);
        phases_.push_back(std::move(phase));
    }
    // Has to be set before the cached change is drawn, because showChangeInfo returns at once
    // without it.
    shown_ = true;
    if (const Json change = cache().getDayActiveChangeInfo(); !change.absent()) showChangeInfo(change);
    // Asked for even when a cached change was just drawn, so that the reply can bring the page up
    // to date.
    JsonMsg_postToGameServer(kLiveness, FUN_CHG_INFO);
}

void DayActiveView::showChangeInfo(const Json& change) {
    if (!shown_) return;
    int k = 0;
    for (const Json& gift : change["giftflags"]) {
        if (k >= static_cast<int>(phases_.size())) break;
        // Flags are matched to boxes by position. The count moves on before the box is checked, so
        // a box that is gone does not shift the flags of those after it.
        Phase& phase = phases_[static_cast<size_t>(k++)];
        const Ref<Node> box = phase.box.lock();
        if (!box) continue;
        phase.flag = gift["flag"];
        // A missing flag is drawn as not yet reached, while openPhase reads the same missing flag
        // as -1 and ignores the click.
        const int flag = phase.flag.asInt(kNotYet);
        box->find<Sprite>("img_box").setPicture(flag == kOpened ? kOpenBox : kClosedBox);
        box->find("glow").setVisible(flag == kCanOpen);
        // The glow takes the place of the box picture while the box can be opened, so just one of
        // the two shows.
        box->find("img_box").setVisible(flag != kCanOpen);
        box->setEnabled(flag != kOpened);
    }

    const int64_t liveness = change["liveness"].asInt64();
    // 150 points of 120 would be 125 percent and are cut to 100; the label beside the bar still
    // reads 150/120.
    const float percent =
        maxLiveness_ > 0
            ? std::min(100.0F, static_cast<float>(liveness) * 100 / static_cast<float>(maxLiveness_))
            : 0;
    find<ProgressBar>("bar_liveness").setPercent(percent);
    find<Label>("lab_liveness").setString(fmt::format("{}/{}", liveness, maxLiveness_));

    // The order is made anew from this change alone.
    struct Entry {
        int status;
        int idx;
    };
    std::vector<Entry> order;
    for (const Json& task : change["infos"]) {
        const int idx = task["idx"].asInt();
        if (!rows_.contains(idx)) continue;
        order.push_back({task["status"].asInt(), idx});
        showTaskState(task);
    }
    // The status numbers already stand in the wanted order, and idx breaks ties: tasks 3, 7 and 2
    // with statuses 1, 0 and 0 come out as 2, 7, 3.
    std::ranges::sort(order, [](const Entry& a, const Entry& b) {
        return a.status != b.status ? a.status < b.status : a.idx < b.idx;
    });
    auto& list = find<ListView>("list_tasks");
    int place = 0;
    for (const Entry& entry : order) {
        const Ref<ClaimRow> row = rows_[entry.idx];
        // The items are read again for each entry, because every move shifts the places of the
        // rows behind it. The Ref held in row keeps the row alive between its removal and its
        // insertion.
        const std::vector<Ref<Node>> items = list.getItems();
        const int now = static_cast<int>(std::ranges::find(items, row) - items.begin());
        if (now != place) {
            list.removeItem(now);
            list.insertItem(row, place);
        }
        ++place;
    }
    list.refreshView();
}

void DayActiveView::showTaskState(const Json& task) {
    const auto row = rows_.find(task["idx"].asInt());
    if (row == rows_.end()) return;
    // A missing status is read as -1 rather than 0, which would offer a claim.
    row->second->setLook(lookOf(task["status"].asInt(-1)));
    row->second->find<Label>("lab_times")
        .setString(fmt::format("{}/{}", task["curtimes"].asInt64(), maxtimes_[row->first]));
}

// Shows the award of box k, counted from 1. A box not yet reached opens as a preview with its
// button disabled; an opened box, or one whose flag has not arrived, does nothing.
void DayActiveView::openPhase(int k) {
    if (k < 1 || k > static_cast<int>(phases_.size())) return;
    const Phase& phase = phases_[static_cast<size_t>(k - 1)];
    const int flag = phase.flag.asInt(-1);
    if (flag != kCanOpen && flag != kNotYet) return;
    std::vector<Prize> prizes;
    for (const Json& item : phase.award) prizes.push_back(Prize::from(item));
    UIRootView::addDialog(make<CommonRewardShowView>(RewardShowAction{
        .name = "领  取",
        .enabled = flag == kCanOpen,
        .callBackAction = unowned([k] {
            JsonMsg_postToGameServer(kLiveness, FUN_DRAW_PHASE_GIFT, Json::object({{"idx", k}}));
        }),
        .propsList = std::move(prizes)}));
}

// The close request goes to whoever listens, so the page acts on it only when it names the
// liveness panel, and then leaves for the main scene.
void DayActiveView::closeOnRequest(const Json& request) {
    if (request["panelID"].toInt() == toInt(PanelID::LiveNessPanel)) {
        NotifyCenter::getInstance().postNotify(NotifyTag::GOTO_MAINSCENE);
    }
}
