/*
 * Keeps the latest replies of several timed events and turns three others directly into changes of
 * the HUD. onCreate ties each reply to a field or to one of the free functions, which touch no
 * member of the cache. The getters hand out what has arrived and request what is still absent, so
 * a first call usually returns an absent value and the caller has to read again after the reply.
 */
#include "app/models/TimedEventCache.h"

#include "app/SharedRecords.h"
#include "app/models/JsonMaps.h"
#include "core/Requests.h"
#include "protocol/functions/Activities.h"
#include "protocol/functions/Dungeons.h"
#include "protocol/functions/Guild.h"

using enum ModuleID;

namespace {

// A reply without content changes nothing, so a hunt already shown stays as it is.
void enterTreasureHunt(const Json& focus) {
    if (focus.absent()) return;
    // The clone gives the shared record its own copy, independent of the reply.
    g_gameConfCache().set("dxdb", Json::object({{"status", 1}, {"_info", focus.clone()}}));
    postKivMsg(LocalMsgID::LM_SHOW_TASK_LIST, Json::object());
    postKivMsg(LocalMsgID::LM_HELPER_SWITCH_DXDB_TASK, Json::object({{"switch", 1}}));
}

// Puts a record with status 0 and no `_info` in place of the one set on entering, then switches
// the helper off and sets the loading bar to zero.
void leaveTreasureHunt() {
    g_gameConfCache().set("dxdb", Json::object({{"status", 0}}));
    postKivMsg(LocalMsgID::LM_HELPER_SWITCH_DXDB_TASK, Json::object({{"switch", 0}}));
    postKivMsg(LocalMsgID::LM_KIV_ACTION_TOP_UI_LOADINGBAR, Json::object({{"percent", 0}, {"status", 0}}));
}

// An `openflag` of 0 means open: it brings up the task list and sends switch 1. With an `openflag`
// of 1 only the second message goes out, with switch 0. The panel travels along in both cases.
void switchEscortPanel(const Json& panel) {
    if (panel.absent()) return;
    const bool shown = panel["openflag"] == 0;
    if (shown) postKivMsg(LocalMsgID::LM_SHOW_TASK_LIST, Json::object());
    postKivMsg(LocalMsgID::LM_HELPER_SWITCH_DRBC_INFO,
               Json::object({{"switch", shown ? 1 : 0}, {"info", panel}}));
}

}  // namespace

void TimedEventCache::onCreate() {
    keep({
        {MODULE_ID_YANHUA_NEW, MODULE_ACTIVITY_YANHUANEW_FUNCTION::FUNC_SEND_CONFIG, yanhuaNewBaseInfo_},
        {MODULE_ID_YANHUA_NEW, MODULE_ACTIVITY_YANHUANEW_FUNCTION::FUNC_SEND_CHGINFO, yanhuaNewChangeInfo_},
        {MODULE_ID_ACTIVITY_DART_CART, PLAYER_BIAOCHE_FUNCID::FUNC_SEND_BASE_INFO, playerDartCartBaseInfo_},
        {MODULE_ID_ACTIVITY_DART_CART, PLAYER_BIAOCHE_FUNCID::FUNC_SEND_CHG_INFO, playerDartCartChangeInfo_},
        {MODULE_ID_ITEM_EXCHANGE_YB, YBEXCHANGE_FUNCID::FUN_BASE_INFO, ybExchangeInfo_},
        {MODULE_ID_TOWER_DEFENCE, TOWER_DEFENCE_FUNCID::FUNC_ID_SEND_TOWER_BASEINFO, devildomInfo_},
    });
    onReply(MODULE_ID_ACTIVITY_DXDB, MODULE_ACTIVITY_DXDB_FUNCTION::FOCUS_INFO, enterTreasureHunt);
    onReply(MODULE_ID_ACTIVITY_DXDB, MODULE_ACTIVITY_DXDB_FUNCTION::LEAVE_DUOBAO, leaveTreasureHunt);
    onReply(MODULE_ID_ACTIVITY_DART_CART, PLAYER_BIAOCHE_FUNCID::FUNC_UPDATE_PANELINFO, switchEscortPanel);
}

Json TimedEventCache::getYanhuaNewBaseInfo(bool force) {
    return askOnce(yanhuaNewBaseInfo_,
                   {MODULE_ID_YANHUA_NEW, MODULE_ACTIVITY_YANHUANEW_FUNCTION::FUNC_SEND_CONFIG}, force);
}

Json TimedEventCache::getYanhuaNewChangeInfo(bool force) {
    return askOnce(yanhuaNewChangeInfo_,
                   {MODULE_ID_YANHUA_NEW, MODULE_ACTIVITY_YANHUANEW_FUNCTION::FUNC_SEND_CHGINFO}, force);
}

Json TimedEventCache::getPlayerDartCartBaseInfo(bool force) {
    return askOnce(playerDartCartBaseInfo_,
                   {MODULE_ID_ACTIVITY_DART_CART, PLAYER_BIAOCHE_FUNCID::FUNC_SEND_BASE_INFO}, force);
}

Json TimedEventCache::getPlayerDartCartChangeInfo(bool force) {
    return askOnce(playerDartCartChangeInfo_,
                   {MODULE_ID_ACTIVITY_DART_CART, PLAYER_BIAOCHE_FUNCID::FUNC_SEND_CHG_INFO}, force);
}

// The request names no type, since one reply carries the rows of all types. Misses are not
// remembered in `asked_`, so a caller that polls for a missing type sends a request each time
// unless `ask` is false.
Json TimedEventCache::getYBExchangeBaseInfoByType(YBFIGHTING_EXCHANGE_TYPE type, bool ask) const {
    Json row = rowWith(ybExchangeInfo_, "exchangeType", type);
    if (row.absent() && ask) request(MODULE_ID_ITEM_EXCHANGE_YB, YBEXCHANGE_FUNCID::FUN_BASE_INFO);
    return row;
}

Json TimedEventCache::askOnce(const Json& cache, ModuleFunction query, bool force) {
    // The insert stands before `force` so that a forced request is recorded too. With the operands
    // swapped, a forced call would skip the insert and the next plain call would ask again. Once
    // the cache is filled, even `force` sends nothing.
    if (cache.absent() && (asked_.insert(query).second || force)) request(query.module, query.function);
    return cache;
}
