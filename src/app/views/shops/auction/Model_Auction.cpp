#include "app/views/shops/auction/Model_Auction.h"

#include <algorithm>

#include "app/views/stage/HotPoints.h"
#include "base/Runtime.h"
#include "core/MainPlayerModel.h"
#include "core/NetManager.h"
#include "protocol/PanelID.h"
#include "protocol/messages/Trading.h"

namespace {

using enum ServerMsgID;

void send(ClientMsgID id, const Ref<Message>& request) {
    NetManager::getInstance().sendMsgToGameServer(id, request);
}

template <class M>
void sendDeals(ClientMsgID id, const Model_Auction::Deals& deals) {
    if (deals.empty()) return;
    const auto request = M::create();
    request->setDealIdxVec(deals);
    send(id, request);
}

AuctionRow rowOf(const ConsignTradingInfo& deal) {
    const Ref<ItemInfo>& item = deal.getItemInfo();
    return {.auctionID = deal.getDealIdx(),
            .playerName = deal.getSellerName(),
            .price = deal.getYbPrice(),
            .equip = item,
            .count = item ? item->getPileCount() : 1,
            .leaveTime = deal.getTradingStatus()};
}

/// Refused, sold and expired deals first, in that order, then the open ones with the most time left first.
bool shelfOrder(const AuctionRow& a, const AuctionRow& b) {
    const bool openA = a.leaveTime > 0, openB = b.leaveTime > 0;
    if (openA != openB) return openB;
    return openA ? a.leaveTime > b.leaveTime : a.leaveTime < b.leaveTime;
}

bool anyNew(const std::map<int64_t, int>& marks) {
    return std::ranges::any_of(marks, [](const auto& mark) { return mark.second == 0; });
}

void refreshDot(PanelID id) {
    HotPoints::getInstance().doAction_autoChangeModule(id);
}

}  // namespace

Model_Auction& Model_Auction::getInstance() {
    return gameInstance<Model_Auction>();
}

Model_Auction::Model_Auction() {
    onNet<SM_AckQueryOwnTrading>(SM_ACK_QUERY_OWN_TRADING, &Model_Auction::onOwnDeals);
    onNet<SM_AckSubmitTrading>(SM_ACK_SUBMIT_TRADING, &Model_Auction::onSubmit);
    for (const auto& [id, action] : {std::pair(SM_ACK_ACCEPT_TRADING, DealTradingMode_Buy),
                                     std::pair(SM_ACK_CANCEL_TRADING, DealTradingMode_Cancel),
                                     std::pair(SM_ACK_FETCH_TRADING, DealTradingMode_Gain),
                                     std::pair(SM_ACK_REFUSE_TRADING, DealTradingMode_Refuse)}) {
        onNet<SM_AckTrading>(id, guarded([this, action](const SM_AckTrading& reply) {
                                 notifyAction(action, reply.getResultCode(), reply.getDealIdx());
                             }));
    }
    onNet<SM_AckSearchTrading>(SM_ACK_SEARCH_TRADING, &Model_Auction::onSearch);
    onNet<SM_AckUpdateTrading>(SM_ACK_UPDATE_TRADING, &Model_Auction::onUpdate);
    onGetMyTrading(GetMyTradingMode_ToOther);
    onGetMyTrading(GetMyTradingMode_ToMe);
}

void Model_Auction::addNotifyWidget(const Ref<Node>& widget) {
    if (!widget || !dynamic_cast<AuctionWidget*>(widget.get())) return;
    if (std::ranges::any_of(notifyWidgets_, [&](const Weak<Node>& each) { return each.lock() == widget; }))
        return;
    notifyWidgets_.emplace_back(widget);
}

void Model_Auction::removeNotifyWidget(const Node& widget) {
    std::erase_if(notifyWidgets_, [&](const Weak<Node>& each) { return each.lock().get() == &widget; });
}

std::vector<Ref<Node>> Model_Auction::widgets() const {
    std::vector<Ref<Node>> live;
    for (const Weak<Node>& each : notifyWidgets_) {
        if (Ref<Node> widget = each.lock()) live.push_back(std::move(widget));
    }
    return live;
}

void Model_Auction::onGetMyTrading(int kind) {
    const auto request = CM_QueryOwnTrading::create();
    request->setQueryType(kind);
    send(ClientMsgID::CM_QUERY_OWN_TRADING, request);
}

void Model_Auction::onSellProps(int64_t recogID, int count, int64_t price, const std::string& buyer,
                                bool isQuery) {
    const auto request = CM_SubmitTrading::create();
    request->setSellPrice(price);
    request->setSellCount(count);
    request->setItemRecogID(recogID);
    request->setBuyerName(buyer);
    request->setOperCode(isQuery ? 1 : 0);
    send(ClientMsgID::CM_SUBMIT_TRADING, request);
}

void Model_Auction::onBuyAuction(int64_t deal) {
    const auto request = CM_AcceptTrading::create();
    request->setDealIdx(deal);
    send(ClientMsgID::CM_ACCEPT_TRADING, request);
}

void Model_Auction::onCancelAuction(const Deals& deals) {
    sendDeals<CM_CancelTrading>(ClientMsgID::CM_CANCEL_TRADING, deals);
}

void Model_Auction::onGainAuction(const Deals& deals) {
    sendDeals<CM_FetchTrading>(ClientMsgID::CM_FETCH_TRADING, deals);
}

void Model_Auction::onRefuseAuction(const Deals& deals) {
    sendDeals<CM_RefuseTrading>(ClientMsgID::CM_REFUSE_TRADING, deals);
}

void Model_Auction::onQueryTradings(const std::string& key, int job, int sex, int race, int subRace) {
    constexpr int kMaxLevel = 100, kLines = 100;
    const auto request = CM_SearchTrading::create();
    request->setNeedJob(job);
    request->setNeedSex(sex);
    request->setItemRace(race);
    request->setItemSubRace(subRace);
    request->setNeedMinLv(0);
    request->setNeedMaxLv(kMaxLevel);
    request->setSearchKey(key);
    request->setStartLine(1);
    request->setLineCount(kLines);
    request->setSort(0);
    send(ClientMsgID::CM_SEARCH_TRADING, request);
}

bool Model_Auction::hasNew(int tab) {
    const Model_Auction& model = getInstance();
    if (tab == 3) return anyNew(model.auctionList_toOther_);
    if (tab == 4) return anyNew(model.auctionList_toMe_);
    return false;
}

void Model_Auction::onSearch(const SM_AckSearchTrading& reply) {
    std::vector<AuctionRow> rows;
    for (const ConsignTradingInfo& deal : reply.getConsignTradingList()) rows.push_back(rowOf(deal));
    for (const Ref<Node>& widget : widgets()) dynamic_cast<AuctionWidget&>(*widget).onQueryResult(rows);
}

void Model_Auction::onOwnDeals(const SM_AckQueryOwnTrading& reply) {
    const int kind = reply.getPackParam();
    const std::string& me = MainPlayerModel::getInstance().getName();
    std::vector<AuctionRow> rows;
    for (const ConsignTradingInfo& deal : reply.getConsignTradingList()) {
        AuctionRow row = rowOf(deal);
        if (kind == GetMyTradingMode_ToOther) row.playerName = deal.getBuyerName();
        if (kind == GetMyTradingMode_History) {
            row.action = deal.getBuyerName() == me ? 1 : 0;
            row.playerName = row.action == 1 ? deal.getSellerName() : deal.getBuyerName();
            row.leaveTime = 0;
            row.dealTime = deal.getDealTime();
        }
        rows.push_back(std::move(row));
    }
    if (kind == GetMyTradingMode_ToOther) std::ranges::stable_sort(rows, shelfOrder);
    for (const Ref<Node>& widget : widgets()) dynamic_cast<AuctionWidget&>(*widget).onNotifyMsg(kind, rows);

    // The first reply of each list sets the marks of what waits; each later one means the player saw them.
    const auto mark = [&](bool& initialised, std::map<int64_t, int>& marks, auto waits, PanelID dot) {
        if (!std::exchange(initialised, true)) {
            for (const AuctionRow& row : rows) {
                if (waits(row)) marks[row.auctionID] = 0;
            }
        } else {
            for (auto& entry : marks) entry.second = 1;
        }
        refreshDot(dot);
    };
    if (kind == GetMyTradingMode_ToOther) {
        mark(
            bInit_auctionList_toOther_, auctionList_toOther_,
            [](const AuctionRow& row) { return row.leaveTime == -2; }, PanelID::AuctionPanel_ToOther);
    } else if (kind == GetMyTradingMode_ToMe) {
        mark(
            bInit_auctionList_toMe_, auctionList_toMe_,
            [](const AuctionRow& row) { return row.leaveTime > 0; }, PanelID::AuctionPanel_ToMe);
    }
}

void Model_Auction::onSubmit(const SM_AckSubmitTrading& reply) {
    if (reply.getOperCode() == 0) {
        return notifyAction(DealTradingMode_Submit, reply.getResultCode(), reply.getDealIdx());
    }
    if (reply.getOperCode() == 1 && reply.getResultCode() == 0)
        notifyAction(DealTradingMode_SubmitQuery, reply.getParam1(), reply.getParam2());
}

void Model_Auction::onUpdate(const SM_AckUpdateTrading& reply) {
    if (reply.getResultCode() != 0) return;
    const int64_t deal = reply.getDealIdx();
    switch (reply.getOperCode()) {
        case 1:
            auctionList_toMe_[deal] = 0;
            refreshDot(PanelID::AuctionPanel_ToMe);
            break;
        case 2:
            auctionList_toOther_[deal] = 0;
            refreshDot(PanelID::AuctionPanel_ToOther);
            break;
        case 3:
            auctionList_toMe_.erase(deal);
            refreshDot(PanelID::AuctionPanel_ToMe);
            break;
        case 4:
            auctionList_toOther_.erase(deal);
            refreshDot(PanelID::AuctionPanel_ToOther);
            break;
        default: break;
    }
    notifyAction(DealTradingMode_Update, reply.getOperCode(), deal);
}

void Model_Auction::notifyAction(int action, int64_t code, int64_t deal) {
    for (const Ref<Node>& widget : widgets())
        dynamic_cast<AuctionWidget&>(*widget).onAction(action, code, deal);
}
