/*
 * Shows the recharge total and a row for each step that the configuration and the claim flags
 * yield together. Each focus asks for the change record, and for the configuration too if the
 * model lacks it. The configuration is read from the model, whereas the change record comes
 * straight from the reply and is not kept. The rules and the time are written once, but each
 * change record rebuilds the rows.
 */
#include "app/views/recharge/RechargeActivity/NewTotalRechargeView.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/OfferCache.h"
#include "app/views/common/Placeholders.h"
#include "app/views/recharge/RechargeActivity/LadderLook.h"
#include "app/views/stage/Panels.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Recharge.h"

namespace {

constexpr ModuleID kModule = ModuleID::MODULE_ID_ACTIVITY_TOTAL_RECHARGE;
using enum RECHARGE_ACTIVITY_FUNCID;

Json config() {
    return MainPlayerModelEx::getInstance().offers().getTotalRechargeConfigInfo();
}

}  // namespace

void NewTotalRechargeView::onEnter() {
    View::onEnter();
    if (getChildrenCount() > 0) return;
    addLayout("csb/reward/rechargeRelatedView.csb");
    onReply(kModule, RECHARGE_CONFIG, guarded([this] { showTexts(); }));
    onReply(kModule, RECHARGE_CHANGE, &NewTotalRechargeView::showChange);
}

// The configuration is requested before the change record, since `showChange` can't build rows
// without it.
void NewTotalRechargeView::setViewFocus() {
    if (config().present()) {
        showTexts();
    } else {
        JsonMsg_postToGameServer(kModule, RECHARGE_CONFIG);
    }
    JsonMsg_postToGameServer(kModule, RECHARGE_CHANGE);
}

void NewTotalRechargeView::showTexts() {
    // The texts stand for the page's life; a later configuration leaves them.
    if (textsShown_ || config().absent()) return;
    textsShown_ = true;
    fillWithMarkup(find("panel_rule"), config()["ruleDesc"].asText(), WordFonts::defaultMiddleSize);
    fillWithMarkup(find("panel_time"), config()["timeDesc"].asText(), WordFonts::defaultMiddleSize);
}

void NewTotalRechargeView::showChange(const Json& change) {
    auto& value = find<Label>("lab_value");
    value.setString(std::to_string(change["value"].asInt64()));
    value.setTextColor(GameColorDefine::Green);
    find<Label>("lab_unit").setTextColor(GameColorDefine::Color_5);
    // The total above needs no configuration, so it is shown even when the rows can't be.
    if (config().absent()) return;

    auto& list = find<ListView>("list_rows");
    list.removeAllItems();
    // The order is the page's own: the model keeps the steps as the server sent them.
    for (const ClaimRow::Rung& rung : ClaimRow::ladder(config()["entryList"], change["btnflags"])) {
        // `idx` stays a `Json` value, so the claim sends back what the configuration held; just
        // the row's name uses it as an integer, such as "step_3".
        const Json idx = rung.step["idx"];
        const auto row = make<ClaimRow>("reward/singleRechargeCell");
        row->setName(fmt::format("step_{}", idx.asInt()));
        list.pushBackItem(row);
        auto& amount = row->find<Label>("lab_amount");
        amount.setString(std::to_string(rung.step["checkValue"].asInt64()));
        amount.setTextColor(GameColorDefine::Green);
        row->find<Label>("lab_tail").setTextColor(GameColorDefine::Color_5);
        row->setPrizes(Prize::listFrom(rung.step["award"]));
        row->setLook(ladderLook(rung.flag));
        row->onGo([] { openPanel(PanelID::RechargePanel); });
        // The handler holds a copy of `idx`, since the rung does not outlive the loop.
        row->onClaim(unowned([idx] {
            JsonMsg_postToGameServer(kModule, RECHARGE_GETREWARD, Json::object({{"entryidx", idx}}));
        }));
    }
    list.refreshView();
}
