/*
 * Draws random abilities for the worn halo at the price of a gem. A creation stays pending in the
 * halo's record, and blocks a further one, until save moves it into a slot or drop discards it.
 * Records stand in the character's "halo" section under the halo's RecogID, so changing the worn
 * halo changes the slots that the requests work on. The slots there are the source; store()
 * rebuilds the halo's RandomAbilities from them and has to follow a change of the slots.
 */
#include "sandbox/game/HaloEnchanting.h"

#include <algorithm>

#include "protocol/EquipPos.h"
#include "protocol/ItemEnums.h"
#include "protocol/functions/Growth.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Equipment.h"
#include "sandbox/game/Session.h"

namespace sandbox {
namespace {

using enum AllTAbility;
using Func = HALO_FUMO_FUNCID;

// The zero id marks a kind without a lower value, for which create sets minvalue to 0 and store
// writes a single entry.
constexpr AllTAbility ABILITY_NONE_ID{};
constexpr int kFirstGem = 7400;
constexpr int kGrades = 5;
constexpr int kSlots = 4;
constexpr int kUnlockedAtFirst = 2;
constexpr int kUnlockIngots = 200;
constexpr int kIngots = 142;

/// What a gem can give: its top value at the highest grade, and the grade from which gems carry it. A gem of
/// grade g draws from the upper half of the g-th fifth of the range, whose colour is g. A range draws its
/// lower value too.
struct Enchantable {
    AllTAbility id;
    int top;
    int fromGrade = 1;
    AllTAbility lowerID = ABILITY_NONE_ID;
};
constexpr Enchantable kPool[] = {
    {ABILITY_MAXHP, 1500},
    {ABILITY_MAXDC, 60, 1, ABILITY_DC},
    {ABILITY_MAXMC, 60, 1, ABILITY_MC},
    {ABILITY_MAXSC, 60, 1, ABILITY_SC},
    {ABILITY_MAXAC, 50, 2, ABILITY_AC},
    {ABILITY_MAXMAC, 50, 2, ABILITY_MAC},
    {ABILITY_HITPOINT, 10, 2},
    {ABILITY_SPEEDPOINT, 10, 3},
    {ABILITY_AC_ADDRATE, 1000, 3},
    {ABILITY_MAC_ADDRATE, 1000, 3},
    {ABILITY_MAXHP_ADDRATE, 1000, 4},
    {ABILITY_DMSC_ADDRATE, 1000, 4},
};

// Gives null for an id outside the pool, which store() checks before it looks for a lower ability.
const Enchantable* enchantable(int id) {
    const auto* found = std::ranges::find(kPool, static_cast<AllTAbility>(id), &Enchantable::id);
    return found == std::end(kPool) ? nullptr : found;
}

// Each band begins one above the end of the band before it. With a top of 1500, grade 1 ends at
// 300 and grade 2 runs from 301 to 600.
int bandLowOf(const Enchantable& kind, int grade) {
    return kind.top * (grade - 1) / kGrades + 1;
}

int lowOf(const Enchantable& kind, int grade) {
    // For a top of 1500 and grade 2 this is 1500 * 3 / 10 = 450, the middle of the band that ends
    // at 600. The floor of 1 matters for a top below 10, where grade 1 would otherwise divide down
    // to 0.
    return std::max(1, kind.top * (2 * grade - 1) / (2 * kGrades));
}

int highOf(const Enchantable& kind, int grade) {
    return kind.top * grade / kGrades;
}

/// Five bands of quality 1 to 5 over the whole range.
Json bandsOf(const Enchantable& kind) {
    Json bands = Json::array();
    for (int grade = 1; grade <= kGrades; ++grade) {
        bands.push(Json::object(
            {{"minvalue", bandLowOf(kind, grade)}, {"maxvalue", highOf(kind, grade)}, {"color", grade}}));
    }
    return bands;
}

// The reply's form for "nothing created": id 0, which is also how a request says that no slot is
// to be replaced.
Json noAbility() {
    return Json::object({{"id", 0}, {"minvalue", 0}, {"value", 0}});
}

}  // namespace

HaloEnchanting::HaloEnchanting(Session& session)
    : Handler(session), state_(session.character().section("halo")) {
    on("@create", &HaloEnchanting::onCreate);
    on("MODULE_ID_GUANGHUAN_RANDOM_ABILITY FUNC_EQUIP_RANDOMAB_QUERY", &HaloEnchanting::query);
    on("MODULE_ID_GUANGHUAN_RANDOM_ABILITY FUNC_EQUIP_RANDOMAB_CREATE", &HaloEnchanting::create);
    on("MODULE_ID_GUANGHUAN_RANDOM_ABILITY FUNC_EQUIP_RANDOMAB_SAVE", &HaloEnchanting::save);
    on("MODULE_ID_GUANGHUAN_RANDOM_ABILITY FUNC_EQUIP_RANDOMAB_DROP", &HaloEnchanting::drop);
    on("MODULE_ID_GUANGHUAN_RANDOM_ABILITY FUNC_EQUIP_RANDOMAB_UNLOCK", &HaloEnchanting::unlock);
}

void HaloEnchanting::onCreate(const Json&) {
    // The two starting slots are given when the scenario's "advanced" holds and a halo is worn at
    // the time of the event; otherwise the halo begins with empty slots.
    if (!session_.evaluate("advanced").asBool()) return;
    Json halo = record();
    if (halo.absent()) return;
    halo.set("slots",
             Json::array({Json::object({{"id", toInt(ABILITY_MAXDC)}, {"minvalue", 8}, {"value", 22}}),
                          Json::object({{"id", toInt(ABILITY_MAXHP)}, {"minvalue", 0}, {"value", 460}})}));
    store();
}

Json HaloEnchanting::record() {
    const Json halo = session_.get<Equipment>().at(EquipPos::EQUIPPOS_GUANGHUAN);
    if (halo.absent()) return {};
    const std::string key = std::to_string(halo["RecogID"].asInt64());
    // The entry is written before it is handed out, so callers change the kept record itself. A
    // new one has two of the four slots unlocked and nothing pending.
    if (!state_.has(key)) {
        state_.set(key, Json::object(
                            {{"slots", Json::array()}, {"unlocked", kUnlockedAtFirst}, {"pending", Json()}}));
    }
    return state_[key];
}

int HaloEnchanting::gradeOf(int64_t recogID) {
    if (recogID == 0) return 0;
    const Json gem = session_.get<Bag>().items().find(recogID);
    // Item 7400 gives grade 1 and 7404 gives grade 5; 7405 would give 6 and becomes 0, like other
    // items that are not gems of this row.
    const int grade = gem["ItemID"].asInt() - kFirstGem + 1;
    return grade >= 1 && grade <= kGrades ? grade : 0;
}

void HaloEnchanting::answer(FuncID function, Json reply) {
    session_.reply(ModuleID::MODULE_ID_GUANGHUAN_RANDOM_ABILITY, function, reply);
}

void HaloEnchanting::query(const Json& request) {
    const Json halo = record();
    const int64_t gem = request["ballrecogid"].asInt64();
    // Without a worn halo the grade is 0, below the lowest fromGrade of 1, so the gem's pool stays
    // empty and the reply's ballRecogID is 0.
    const int grade = halo.present() ? gradeOf(gem) : 0;
    Json all = Json::array();
    Json pool = Json::array();
    for (const Enchantable& kind : kPool) {
        all.push(Json::object({{"id", toInt(kind.id)}, {"maxvalue", kind.top}, {"colors", bandsOf(kind)}}));
        if (grade >= kind.fromGrade) {
            pool.push(Json::object({{"id", toInt(kind.id)},
                                    {"minvalue", lowOf(kind, grade)},
                                    {"maxvalue", highOf(kind, grade)}}));
        }
    }
    const Json pending = halo["pending"];
    answer(
        Func::FUNC_EQUIP_RANDOMAB_QUERY,
        Json::object({{"unlockNeedYB", kUnlockIngots},
                      {"targAbilityID", pending["target"].asInt()},
                      {"allRandomABInfo", all},
                      {"createRandomAB", pending.isObject() ? Json::object({{"id", pending["id"]},
                                                                            {"minvalue", pending["minvalue"]},
                                                                            {"value", pending["value"]}})
                                                            : noAbility()},
                      {"ballRandomABInfo", pool},
                      {"maxRandomABNum", halo.present() ? kSlots : 0},
                      {"validRandomABNum", halo["unlocked"].asInt()},
                      {"ballRecogID", grade > 0 ? gem : 0}}));
}

void HaloEnchanting::create(const Json& request) {
    // Code 0 refuses because of the halo's state, -1 because of the gem or the price; 1 means that
    // an ability was created.
    const auto refuse = [this](int code) {
        answer(Func::FUNC_EQUIP_RANDOMAB_CREATE,
               Json::object({{"retCode", code}, {"createAbility", noAbility()}}));
    };
    Json halo = record();
    if (halo.absent() || halo["pending"].isObject()) return refuse(0);
    const int source = request["srcAbilityID"].asInt();
    const Json slots = halo["slots"];
    // A source other than 0 names the ability whose slot is to be replaced and must be held.
    // Source 0 asks for a new slot, so the filled slots must number fewer than the unlocked ones.
    if (source != 0 && slots.findBy("id", source).absent()) return refuse(0);
    if (source == 0 && slots.size() >= halo["unlocked"].asInt()) return refuse(0);
    const int64_t gem = request["ballrecogid"].asInt64();
    const int grade = gradeOf(gem);
    if (grade == 0) return refuse(-1);
    std::vector<const Enchantable*> drawable;
    for (const Enchantable& kind : kPool) {
        // A halo holds each ability once, but the slot being replaced may draw its own again.
        const bool held =
            kind.id != static_cast<AllTAbility>(source) && slots.findBy("id", toInt(kind.id)).present();
        if (grade >= kind.fromGrade && !held) drawable.push_back(&kind);
    }
    // The draw list is built before payment, so a gem that could give nothing new is refused and
    // not spent.
    if (drawable.empty()) return refuse(-1);
    Bag& bag = session_.get<Bag>();
    const Json gemRecord = bag.items().find(gem);
    // The price names the gem's ItemID and a count of one, not the unique identifier that was
    // sent.
    if (!bag.take(Json::array({Json::object({{"item", gemRecord["ItemID"]}, {"count", 1}})})))
        return refuse(-1);

    Random& random = session_.backend().random;
    const Enchantable& kind = *drawable[random.between(0, static_cast<int>(drawable.size()) - 1)];
    const int value = random.between(lowOf(kind, grade), highOf(kind, grade));
    // The lower value lies between a quarter and a half of the top one: for 40 between 10 and 20.
    // The floors of 1 keep a value of 1 from giving 0.
    const int low =
        kind.lowerID == ABILITY_NONE_ID ? 0 : random.between(std::max(1, value / 4), std::max(1, value / 2));
    Json created = Json::object({{"id", toInt(kind.id)}, {"minvalue", low}, {"value", value}});
    // The pending record is a clone, so that "target", which save needs, stays out of the ability
    // sent to the client.
    Json pending = created.clone();
    pending.set("target", source);
    halo.set("pending", pending);
    answer(Func::FUNC_EQUIP_RANDOMAB_CREATE, Json::object({{"retCode", 1}, {"createAbility", created}}));
}

void HaloEnchanting::save(const Json&) {
    Json halo = record();
    const Json pending = halo["pending"];
    // With no halo worn the record is absent and so is its pending ability, so this test covers
    // that case too.
    if (!pending.isObject()) return answer(Func::FUNC_EQUIP_RANDOMAB_SAVE, Json::object({{"retCode", 0}}));
    Json slots = halo["slots"];
    const Json slot =
        Json::object({{"id", pending["id"]}, {"minvalue", pending["minvalue"]}, {"value", pending["value"]}});
    const int target = pending["target"].asInt();
    int index = -1;
    // The slot is looked up again by the ability it holds, since pending keeps an id and no index.
    // With target 0 the loop does not run and the ability is appended.
    for (int at = 0; target != 0 && at < slots.size(); ++at) {
        if (slots[at]["id"].asInt() == target) index = at;
    }
    // The pending ability stays when its target is gone, so the player can still drop it.
    if (target != 0 && index < 0)
        return answer(Func::FUNC_EQUIP_RANDOMAB_SAVE, Json::object({{"retCode", -1}}));
    if (index >= 0) {
        slots.setAt(index, slot);
    } else {
        slots.push(slot);
    }
    halo.set("pending", Json());
    store();
    answer(Func::FUNC_EQUIP_RANDOMAB_SAVE, Json::object({{"retCode", 1}}));
}

// Giving up a creation does not return the gem, which was spent in create.
void HaloEnchanting::drop(const Json&) {
    Json halo = record();
    const bool pending = halo["pending"].isObject();
    if (pending) halo.set("pending", Json());
    answer(Func::FUNC_EQUIP_RANDOMAB_DROP, Json::object({{"retCode", pending ? 1 : 0}}));
}

void HaloEnchanting::unlock(const Json&) {
    Json halo = record();
    if (halo.absent())
        return answer(Func::FUNC_EQUIP_RANDOMAB_UNLOCK, Json::object({{"curValidRandomABNum", 0}}));
    const int unlocked = halo["unlocked"].asInt();
    // The count is tested before the bag is asked to pay, so a fourth slot already open costs
    // nothing. The answer carries the current count in either case; an unchanged number is the
    // sign of refusal.
    if (unlocked < kSlots && session_.get<Bag>().take(Json::array(
                                 {Json::object({{"item", kIngots}, {"count", kUnlockIngots}})}))) {
        halo.set("unlocked", unlocked + 1);
    }
    answer(Func::FUNC_EQUIP_RANDOMAB_UNLOCK, Json::object({{"curValidRandomABNum", halo["unlocked"]}}));
}

// Writes the whole list anew from the slots. A range takes two entries, the lower first: a slot of
// ABILITY_MAXDC with 8 and 22 becomes ABILITY_DC 8 and ABILITY_MAXDC 22. Callers have made sure
// that a halo is worn.
void HaloEnchanting::store() {
    const Json halo = session_.get<Equipment>().at(EquipPos::EQUIPPOS_GUANGHUAN);
    Json values = Json::array();
    for (const Json& slot : record()["slots"]) {
        const Enchantable* kind = enchantable(slot["id"].asInt());
        if (kind && kind->lowerID != ABILITY_NONE_ID)
            values.push(Json::object({{"ID", toInt(kind->lowerID)}, {"Value", slot["minvalue"]}}));
        values.push(Json::object({{"ID", slot["id"]}, {"Value", slot["value"]}}));
    }
    session_.get<Bag>().change(Json::object(
        {{"RecogID", halo["RecogID"]}, {"RandomAbilities", Json::object({{"Values", values}})}}));
}

}  // namespace sandbox
