/*
 * Turns a paid order into goods and keeps the character's recharge tally. A store receipt passes
 * through verify(), which on success raises the same purchase function that the desktop sends, so
 * both ways end in pay(). That looks up the product, has the order delivered, updates the tally,
 * raises the recharged event and answers last. In the tally, `today` has a meaning only together
 * with `day`, so readers should go through tally(), which compares the two.
 */
#include "sandbox/game/Purchases.h"

#include <set>

#include "protocol/functions/Recharge.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Session.h"
#include "sandbox/rules/Functions.h"

namespace sandbox {
namespace {

constexpr ModuleFunction kDesktopPurchase{ModuleID::MODULE_ID_RECHARGE,
                                          RECHARGE_FUNCID::FUN_DESKTOP_PURCHASE};
constexpr int kIngots = 142;
constexpr int kPaid = 1;
constexpr int kRefused = -1;

}  // namespace

Purchases::Purchases(Session& session) : Handler(session), tally_(session.character().section("recharge")) {
    on(ClientMsgID::CM_RECHARGE_VERIFY, &Purchases::verify);
    on(Trigger(kDesktopPurchase).name(), &Purchases::pay);
    on(events::kCreate, &Purchases::seedHistory);
}

// Works for rows in whatever order: a later day restarts the day's sum, and an earlier one adds to
// the total and the day count alone. Orders from 10, 3 and 3 days ago give two days, with `today`
// holding the sum of the last two orders.
void Purchases::seedHistory(const Json& /*request*/) {
    if (!session_.evaluate("advanced").asBool()) return;
    const int64_t today = dayOf(session_.backend().now);
    std::set<int64_t> days;
    int64_t total = 0;
    int64_t lastDay = 0;
    int64_t lastDayYuan = 0;
    for (const Json& order : tableNamed("paidBefore")) {
        const int64_t yuan = std::max<int64_t>(0, productOf(order["item"].asInt())["yuan"].asInt64());
        const int64_t day = today - std::max<int64_t>(0, order["daysAgo"].asInt64());
        if (days.empty() || day > lastDay) {
            lastDay = day;
            lastDayYuan = 0;
        }
        if (day == lastDay) lastDayYuan += yuan;
        days.insert(day);
        total += yuan;
    }
    if (days.empty()) return;
    tally_.set("total", total);
    tally_.set("days", static_cast<int64_t>(days.size()));
    tally_.set("day", lastDay);
    tally_.set("today", lastDayYuan);
}

Purchases::Tally Purchases::tally() const {
    // The stored sum stays behind when the day changes, so it counts as zero until an order is
    // paid on the new day.
    const bool paidToday = tally_["day"] == dayOf(session_.backend().now);
    return {tally_["total"].asInt64(), paidToday ? tally_["today"].asInt64() : 0, tally_["days"].asInt64()};
}

void Purchases::verify(const CM_RechargeVerify& request) {
    std::optional<int> item;
    // An empty receipt is refused here and does not reach settle().
    if (!request.getReceipt().empty())
        item = session_.backend().web.recharge.settle(request.getOrderID(), session_.account());

    const auto answer = SM_RechargeVerifyRsp::create();
    answer->setOrderID(request.getOrderID());
    answer->setErrorCode(item ? 0 : 1);
    session_.send(ServerMsgID::SM_RECHARGE_VERIFY_RSP, answer);
    if (!item) return;
    session_.raise(kDesktopPurchase, Json::object({{"itemid", *item}}));
}

void Purchases::pay(const Json& request) {
    const int itemID = request["itemid"].asInt();
    const Json product = productOf(itemID);
    // The answer comes after all that the order changed, so that the buyer knows it has been settled.
    const auto answer = [&](int code) {
        session_.reply(kDesktopPurchase.module, kDesktopPurchase.function,
                       Json::object({{"itemid", itemID}, {"retcode", code}}));
    };
    if (product.absent()) {
        session_.say("该商品暂未开放购买");
        return answer(kRefused);
    }
    const int64_t yuan = std::max<int64_t>(0, product["yuan"].asInt64());
    const Json order = Json::object({{"itemid", itemID}, {"yuan", yuan}, {"ingots", product["ingots"]}});
    if (!session_.raise(events::kOrder, order))
        session_.get<Bag>().give(kIngots, product["ingots"].asInt64());

    const int64_t today = dayOf(session_.backend().now);
    const Tally before = tally();
    // `before` must be read and the day compared before `day` is overwritten, or an old sum would
    // pass for today's. With 30 yuan stored for day 100, an order of 6 on day 101 adds one to
    // `days` and leaves `today` at 6, not 36.
    if (tally_["day"] != today) tally_.set("days", before.days + 1);
    tally_.set("day", today);
    tally_.set("today", before.today + yuan);
    tally_.set("total", before.total + yuan);

    const Tally after = tally();
    session_.raise(events::kRecharged, Json::object({{"itemid", itemID},
                                                     {"yuan", yuan},
                                                     {"total", after.total},
                                                     {"today", after.today},
                                                     {"days", after.days}}));
    answer(kPaid);
}

// The first area that lists the item wins, so a second row for it in a later area has no effect.
Json Purchases::productOf(int itemID) const {
    for (const auto& [name, area] : session_.backend().content->scenarios.areas()) {
        if (const Json row = area.data["products"].findBy("item", itemID); row.present()) return row;
    }
    return {};
}

Json Purchases::tableNamed(std::string_view name) const {
    for (const auto& [areaName, area] : session_.backend().content->scenarios.areas()) {
        if (const Json table = area.data[name]; table.present()) return table;
    }
    return Json::array();
}

}  // namespace sandbox
