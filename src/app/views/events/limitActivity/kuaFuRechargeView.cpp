/*
 * Draws one cross-server ranking, talking to the module that matches the order id given at
 * construction. The first entry builds the layout, registers the reply handlers and then asks for
 * both replies. The base reply fills the texts and the reward rows. The ranking reply is kept in
 * `ranking_`, from which the list callback draws the names and the claim button takes its order
 * id. Neither reply needs the other, so they may come in either order.
 */
#include "app/views/events/limitActivity/kuaFuRechargeView.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/views/common/Placeholders.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/common/lists/MedalRow.h"
#include "app/views/common/lists/StripedList.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/LocalMsgID.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Events.h"

namespace {

using enum KUAFU_RECHARGE_FUNCID;
constexpr int kAwardSlots = 3;
/// The claim states of the player's reward.
constexpr int kNotDraw = 0;
constexpr int kCanDraw = 1;

}  // namespace

void kuaFuRechargeView::onEnter() {
    View::onEnter();
    // Entering again finds the children of the first time and stops, so the layout, the handlers
    // and the requests are not doubled.
    if (getChildrenCount() > 0) return;
    addLayout("limitTimeActivity/kuafuRechargeRank_0");
    moduleID_ = orderid_ == KUAFU_RANK_TYPE::ORDER_AREA_RECHARGE ? ModuleID::MODULE_ID_AREA_ORDER
                                                                 : ModuleID::MODULE_ID_AREA_ORDER_CONSUME;
    auto& names = StripedList::in(find("node_names"), loadLayout("reward/kuafuRankNameCell"),
                                  {.firstStriped = 2, .pageRows = kPageRows});
    names.setName("list_names");
    names.setScrollBarEnabled(false);
    names.onFillRow(guarded(&kuaFuRechargeView::drawName));
    // `updateRankKuaFuView` locks this weak reference and gives up if the list is gone.
    names_ = names;
    // Both buttons stay hidden until a ranking reply tells the claim state.
    find("btn_claim").setVisible(false);
    find("btn_recharge").setVisible(false);
    find("btn_recharge").onClick([] {
        postKivMsg(LocalMsgID::LM_KIV_ACTION_OPEN_PANEL,
                   Json::object({{"isCloseOtherDlg", false}, {"panelID", PanelID::RechargePanel}}));
    });
    // The order id sent is that of the stored ranking, not `orderid_`; the button shows only after
    // such a reply.
    find("btn_claim").onClick(guarded([this] {
        JsonMsg_postToGameServer(moduleID_, FUN_DRAWGIFT, Json::object({{"orderid", ranking_["orderid"]}}));
    }));
    onReply(moduleID_, FUN_BASE_INFO, &kuaFuRechargeView::showKuaFuView);
    onReply(moduleID_, FUN_ORDERINFO, &kuaFuRechargeView::updateRankKuaFuView);
    JsonMsg_postToGameServer(moduleID_, FUN_BASE_INFO);
    JsonMsg_postToGameServer(moduleID_, FUN_ORDERINFO, Json::object({{"orderid", orderid_}}));
}

void kuaFuRechargeView::showKuaFuView(const Json& base) {
    if (!base.isTable()) return;
    fillWithMarkup(find("panel_desc"), base["Desc"].asText(), WordFonts::littleBigSize);
    fillWithMarkup(find("panel_time"), base["timeDesc"].asText(), WordFonts::littleBigSize);
    auto& list = find<ListView>("list_award");
    // A repeated base reply replaces the rows instead of adding to them.
    list.removeAllItems();
    for (const Json& entry : base["entryList"]) {
        Node& row = list.pushBackItem(loadLayout("reward/kuafuRankAwardCell"));
        // The count is taken after the push, so the first row is `award_1`.
        row.setName(fmt::format("award_{}", list.getItemCount()));
        row.find<Label>("lab_tip").setString(entry["tipInfo"].asText());
        // The row has three slots; prizes beyond them are not shown.
        const std::vector<Prize> prizes = Prize::listFrom(entry["award"]);
        for (int slot = 0; slot < kAwardSlots; ++slot) {
            Node& place = row.find(fmt::format("item_{}", slot + 1));
            place.setVisible(slot < static_cast<int>(prizes.size()));
            if (slot < static_cast<int>(prizes.size())) PrizeCell::showIn(place, prizes[slot], {.side = 56});
        }
        row.setSwallowTouches(false);
    }
    list.refreshView();
}

void kuaFuRechargeView::updateRankKuaFuView(const Json& ranking) {
    const Ref<StripedList> names = names_.lock();
    if (!names || !ranking.isTable()) return;
    // Stored before `reload`, because `drawName` reads its entries from here.
    ranking_ = ranking;
    // A list that is missing or no array counts as zero rows, which empties the names.
    const int entries = ranking["orderlist"].isArray() ? ranking["orderlist"].size() : 0;
    names->reload(entries);
    // Five entries stay fixed; from six on the list scrolls.
    names->setScrollEnabled(entries >= kPageRows);
    const int mine = ranking["myRank"].asInt();
    find<Label>("lab_myRank").setString(mine > 0 ? std::to_string(mine) : "未上榜");
    const int state = ranking["btnflag"].asInt();
    // The two states are tested apart, so a flag that is neither 0 nor 1 hides both buttons.
    find("btn_claim").setVisible(state == kCanDraw);
    find("btn_recharge").setVisible(state == kNotDraw);
}

void kuaFuRechargeView::drawName(Node& row, int index) const {
    const Json entry = ranking_["orderlist"][index];
    // The place is the entry's position in the reply, not a field of it: index 0 is place 1.
    const int place = index + 1;
    row.setName(fmt::format("place_{}", place));
    auto& name = row.find<Label>("lab_name");
    name.setString(entry["rolename"].asText());
    row.find<Label>("lab_area").setString(entry["areaname"].asText());
    MedalRow::show(place, row.find<Sprite>("img_rank"), row.find<Label>("lab_rank"), &name,
                   {.colorsName = true});
}
