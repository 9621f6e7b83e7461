/*
 * Rolls random abilities for worn equipment and keeps a record for each piece: its level, its
 * saved slots and at most one unsaved candidate. refine() takes the price and leaves a candidate
 * in `pending`; save() moves it into the slots and has store() copy them to the item, while drop()
 * discards it. breakThrough() raises the level, which opens slots and scales later rolls and
 * prices. Records are keyed by the piece's RecogID, not by its position, so swapping equipment
 * switches to another record. Changes made through a Json taken from the record land in the
 * character's state without being written back.
 */
#include "sandbox/game/Refining.h"

#include <algorithm>

#include "protocol/functions/Forging.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Equipment.h"
#include "sandbox/game/Session.h"

namespace sandbox {
namespace {

using enum AllTAbility;
using Func = EQUIP_ABILITY_FUNCID;

/// Level by level: the slots that are open and the rank that a piece needs.
struct WashLevel {
    int slots, rank;
    int64_t breakGold;
};
// Levels count from 1 and rows from 0: kLevels[level - 1] is the current level and kLevels[level]
// the next. The gold is the price of entering that row's level, hence zero for the first.
constexpr WashLevel kLevels[] = {{1, 1, 0}, {2, 3, 200000}, {3, 5, 500000}, {4, 7, 1000000}, {5, 9, 2000000}};
constexpr int kTopLevel = static_cast<int>(std::size(kLevels));

constexpr AllTAbility ABILITY_NONE_ID{};

/// What a refine can give, with its bounds at level 1; they grow with the level. A range rolls a lower value
/// too.
struct Refinable {
    AllTAbility id;
    int low, high;
    // Set for a range such as MAXDC, whose rolled minimum is shown and stored under this second
    // ability.
    AllTAbility lowerID = ABILITY_NONE_ID;
};
// An ordinary refine picks each row with equal chance, so adding one changes the odds of the
// others. Keep a row as long as saved slots may hold its ability, since a special refine looks it
// up here.
constexpr Refinable kPool[] = {
    {ABILITY_MAXHP, 60, 300},
    {ABILITY_MAXDC, 4, 12, ABILITY_DC},
    {ABILITY_MAXMC, 4, 12, ABILITY_MC},
    {ABILITY_MAXSC, 4, 12, ABILITY_SC},
    {ABILITY_MAXAC, 3, 9, ABILITY_AC},
    {ABILITY_MAXMAC, 3, 9, ABILITY_MAC},
    {ABILITY_HITPOINT, 1, 3},
    {ABILITY_SPEEDPOINT, 1, 2},
    {ABILITY_CRITRATE, 50, 150},
    {ABILITY_ANTICRITRATE, 50, 150},
    {ABILITY_REDUCEDAMAGE, 30, 110},
    {ABILITY_INCREASEDAMAGE, 30, 110},
    {ABILITY_MAX_TOMONDC, 5, 15, ABILITY_TOMONDC},
    {ABILITY_MAX_TOMONAC, 4, 12, ABILITY_TOMONAC},
    {ABILITY_HOLYDC, 2, 8},
    {ABILITY_CRITDAMAGE, 100, 300},
};
// Multiplied by the piece's level: at level 4 a refine costs 80000 gold, or 80 ingots if special.
constexpr int64_t kGoldPerLevel = 20000;
constexpr int kIngotsPerLevel = 20;
/// The advanced server's character has refined its weapon to the fourth level and left a candidate unsaved.
constexpr int kAdvancedLevel = 4;

const Refinable* refinable(int id) {
    // Gives null for an ability outside the pool; such a slot is listed without a lower value.
    const auto* found = std::ranges::find(kPool, static_cast<AllTAbility>(id), &Refinable::id);
    return found == std::end(kPool) ? nullptr : found;
}

Json entry(AllTAbility id, int64_t value) {
    return Json::object({{"id", toInt(id)}, {"value", value}});
}

}  // namespace

Refining::Refining(Session& session) : Handler(session), state_(session.character().section("refining")) {
    on("@create", &Refining::onCreate);
    on("MODULE_ID_EQUIP_RANDOM_ABILITY FUNC_EQUIP_RANDOMAB_QUERY", &Refining::sendRecord);
    on("MODULE_ID_EQUIP_RANDOM_ABILITY FUNC_EQUIP_RANDOMAB_HOTINFO", &Refining::sendHotInfo);
    on("MODULE_ID_EQUIP_RANDOM_ABILITY FUNC_EQUIP_RANDOMAB_CREATE", &Refining::refine);
    on("MODULE_ID_EQUIP_RANDOM_ABILITY FUNC_EQUIP_RANDOMAB_SAVE", &Refining::save);
    on("MODULE_ID_EQUIP_RANDOM_ABILITY FUNC_EQUIP_RANDOMAB_DROP", &Refining::drop);
    on("MODULE_ID_EQUIP_RANDOM_ABILITY FUNC_EQUIP_RANDOMAB_EXTEND", &Refining::breakThrough);
}

// Writes the slots straight into the record, so store() has to follow for the weapon itself to
// gain them. The candidate targets the MAXDC slot and would replace it when saved. Without a
// weapon nothing is set.
void Refining::onCreate(const Json&) {
    if (!session_.evaluate("advanced").asBool()) return;
    Json record = recordAt(EquipPos::EQUIPPOS_WEAPON);
    if (record.absent()) return;
    record.set("level", kAdvancedLevel);
    record.set("slots",
               Json::array({Json::object({{"id", toInt(ABILITY_MAXDC)}, {"minvalue", 5}, {"value", 18}}),
                            Json::object({{"id", toInt(ABILITY_CRITRATE)}, {"value", 120}})}));
    record.set("pending", Json::object({{"id", toInt(ABILITY_MAXDC)},
                                        {"minvalue", 6},
                                        {"value", 22},
                                        {"target", toInt(ABILITY_MAXDC)}}));
    store(EquipPos::EQUIPPOS_WEAPON);
}

// Positions come from the request as plain numbers, with -1 for a missing one. Those outside the
// forged positions end here as absent, and recordAt() and the handlers then refuse them.
Json Refining::pieceAt(EquipPos position) {
    if (std::ranges::count(ForgedEquipPositions, position) == 0) return {};
    return session_.get<Equipment>().at(position);
}

// Looking up a piece for the first time also creates its record, at level 1 with no slots, so even
// a plain query adds to the character's state. Absent when nothing is worn there.
Json Refining::recordAt(EquipPos position) {
    const Json piece = pieceAt(position);
    if (piece.absent()) return {};
    const std::string key = std::to_string(piece["RecogID"].asInt64());
    if (!state_.has(key)) {
        state_.set(key, Json::object({{"level", 1}, {"slots", Json::array()}, {"pending", Json()}}));
    }
    return state_[key];
}

// The codes used are 1 for done, 0 for a request that does not apply, -2 when the gold cannot be
// taken and -3 when the ingots cannot.
void Refining::answer(FuncID function, int code, Json reply) {
    reply.set("retCode", code);
    session_.reply(ModuleID::MODULE_ID_EQUIP_RANDOM_ABILITY, function, reply);
}

Json Refining::describeRecord(EquipPos position) {
    const Json record = recordAt(position);
    const int level = record["level"].asInt(1);
    Json levels = Json::array();
    Json colours = Json::array();
    for (int at = 1; at <= kTopLevel; ++at) {
        const WashLevel& wash = kLevels[at - 1];
        Json pool = Json::array();
        for (const Refinable& each : kPool) {
            Json shown = Json::object({{"max", each.high * at}});
            // Single values that start from 1, such as HITPOINT, are shown with their maximum
            // alone.
            if (each.lowerID != ABILITY_NONE_ID || each.low > 1) shown.set("min", each.low * at);
            pool.push(Json::object({{"id", toInt(each.id)}, {"showvalue", shown}}));
        }
        levels.push(Json::object({{"WashLevel", at},
                                  {"CurMaxRandomABNum", wash.slots},
                                  {"NeedEquipRankLevel", wash.rank},
                                  {"NeedGoldNum", wash.breakGold},
                                  {"RandomABList", pool}}));
    }
    for (const Refinable& each : kPool) {
        const int top = each.high * level;
        Json bands = Json::array();
        // Bands are shares of the highest roll at the current level, rounded down. MAXDC at level
        // 4 tops out at 48, so its bands end at 19, 33, 43 and 48.
        for (const auto& [share, colour] : {std::pair{40, 1}, {70, 2}, {90, 3}, {100, 4}})
            bands.push(Json::object({{"maxvalue", top * share / 100}, {"color", colour}}));
        colours.push(Json::object({{"id", toInt(each.id)}, {"colors", bands}}));
    }
    Json current = Json::array();
    for (const Json& slot : record["slots"]) {
        const Refinable* kind = refinable(slot["id"].asInt());
        // One range slot becomes two entries, the lower first: a MAXDC slot of 5 to 18 is sent as
        // DC 5 and MAXDC 18.
        if (kind && kind->lowerID != ABILITY_NONE_ID)
            current.push(entry(kind->lowerID, slot["minvalue"].asInt64()));
        current.push(Json::object({{"id", slot["id"]}, {"value", slot["value"]}}));
    }
    const Json pending = record["pending"];
    return Json::object(
        {{"equipPos", toInt(position)},
         {"curWashLevel", level},
         {"washInfoList", levels},
         {"curRandomABList", current},
         {"createRandomAB", pending.isObject() ? Json::object({{"id", pending["id"]},
                                                               {"minvalue", pending["minvalue"].asInt()},
                                                               {"value", pending["value"]}})
                                               : Json::object({{"id", 0}})},
         {"targAbilityID", pending["target"].asInt()},
         {"commonNeedGold", kGoldPerLevel * level},
         {"superNeedYB", kIngotsPerLevel * level},
         {"abilityValueColors", colours}});
}

void Refining::sendRecord(const Json& request) {
    const auto position = static_cast<EquipPos>(request["equipPos"].asInt(-1));
    // Checked before describeRecord(), which takes a missing level as 1 and would describe an
    // empty position as a fresh piece.
    if (pieceAt(position).absent()) {
        return session_.reply(
            ModuleID::MODULE_ID_EQUIP_RANDOM_ABILITY, Func::FUNC_EQUIP_RANDOMAB_QUERY,
            Json::object(
                {{"equipPos", toInt(position)}, {"curWashLevel", 0}, {"washInfoList", Json::array()}}));
    }
    session_.reply(ModuleID::MODULE_ID_EQUIP_RANDOM_ABILITY, Func::FUNC_EQUIP_RANDOMAB_QUERY,
                   describeRecord(position));
}

void Refining::sendHotInfo(const Json&) {
    Json list = Json::array();
    for (const EquipPos position : ForgedEquipPositions) {
        const Json record = recordAt(position);
        // Flags a piece that has a free slot and no candidate waiting to be saved or dropped.
        const bool open = record.present() &&
                          record["slots"].size() < kLevels[record["level"].asInt(1) - 1].slots &&
                          record["pending"].absent();
        list.push(Json::object({{"pos", toInt(position)}, {"hotflag", open ? 1 : 0}}));
    }
    session_.reply(ModuleID::MODULE_ID_EQUIP_RANDOM_ABILITY, Func::FUNC_EQUIP_RANDOMAB_HOTINFO, list);
}

void Refining::refine(const Json& request) {
    const auto position = static_cast<EquipPos>(request["equipPos"].asInt(-1));
    Json record = recordAt(position);
    if (record.absent()) return answer(Func::FUNC_EQUIP_RANDOMAB_CREATE, 0);
    const int level = record["level"].asInt(1);
    const int source = request["srcAbilityID"].asInt();
    const bool special = request["createType"].asInt() == 1;
    const bool held = source != 0 && record["slots"].findBy("id", source).present();
    // Source 0 asks for a new slot and needs a free one; another source must name an ability the
    // piece already holds. A special refine has to name one, so with source 0 it is refused.
    if ((source != 0 && !held) || (special && !held) ||
        (source == 0 && record["slots"].size() >= kLevels[level - 1].slots)) {
        return answer(Func::FUNC_EQUIP_RANDOMAB_CREATE, 0);
    }
    Bag& bag = session_.get<Bag>();
    const Json price = special ? Json::object({{"item", -142}, {"count", kIngotsPerLevel * level}})
                               : Json::object({{"item", -140}, {"count", kGoldPerLevel * level}});
    // Taking the price is the last step that can refuse, so a player who has paid gets a
    // candidate.
    if (!bag.take(Json::array({price}))) return answer(Func::FUNC_EQUIP_RANDOMAB_CREATE, special ? -3 : -2);

    Random& random = session_.backend().random;
    // An ordinary refine of a held slot may turn it into another ability, while a special one
    // keeps it.
    const Refinable& kind =
        special ? *refinable(source) : kPool[random.between(0, static_cast<int>(std::size(kPool)) - 1)];
    // A special refine rolls the slot's own ability from the upper half of its bounds.
    const int low = special ? (kind.low + kind.high) / 2 : kind.low;
    // The minimum is rolled from 1 to the low bound and the value from the low bound up, so the
    // minimum cannot exceed the value. MAXDC at level 4 gives a minimum of 4 to 16 and a value of
    // 16 to 48, or 32 to 48 if special.
    Json candidate =
        Json::object({{"id", toInt(kind.id)},
                      {"minvalue", kind.lowerID == ABILITY_NONE_ID ? 0 : random.between(1, kind.low) * level},
                      {"value", random.between(low, kind.high) * level}});
    // Cloned so that `target` goes into the record but not into the candidate sent back. An
    // earlier unsaved candidate is overwritten.
    Json pending = candidate.clone();
    pending.set("target", source);
    record.set("pending", pending);
    answer(Func::FUNC_EQUIP_RANDOMAB_CREATE, 1,
           Json::object({{"equipPos", toInt(position)}, {"createAbility", candidate}}));
}

void Refining::save(const Json& request) {
    const auto position = static_cast<EquipPos>(request["equipPos"].asInt(-1));
    Json record = recordAt(position);
    const Json pending = record["pending"];
    if (!pending.isObject()) return answer(Func::FUNC_EQUIP_RANDOMAB_SAVE, 0);
    Json slots = record["slots"];
    const Json slot =
        Json::object({{"id", pending["id"]}, {"minvalue", pending["minvalue"]}, {"value", pending["value"]}});
    // Finds the slot to replace by the ability it holds, taking the first match. With target 0 or
    // no match the candidate is appended.
    const int index = pending["target"].asInt() == 0 ? -1 : [&] {
        for (int at = 0; at < slots.size(); ++at) {
            if (slots[at]["id"] == pending["target"]) return at;
        }
        return -1;
    }();
    if (index >= 0) {
        slots.setAt(index, slot);
    } else {
        slots.push(slot);
    }
    // Cleared so that the same candidate cannot be saved twice.
    record.set("pending", Json());
    store(position);
    answer(Func::FUNC_EQUIP_RANDOMAB_SAVE, 1);
}

// The slots are untouched, so the item needs no store(), and the price of the refine is not
// returned.
void Refining::drop(const Json& request) {
    Json record = recordAt(static_cast<EquipPos>(request["equipPos"].asInt(-1)));
    if (record.absent() || record["pending"].absent()) return answer(Func::FUNC_EQUIP_RANDOMAB_DROP, 0);
    record.set("pending", Json());
    answer(Func::FUNC_EQUIP_RANDOMAB_DROP, 1);
}

void Refining::breakThrough(const Json& request) {
    const auto position = static_cast<EquipPos>(request["equipPos"].asInt(-1));
    Json record = recordAt(position);
    if (record.absent()) return answer(Func::FUNC_EQUIP_RANDOMAB_EXTEND, 0);
    const int level = record["level"].asInt(1);
    const int rank = session_.get<Bag>().describe(pieceAt(position))->getEquipRank();
    // The top level is tested first because kLevels has no row after it. Going from level 2 to 3
    // needs rank 5 and 500000 gold.
    if (level >= kTopLevel || rank < kLevels[level].rank) return answer(Func::FUNC_EQUIP_RANDOMAB_EXTEND, 0);
    if (!session_.get<Bag>().take(
            Json::array({Json::object({{"item", -140}, {"count", kLevels[level].breakGold}})})))
        return answer(Func::FUNC_EQUIP_RANDOMAB_EXTEND, -2);
    record.set("level", level + 1);
    answer(Func::FUNC_EQUIP_RANDOMAB_EXTEND, 1);
    // The new level changes the open slots, prices and colour bands, so the whole record is sent
    // again.
    sendRecord(request);
}

// Rebuilds the item's complete list from the saved slots, splitting ranges as describeRecord()
// does. The pending candidate is left out, so it adds nothing to the item until saved.
void Refining::store(EquipPos position) {
    const Json piece = pieceAt(position);
    Json values = Json::array();
    for (const Json& slot : recordAt(position)["slots"]) {
        const Refinable* kind = refinable(slot["id"].asInt());
        if (kind && kind->lowerID != ABILITY_NONE_ID)
            values.push(Json::object({{"ID", toInt(kind->lowerID)}, {"Value", slot["minvalue"]}}));
        values.push(Json::object({{"ID", slot["id"]}, {"Value", slot["value"]}}));
    }
    session_.get<Bag>().change(
        Json::object({{"RecogID", piece["RecogID"]}, {"WashAbilities", Json::object({{"Values", values}})}}));
}

}  // namespace sandbox
