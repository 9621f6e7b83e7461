/*
 * Holds the guild farm's state in one struct and sends the player's actions on it to the server.
 * The configuration comes first: its arrival empties the struct and starts the requests for the
 * fields and for what the player can collect. Actions such as watering or planting change nothing
 * here; the state moves only when replies come in.
 */
#include "app/models/GuildFarmCache.h"

#include "app/models/GuildCache.h"
#include "app/models/JsonMaps.h"
#include "app/models/MainPlayerModelEx.h"
#include "protocol/functions/Guild.h"

namespace {

using enum GUILD_FARM_FUNCID;

constexpr ModuleID kFarm = ModuleID::MODULE_ID_GUILD_FARM;

}  // namespace

void GuildFarmCache::onCreate() {
    onReply(kFarm, FUN_BASE_INFO, &GuildFarmCache::onBaseInfo);
    onReply(kFarm, FUN_CHG_INFO, &GuildFarmCache::onFieldInfo);
    keepAfter(farm_.baseInfo, {
                                  {kFarm, FUN_LOOK_GUILDLOG, farm_.guildLog},
                                  {kFarm, FUN_LOOK_PLAYERLOG, farm_.playerLog},
                                  {kFarm, FUN_COLLECT_INFO, farm_.collectInfo},
                              });
}

void GuildFarmCache::onBaseInfo(const Json& base) {
    // Resetting the whole struct drops fields, logs and collect info in one step. It has to come
    // before the new configuration is stored, or it would wipe that too.
    farm_ = {};
    farm_.baseInfo = base;
    doActionGuildFarm_requestAllDynamicInfo();
}

void GuildFarmCache::onFieldInfo(const Json& field) {
    // A field that arrives before the configuration is dropped, since onBaseInfo asks for all
    // fields anyway. Each reply is filed under its own idx, so a later one replaces that field
    // alone.
    if (farm_.baseInfo.present()) fileUnder(farm_.fieldInfos, field["idx"], field);
}

void GuildFarmCache::doActionGuildFarm_requestFirstInfo() const {
    // One request is enough here, because onBaseInfo goes on to ask for the state when the
    // configuration arrives.
    if (farm_.baseInfo.absent()) return doActionGuildFarm_requestBaseInfo();
    doActionGuildFarm_requestAllDynamicInfo();
}

void GuildFarmCache::doActionGuildFarm_requestAllDynamicInfo() const {
    // Sends idx -1 for all fields. The logs are not part of this round, so after a new
    // configuration they stay absent until they are asked for.
    doActionGuildFarm_requestFieldInfo(kAllFields);
    doActionGuildFarm_requestMyCanCollectInfo();
}

void GuildFarmCache::doActionGuildFarm_requestBaseInfo() const {
    request(kFarm, FUN_BASE_INFO);
}

void GuildFarmCache::doActionGuildFarm_requestMyCanCollectInfo() const {
    request(kFarm, FUN_COLLECT_INFO);
}

void GuildFarmCache::doActionGuildFarm_requestGuildLog() const {
    request(kFarm, FUN_LOOK_GUILDLOG);
}

void GuildFarmCache::doActionGuildFarm_requestMyLog() const {
    request(kFarm, FUN_LOOK_PLAYERLOG);
}

void GuildFarmCache::doActionGuildFarm_requestFieldInfo(int field) const {
    requestOnField(FUN_CHG_INFO, field);
}

void GuildFarmCache::doActionGuildFarm_requestUnlockField(int field) const {
    requestOnField(FUN_FIELD_UNLOCK, field);
}

void GuildFarmCache::doActionGuildFarm_requestDeleteField(int field) const {
    requestOnField(FUN_FIELD_DEL, field);
}

void GuildFarmCache::doActionGuildFarm_requestCollect(int field) const {
    requestOnField(FUN_FIELD_COLLECT, field);
}

void GuildFarmCache::doActionGuildFarm_requestWater(int field) const {
    requestOnField(FUN_FIELD_WATER, field);
}

void GuildFarmCache::doActionGuildFarm_requestPlant(int field, std::optional<int> seedItemID) const {
    if (seedItemID) request(kFarm, FUN_FIELD_GROW, Json::object({{"idx", field}, {"itemid", seedItemID}}));
}

// The shared form of the requests that need nothing but a field's index; planting builds its own,
// as it adds the seed.
void GuildFarmCache::requestOnField(FuncID function, int field) const {
    request(kFarm, function, Json::object({{"idx", field}}));
}
