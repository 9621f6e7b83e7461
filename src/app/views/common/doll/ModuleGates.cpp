/*
 * Asks the server for the level and day at which modules open and turns the answers into hints.
 * query() files each answer under its module, and admits() looks one up only when the module's
 * switch is closed.
 */
#include "app/views/common/doll/ModuleGates.h"

#include <fmt/core.h>

#include "app/models/GameServerInfo.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/views/stage/View.h"
#include "core/Requests.h"
#include "protocol/functions/Shell.h"

int Unlock::missingDays() const {
    // The server's age counts as at least one day. An opening day of 7 on day 3 gives 4 days to
    // wait; from day 7 on it gives 0.
    const int openDays = std::max(GameServerInfo::getInstance().openDays, 1);
    return openDay > openDays ? openDay - openDays : 0;
}

void Unlock::showHint(std::string_view feature) const {
    // The days come first; the level is named only once no days are missing.
    showTip(missingDays() > 0 ? fmt::format("{}天后开放{}！", missingDays(), feature)
                              : fmt::format("{}级解锁{}！", level, feature));
}

void ModuleGates::query(View& screen, std::initializer_list<Module_Switch_ID> modules, Callback<> answered) {
    constexpr auto kManager = ModuleID::MODULE_ID_MODULE_MANAGER;
    constexpr auto kQuery = MODULE_MANAGER_FUNCTION::FUNC_ID_QUERY_MODULE_OPEN_LEVEL;
    // Listens before anything is sent. Each module gets its own request, so `answered` may run
    // when other answers are still due.
    screen.onReply(kManager, kQuery, screen.guarded([this, answered](const Json& data) {
        unlocks_[data["moduleid"].as<Module_Switch_ID>()] = {data["level"].asInt(1),
                                                             data["openday"].asInt(1)};
        answered();
    }));
    for (const Module_Switch_ID module : modules) {
        JsonMsg_postToGameServer(kManager, kQuery, Json::object({{"moduleid", module}}));
    }
}

Unlock ModuleGates::unlockOf(Module_Switch_ID module) const {
    const auto found = unlocks_.find(module);
    return found == unlocks_.end() ? Unlock{} : found->second;
}

bool ModuleGates::admits(Module_Switch_ID module, std::string_view feature) const {
    // The switch alone decides; the stored level and day serve just the hint.
    if (Model_ModuleSwitch::isOpen(module)) return true;
    unlockOf(module).showHint(feature);
    return false;
}
