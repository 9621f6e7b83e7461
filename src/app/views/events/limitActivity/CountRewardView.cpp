/*
 * Lists the steps of a count reward and lets the player claim them or go to where the count is
 * earned. One class serves both tabs: the CountRewardKind supplies the module to talk to, the
 * texts and the target of the go button. The config reply builds the rows, and the change reply
 * then finds them by name and sets their look. Claiming only posts a request, so a row changes
 * when the next change reply arrives.
 */
#include "app/views/events/limitActivity/CountRewardView.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/views/common/Placeholders.h"
#include "app/views/common/items/ClaimRow.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "protocol/FrameID.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Recharge.h"

namespace {

enum Status { STATUS_NOT_DRAW = 1, STATUS_CAN_DRAW = 2, STATUS_HAVE_DRAW = 3 };

// Ties a change entry to its row: the config's idx 3 names the row "step_3", and a flag with idx 3
// looks for the same name.
std::string rowName(const Json& idx) {
    return fmt::format("step_{}", idx.asInt());
}

// The views keep a reference to their kind, so the kinds are constants that last as long as the
// program. The request is a function, so its Json is built only when the go button is clicked.
const CountRewardKind kTurnTable{
    ModuleID::MODULE_ID_ACTIVITY_TOTAL_YBDRAW_GEM, "转盘累计奖励", "前往抽取", [] {
        return Json::object({{"panelID", PanelID::TurnTablePanel}, {"isCloseOtherDlg", false}});
    }};
// The centre opens on the demon-sealing page and closes the other windows, this frame among them.
const CountRewardKind kFengmo{ModuleID::MODULE_ID_ACTIVITY_TOTAL_JOIN_FENGMO, "封魔累计奖励", "前往挑战", [] {
                                  return Json::object({{"panelID", PanelID::ActivityPanel},
                                                       {"frameID", ActivityFrameID::FMJD},
                                                       {"isCloseOtherDlg", true}});
                              }};

}  // namespace

const CountRewardKind& CountRewardView::turnTableAwards() {
    return kTurnTable;
}

const CountRewardKind& CountRewardView::fengmoAwards() {
    return kFengmo;
}

void CountRewardView::onEnter() {
    View::onEnter();
    // The view may be entered again; with its children already there, the layout, handlers and
    // requests are not repeated.
    if (getChildrenCount() > 0) return;
    addLayout("limitTimeActivity/rewardRelatedView");
    find<Label>("lab_title").setString(kind_.title);
    onReply(kind_.module, RECHARGE_ACTIVITY_FUNCID::RECHARGE_CONFIG,
            &CountRewardView::showTurnTableConfigInfo);
    onReply(kind_.module, RECHARGE_ACTIVITY_FUNCID::RECHARGE_CHANGE, &CountRewardView::updateTurnTableView);
    // The config is requested first because updateTurnTableView can only mark rows that the config
    // has already built.
    JsonMsg_postToGameServer(kind_.module, RECHARGE_ACTIVITY_FUNCID::RECHARGE_CONFIG);
    JsonMsg_postToGameServer(kind_.module, RECHARGE_ACTIVITY_FUNCID::RECHARGE_CHANGE);
}

void CountRewardView::showTurnTableConfigInfo(const Json& config) {
    if (!config.isTable()) return;
    fillWithMarkup(find("panel_rule"), config["ruleDesc"].asText(), WordFonts::littleBigSize);
    fillWithMarkup(find("panel_time"), config["timeDesc"].asText(), WordFonts::littleBigSize);
    find<Label>("lab_countCaption").setString("累计次数：");
    auto& list = find<ListView>("list_steps");
    // A repeated config rebuilds the list from nothing, so no step appears twice.
    list.removeAllItems();
    for (const Json& entry : config["entryList"]) {
        const auto row = make<ClaimRow>();
        row->setName(rowName(entry["idx"]));
        list.pushBackItem(row);
        row->find<Label>("lab_desc").setString(entry["tipInfo"].asText());
        row->find<Button>("btn_go").setTitleText(kind_.goCaption);
        row->setPrizes(Prize::listFrom(entry["award"]));
        // The config does not say whether a step can be claimed, so the row shows no state until
        // its flag arrives.
        row->setLook(ClaimLook::None);
        // This callback and the claim below capture copies of what they need instead of the view.
        row->onGo(unowned([goTo = kind_.goTo] { postKivMsg(LocalMsgID::LM_KIV_ACTION_OPEN_PANEL, goTo()); }));
        const Json idx = entry["idx"];
        row->onClaim(unowned([module = kind_.module, idx] {
            JsonMsg_postToGameServer(module, RECHARGE_ACTIVITY_FUNCID::RECHARGE_GETREWARD,
                                     Json::object({{"entryidx", idx}}));
        }));
    }
    list.refreshView();
}

void CountRewardView::updateTurnTableView(const Json& change) {
    if (!change.isTable()) return;
    auto& list = find<ListView>("list_steps");
    for (const Json& flags : change["btnflags"]) {
        ClaimRow* row = nullptr;
        for (int i = 0; i < list.getItemCount() && !row; ++i) {
            // The cast holds because the list is filled with ClaimRow items alone.
            if (list.getItem(i)->getName() == rowName(flags["idx"]))
                row = static_cast<ClaimRow*>(list.getItem(i));
        }
        // A flag for a step that the config did not list is ignored.
        if (!row) continue;
        switch (flags["btnflag"].asInt()) {
            case STATUS_NOT_DRAW: row->setLook(ClaimLook::Go); break;
            case STATUS_CAN_DRAW: row->setLook(ClaimLook::Claim); break;
            case STATUS_HAVE_DRAW: row->setLook(ClaimLook::Claimed); break;
            // An unknown status shows neither the go button nor a claim.
            default: row->setLook(ClaimLook::None); break;
        }
    }
    find<Label>("lab_count").setString(fmt::format("{} 次", change["value"].asInt64()));
}
