/*
 * Runs the hand-in pages, which trade bag items for ingots or bound ingots, and matches each
 * exchange answer to the page that sent it. The rows come from the timed event cache: onEnter
 * draws them if they are there, and onConfig draws them when the configuration arrives. A press
 * goes through exchange, which queues the page and posts; onExchanged then redraws and shows the
 * gain. The queue of senders is shared by both pages and the count dialog, so it lives in a
 * game-wide model rather than in a page.
 */
#include "app/views/activities/bounty/OfferRewardPage.h"

#include <algorithm>
#include <deque>
#include <utility>

#include <fmt/core.h>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Resources.h"
#include "app/models/TimedEventCache.h"
#include "app/views/activities/bounty/GoldExchangeRewardView.h"
#include "app/views/common/Placeholders.h"
#include "app/views/common/Placing.h"
#include "app/views/common/ViewFunctions.h"
#include "app/views/common/items/ItemBriefInfoView.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/stage/UIRootView.h"
#include "base/Runtime.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Activities.h"
#include "protocol/messages/Item.h"

namespace {

constexpr ModuleID kModule = ModuleID::MODULE_ID_ITEM_EXCHANGE_YB;
/// The rules' box holds a line at least and four at most.
constexpr float kLeastRuleHeight = 24;
constexpr float kMostRuleHeight = 96;

/// The pages, and the count dialog as null, in the order in which their exchanges went out: the answer
/// names no page, and each page must react to its own only. It hears each answer before any page does, as
/// the first page registers after it.
struct ExchangesOut : Model {
    // Called on every page entry and before every exchange, but the flag lets only the first call
    // register; a second registration would take two senders off the queue for one answer.
    void listen() {
        if (std::exchange(listening, true)) return;
        onReply(kModule, YBEXCHANGE_FUNCID::FUN_EXCHANGE_YB, &ExchangesOut::answered);
    }
    void answered() {
        // Cleared first, so that an answer with no sender in the queue is not credited to the page
        // that took the previous one. If page A, the dialog and page B send in that order, the
        // three answers set this to A, null and B.
        answering = nullptr;
        if (senders.empty()) return;
        answering = senders.front();
        senders.pop_front();
    }

    // Weak, because a page may go before its answer comes. Its entry still holds its place, so
    // later answers keep to their own senders.
    std::deque<Weak<OfferRewardPage>> senders;
    Weak<OfferRewardPage> answering;
    bool listening = false;
};

ExchangesOut& exchangesOut() {
    return gameInstance<ExchangesOut>();
}

Json cachedGroup(YBFIGHTING_EXCHANGE_TYPE type, bool ask) {
    return MainPlayerModelEx::getInstance().timedEvents().getYBExchangeBaseInfoByType(type, ask);
}

std::vector<ExchangeRow> rowsOf(const Json& group) {
    std::vector<ExchangeRow> rows;
    for (const Json row : group["exchangeInfo"]) rows.push_back(ExchangeRow::of(row));
    return rows;
}

void showItemCell(Node& slot, int itemID, int64_t count, bool bind) {
    // Emptied before the lookup, so an item ID without a record leaves an empty slot rather than
    // the old cell.
    slot.removeAllChildren();
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID);
    if (!item) return;
    ItemBriefInfo brief = ItemBriefInfo::of(item, ItemCellStyle::Reward);
    brief.count = count;
    brief.isBind = bind;
    auto& cell = slot.add<ItemBriefInfoView>(std::move(brief));
    cell.centerInParent();
    cell.updateItemEffect(item->getQuality());
    cell.onClick(Sound::Close, unowned([itemID] { ServerItemInfoView::showServerItemInfoView(itemID); }));
}

}  // namespace

ExchangeRow ExchangeRow::of(const Json& row) {
    return {.id = row["id"].asInt(),
            .needItemID = row["needitemid"].asInt(),
            .needNum = row["needitemnum"].asInt64(),
            .rewardItemID = row["exchangeitemid"].asInt(),
            .rewardNum = row["exchangeitemnum"].asInt64()};
}

// Whole exchanges only: 25 held at 10 each pay for 2. The test also keeps a row with needNum 0
// from dividing by zero.
int64_t ExchangeRow::affordableCount() const {
    return needNum > 0 ? player_getResCount(needItemID) / needNum : 0;
}

// The window's tabs call this without a page, so it reads the cache itself and lets it ask for a
// missing group. A group without rows gives no dot.
bool OfferRewardPage::checkIsRedPoint(const OfferRewardKind& kind) {
    const std::vector<ExchangeRow> rows = rowsOf(cachedGroup(kind.type, true));
    return std::ranges::any_of(rows, &ExchangeRow::isAffordable);
}

void OfferRewardPage::sortRows(std::vector<ExchangeRow>& rows) {
    // If rows 1, 2 and 3 are in the group and only row 1 is short, the order becomes 2, 3, 1. What
    // is held must not change during the sort, as each comparison reads it afresh.
    std::ranges::stable_sort(rows, [](const ExchangeRow& a, const ExchangeRow& b) {
        const bool affordA = a.isAffordable(), affordB = b.isAffordable();
        return affordA != affordB ? affordA : a.id < b.id;
    });
}

// Call it exactly once for each exchange posted, in the order of the posts. A place too many or
// too few would hand every later answer to the wrong sender.
void OfferRewardPage::expectAnswer(OfferRewardPage* page) {
    ExchangesOut& out = exchangesOut();
    out.listen();
    out.senders.emplace_back(page);
}

void OfferRewardPage::onEnter() {
    selected_.reset();
    selectedCount_ = 0;
    // On the first entry, swapping this with the registration below would let onExchanged read the
    // sender of the answer before.
    exchangesOut().listen();
    onReply(kModule, YBEXCHANGE_FUNCID::FUN_EXCHANGE_YB, &OfferRewardPage::onExchanged);
    onReply(kModule, YBEXCHANGE_FUNCID::FUN_BASE_INFO, &OfferRewardPage::onConfig);
    onNet<SM_ItemAdd>(NetMsgID::SM_BAGITEM_ADD, guarded([this](const SM_ItemAdd& added) {
                          if (added.getItemInfo()) onBagItem(added.getItemInfo()->getItemID());
                      }));
    // The removed piece has left the bag by now; the message carries it.
    onNet<SM_ItemDel>(NetMsgID::SM_BAGITEM_DEL, guarded([this](const SM_ItemDel& removed) {
                          if (removed.getItemInfo()) onBagItem(removed.getItemInfo()->getItemID());
                      }));
    // If the cache has no such group yet, the page stands without rules or rows until onConfig
    // finds it.
    group_ = cachedGroup(kind_.type, true);
    rowTemplate_ = loadLayout("csb/Activity/Activity_Single_YB_Exchange.csb");
    addLayout("csb/Activity/Activity_YB_Offer_Reward.csb");
    list_ = &find<ListView>("ListView_Exchange");
    if (group_.present()) drawPage();
}

void OfferRewardPage::drawPage() {
    // The rules' box is as tall as they read, and the rows take the rest of the page.
    fillWithMarkupFitted(find("Panel_Rule"), group_["ruleDesc"].asText(), WordFonts::defaultMiddleSize,
                         kLeastRuleHeight, kMostRuleHeight);
    buildList();
}

void OfferRewardPage::buildList() {
    const Ref<ListView> list = list_.lock();
    if (!list) return;
    list->removeAllItems();
    std::vector<ExchangeRow> rows = rowsOf(group_);
    sortRows(rows);
    for (const ExchangeRow& row : rows) {
        const Ref<Node> line = rowTemplate_->clone();
        line->setName(fmt::format("row_{}", row.id));
        // The cell is given a count of 0; the two labels carry the amounts instead, such as 25
        // held and /10 needed.
        showItemCell(line->find("Panel_NeedItem"), row.needItemID, 0, kind_.bindMark);
        showItemCell(line->find("Panel_RewardItem"), row.rewardItemID, row.rewardNum, false);
        const bool affordable = row.isAffordable();
        auto& held = line->find<Label>("Text_Held");
        held.setNumber(player_getResCount(row.needItemID));
        held.setTextColor(affordable ? TextColor::cl_white : TextColor::cl_red);
        line->find<Label>("Text_Need").setString(fmt::format("/{}", row.needNum));
        game_setHasNewWidget(*line, affordable);
        // The handler keeps its own copy of the row, as the sorted vector ends with this call.
        line->find("Button_Exchange").onClick(Sound::Close, guarded([this, row] { exchange(row); }));
        list->pushBackItem(line);
    }
    list->refreshView();
}

void OfferRewardPage::exchange(const ExchangeRow& row) {
    selected_ = row;
    const int64_t count = row.affordableCount();
    // The go request takes no place in the queue, because no exchange goes out and so no exchange
    // answer is due.
    if (count == 0 && kind_.goWhenShort) {
        JsonMsg_postToGameServer(kModule, YBEXCHANGE_FUNCID::FUN_GO);
        return;
    }
    // A short row on the page without the go request still posts an exchange of 1 and leaves the
    // verdict to the server's retcode.
    selectedCount_ = std::max<int64_t>(count, 1);
    expectAnswer(this);
    JsonMsg_postToGameServer(
        kModule, YBEXCHANGE_FUNCID::FUN_EXCHANGE_YB,
        Json::object({{"exchangetype", kind_.type}, {"idx", row.id}, {"num", selectedCount_}}));
}

void OfferRewardPage::onExchanged(const Json& reply) {
    // Every standing page hears every answer, so this check is what keeps the other page, or both
    // after a dialog's exchange, from showing a gain.
    if (exchangesOut().answering.lock().get() != this) return;
    if (reply["retcode"] != 1 || !selected_) return;
    // A rebuild rather than a touch-up of one row, since handing in items can change which rows
    // are affordable and so their order.
    buildList();
    // The gain is per exchange times the number sent: a row paying 50, exchanged twice, shows 100.
    UIRootView::addGoldExchangeRewardView(
        make<GoldExchangeRewardView>(kind_.currency, selected_->rewardNum * selectedCount_));
}

void OfferRewardPage::onConfig() {
    // Only the cache: asking again here would answer a configuration without this group for ever.
    group_ = cachedGroup(kind_.type, false);
    if (group_.present()) drawPage();
}

// Bag messages for items that no row asks for are dropped here, which spares a full rebuild at
// each pickup.
void OfferRewardPage::onBagItem(int itemID) {
    if (group_.absent() || !list_.lock()) return;
    const std::vector<ExchangeRow> rows = rowsOf(group_);
    if (std::ranges::any_of(rows, [itemID](const ExchangeRow& row) { return row.needItemID == itemID; }))
        buildList();
}
