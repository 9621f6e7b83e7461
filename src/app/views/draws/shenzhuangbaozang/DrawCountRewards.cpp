/*
 * Joins two server messages into one list: the base configuration builds the rows, and the change
 * information gives each its progress and button look. `visit` draws from the cached copies and
 * requests those that are absent, while the replies registered in `onEnter` cover what arrives
 * later. Every change ends in a new sorting of the list. The list is held weakly, so its page may
 * go first.
 */
#include "app/views/draws/shenzhuangbaozang/DrawCountRewards.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/models/DrawCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Draws.h"

namespace {

using enum LUCK_DRAW_TIMES_REWARD_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_EQUIP_LUCK_DRAW_TIMES_REWARD;
constexpr int STATUS_NOT_DRAW = 1, STATUS_CAN_DRAW = 2, STATUS_HAVE_DRAW = 3;

DrawCache& draws() {
    return MainPlayerModelEx::getInstance().draws();
}

// A flag outside the three known states gives a row with no look of its own instead of a wrong
// button.
ClaimLook lookOf(int flag) {
    switch (flag) {
        case STATUS_NOT_DRAW: return ClaimLook::Go;
        case STATUS_CAN_DRAW: return ClaimLook::Claim;
        case STATUS_HAVE_DRAW: return ClaimLook::Claimed;
        default: return ClaimLook::None;
    }
}

}  // namespace

DrawCountRewards::DrawCountRewards(ListView& list, Callback<> goHunt)
    : list_(list), goHunt_(std::move(goHunt)) {
    setContentSize({0, 0});
}

void DrawCountRewards::onEnter() {
    View::onEnter();
    onReply(kModule, FUNC_BASECONFIG, guarded([this](const Json& base) {
                if (!base.empty()) showLuckRewardList(base);
            }));
    // The answer to a claim is handled just like a pushed change, so the row turns to claimed and
    // sinks without another request.
    for (const FuncID change : {FuncID(FUNC_CHGINFO), FuncID(FUNC_DRAW_GIFT)}) {
        onReply(kModule, change, guarded([this](const Json& state) {
                    if (!state.empty()) applyChange(state);
                }));
    }
}

void DrawCountRewards::visit() {
    if (const Json base = draws().getShenzhuangTimesRewardBase(); base.present()) {
        showLuckRewardList(base);
    } else {
        JsonMsg_postToGameServer(kModule, FUNC_BASECONFIG);
    }
    if (draws().getShenzhuangTimesRewardChgInfo().absent()) JsonMsg_postToGameServer(kModule, FUNC_CHGINFO);
}

void DrawCountRewards::showLuckRewardList(const Json& base) {
    const Ref<ListView> list = list_.lock();
    // Rows are built only while none exist and the list is alive; a later base configuration
    // merely applies the cached change again.
    if (rows_.empty() && list) {
        list->removeAllItems();
        for (const Json& entry : base["entryList"]) {
            const int idx = entry["idx"].asInt();
            const auto row = make<ClaimRow>("shenzhuang/singleAwardItem");
            row->setName(fmt::format("reward_{}", idx));
            row->find<Label>("lab_desc").setString(entry["tipInfo"].asText() + ": ");
            row->setPrizes(Prize::listFrom(entry["award"]), {.side = 52, .compare = false});
            row->onClaim(unowned([idx] {
                JsonMsg_postToGameServer(kModule, FUNC_DRAW_GIFT, Json::object({{"entryidx", idx}}));
            }));
            row->onGo(goHunt_);
            rows_[idx] = row;
            list->pushBackItem(row);
        }
        list->refreshView();
    }
    // The change information can come before the base, when there are no rows to update, so the
    // cached copy is applied once the rows stand.
    if (const Json change = draws().getShenzhuangTimesRewardChgInfo(); change.present()) applyChange(change);
}

// Flags carry no index of their own and are matched by position, counted from one: the third flag
// goes to the row with `idx` 3, and its goal comes from the base entry with that `idx`. A flag
// without a row is skipped, but still counts.
void DrawCountRewards::applyChange(const Json& change) {
    const Json base = draws().getShenzhuangTimesRewardBase();
    const int64_t count = change["value"].asInt64();
    int k = 0;
    for (const Json& flag : change["btnflags"]) {
        ++k;
        const auto row = rows_.find(k);
        if (row == rows_.end()) continue;
        int64_t goal = 0;
        for (const Json& entry : base["entryList"]) {
            if (entry["idx"].asInt() == k) goal = entry["checkValue"].asInt64();
        }
        row->second->setProgress(count, goal,
                                 {.reached = TextColor::cl_shengzhuang, .unreached = TextColor::cl_red});
        row->second->setLook(lookOf(flag["btnflag"].asInt()));
    }
    sortAwardState();
}

// Empties the list and fills it again from `rows_`, whose references keep the rows alive
// meanwhile. Rows 1 to 4 with 1 and 3 claimed come out as 2, 4, 1, 3. The indices have to run from
// 1 without a gap, because the loop stops at the first one missing.
void DrawCountRewards::sortAwardState() {
    const Ref<ListView> list = list_.lock();
    if (!list) return;
    list->removeAllItems();
    std::vector<Ref<ClaimRow>> claimed;
    for (int idx = 1; rows_.contains(idx); ++idx) {
        const Ref<ClaimRow>& row = rows_[idx];
        if (row->getLook() == ClaimLook::Claimed) {
            claimed.push_back(row);
        } else {
            list->pushBackItem(row);
        }
    }
    for (const Ref<ClaimRow>& row : claimed) list->pushBackItem(row);
    list->refreshView();
}
