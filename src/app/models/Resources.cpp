/*
 * Finds how much the player holds of something by matching currency identifiers to the player
 * model's own counters and looking everything else up in the bag.
 */
#include "app/models/Resources.h"

#include "core/MainPlayerModel.h"
#include "protocol/ItemID.h"

int64_t player_getResCount(int itemID) {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    switch (itemID) {
        case CommonItemID::CI_ID_Gold: return player.getGoldNum();
        case CommonItemID::CI_ID_BindGold: return player.getBindGoldNum();
        // Either negated identifier gives the same sum: 30 of one kind and 20 of the other make
        // 50.
        case -CommonItemID::CI_ID_Gold:
        case -CommonItemID::CI_ID_BindGold: return player.getGoldNum() + player.getBindGoldNum();
        case CommonItemID::CI_ID_YB: return player.getYBNum();
        case CommonItemID::CI_ID_BindYB: return player.getBindYBNum();
        case -CommonItemID::CI_ID_YB:
        case -CommonItemID::CI_ID_BindYB: return player.getYBNum() + player.getBindYBNum();
        case CommonItemID::CI_ID_CreditPoint: return player.getCreditPoint();
        case CommonItemID::CI_ID_FRIENDSHIP: return player.getFriendshipPoint();
        // Negative identifiers not listed above also end here, and are passed on unchanged.
        default: return player.getBagItemTotalCnt(itemID);
    }
}
