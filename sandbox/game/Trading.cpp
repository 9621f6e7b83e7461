/*
 * Runs the player's side of a trading house on Json deal records in four lists: shelf, offers and
 * history in the character's section, and a market shared through the backend. Requests on a
 * listed deal look it up by DealIdx, move it between the lists and the bag, and answer with a
 * result code. onAdvance() plays the other people: it brings a late offer and settles listings
 * once they fall due. The code relies on a copied Json still referring to the same value, so
 * changes through local copies reach the stored lists; clone() is used where a separate record is
 * wanted.
 */
#include "sandbox/game/Trading.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "protocol/ItemID.h"
#include "sandbox/Backend.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Session.h"
#include "sandbox/rules/Scenarios.h"

namespace sandbox {
namespace {

using enum ServerMsgID;

// Both are negative because rowOf() sends a status in the same field as the seconds left, which
// never go below 0. A deal without a Status is open or has run out, as its Ends tells.
constexpr int kSold = -2, kRefused = -5;
constexpr int kOk = 0, kFailed = 1;
/// The search's categories: all, skill books, equipment, materials, other, hero items.
constexpr int kBooks = 2, kEquipment = 3, kMaterials = 4, kOther = 5, kHeroItems = 6;
// Follows the sub-categories 1 to 8 that categoryOf() gives to the pieces of ordinary equipment.
constexpr int kHeroEquipment = 9;

/// The search's category and sub-category of an item.
std::pair<int, int> categoryOf(const ItemInfo& item) {
    // search() takes a requested sub-category of 0 as no filter, so an item given 0 here is found
    // only by a search that names no sub-category.
    switch (item.getRace()) {
        case TItemRace::ITEM_RACE_NORMALEQUIP: {
            // Weapon, dress, necklace, ring, bracelet, belt, boots, helmet, by the piece's position.
            switch (static_cast<EquipPos>(item.getSubRace())) {
                case EquipPos::EQUIPPOS_WEAPON: return {kEquipment, 1};
                case EquipPos::EQUIPPOS_DRESS: return {kEquipment, 2};
                case EquipPos::EQUIPPOS_NECKLACE: return {kEquipment, 3};
                case EquipPos::EQUIPPOS_L_RING:
                case EquipPos::EQUIPPOS_R_RING: return {kEquipment, 4};
                case EquipPos::EQUIPPOS_L_ARMRING:
                case EquipPos::EQUIPPOS_R_ARMRING: return {kEquipment, 5};
                case EquipPos::EQUIPPOS_BELT: return {kEquipment, 6};
                case EquipPos::EQUIPPOS_BOOT: return {kEquipment, 7};
                case EquipPos::EQUIPPOS_HELMET: return {kEquipment, 8};
                default: return {kEquipment, 0};
            }
        }
        case TItemRace::ITEM_RACE_HEROEQUIP: return {kEquipment, kHeroEquipment};
        case TItemRace::ITEM_RACE_HEROCARD: return {kHeroItems, 0};
        case TItemRace::ITEM_RACE_MATERIAL:
        case TItemRace::ITEM_RACE_GEM: return {kMaterials, 0};
        case TItemRace::ITEM_RACE_BOOK: return {kBooks, static_cast<int>(item.getNeedJob())};
        default: return {kOther, 0};
    }
}

int indexOf(const Json& deals, int64_t idx) {
    for (int i = 0; i < deals.size(); ++i) {
        if (deals[i]["DealIdx"].asInt64() == idx) return i;
    }
    // Callers that pass the result straight to removeAt() have already found the deal under the
    // same DealIdx; refuse() has not, and tests for -1.
    return -1;
}

}  // namespace

Trading::Trading(Session& session)
    : Handler(session), bag_(session.get<Bag>()), state_(session.character().section("trading")) {
    on(ClientMsgID::CM_QUERY_OWN_TRADING, &Trading::query);
    on(ClientMsgID::CM_SUBMIT_TRADING, &Trading::submit);
    on(ClientMsgID::CM_ACCEPT_TRADING, &Trading::accept);
    on(ClientMsgID::CM_CANCEL_TRADING, &Trading::cancel);
    on(ClientMsgID::CM_FETCH_TRADING, &Trading::fetch);
    on(ClientMsgID::CM_SEARCH_TRADING, &Trading::search);
    on(ClientMsgID::CM_REFUSE_TRADING, &Trading::refuse);
    // The handlers push to these lists and search them without checking that they exist.
    for (const char* list : {"shelf", "offers", "history"}) {
        if (!state_.has(list)) state_.set(list, Json::array());
    }
    // The deals of the table but its last wait for the player from the first entry on, and the last comes a
    // minute into each visit.
    const Json offers = table("offers");
    if (!state_["offered"].asBool() && !offers.empty()) {
        // With three offers in the table, two are made now and the entry at index 2 is left for
        // onAdvance(); a single offer is made now and no later one is scheduled.
        const int waiting = offers.size() > 1 ? offers.size() - 1 : 1;
        for (int i = 0; i < waiting; ++i)
            state_["offers"].push(makeDeal(offers[i], session.character().name()));
        // The flag is stored with the character, so the first offers are made once and not at each
        // visit.
        state_.set("offered", true);
    }
    if (!state_["seeded"].asBool() && session.evaluate("advanced").asBool()) seedOwnDeals();
    // Set even when nothing was seeded, so the advanced check counts only the first time a
    // character gets here.
    state_.set("seeded", true);
    // With fewer than two offers secondOfferAt_ stays 0, which onAdvance() reads as nothing due.
    if (offers.size() > 1) secondOfferAt_ = session_.backend().now + table("secondOfferAfter").asReal();
}

// A sold deal, an open one and an expired one on the shelf, and a deal bought and one sold.
void Trading::seedOwnDeals() {
    const std::string me = session_.character().name();
    const double now = session_.backend().now;
    for (const Json& entry : table("shelf")) {
        Json deal = makeDeal(entry, entry["buyer"].asText());
        deal.set("SellerName", me);
        if (entry["sold"].asBool()) {
            deal.set("Status", kSold);
            deal.set("DealTime", now - 3600);
        }
        state_["shelf"].push(deal);
    }
    for (const Json& entry : table("history")) {
        // An entry that names a seller is a purchase by the player; one without is a sale to the
        // buyer it names.
        const bool bought = entry.has("seller");
        Json deal = makeDeal(entry, bought ? me : entry["buyer"].asText());
        if (!bought) deal.set("SellerName", me);
        deal.set("Status", kSold);
        // Times are in seconds, so a daysAgo of 2 puts the deal 172800 seconds before now.
        deal.set("DealTime", now - 86400 * entry["daysAgo"].asReal());
        state_["history"].push(deal);
    }
}

Json Trading::table(std::string_view name) const {
    const Area* area = session_.backend().content->scenarios.findArea("trading");
    return area ? area->data[name] : Json();
}

// Filled from the table by the first call that finds the backend's market absent. Later calls,
// from whatever session, get the same list by reference, so a deal bought by one player is gone
// for the others.
Json& Trading::market() {
    Json& deals = session_.backend().market;
    if (deals.present()) return deals;
    deals = Json::array();
    for (const Json& entry : table("market")) deals.push(makeDeal(entry, {}));
    return deals;
}

// Builds an open deal, that is, one without a Status. It draws two serials, one for the deal and
// one for the piece in it. An entry with 30 minutes ends 1800 seconds from now, and one without a
// count holds a single piece.
Json Trading::makeDeal(const Json& entry, const std::string& buyer) {
    const int64_t serial = session_.backend().accounts.nextSerial();
    return Json::object({{"DealIdx", serial},
                         {"SellerName", entry["seller"]},
                         {"BuyerName", buyer},
                         {"YbPrice", entry["price"]},
                         {"Item", Json::object({{"ItemID", entry["item"]},
                                                {"RecogID", session_.backend().accounts.nextSerial()},
                                                {"PileCount", entry["count"].asInt64(1)}})},
                         {"Ends", session_.backend().now + 60 * entry["minutes"].asReal()}});
}

ConsignTradingInfo Trading::rowOf(const Json& deal) const {
    ConsignTradingInfo row;
    row.setDealIdx(deal["DealIdx"].asInt64());
    row.setSellerName(deal["SellerName"].asText());
    row.setBuyerName(deal["BuyerName"].asText());
    row.setYbPrice(deal["YbPrice"].asInt64());
    row.setItemInfo(bag_.describe(deal["Item"]));
    row.setDealTime(deal["DealTime"].asInt64());
    if (deal.has("Status")) {
        row.setTradingStatus(deal["Status"].asInt());
    } else {
        // Rounding up keeps an open deal from reading 0: 0.2 seconds left gives 1, while a deal 5
        // seconds past its end gives 0.
        row.setTradingStatus(
            static_cast<int>(std::max(std::ceil(deal["Ends"].asReal() - session_.backend().now), 0.0)));
    }
    return row;
}

std::vector<ConsignTradingInfo> Trading::rowsOf(const Json& deals) const {
    std::vector<ConsignTradingInfo> rows;
    for (const Json& deal : deals) rows.push_back(rowOf(deal));
    return rows;
}

// Adding 99 before the division rounds a fraction up: at 5 percent a price of 101 gives (505 + 99)
// / 100 = 6. Nothing is checked for overflow here, so submit() has to refuse prices too high for
// this sum.
int64_t Trading::taxOf(int64_t price) const {
    return (price * table("taxPercent").asInt64() + 99) / 100;
}

void Trading::answer(ServerMsgID id, int result, int64_t deal) {
    const auto reply = SM_AckTrading::create();
    reply->setResultCode(result);
    reply->setDealIdx(deal);
    session_.send(id, reply);
}

// The operation code tells what changed: 1 for a new offer, 2 for a shelf deal sold, 3 for an
// offer accepted or refused, 4 for a shelf deal taken down or paid out.
void Trading::update(int operCode, int64_t deal) {
    const auto message = SM_AckUpdateTrading::create();
    message->setResultCode(kOk);
    message->setOperCode(operCode);
    message->setDealIdx(deal);
    session_.send(SM_ACK_UPDATE_TRADING, message);
}

void Trading::query(const CM_QueryOwnTrading& request) {
    static constexpr const char* kLists[] = {"shelf", "offers", "history"};
    // A type outside 1 to 3 is clamped, so 0 gives the shelf and 9 the history, and the index into
    // kLists stays in range.
    const int kind = std::clamp(request.getQueryType(), 1, 3);
    Json deals = state_[kLists[kind - 1]];
    if (kind == 2) {
        // Offers that ran out are gone.
        for (int i = deals.size() - 1; i >= 0; --i) {
            // Going from the last entry down, a removal shifts only entries already visited.
            if (deals[i]["Ends"].asReal() <= session_.backend().now) deals.removeAt(i);
        }
    }
    const auto reply = SM_AckQueryOwnTrading::create();
    reply->setPackParam(kind);
    std::vector<ConsignTradingInfo> rows = rowsOf(deals);
    // New records are pushed at the end, so reversing sends the latest first.
    if (kind == 3) std::ranges::reverse(rows);
    reply->setConsignTradingList(std::move(rows));
    session_.send(SM_ACK_QUERY_OWN_TRADING, reply);
}

void Trading::submit(const CM_SubmitTrading& request) {
    const auto reply = SM_AckSubmitTrading::create();
    reply->setOperCode(request.getOperCode());
    // Preset to failure, so an early return below sends a refusal unless it sets the code itself.
    reply->setResultCode(kFailed);
    const Json record = bag_.items().find(request.getItemRecogID());
    const int64_t price = request.getSellPrice();
    if (record.absent() || price <= 0) return session_.send(SM_ACK_SUBMIT_TRADING, reply);
    const Ref<ItemInfo> item = bag_.describe(record);
    if (item->isBound() || item->checkCtrlFlag(CtrlFlag::ITEMFLAG_DENY_DEAL)) {
        session_.say("该物品不能交易");
        return session_.send(SM_ACK_SUBMIT_TRADING, reply);
    }
    // The fee is the price times feePerIngot plus feeBase: with 10 and 500, a price of 200 costs
    // 2500. The tax product must leave 99 to spare because taxOf() adds that much to it.
    int64_t fee = 0, taxed = 0;
    // A price so high that its fee or tax has no number is refused, as a price of 0 is.
    if (__builtin_mul_overflow(table("feePerIngot").asInt64(), price, &fee) ||
        __builtin_add_overflow(fee, table("feeBase").asInt64(), &fee) ||
        __builtin_mul_overflow(price, table("taxPercent").asInt64(), &taxed) ||
        taxed > std::numeric_limits<int64_t>::max() - 99)
        return session_.send(SM_ACK_SUBMIT_TRADING, reply);
    // Operation 1 asks for a quote: the fee and the tax go back, and neither the bag nor the shelf
    // is touched.
    if (request.getOperCode() == 1) {
        reply->setResultCode(kOk);
        reply->setParam1(fee);
        reply->setParam2(taxOf(price));
        return session_.send(SM_ACK_SUBMIT_TRADING, reply);
    }
    // A count of 0 or less becomes 1, and one above the pile becomes the whole pile.
    const int64_t pieces = std::clamp<int64_t>(request.getSellCount(), 1, item->getPileCount());
    // The fee comes before the goods, so a player short of gold keeps the piece and gets no
    // listing.
    if (!bag_.take(Json::array({Json::object({{"item", -CommonItemID::CI_ID_Gold}, {"count", fee}})}))) {
        session_.say("金币不足，无法支付上架费");
        return session_.send(SM_ACK_SUBMIT_TRADING, reply);
    }
    // Copied before take(), while the record still holds the pieces being listed.
    const Json goods = bag_.copyOf(record, pieces);
    bag_.take(Json::array({Json::object({{"recog", request.getItemRecogID()}, {"count", pieces}})}));
    Json deal = Json::object({{"DealIdx", session_.backend().accounts.nextSerial()},
                              {"SellerName", session_.character().name()},
                              {"BuyerName", request.getBuyerName()},
                              {"YbPrice", price},
                              {"Item", goods},
                              {"Ends", session_.backend().now + 3600 * table("listHours").asReal()}});
    state_["shelf"].push(deal);
    // Due entries live in this object and not in the character's state. onAdvance() looks the deal
    // up again at that time, so cancel() need not remove the entry.
    due_.push_back({deal["DealIdx"].asInt64(), session_.backend().now + table("boughtAfter").asReal()});
    reply->setResultCode(kOk);
    reply->setDealIdx(deal["DealIdx"].asInt64());
    session_.send(SM_ACK_SUBMIT_TRADING, reply);
}

// Looks in the player's offers first, then in the market. End time, seller and bag space are
// checked before the payment, so a refusal costs the player nothing.
void Trading::accept(const CM_AcceptTrading& request) {
    const int64_t idx = request.getDealIdx();
    Json offers = state_["offers"];
    Json& deals = market();
    const bool offered = offers.findBy("DealIdx", idx).present();
    Json deal = offered ? offers.findBy("DealIdx", idx) : deals.findBy("DealIdx", idx);
    if (deal.absent() || deal["Ends"].asReal() <= session_.backend().now ||
        deal["SellerName"].asText() == session_.character().name())
        return answer(SM_ACK_ACCEPT_TRADING, kFailed, idx);
    if (bag_.items().isFull()) {
        session_.say("背包已满，请清理后再购买");
        return answer(SM_ACK_ACCEPT_TRADING, kFailed, idx);
    }
    if (!bag_.take(Json::array(
            {Json::object({{"item", CommonItemID::CI_ID_YB}, {"count", deal["YbPrice"].asInt64()}})}))) {
        session_.say("元宝不足");
        return answer(SM_ACK_ACCEPT_TRADING, kFailed, idx);
    }
    // This must be the list the deal was found in, as indexOf() would give -1 in the other.
    Json& from = offered ? offers : deals;
    from.removeAt(indexOf(from, idx));
    bag_.items().add(deal["Item"]);
    // The deal's item has just gone into the bag, so the history gets a record of its own.
    Json done = deal.clone();
    done.set("BuyerName", session_.character().name());
    done.set("DealTime", session_.backend().now);
    done.set("Status", kSold);
    state_["history"].push(done);
    answer(SM_ACK_ACCEPT_TRADING, kOk, idx);
    if (offered) update(3, idx);
}

void Trading::cancel(const CM_CancelTrading& request) {
    Json shelf = state_["shelf"];
    for (const int64_t idx : request.getDealIdxVec()) {
        const Json deal = shelf.findBy("DealIdx", idx);
        // A sold deal is held back because its goods are gone and fetch() pays for it. Expired and
        // refused ones return to the bag this way.
        if (deal.absent() || deal["Status"].asInt() == kSold) {
            answer(SM_ACK_CANCEL_TRADING, kFailed, idx);
            continue;
        }
        if (bag_.items().isFull()) {
            session_.say("背包已满，无法下架");
            answer(SM_ACK_CANCEL_TRADING, kFailed, idx);
            continue;
        }
        shelf.removeAt(indexOf(shelf, idx));
        bag_.items().add(deal["Item"]);
        answer(SM_ACK_CANCEL_TRADING, kOk, idx);
        update(4, idx);
    }
}

void Trading::fetch(const CM_FetchTrading& request) {
    Json shelf = state_["shelf"];
    for (const int64_t idx : request.getDealIdxVec()) {
        const Json deal = shelf.findBy("DealIdx", idx);
        if (deal.absent() || deal["Status"].asInt() != kSold) {
            answer(SM_ACK_FETCH_TRADING, kFailed, idx);
            continue;
        }
        shelf.removeAt(indexOf(shelf, idx));
        const int64_t price = deal["YbPrice"].asInt64();
        // At 5 percent a price of 200 pays out 190. The deal has already left the shelf, so a
        // repeated index in the request fails and is not paid twice.
        bag_.give(CommonItemID::CI_ID_YB, price - taxOf(price));
        answer(SM_ACK_FETCH_TRADING, kOk, idx);
        update(4, idx);
    }
}

void Trading::search(const CM_SearchTrading& request) {
    const double now = session_.backend().now;
    const std::string& key = request.getSearchKey();
    std::vector<ConsignTradingInfo> rows;
    const auto consider = [&](const Json& deal) {
        // Expired, settled and reserved deals are left out, for the market and the player's own
        // shelf alike.
        if (deal["Ends"].asReal() <= now || deal.has("Status") || !deal["BuyerName"].asText().empty()) return;
        const Ref<ItemInfo> item = bag_.describe(deal["Item"]);
        const auto [race, subRace] = categoryOf(*item);
        if (!key.empty() && item->getName().find(key) == std::string::npos) return;
        if (request.getItemRace() != 0 && request.getItemRace() != race) return;
        if (request.getItemSubRace() != 0 && request.getItemSubRace() != subRace) return;
        // A negative line count is taken as 0. The market is walked first, so with 10 lines and 8
        // matches there, at most 2 of the player's own listings fit.
        if (std::ssize(rows) < std::max(request.getLineCount(), 0)) rows.push_back(rowOf(deal));
    };
    for (const Json& deal : market()) consider(deal);
    for (const Json& deal : state_["shelf"]) consider(deal);
    const auto reply = SM_AckSearchTrading::create();
    reply->setConsignTradingList(std::move(rows));
    session_.send(SM_ACK_SEARCH_TRADING, reply);
}

void Trading::refuse(const CM_RefuseTrading& request) {
    Json offers = state_["offers"];
    for (const int64_t idx : request.getDealIdxVec()) {
        const int index = indexOf(offers, idx);
        if (index < 0) {
            answer(SM_ACK_REFUSE_TRADING, kFailed, idx);
            continue;
        }
        offers.removeAt(index);
        answer(SM_ACK_REFUSE_TRADING, kOk, idx);
        update(3, idx);
    }
}

void Trading::onAdvance(double /*seconds*/) {
    const double now = session_.backend().now;
    if (secondOfferAt_ > 0 && now >= secondOfferAt_) {
        // 0 means nothing is pending, so the offer comes once in the life of this handler.
        secondOfferAt_ = 0;
        const Json offers = table("offers");
        const Json deal = makeDeal(offers[offers.size() - 1], session_.character().name());
        state_["offers"].push(deal);
        update(1, deal["DealIdx"].asInt64());
    }
    for (auto it = due_.begin(); it != due_.end();) {
        if (now < it->at) {
            ++it;
            continue;
        }
        const Json deal = state_["shelf"].findBy("DealIdx", it->deal);
        it = due_.erase(it);
        // The deal may have been cancelled, or may have run out, since it was listed; its due
        // entry is dropped either way.
        if (deal.present() && !deal.has("Status") && deal["Ends"].asReal() > now) settle(deal);
    }
}

// A public deal is bought; one reserved for a named buyer is refused by him.
void Trading::settle(Json deal) {
    // A refused deal stays on the shelf with its status until cancel() gives the goods back.
    if (!deal["BuyerName"].asText().empty()) return deal.set("Status", kRefused);
    const Json buyers = table("buyers");
    const int64_t idx = deal["DealIdx"].asInt64();
    deal.set("Status", kSold);
    // The deal's serial picks the name: with 3 buyers, deal 1001 goes to index 2, the remainder of
    // 1001 by 3.
    deal.set("BuyerName", !buyers.empty() ? buyers[static_cast<int>(idx % buyers.size())] : Json("路人"));
    deal.set("DealTime", session_.backend().now);
    // The sold deal itself stays on the shelf until fetch() pays it out.
    state_["history"].push(deal.clone());
    update(2, idx);
}

}  // namespace sandbox
