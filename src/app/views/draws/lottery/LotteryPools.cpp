/*
 * Reads the player's holdings anew at each call to tell what can pay for a pool; any index but
 * gold and bound counts as tokens.
 */
#include "app/views/draws/lottery/LotteryPools.h"

#include "app/models/Resources.h"
#include "core/MainPlayerModel.h"
#include "protocol/ItemID.h"

int64_t poolHolding(int pool) {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    switch (pool) {
        case kGoldPool: return player.getGoldNum() + player.getBindGoldNum();
        case kBoundPool: return player.getBindYBNum();
        default: return player_getResCount(CommonItemID::CI_ID_ZHAOXIANLING);
    }
}
