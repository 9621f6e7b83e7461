/*
 * Ties the replies of four draw modules to the fields that the getters hand out. A reply with a
 * whole JSON answer goes through the `keep` table, while the two red-dot replies each carry a
 * number and get handlers of their own. Nothing here sends a request: the cache fills as replies
 * come in, and screens read whatever arrived last.
 */
#include "app/models/DrawCache.h"

#include "protocol/functions/Draws.h"

using enum ModuleID;

namespace {

// An absent reply leaves the flag as it was, so a red dot that is lit stays lit until a reply with
// content comes.
void takeFlag(int& flag, const Json& reply) {
    if (reply.present()) flag = reply["flag"].asInt();
}

}  // namespace

void DrawCache::onCreate() {
    keep({
        {MODULE_ID_LUCK_DRAW, NEW_LOTTERY_HERO_FUN_ID::FUN_BASE_INFO, lotteryHeroBaseInfo_},
        {MODULE_ID_EQUIP_LUCK_DRAW, EQUIP_LUCK_DRAW_FUNCID::FUN_BASE_INFO, shenzhuangbaozangConfigInfo_},
        {MODULE_ID_EQUIP_LUCK_DRAW, EQUIP_LUCK_DRAW_FUNCID::FUN_CHG_INFO, shenzhuangbaozangChangeInfo_},
        {MODULE_ID_EQUIP_LUCK_DRAW, EQUIP_LUCK_DRAW_FUNCID::FUN_DRAW_HISTORY,
         shenzhuangbaozangLotteryHistoryInfo_},
        {MODULE_ID_EQUIP_LUCK_DRAW, EQUIP_LUCK_DRAW_FUNCID::FUN_SHOW_SCORE_SHOP,
         shenzhuangbaozangScoreShopConfigInfo_},
        {MODULE_ID_EQUIP_LUCK_DRAW, EQUIP_LUCK_DRAW_FUNCID::FUN_SCORE_EXCHANGE_HISTORY,
         shenzhuangbaozangScoreExchangeHistoryInfo_},
        {MODULE_ID_EQUIP_LUCK_DRAW_TIMES_TURNTABLE, DRAW_TURNTABLE_FUNCID::FUN_BASE_INFO,
         shenzhuangTurntableConfigInfo_},
        {MODULE_ID_EQUIP_LUCK_DRAW_TIMES_TURNTABLE, DRAW_TURNTABLE_FUNCID::FUN_CHG_INFO,
         shenzhuangTurntableChgInfo_},
        {MODULE_ID_EQUIP_LUCK_DRAW_TIMES_TURNTABLE, DRAW_TURNTABLE_FUNCID::FUNC_HISTORY_DRAW_INFO,
         shenzhuangTurntableDrawHistory_},
        {MODULE_ID_EQUIP_LUCK_DRAW_TIMES_REWARD, LUCK_DRAW_TIMES_REWARD_FUNCID::FUNC_BASECONFIG,
         shenzhuangTimesRewardBase_},
        {MODULE_ID_EQUIP_LUCK_DRAW_TIMES_REWARD, LUCK_DRAW_TIMES_REWARD_FUNCID::FUNC_CHGINFO,
         shenzhuangTimesRewardChgInfo_},
        // A claim answers with the state of every row, which the next visit must not undo.
        {MODULE_ID_EQUIP_LUCK_DRAW_TIMES_REWARD, LUCK_DRAW_TIMES_REWARD_FUNCID::FUNC_DRAW_GIFT,
         shenzhuangTimesRewardChgInfo_},
    });
    // The hot flags are plain integers picked out of the reply, so they can't be rows of the table
    // above, whose targets are `Json` fields. Each module has its own flag, and one red dot can
    // change without touching the other.
    onReply(MODULE_ID_EQUIP_LUCK_DRAW_TIMES_TURNTABLE, DRAW_TURNTABLE_FUNCID::FUNC_SEND_HOTINFO,
            guarded([this](const Json& reply) { takeFlag(luckDrawRedPointInfo_, reply); }));
    onReply(MODULE_ID_EQUIP_LUCK_DRAW_TIMES_REWARD, LUCK_DRAW_TIMES_REWARD_FUNCID::FUNC_SEND_HOTINFO,
            guarded([this](const Json& reply) { takeFlag(luckDrawRewardRedPointInfo_, reply); }));
}
