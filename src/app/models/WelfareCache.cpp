/*
 * Files the server's replies for the welfare pages so that the getters can answer without a
 * request. Most replies are stored whole, one member for each pair of module and function. Those
 * that cover a single day or a single task are filed under their own number instead, so that one
 * reply leaves the other entries alone. Account entries are stored as they came and looked up by
 * kind when read.
 */
#include "app/models/WelfareCache.h"

#include "app/models/JsonMaps.h"
#include "base/Math.h"
#include "protocol/functions/Events.h"
#include "protocol/functions/Shell.h"
#include "protocol/functions/Welfare.h"

using enum ModuleID;

void WelfareCache::onCreate() {
    // The online, level and sign gifts share the same two function IDs, so the module ID is what
    // tells their replies apart. Configuration and state come in separate replies, and either may
    // be held without the other.
    keep({
        {MODULE_ID_ONLINE_GIFT, REWARD_FUNCTION_ID::Require_BaseConfig, onlineRewardConfigInfo_},
        {MODULE_ID_ONLINE_GIFT, REWARD_FUNCTION_ID::Return_ChangeData, onlineRewardChangeInfo_},
        {MODULE_ID_LEVEL_GIFT, REWARD_FUNCTION_ID::Require_BaseConfig, levelRewardConfigInfo_},
        {MODULE_ID_LEVEL_GIFT, REWARD_FUNCTION_ID::Return_ChangeData, levelRewardChangeInfo_},
        {MODULE_ID_SIGN, REWARD_FUNCTION_ID::Require_BaseConfig, signRewardConfigInfo_},
        {MODULE_ID_SIGN, REWARD_FUNCTION_ID::Return_ChangeData, signRewardChangeInfo_},
        {MODULE_ID_LIVENESS, LIVENESS_FUNCID::FUN_BASE_INFO, dayActiveConfigInfo_},
        {MODULE_ID_LIVENESS, LIVENESS_FUNCID::FUN_CHG_INFO, dayActiveChangeInfo_},
        {MODULE_ID_MISSING_RESOURCE_BUYBACK, FIND_RESOUCE_FUNCID::FUNC_ID_SEND_BASECONFIG,
         findResouceConfigInfo_},
        {MODULE_ID_ACCOUNT_PROC, ACCOUNT_FUNCID::FUN_BASE_INFO, accountConfigInfo_},
        {MODULE_ID_ACCOUNT_PROC, ACCOUNT_FUNCID::FUN_CHG_INFO, accountChangeInfo_},
        {MODULE_ID_ITEM_COLLECTION, GATHER_FUNCID::FUN_BASE_INFO, gatherConfigInfo_},
        {MODULE_ID_NEW_ACTIVITY_CONTINUE_SIGN_RECHARGE, NEW_ACTIVITY_CONTINUELOGIN_FUNCID::FUN_BASE_INFO,
         continueSignRechargeConfigInfo_},
        {MODULE_ID_NEW_ACTIVITY_CONTINUE_SIGN_RECHARGE, NEW_ACTIVITY_CONTINUELOGIN_FUNCID::FUN_CHG_INFO,
         continueSignRechargeChangeInfo_},
        {MODULE_ID_ACTIVITY_WORLDCUP_GUESS, WORLDCUP_GUESS_FUNCID::FUNC_ID_SEND_BASECONFIG,
         worldCubGuessConfigInfo_},
        {MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_WEIXIN_FOCUS, wechatConfigInfo_},
    });
    onReply(MODULE_ID_ACTIVITY_OPENSERVER, REWARD_FUNCTION_ID::Require_BaseConfig,
            &WelfareCache::fileOpenServerConfig);
    onReply(MODULE_ID_ACTIVITY_OPENSERVER, REWARD_FUNCTION_ID::Return_ChangeData,
            &WelfareCache::fileOpenServerChange);
    // This reply carries one task and is filed under its idx; dayActiveChangeInfo_ is not touched,
    // so the newer state of that task is found only in dayActiveTaskChangeInfo_.
    onReply(MODULE_ID_LIVENESS, LIVENESS_FUNCID::FUN_SINGLE_CHG_INFO,
            guarded([this](const Json& task) { fileUnder(dayActiveTaskChangeInfo_, task["idx"], task); }));
}

Json WelfareCache::getAccountConfigInfoWithType(ACCOUNT_TYPE kind) const {
    // The map is made anew on each call, so a caller in a loop does better to hold on to the
    // entry.
    return mapOf(accountConfigInfo_, "idx")[toInt(kind)];
}

Json WelfareCache::getAccountChangeInfoWithType(ACCOUNT_TYPE kind) const {
    return mapOf(accountChangeInfo_["flags"], "idx")[toInt(kind)];
}

void WelfareCache::fileOpenServerConfig(const Json& day) {
    fileUnder(openServerRewardConfigInfo_, day["openday"], day);
    // The showcase is a cut of the same reply, filed under the same day, so both maps cover the
    // same days.
    fileUnder(
        openServerRightRewardConfigInfo_, day["openday"],
        Json::object({{"showid", day["showid"]}, {"showtype", day["showtype"]}, {"effect", day["effect"]}}));
}

void WelfareCache::fileOpenServerChange(const Json& day) {
    fileUnder(openServerRewardChangeInfo_, day["openday"], day.dump());
}
