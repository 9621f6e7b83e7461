/*
 * Builds a list of reward rows from one server reply and fills in their progress and claim state
 * from a second. Entering the page asks for the base info; its reply is stored, the rows are made
 * from it, and only then is the change info requested. That second reply finds its rows by name
 * and takes each target from the stored base, so it depends on the base having come first. A claim
 * only sends a request, and a row's look changes when the next change info arrives.
 */
#include "app/views/events/limitActivity/TotalRechargeView.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/views/common/Placeholders.h"
#include "app/views/common/items/ClaimRow.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Events.h"

namespace {

constexpr ModuleID kModule = ModuleID::MODULE_ID_ACTIVITY_CONTINUE_RECHARGE_EX;
enum Status { STATUS_NOT_DRAW = 1, STATUS_CAN_DRAW = 2, STATUS_HAVE_DRAW = 3 };

// Rows are named and later looked up through this one function, so both sides agree on the name.
std::string rowName(const Json& idx) {
    return fmt::format("entry_{}", idx.asInt());
}

}  // namespace

void TotalRechargeView::onEnter() {
    View::onEnter();
    // Entering again with the layout in place must not build it, register the handlers or send the
    // request a second time.
    if (getChildrenCount() > 0) return;
    addLayout("limitTimeActivity/totalRechargeView");
    onReply(kModule, CONTINUE_RECHARGE_FUNCID::FUN_BASE_INFO, &TotalRechargeView::showBaseInfo);
    onReply(kModule, CONTINUE_RECHARGE_FUNCID::FUN_CHG_INFO, &TotalRechargeView::updateInfo);
    JsonMsg_postToGameServer(kModule, CONTINUE_RECHARGE_FUNCID::FUN_BASE_INFO);
}

// The first entry with an equal `idx` wins; without one, the empty result makes the getters' field
// reads come back absent.
Json TotalRechargeView::entryOf(const Json& idx) const {
    for (const Json& entry : baseInfo_["entryList"]) {
        if (entry["idx"] == idx) return entry;
    }
    return {};
}

int TotalRechargeView::getCountBuyIdx(const Json& idx) const {
    return entryOf(idx)["checkValue"].asInt();
}

Json TotalRechargeView::getCheckDayAnyRecharge(const Json& idx) const {
    return entryOf(idx)["checkDayAnyRecharge"];
}

void TotalRechargeView::showBaseInfo(const Json& base) {
    if (!base.isTable()) return;
    baseInfo_ = base;
    fillWithMarkup(find("panel_time"), base["TimeDesc"].asText(), WordFonts::defaultBigSize);
    fillWithMarkup(find("panel_rule"), base["ActivityRule"].asText(), WordFonts::defaultBigSize);
    // Another page asks for the same reply, so a repeated one replaces the rows rather than adding to them.
    auto& list = find<ListView>("list_rewards");
    list.removeAllItems();
    for (const Json& entry : base["entryList"]) {
        const auto row = make<ClaimRow>();
        row->setName(rowName(entry["idx"]));
        list.pushBackItem(row);
        row->find<Label>("lab_desc").setString(entry["tipInfo"].asText());
        row->setPrizes(Prize::listFrom(entry["award"]));
        // Claiming stays shut until the change info names this entry's flag.
        row->setLook(ClaimLook::ClaimDisabled);
        // The click comes after the loop has ended, so the handler keeps its own copy of the id
        // rather than the loop's reference.
        const Json idx = entry["idx"];
        row->onClaim(unowned([idx] {
            JsonMsg_postToGameServer(kModule, CONTINUE_RECHARGE_FUNCID::FUN_DRAW_GIFT,
                                     Json::object({{"entryidx", idx}}));
        }));
    }
    list.refreshView();
    // Sent after the rows exist, because the handler looks them up, and again after each rebuild,
    // because new rows start without progress.
    JsonMsg_postToGameServer(kModule, CONTINUE_RECHARGE_FUNCID::FUN_CHG_INFO);
}

void TotalRechargeView::updateInfo(const Json& change) {
    if (!change.isTable()) return;
    auto& list = find<ListView>("list_rewards");
    const bool today = change["todayRecharge"].asReal() > 0;
    for (const Json& flags : change["btnFlags"]) {
        ClaimRow* row = nullptr;
        for (int i = 0; i < list.getItemCount() && !row; ++i) {
            if (list.getItem(i)->getName() == rowName(flags["idx"]))
                row = static_cast<ClaimRow*>(list.getItem(i));
        }
        // The server names only the base's entries; any other is passed over.
        if (!row) continue;
        const bool todayOnly = getCheckDayAnyRecharge(flags["idx"]) == 1;
        // A today-only entry counts as 1 or 0: a `todayRecharge` of 30 shows 1. Any other entry
        // shows `rechargeDay`, say 3 against a `checkValue` of 5.
        const int64_t reached = todayOnly ? (today ? 1 : 0) : change["rechargeDay"].asInt64();
        row->setProgress(
            reached, getCountBuyIdx(flags["idx"]),
            {.reached = GameColorDefine::Green, .unreached = GameColorDefine::Red, .brackets = false});
        switch (flags["btnflag"].asInt()) {
            case STATUS_NOT_DRAW: row->setLook(ClaimLook::ClaimDisabled); break;
            case STATUS_CAN_DRAW: row->setLook(ClaimLook::Claim); break;
            case STATUS_HAVE_DRAW: row->setLook(ClaimLook::Claimed); break;
            // An unknown flag leaves the row's look as it was.
            default: break;
        }
    }
}
