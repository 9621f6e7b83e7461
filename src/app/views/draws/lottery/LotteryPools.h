#pragma once

#include <cstdint>

#include "protocol/ModuleID.h"

/// The draw types that the server knows; no button sends `YuanBao_Lottery`.
enum class LotteryType { Gold_Lottery = 1, BangYuan_Lottery = 2, YuanBao_Lottery = 3, ITEM_Lottery = 4 };
/// The kinds of the six draw buttons, which stay in the screen.
enum BtnType { One_Gold = 1, Ten_Gold, One_BangYuan, Ten_BangYuan, One_YuanBao, Ten_YuanBao };

/// One pool of the hero recruit, as its screen shows and asks for it. The button kinds stay in the screen;
/// only the draw type goes to the server.
struct LotteryPool {
    const char* node;
    int drawType;
    /// The kinds of its one and ten draws.
    int one, ten;
    /// Its entry in the base information, the prefix of its keys in the change information, and its entry of
    /// the shown gifts and qualities.
    const char* baseKey;
    const char* prefix;
    const char* showKey;
    /// The link data that opens its rates, or null.
    const char* rateLink;
};

inline constexpr int kGoldPool = 0, kBoundPool = 1, kItemPool = 2, kPoolCount = 3;
inline constexpr LotteryPool kPools[kPoolCount] = {
    {"pool_gold", static_cast<int>(LotteryType::Gold_Lottery), One_Gold, Ten_Gold, "golddraw", "gold",
     "gold_draw", "|action:,draw"},
    {"pool_bindyb", static_cast<int>(LotteryType::BangYuan_Lottery), One_BangYuan, Ten_BangYuan, "bindybdraw",
     "bindyb", "BindYB_draw", nullptr},
    {"pool_item", static_cast<int>(LotteryType::ITEM_Lottery), One_YuanBao, Ten_YuanBao, "itemdraw", "item",
     "YB_draw", "|action:,item"},
};
inline constexpr ModuleID kModule = ModuleID::MODULE_ID_LUCK_DRAW;
inline constexpr const char* kGuide = "guide_heroRecruit";

constexpr int poolOfKind(int btnType) {
    return (btnType - 1) / 2;
}
constexpr bool isTenKind(int btnType) {
    return btnType % 2 == 0;
}
constexpr bool isItemKind(int btnType) {
    return poolOfKind(btnType) == kItemPool;
}
/// The pool of a draw type, or -1.
constexpr int poolOfDrawType(int drawType) {
    for (int pool = 0; pool < kPoolCount; ++pool) {
        if (kPools[pool].drawType == drawType) return pool;
    }
    return -1;
}
/// What the player holds to pay a pool with: gold and bound gold, bound ingots, or recruit tokens.
int64_t poolHolding(int pool);
