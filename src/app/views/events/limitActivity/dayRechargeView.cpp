/*
 * Shows a prize for each of the first server days and a list of recharge rewards to claim. The
 * replies form a chain: the base reply fills the description and asks for the change, and the
 * change is joined in onChange with the configuration held in the player's offer cache. onChange
 * picks today's prize and the entries to list, then hands both to updateView, which redraws the
 * day slots and the rows. updateView relies on that work: it expects today to be present and the
 * entries to carry their btnflag.
 */
#include "app/views/events/limitActivity/dayRechargeView.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/OfferCache.h"
#include "app/views/common/Placeholders.h"
#include "app/views/common/ViewFunctions.h"
#include "app/views/common/items/ClaimRow.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/animation/Timeline.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Events.h"

namespace {

constexpr ModuleID kModule = ModuleID::MODULE_ID_OPERN_SERVER_RECHARGE_DAYS;
constexpr int kDaySlots = 7;
constexpr size_t kAwardSlots = 4;
// Unscoped, so that the values can serve as case labels for the plain integer the server sends.
enum Status { STATUS_NOT_DRAW = 1, STATUS_CAN_DRAW = 2, STATUS_HAVE_DRAW = 3 };

}  // namespace

void dayRechargeView::sendCheckItemInfoMsg(int itemID) {
    ServerItemInfoView::showServerItemInfoView(itemID);
}

void dayRechargeView::onEnter() {
    View::onEnter();
    if (getChildrenCount() > 0) return;
    addLayout("limitTimeActivity/dayRechargeGift");
    onReply(kModule, DAY_RECHARGE_FUNCID::FUN_BASE_INFO, &dayRechargeView::showBaseView);
    onReply(kModule, DAY_RECHARGE_FUNCID::FUN_CHG_INFO, &dayRechargeView::onChange);
    // Only the base is asked for here; showBaseView asks for the change once the base has arrived.
    JsonMsg_postToGameServer(kModule, DAY_RECHARGE_FUNCID::FUN_BASE_INFO);
}

void dayRechargeView::showBaseView(const Json& base) {
    fillWithMarkup(find("panel_desc"), base["suitDesc"].asText(), WordFonts::defaultMiddleSize);
    JsonMsg_postToGameServer(kModule, DAY_RECHARGE_FUNCID::FUN_CHG_INFO);
}

void dayRechargeView::onChange(const Json& change) {
    const Json config = MainPlayerModelEx::getInstance().offers().getDayRechargeConfigInfo();
    // Without the configuration or a proper change the view keeps what it last drew.
    if (!config.isTable() || !change.isTable()) return;
    Json today;
    for (const Json& prize : config["serverStartDayRechargePrizeList"]) {
        // The search runs to the end, so if two prizes name the same start day, the later one is
        // taken.
        if (prize["startday"] == change["serverStartDay"]) today = prize;
    }
    // After the last prize day there is nothing to show for today.
    if (today.absent()) return;
    std::vector<Json> entries;
    // Configuration and flags are matched by idx, not by position. The first matching record
    // counts, and an entry without a record is left out.
    for (Json entry : config["entryList"]) {
        Json flags;
        for (const Json& record : change["btnFlags"]) {
            if (record["idx"] == entry["idx"]) {
                flags = record;
                break;
            }
        }
        if (flags.absent()) continue;
        // Stored on the entry so that updateView can draw a row from one object.
        entry.set("btnflag", flags["btnflag"]);
        // Only an absent or false flag hides an entry; a 0 lists it.
        const Json shown = flags["showflag"];
        if (shown.present() && !(shown.isBool() && !shown.asBool())) entries.push_back(entry);
    }
    updateView(change, entries, today);
}

void dayRechargeView::updateView(const Json& change, const std::vector<Json>& entries, const Json& today) {
    const Json config = MainPlayerModelEx::getInstance().offers().getDayRechargeConfigInfo();
    const int64_t day = change["serverStartDay"].asInt64();
    int k = 0;
    // Here k is the prize's place in the list and stands for the day, without a look at startday,
    // so the list has to run in day order from day 1. On day 3, slots 1 and 2 are grey, slot 3
    // shines and the later ones stay plain.
    for (const Json& prize : config["serverStartDayRechargePrizeList"]) {
        // Counted before the test, so seven prizes are drawn and an eighth ends the loop.
        if (++k > kDaySlots) break;
        Node& slot = find(fmt::format("day_{}", k));
        // Each change redraws the slots; without this, cells and shine effects would pile up on
        // the old ones.
        slot.removeAllChildren();
        // A prize that the static data does not know leaves its day empty.
        if (!LocalDataManager::getInstance().lookupItemInfo(prize["itemid"].asInt())) continue;
        PrizeCell& cell =
            PrizeCell::showIn(slot, Prize{.id = prize["itemid"].asInt()}, {.side = 64, .glows = false});
        imageView_setGray(cell, k < day);
        if (k == day) {
            Node& shine = slot.addChild(loadLayout("csb/Animation/daojuliuguang/daojuliuguang.csb"));
            shine.setPosition(cell.getPosition());
            shine.timeline().play("animation0", true);
        }
    }
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(today["itemid"].asInt());
    auto& name = find<Label>("lab_prizeName");
    name.setString(today["itemname"].asText());
    // A prize missing from the static data still shows the server's name for it, in the colour the
    // label already has.
    if (item) name.setTextColor(EquipColor(item->getQuality()));

    auto& list = find<ListView>("list_rewards");
    list.removeAllItems();
    for (const Json& entry : entries) {
        const auto row = make<ClaimRow>();
        row->setName(fmt::format("day_entry_{}", entry["idx"].asInt()));
        list.pushBackItem(row);
        row->find<Label>("lab_desc").setString(entry["tipInfo"].asText());
        std::vector<Prize> awards = Prize::listFrom(entry["award"]);
        // The row receives at most four rewards; a list of six loses its last two.
        if (awards.size() > kAwardSlots) awards.resize(kAwardSlots);
        row->setPrizes(awards);
        // Only 1 and 3 are singled out; 2 and any other value get the claimable look.
        switch (entry["btnflag"].asInt()) {
            case STATUS_NOT_DRAW: row->setLook(ClaimLook::ClaimDisabled); break;
            case STATUS_HAVE_DRAW: row->setLook(ClaimLook::Claimed); break;
            default: row->setLook(ClaimLook::Claim); break;
        }
        // Copied because the entries live in a vector of onChange and are gone once it returns,
        // while the handler stays with the row.
        const Json idx = entry["idx"];
        row->onClaim(unowned([idx] {
            JsonMsg_postToGameServer(kModule, DAY_RECHARGE_FUNCID::FUN_DRAW_GIFT,
                                     Json::object({{"entryIdx", idx}}));
        }));
    }
    list.refreshView();
}
