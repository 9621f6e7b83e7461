/*
 * Runs the eight fields of the guild's farm from a saved section that start fills on first use.
 * Each request is turned into field numbers by fieldsOf, and each field is then fetched through
 * field, which first brings its status up to date with the clock. No timer runs: a crop ripens, or
 * a locked field opens, when someone next looks at it. The fetched Json shares the saved data, so
 * setting it changes the farm, after which the action is logged and sendField shows the client the
 * result.
 */
#include "sandbox/game/GuildFarm.h"

#include <fmt/core.h>

#include "protocol/functions/Guild.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Session.h"

namespace sandbox {
namespace {

// Requests number the fields from 1 to 8, while the saved array starts at 0.
constexpr int kFields = 8;
// The order matters: sendField and remove take a status of kGrowing or above to mean that a crop
// stands there.
constexpr int kLocked = 0, kFree = 1, kGrowing = 2, kRipe = 3;
constexpr int kCollectsADay = 5;
// Pieces that players other than the planter can take from one ripe crop.
constexpr int kCollectsOfACrop = 3;
constexpr int kWateringSeconds = 60;
constexpr int kUnlockItem = 143;
constexpr int kUnlockPrice = 100;
// Entries kept in each log before the oldest go.
constexpr int kLogLength = 20;
constexpr const char* kArea = "guildFarm";

void reply(Session& session, GUILD_FARM_FUNCID function, const Json& payload) {
    session.reply(ModuleID::MODULE_ID_GUILD_FARM, static_cast<FuncID>(function), payload);
}

// Whether a list of plain names has this one; used for who has watered or collected.
bool holds(const Json& names, const std::string& name) {
    for (const Json& held : names) {
        if (held.asText() == name) return true;
    }
    return false;
}

std::string named(const std::string& name) {
    return fmt::format("<font color='0xFF00FF00'>{}</font>", name);
}

}  // namespace

// Only registers the requests. The fields are made later by start, which the methods that read
// them call first.
GuildFarm::GuildFarm(Session& session) : Handler(session), state_(session.character().section("guildFarm")) {
    on("MODULE_ID_GUILD_FARM FUN_BASE_INFO", &GuildFarm::sendBase);
    on("MODULE_ID_GUILD_FARM FUN_CHG_INFO", &GuildFarm::sendFields);
    on("MODULE_ID_GUILD_FARM FUN_COLLECT_INFO", &GuildFarm::sendCollectInfo);
    on("MODULE_ID_GUILD_FARM FUN_LOOK_GUILDLOG", &GuildFarm::sendGuildLog);
    on("MODULE_ID_GUILD_FARM FUN_LOOK_PLAYERLOG", &GuildFarm::sendPlayerLog);
    on("MODULE_ID_GUILD_FARM FUN_FIELD_UNLOCK", &GuildFarm::unlock);
    on("MODULE_ID_GUILD_FARM FUN_FIELD_GROW", &GuildFarm::plant);
    on("MODULE_ID_GUILD_FARM FUN_FIELD_WATER", &GuildFarm::water);
    on("MODULE_ID_GUILD_FARM FUN_FIELD_COLLECT", &GuildFarm::collect);
    on("MODULE_ID_GUILD_FARM FUN_FIELD_DEL", &GuildFarm::remove);
}

int64_t GuildFarm::now() {
    return session_.evaluate("now").asInt64();
}

// The fields begin as the file has them, their times counted from the first visit.
void GuildFarm::start() {
    // Existing fields mark a farm already begun, so later calls change nothing.
    if (state_.has("fields")) return;
    Json fields = Json::array();
    const Json first = session_.evaluate("farmFields", kArea);
    for (int idx = 1; idx <= kFields; ++idx) {
        const Json given = first[idx - 1];
        // "at" is a moment, not a duration: with now at 1000 and a lefttime of 600 it is 1600, and
        // stays right however long the player is away. A record without a status gives a free
        // field.
        Json field = Json::object({{"idx", idx},
                                   {"status", given["status"].asInt(kFree)},
                                   {"rolename", given["rolename"].asText()},
                                   {"seedid", given["seedid"].asInt()},
                                   {"at", now() + given["lefttime"].asInt64()},
                                   {"left", given["leftcollecttimes"].asInt(kCollectsOfACrop)},
                                   {"watered", Json::array()},
                                   {"collected", Json::array()}});
        fields.push(field);
    }
    state_.set("fields", fields);
    // Cloned, because log pushes to and trims this list, which must not alter the content.
    state_.set("guildLog", session_.evaluate("farmGuildLog", kArea).clone());
    state_.set("playerLog", Json::array());
    state_.set("collects", kCollectsADay);
}

// An idx of -1 means all fields, 1 to 8 just that one. Any other number gives an empty list, so
// the caller's loop does nothing.
std::vector<int> GuildFarm::fieldsOf(const Json& request) const {
    const int idx = request["idx"].asInt();
    if (idx == -1) {
        std::vector<int> all;
        for (int i = 1; i <= kFields; ++i) all.push_back(i);
        return all;
    }
    if (idx >= 1 && idx <= kFields) return {idx};
    return {};
}

// Expects an idx from 1 to 8, as fieldsOf gives. What it returns is the saved field itself,
// already settled, so callers can trust its status and change it in place.
Json GuildFarm::field(int idx) {
    start();
    Json found = state_["fields"][idx - 1];
    settle(found);
    return found;
}

// A growing crop becomes ripe and a locked field free once "at" is reached; with "at" at 1600 that
// happens at 1600 exactly. Free and ripe fields have nothing to wait for. "left" starts again at 3
// for the new harvest.
void GuildFarm::settle(Json& field) {
    const int status = field["status"].asInt();
    if ((status == kGrowing || status == kLocked) && now() >= field["at"].asInt64()) {
        field.set("status", status == kGrowing ? kRipe : kFree);
        field.set("left", kCollectsOfACrop);
    }
}

void GuildFarm::sendField(int idx) {
    const Json found = field(idx);
    const int status = found["status"].asInt();
    // The flag tells whether this player has had his turn: at watering while the crop grows, at
    // collecting otherwise.
    const bool done = holds(found[status == kGrowing ? "watered" : "collected"], session_.character().name());
    Json shown = Json::object({{"idx", idx}, {"status", status}, {"flag", done ? 1 : 0}});
    if (status >= kGrowing) {
        shown.set("rolename", found["rolename"]);
        shown.set("seedid", found["seedid"]);
    }
    // The client gets the time remaining. The clock is read anew after settling and may have
    // passed "at" meanwhile, hence the floor of 0.
    if (status == kGrowing || status == kLocked)
        shown.set("lefttime", std::max<int64_t>(found["at"].asInt64() - now(), 0));
    if (status == kRipe) shown.set("leftcollecttimes", found["left"]);
    reply(session_, GUILD_FARM_FUNCID::FUN_CHG_INFO, shown);
}

void GuildFarm::sendBase(const Json&) {
    start();
    reply(session_, GUILD_FARM_FUNCID::FUN_BASE_INFO,
          Json::object({{"desc", session_.evaluate("farmRules", kArea)},
                        {"seedlist", session_.evaluate("farmSeedList", kArea)}}));
}

void GuildFarm::sendFields(const Json& request) {
    for (const int idx : fieldsOf(request)) sendField(idx);
}

void GuildFarm::sendCollectInfo(const Json&) {
    start();
    reply(session_, GUILD_FARM_FUNCID::FUN_COLLECT_INFO, Json::object({{"lefttimes", state_["collects"]}}));
}

void GuildFarm::sendGuildLog(const Json&) {
    start();
    reply(session_, GUILD_FARM_FUNCID::FUN_LOOK_GUILDLOG, state_["guildLog"]);
}

void GuildFarm::sendPlayerLog(const Json&) {
    start();
    reply(session_, GUILD_FARM_FUNCID::FUN_LOOK_PLAYERLOG, state_["playerLog"]);
}

// Writes to the guild's log and, for `own`, to the player's too. Each list gets its own clone so
// that they share no entry. New entries go to the end and the oldest leave from the front.
void GuildFarm::log(const std::string& text, bool own) {
    const Json entry = Json::object({{"createtime", now()}, {"log", text}});
    for (const char* list : {"guildLog", own ? "playerLog" : nullptr}) {
        if (!list) continue;
        Json entries = state_[list];
        entries.push(entry.clone());
        while (entries.size() > kLogLength) entries.removeAt(0);
    }
}

// A locked field opens early for bound ingots.
void GuildFarm::unlock(const Json& request) {
    // Each field is paid for separately. With 250 ingots and three locked fields, an idx of -1
    // opens two, leaves 50 and gives the message for the third.
    for (const int idx : fieldsOf(request)) {
        Json found = field(idx);
        if (found["status"].asInt() != kLocked) continue;
        Bag& bag = session_.get<Bag>();
        if (bag.count(kUnlockItem) < kUnlockPrice) {
            session_.say(fmt::format("解锁需要{}绑定元宝", kUnlockPrice));
            continue;
        }
        bag.take(Json::array({Json::object({{"item", kUnlockItem}, {"count", kUnlockPrice}})}));
        found.set("status", kFree);
        log(fmt::format("{}解锁了{}号农田", named(session_.character().name()), idx), true);
        sendField(idx);
    }
}

void GuildFarm::plant(const Json& request) {
    const Json seed = seedOf(request["itemid"].asInt());
    Bag& bag = session_.get<Bag>();
    for (const int idx : fieldsOf(request)) {
        Json found = field(idx);
        // An unknown seed skips every field without a message, as does a field that is not free.
        if (found["status"].asInt() != kFree || seed.absent()) continue;
        // Counted anew for each field, since every planting uses up one seed.
        if (bag.count(seed["itemid"].asInt()) < 1) {
            session_.say("背包中没有这种种子");
            continue;
        }
        bag.take(Json::array({Json::object({{"item", seed["itemid"]}, {"count", 1}})}));
        found.set("status", kGrowing);
        found.set("rolename", session_.character().name());
        found.set("seedid", seed["itemid"]);
        // With now at 5000 and a maturetime of 3600 the crop is ripe at 8600, and one watering
        // makes that 8540.
        found.set("at", now() + seed["maturetime"].asInt64());
        // Both lists belong to one crop. Names left from the last one would keep those players
        // from watering or collecting this one.
        found.set("watered", Json::array());
        found.set("collected", Json::array());
        log(fmt::format("{}在{}号农田种下了{}", named(session_.character().name()), idx,
                        seed["name"].asText()),
            true);
        sendField(idx);
    }
}

// Each member waters a crop once, which brings its harvest a minute nearer.
void GuildFarm::water(const Json& request) {
    const std::string& me = session_.character().name();
    for (const int idx : fieldsOf(request)) {
        Json found = field(idx);
        if (found["status"].asInt() != kGrowing || holds(found["watered"], me)) continue;
        Json done = found["watered"];
        done.push(me);
        // This can move "at" into the past. A crop due in 30 seconds is then already ripe in the
        // answer below, because sendField settles the field again.
        found.set("at", found["at"].asInt64() - kWateringSeconds);
        log(fmt::format("{}为{}号农田浇了水", named(me), idx), true);
        sendField(idx);
    }
}

// The planter takes his whole crop; others take one piece each, a few times a day.
void GuildFarm::collect(const Json& request) {
    const std::string& me = session_.character().name();
    for (const int idx : fieldsOf(request)) {
        Json found = field(idx);
        if (found["status"].asInt() != kRipe || holds(found["collected"], me)) continue;
        const Json seed = seedOf(found["seedid"].asInt());
        const bool own = found["rolename"].asText() == me;
        // The daily count and the pieces left bind only the others; the planter is held back by
        // neither.
        if (!own && (state_["collects"].asInt() <= 0 || found["left"].asInt() <= 0)) continue;
        const int64_t pieces = own ? seed["crops"].asInt64(1) : 1;
        session_.get<Bag>().give(seed["crop"].asInt(), pieces);
        // The planter's harvest frees the field even if pieces are left. When others have taken
        // the last piece the crop stays ripe, until the planter collects it or it is removed.
        if (own) {
            found.set("status", kFree);
            found.set("rolename", "");
        } else {
            Json done = found["collected"];
            done.push(me);
            found.set("left", found["left"].asInt() - 1);
            state_.set("collects", state_["collects"].asInt() - 1);
        }
        log(fmt::format("{}采集了{}号农田的{}", named(me), idx, seed["cropName"].asText()), true);
        sendField(idx);
    }
    // Sent once for the whole request, even if nothing was collected.
    sendCollectInfo();
}

void GuildFarm::remove(const Json& request) {
    // Reads the power that Guild keeps in its own section, so these texts must match the ones
    // written there.
    const std::string power = session_.character().section("guildMembership")["power"].asText();
    if (power != "CHIEF_POWER" && power != "MANAGER_POWER")
        return session_.say("只有会长和副会长可以铲除作物");
    for (const int idx : fieldsOf(request)) {
        Json found = field(idx);
        // Growing and ripe crops are cleared. A locked field is passed over and so stays locked.
        if (found["status"].asInt() < kGrowing) continue;
        log(fmt::format("{}铲除了{}号农田的作物", named(session_.character().name()), idx), true);
        found.set("status", kFree);
        found.set("rolename", "");
        sendField(idx);
    }
}

// Gives an absent value for an unknown seed, which plant tests for.
Json GuildFarm::seedOf(int itemID) {
    for (const Json& seed : session_.evaluate("farmSeeds", kArea)) {
        if (seed["itemid"].asInt() == itemID) return seed;
    }
    return {};
}

}  // namespace sandbox
