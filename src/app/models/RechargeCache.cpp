/*
 * Holds the latest recharge, card, fund and gift replies, and asks the server again where a getter
 * finds nothing or something too old. The fund state has a query cycle of its own: the getter
 * raises a flag and sends the query, and the reply clears the flag and notes the time. The level
 * packs take another path, through a record in the shared configuration that is written on a reply
 * and read back when the offers are listed.
 */
#include "app/models/RechargeCache.h"

#include <algorithm>
#include <vector>

#include "app/PlatformBridge.h"
#include "app/SharedRecords.h"
#include "app/models/JsonMaps.h"
#include "base/Clock.h"
#include "core/Requests.h"
#include "protocol/functions/Recharge.h"

using enum ModuleID;

namespace {

constexpr ModuleID kFunds = MODULE_ID_ACTIVITY_INVEST_FOUNDATION;
// In seconds, measured from the arrival of the last fund state.
constexpr double kFundFreshSeconds = 5;

/// The level packs' record of the shared configuration: each pack under its id, with the looked-at flag of
/// the offer, beside the offer itself.
void onLevelBuyInfo(const Json& info) {
    Json record = Json::object(
        {{"curInfo", Json::array()}, {"CurrShowID", info["CurrShowID"]}, {"NeedTip", info["NeedTip"]}});
    // The clone is what gains the flag below, so the packs in the received reply stay as they
    // came.
    for (const Json& pack : info["packs"]) record.set(pack["id"].asText(), pack.clone());
    for (const Json& offer : info["curInfo"]) {
        const bool looked = offer["bhavelooked"].asBool();
        record["curInfo"].push(Json::object({{"id", offer["id"]}, {"bhavelooked", looked}}));
        // An offer whose pack was not sent is still listed in `curInfo`; there is just no pack to
        // carry its flag.
        if (Json pack = record[offer["id"].asText()]; pack.present()) pack.set("bhavelooked", looked);
    }
    // The record is in place before the message goes out, so a listener that calls levelBuyOffers
    // gets the new packs.
    g_gameConfCache().set("levelBuy", record);
    postKivMsg(LocalMsgID::LM_KIV_ACTION_LEVEL_BUY, Json::object({{"currid", info["currid"].asInt()}}));
}

}  // namespace

void RechargeCache::onCreate() {
    keep({
        {MODULE_ID_RECHARGE, RECHARGE_FUNCID::RECHARGE_CONFIG, rechargeConfigInfo_},
        {MODULE_ID_RECHARGE, RECHARGE_FUNCID::RECHARGE_CHANGE, rechargeChangeInfo_},
        {MODULE_ID_RECHARGE, RECHARGE_FUNCID::FIRST_RECHARGE_BASE_INFO, firstRechargeConfigInfo_},
        {MODULE_ID_RECHARGE, RECHARGE_FUNCID::FUN_GET_RECHARGE_MODE, rechargeModeInfo_},
        {MODULE_ID_PRIVILEGE_CARD, PRIVILEGE_FUNCID::FUNC_ID_SEND_BASECONFIG, supremeBaseInfo_},
        {MODULE_ID_PRIVILEGE_CARD, PRIVILEGE_FUNCID::FUNC_ID_SEND_CHGINFO, supremeChangeInfo_},
        {MODULE_ID_FUNDS, FUNDS_FUNCID::FUNDS_CONFIG, fundsRewardConfigInfo_},
        {MODULE_ID_ACTIVITY_INVEST_FOUNDATION, INVEST_FOUNDATION_FUNCID::FUN_BASE_INFO,
         fundInvestConfigInfo_},
        {MODULE_ID_ACTIVITY_INVEST_FOUNDATION, INVEST_FOUNDATION_FUNCID::FUN_CHG_INFO, fundInvestChangeInfo_},
        {MODULE_ID_HERO_GODSKILL, HEROSUPERSKILL_FUN_ID::FUN_BASE_INFO, godSkillGiftBaseInfo_},
        {MODULE_ID_HERO_GODSKILL, HEROSUPERSKILL_FUN_ID::FUN_CHG_INFO, godSkillGiftChgInfo_},
    });
    onReply(MODULE_ID_RECHARGE, RECHARGE_FUNCID::RECHARGE_RESULT_INFO,
            [](const Json& result) { postMsgToPlat_payResult(result); });
    onReply(MODULE_ID_LEVEL_BUY, LEVEL_BUY_FUNCID::FUN_SEND_GIFT_INFO,
            [](const Json& info) { onLevelBuyInfo(info); });
    // Both fund replies are also in the list above. That list ties them to their fields, while
    // these handlers run the query cycle.
    onReply(kFunds, INVEST_FOUNDATION_FUNCID::FUN_BASE_INFO, &RechargeCache::onFundBaseInfo);
    onReply(kFunds, INVEST_FOUNDATION_FUNCID::FUN_CHG_INFO, &RechargeCache::onFundChangeInfo);
}

Json RechargeCache::getBaseInfo_FundOrInvest() const {
    // Each call made while nothing is held sends another request, as no flag holds it back here.
    if (fundInvestConfigInfo_.absent()) request(kFunds, INVEST_FOUNDATION_FUNCID::FUN_BASE_INFO);
    return fundInvestConfigInfo_;
}

Json RechargeCache::getChangeInfo_FundOrInvest() {
    // A query is already out. Callers get an absent value until onFundChangeInfo clears the flag.
    if (isQuerying_fundInvestChangeInfo_) return {};
    const auto answered = lastClock_fundInvestChangeInfo_;
    // An old state is withheld even though it is still stored. If the last reply came at 100.0, a
    // call at 105.0 is still answered from it, while one at 105.5 sends a query and returns
    // nothing.
    if (!answered || Clock::getInstance().now() - *answered > kFundFreshSeconds) {
        isQuerying_fundInvestChangeInfo_ = true;
        requestFundChangeInfo();
        return {};
    }
    // A recent reply may have left no state behind. This request goes out without raising the
    // flag.
    if (fundInvestChangeInfo_.absent()) requestFundChangeInfo();
    return fundInvestChangeInfo_;
}

void RechargeCache::onFundBaseInfo() const {
    // Fetches the state along with the base info, whatever the flag and the time say. A state
    // already held, however old, is left for its getter to renew.
    if (fundInvestChangeInfo_.absent()) requestFundChangeInfo();
}

void RechargeCache::onFundChangeInfo() {
    isQuerying_fundInvestChangeInfo_ = false;
    lastClock_fundInvestChangeInfo_ = Clock::getInstance().now();
}

void RechargeCache::requestFundChangeInfo() const {
    request(kFunds, INVEST_FOUNDATION_FUNCID::FUN_CHG_INFO);
}

Json RechargeCache::getGiftBaseInfo_HeroSuperSkill_byIdx(int idx, bool ask) const {
    if (ask && godSkillGiftBaseInfo_.absent())
        request(MODULE_ID_HERO_GODSKILL, HEROSUPERSKILL_FUN_ID::FUN_BASE_INFO);
    return rowWith(godSkillGiftBaseInfo_, "idx", idx);
}

Json RechargeCache::getGiftChangeInfo_HeroSuperSkill_byIdx(std::optional<int> idx, bool refresh) const {
    // The answer to this request comes later as a reply, so the value returned below is the one
    // held so far.
    if (refresh) request(MODULE_ID_HERO_GODSKILL, HEROSUPERSKILL_FUN_ID::FUN_CHG_INFO);
    return idx ? rowWith(godSkillGiftChgInfo_, "idx", *idx) : godSkillGiftChgInfo_;
}

void RechargeCache::buyGift_HeroSuperSkill_byIdx(int idx) const {
    request(MODULE_ID_HERO_GODSKILL, HEROSUPERSKILL_FUN_ID::FUN_BUY, Json::object({{"idx", idx}}));
}

void RechargeCache::getGiftReward_HeroSuperSkill_byIdx(int idx) const {
    request(MODULE_ID_HERO_GODSKILL, HEROSUPERSKILL_FUN_ID::FUN_DRAWBACK, Json::object({{"idx", idx}}));
}

Json RechargeCache::levelBuyOffers() {
    const Json cache = g_gameConfCache()["levelBuy"];
    std::vector<Json> packs;
    for (const Json& offer : cache["curInfo"]) {
        if (Json pack = cache[offer["id"].asText()]; pack.isObject()) packs.push_back(pack);
    }
    // The sort is stable, so packs of equal rank keep the order of the offer: ranks 2, 5, 2 come
    // out as 5, then the first 2, then the second.
    std::ranges::stable_sort(packs, std::ranges::greater{},
                             [](const Json& pack) { return pack["rankid"].asInt(); });
    Json list = Json::array();
    for (const Json& pack : packs) list.push(pack);
    return list;
}
