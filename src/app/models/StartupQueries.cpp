/*
 * Sends the fixed batch of questions that fills the caches and screens. Two constant tables hold
 * the queries, and one plain network message goes out between them. Each row becomes one JSON
 * message whose payload has at most one member. Nothing here waits for a reply or keeps state, so
 * the replies must find their handlers already registered, and a second call sends the whole batch
 * again.
 */
#include "app/models/StartupQueries.h"

#include "base/Math.h"
#include "core/NetManager.h"
#include "core/Requests.h"
#include "protocol/ItemEnums.h"
#include "protocol/functions/Activities.h"
#include "protocol/functions/Character.h"
#include "protocol/functions/Draws.h"
#include "protocol/functions/Dungeons.h"
#include "protocol/functions/Forging.h"
#include "protocol/functions/Growth.h"
#include "protocol/functions/Guild.h"
#include "protocol/functions/Heroes.h"
#include "protocol/functions/Recharge.h"
#include "protocol/functions/Shell.h"
#include "protocol/functions/Shops.h"
#include "protocol/functions/Social.h"
#include "protocol/functions/Welfare.h"

using enum ModuleID;

namespace {

// One row of the tables below. It is a plain aggregate, so a row may stop after `function` and
// leave the payload out.
struct Query {
    ModuleID module;
    FuncID function;
    /// The payload's one member, if it has a payload.
    const char* key = nullptr;
    // Read only when `key` is set, so a row with neither member sends no number at all.
    int value = 0;
};

// Asks for the goods of one shop page. Being constexpr, it can stand as a row in the constant
// table, where the pages differ only in the `storetype` they carry.
constexpr Query storePage(ShopPageType page) {
    return {MODULE_ID_GAMESTORE, NEW_STORE_FUN_ID::FUN_QUERY_ITEMS, "storetype", toInt(page)};
}

// Sent in this order ahead of CM_STORE_DATA. No row here has a key, so each goes out with an empty
// payload. A row added here is asked before the store data, one added to the other table after it.
constexpr Query kBeforeStoreData[] = {
    {MODULE_ID_POWER_SOUL, POWER_SOUL_FUNC_ID::FUNC_SEND_ALL_POWERSOUL_INFO},
    {MODULE_ID_MAGIC_SPIRIT, MAGIC_SPIRIT_FUNCID::FUNC_ID_RED_POINT},
    {MODULE_EQUIP_STRENGTH, EQUIPPOS_FUNCID::FUNC_ALLEQUIP_STRENGTH},
    {MODULE_ID_PET, PET_FUNCID::FUNC_SHOW_PANEL_HOT_INFO},
    {MODULE_ID_WING, WING_FUNC_ID::FUNC_ID_SEND_CONFIG},
    {MODULE_ID_WING, WING_FUNC_ID::FUNC_ID_CHGINFO},
    {MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_PLAYE_SORT_LIST},
    {MODULE_ID_ENDLESS_FIGHTIN, ENDLESS_FIGHTIN_FUNCID::FUN_CHG_INFO},
    {MODULE_ID_ENDLESS_FIGHTIN, ENDLESS_FIGHTIN_FUNCID::FUN_BASE_INFO},
};

// Sent in this order after CM_STORE_DATA. The store list and the store's change info are requested
// before the single pages. A module may appear in several rows, and in both tables, as
// MODULE_ID_PET does, because each row asks for a different function.
constexpr Query kAfterStoreData[] = {
    {MODULE_ID_GUILD_BOSS, GUILDBOSS_FUNCID::FUN_BASE_INFO},
    {MODULE_ID_INNER_STRENGTH, INNER_STRENGTH_FUNCID::FUNC_INNER_STRENGTH_QUERY},
    {MODULE_ID_HPMP_STRENGTH, HPMP_STRENGTH_FUNCID::FUNC_HPMP_STRENGTH_QUERY},
    {MODULE_ID_COMBINE_SERVER_ACTIVITY, HEFU_ACTIVITY_FUNCID::FUNC_ID_SEND_BASE_PANEL},
    {MODULE_ID_MAILBOX, MAILBOX_FUNCID::FUNC_SEND_MAILLIST},
    {MODULE_ID_ACTIVITY_CENTER, MODULE_ACTIVITY_CENTER_FUNCTION::SEND_BASECONFIG},
    {MODULE_ID_RANKING, RANKING_FUNCID::FUNC_SHOW_RANKING_INFO},
    {MODULE_ID_GAME_STORE_EXTEND, EXCHANGE_INFO_FUNCID::FUNC_SEND_EXCHANGE_INFO, "exchangeType", 1},
    {MODULE_ID_GUILD_STORE, GUILD_STORE_FUNCID::FUNC_CURR_GOODS_LIST, "version", 0},
    {MODULE_ID_GUILD_STORE, GUILD_STORE_FUNCID::FUNC_CHANGE_INFO},
    {MODULE_ID_FASHION_WEARING, FASHION_WEARING_FUNC_ID::FUNC_SEND_ALL_FASHION_WEARING_INFO},
    {MODULE_ID_FASHION_WEARING, FASHION_WEARING_FUNC_ID::FUNC_SEND_MY_FASHION_WEARING_INFO},
    {MODULE_ID_PET, PET_FUNCID::FUNC_SEND_ALL_PET_INFO},
    {MODULE_ID_NEW_ACTIVITY_MANAGER_YB, NEW_ACTIVITY_MANAGER_FUNCID::FUNC_ID_SEND_BASECONFIG},
    {MODULE_ID_NEW_ACTIVITY_MANAGER_YB, NEW_ACTIVITY_MANAGER_FUNCID::FUNC_ID_SEND_CHGINFO},
    {MODULE_ID_REDBAG_EX, NEW_REDBAG_FUNCID::FUN_CHGINFO},
    {MODULE_ID_OFFICIAL_POSITION, OFFICER_FUNCID::FUNC_SEND_BASE_CONFIG},
    {MODULE_ID_OFFICIAL_POSITION, OFFICER_FUNCID::FUNC_SEND_CHG_INFO},
    {MODULE_ID_WEAPON_SUPER_POWER, SUPERWEAPON_FUNCID::FUNC_ID_SEND_CURR_INFO},
    {MODULE_ID_LUCK_DRAW, NEW_LOTTERY_HERO_FUN_ID::FUN_BASE_INFO},
    {MODULE_ID_ACTIVITY_OPENSERVER, REWARD_FUNCTION_ID::Return_ChangeData, "openday", 1},
    {MODULE_ID_EXERCISE_ROOM, EXERCISE_ROOM_FUNCID::FUNC_ID_BASECONFIG},
    {MODULE_ID_EXERCISE_ROOM, EXERCISE_ROOM_FUNCID::FUNC_ID_CHGINFO},
    {MODULE_ID_GAMESTORE, NEW_STORE_FUN_ID::FUN_SEND_STORELIST},
    {MODULE_ID_GAMESTORE, NEW_STORE_FUN_ID::FUN_SEND_CHGINFO},
    storePage(ShopPageType::storeUnknow),
    storePage(ShopPageType::storeHot),
    storePage(ShopPageType::storeYB),
    storePage(ShopPageType::storeBindYB),
    storePage(ShopPageType::storeGold),
    storePage(ShopPageType::storeGuangHua),
    storePage(ShopPageType::storePet),
    storePage(ShopPageType::storeFriendShip),
    storePage(ShopPageType::storeLimitBuy),
    {MODULE_ID_FREE_VIP, FREE_VIP_FUNC_ID::FUNC_ID_BASE_INFO},
    {MODULE_ID_RUNE, RUNE_FUNC_ID::FUNC_ID_BASE_CONFIG},
    {MODULE_ID_HERO_GODSKILL, HEROSUPERSKILL_FUN_ID::FUN_BASE_INFO},
    {MODULE_ID_HERO_GODSKILL, HEROSUPERSKILL_FUN_ID::FUN_CHG_INFO},
    {MODULE_ID_HIDE_MAP, HIDEMAP_FUNC_ID::FUN_BASE_INFO},
};

// Turns a row into a message. The key alone decides whether there is a payload: the row with
// "version" and 0 sends {"version": 0}, while a row without a key sends a default Json.
void send(const Query& query) {
    JsonMsg_postToGameServer(query.module, query.function,
                             query.key ? Json::object({{query.key, query.value}}) : Json());
}

}  // namespace

// Walks the tables front to back, so their row order is the order of sending. To add a startup
// question, add a row; this function needs no change.
void sendStartupQueries() {
    for (const Query& query : kBeforeStoreData) send(query);
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_STORE_DATA);
    for (const Query& query : kAfterStoreData) send(query);
}
