/*
 * Shows the steps of the recharge ladder from a cached configuration and a changing state. Focus
 * asks for the configuration if it is missing and for the state otherwise; a configuration reply
 * goes on to the state, and showChange then draws both together. The rows live in rows_ and are
 * put back into the list at each draw, so their handlers are bound once.
 */
#include "app/views/recharge/RechargeActivity/ContinueRechargeGiftView.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/Format.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/OfferCache.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/Placeholders.h"
#include "app/views/common/items/PrizeStrip.h"
#include "app/views/recharge/RechargeActivity/LadderLook.h"
#include "app/views/stage/Panels.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Events.h"

namespace {

constexpr ModuleID kModule = ModuleID::MODULE_ID_ACTIVITY_CONTINUE_RECHARGE_EX;
using enum CONTINUE_RECHARGE_FUNCID;
constexpr double kScrollDelay = 0.5, kScrollSeconds = 0.01;
/// A featured prize's cell, its item and name in the middle.
constexpr Size kPrizeCell{120, 75};

OfferCache& offers() {
    return MainPlayerModelEx::getInstance().offers();
}

}  // namespace

void ContinueRechargeGiftView::onEnter() {
    View::onEnter();
    // The view can enter more than once, and the layout and reply handlers must be set up only the
    // first time.
    if (getChildrenCount() > 0) return;
    addLayout("csb/RechargeActivity/ContinueRechargeGift.csb");
    strip_ = find("panel_show").add<PrizeStrip>(PrizeStripOptions{.spacing = StripSpacing::WholeCells});
    onReply(kModule, FUN_BASE_INFO, guarded([this] { onBase(); }));
    onReply(kModule, FUN_CHG_INFO, &ContinueRechargeGiftView::showChange);
}

void ContinueRechargeGiftView::setViewFocus() {
    // One request is enough: without a configuration, its reply leads through onBase to the state.
    JsonMsg_postToGameServer(kModule,
                             offers().getContinueRechargeConfig().present() ? FUN_CHG_INFO : FUN_BASE_INFO);
}

void ContinueRechargeGiftView::onBase() {
    const Json change = offers().getContinueRechargeChgInfo();
    // A state that is already cached is drawn at once, which saves the second request.
    if (change.present()) return showChange(change);
    JsonMsg_postToGameServer(kModule, FUN_CHG_INFO);
}

Ref<ClaimRow> ContinueRechargeGiftView::rowOf(const Json& step) {
    const int64_t idx = step["idx"].asInt64();
    // Makes an empty entry for a new step, which is filled just below through the same reference.
    Ref<ClaimRow>& row = rows_[idx];
    if (!row) {
        row = make<ClaimRow>("RechargeActivity/ContiRechargeCell");
        row->setName(fmt::format("step_{}", idx));
        row->onGo([] { openPanel(PanelID::RechargePanel); });
        // The handler keeps the step's number by value, so the row goes on claiming its own step
        // however often the list is rebuilt.
        row->onClaim(unowned([idx] {
            JsonMsg_postToGameServer(kModule, FUN_DRAW_GIFT, Json::object({{"entryidx", idx}}));
        }));
    }
    return row;
}

void ContinueRechargeGiftView::showChange(const Json& change) {
    const Json config = offers().getContinueRechargeConfig();
    // The state can arrive before the configuration, and there are no steps to draw then.
    if (config.absent()) return;
    Node& rule = find("panel_rule");
    // The rules are filled in once, while the panel is still empty; later replies leave them
    // alone.
    if (rule.getChildrenCount() == 0 && config["ActivityRule"].present()) {
        fillWithMarkup(rule, config["ActivityRule"].asText(), WordFonts::defaultMiddleSize);
    }
    // Every reply that brings time shows the label again, also after an end.
    CountdownLabel::start(find<Label>("lab_leftTime"), change["leftseconds"].asInt64(),
                          {Time_sencondToDDHHMM, "剩余", "结束"}, {}, CountdownForm::StepAtOnce);
    if (config["ShowModelAwards"].present()) {
        strip_.lock()->setPrizes(Prize::listFrom(config["ShowModelAwards"]),
                                 {.side = 64, .named = true, .compare = false}, kPrizeCell);
    }

    auto& list = find<ListView>("list_rows");
    // Takes the rows out of the list, while the references in rows_ keep them alive for the loop
    // below.
    list.removeAllItems();
    for (const ClaimRow::Rung& rung : ClaimRow::ladder(config["EntryList"], change["btnFlags"])) {
        const Ref<ClaimRow> row = rowOf(rung.step);
        row->find<Label>("lab_target").setString(rung.step["checkValue"].asText());
        row->setPrizes(Prize::listFrom(rung.step["award"]));
        row->setLook(ladderLook(rung.flag));
        list.pushBackItem(row);
    }
    list.refreshView();
    // Runs half a second after the rows are placed, and looks the list up again at that time.
    after(kScrollDelay, guarded([this] { find<ListView>("list_rows").scrollToTop(kScrollSeconds); }));
}
