/*
 * Keeps the latest replies for the arena, the exercise room, the hidden maps and the player
 * ranking, and answers from them without asking the server. Only the ranking list has a request of
 * its own here. The hidden maps' base information does double duty: it is stored and also puts an
 * entry on the hot-activity list.
 */
#include "app/models/DungeonCache.h"

#include "app/models/HotActivityList.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Model_ModuleSwitch.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/UiEnums.h"
#include "protocol/functions/Bosses.h"
#include "protocol/functions/Dungeons.h"
#include "protocol/functions/Shell.h"

using enum ModuleID;

// Both arena replies land in the same field, so the number of challenges left is read from
// whichever came last.
void DungeonCache::onCreate() {
    keep({
        {MODULE_ID_PVP_RANKING, PVP_RANKING_FUNCID::FUNC_ID_UPDATE_CHALLENGE_TIMES, arenaLeftTimeInfo_},
        {MODULE_ID_PVP_RANKING, PVP_RANKING_FUNCID::FUNC_ID_SHOW_PVPINFO, arenaLeftTimeInfo_},
        {MODULE_ID_EXERCISE_ROOM, EXERCISE_ROOM_FUNCID::FUNC_ID_BASECONFIG, trainingHouseBaseInfo_},
        {MODULE_ID_EXERCISE_ROOM, EXERCISE_ROOM_FUNCID::FUNC_ID_CHGINFO, trainingHouseChangeInfo_},
        {MODULE_ID_EXERCISE_ROOM, EXERCISE_ROOM_FUNCID::FUNC_ID_PHASEINFO, trainingHousePhaseInfo_},
        {MODULE_ID_HIDE_MAP, HIDEMAP_FUNC_ID::FUN_BASE_INFO, hideMapData_},
        {MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_PLAYE_SORT_LIST, playerSortList_},
    });
    // This function already has a row in the table above, and both are needed: the row stores the
    // data, this handler offers the button. The handler doesn't read the stored data, so it
    // doesn't matter which of them runs first.
    onReply(MODULE_ID_HIDE_MAP, HIDEMAP_FUNC_ID::FUN_BASE_INFO, &DungeonCache::offerHiddenMaps);
}

bool DungeonCache::getArenaLeftTimesFlag() const {
    return Model_ModuleSwitch::isOpen(Module_Switch_ID::PVP_RANKING) &&
           arenaLeftTimeInfo_["LeftChallengeTimes"].asInt() > 0;
}

void DungeonCache::requestPlayerSortList() const {
    request(MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_PLAYE_SORT_LIST);
}

void DungeonCache::offerHiddenMaps() const {
    model().hotActivities().doAction_refreshHotActivityInfo(Json::object({
        {"btnid", ConstBtnId::ACTION_NOTIFY_HIDE_MAP},
        {"status", 1},
        {"effect", 1},
        {"ico", 1},
        {"moduleid", Module_Switch_ID::MODULE_SWITCH_HIDEMAP},
    }));
}
