/*
 * Fills a list with a race's reward rows, reusing the rows made by earlier draws. `draw` empties
 * the list, then takes the steps in the ladder's order, sets each row's content and handlers anew
 * and adds it again.
 */
#include "app/views/recharge/RechargeActivity/RaceRows.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/recharge/RechargeActivity/LadderLook.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Recharge.h"

namespace {

constexpr double kScrollSeconds = 0.01;

}  // namespace

void RaceRows::draw(ListView& list, ModuleID module, const Json& config, const Json& change) {
    // The rows survive this, because `rows_` holds a reference to each.
    list.removeAllItems();
    const int64_t value = change["value"].asInt64();
    for (const ClaimRow::Rung& rung : ClaimRow::ladder(config["entryList"], change["btnflags"])) {
        const int64_t idx = rung.step["idx"].asInt64();
        // A new `idx` gets a null entry here, which the test below turns into a row.
        Ref<ClaimRow>& row = rows_[idx];
        if (!row) {
            row = make<ClaimRow>(look_.layout);
            row->setName(fmt::format("race_{}", idx));
        }
        // A row kept from another race takes this race's requests.
        row->onGo(unowned([module, idx] {
            JsonMsg_postToGameServer(module, LEVEL_UPGRADE_FUNCID::FUN_GOTO, Json::object({{"idx", idx}}));
        }));
        row->onClaim(unowned([module, idx] {
            JsonMsg_postToGameServer(module, LEVEL_UPGRADE_FUNCID::FUN_DRAW_GIFT,
                                     Json::object({{"entryidx", idx}}));
        }));
        row->find<Label>("lab_desc")
            .setString(look_.description.empty() ? rung.step["tipInfo"].asText() : look_.description);
        row->setProgress(
            value, rung.step["checkValue"].asInt64(),
            {.reached = TextColor::cl_green_1, .unreached = TextColor::cl_red, .format = look_.format});
        row->setPrizes(Prize::listFrom(rung.step["award"]), {.side = 64, .countSize = look_.countSize});
        row->setLook(ladderLook(rung.flag));
        list.pushBackItem(row);
    }
    list.refreshView();
    list.scrollToTop(kScrollSeconds);
}
