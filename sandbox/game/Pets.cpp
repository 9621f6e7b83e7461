/*
 * Runs the character's pets: their growth, equipment, names and abilities, and two exchanges,
 * lending out own pets and adopting those of others. Requests find a pet's record through petOf,
 * change it in place and answer with a message; the numbers come from the tables that data reads.
 * A lent pet goes from kAtHome to kWaiting in foster, to kAdopted and kOver in onAdvance, and home
 * again in takeBack. The pet described last is remembered, because short updates such as sendLevel
 * follow a full record of the same pet.
 */
#include "sandbox/game/Pets.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "base/Text.h"
#include "protocol/ItemEnums.h"
#include "protocol/ItemInfo.h"
#include "protocol/functions/Character.h"
#include "protocol/functions/Heroes.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Session.h"

namespace sandbox {
namespace {

using enum PET_FUNCID;
using enum AllTAbility;

// The worn array has this many entries, indexed by slot - 1, and sendRecord names them one by one
// as A to D, so the two must change together.
constexpr int kSlots = 4;
// Counted in characters, not bytes: seven Chinese characters take 21 bytes in UTF-8.
constexpr int kLongestName = 7;
/// Fostering states, as the client reads them.
constexpr int kAtHome = 0, kWaiting = 1, kAdopted = 2, kOver = 3;

std::string key(int number) {
    return std::to_string(number);
}

// The pet's ID alone would not do, since two owners may offer the same pet. Pet 3 of an owner "X"
// gives "3|X".
std::string adoptionKey(const Json& entry) {
    return key(entry["PetID"].asInt()) + "|" + entry["OwnerName"].asText();
}

/// A pet's attack: DC, MC or SC and their highest; its guard: AC or MAC and theirs.
std::pair<AllTAbility, AllTAbility> pairOf(std::string_view name) {
    if (name == "MC") return {ABILITY_MC, ABILITY_MAXMC};
    if (name == "SC") return {ABILITY_SC, ABILITY_MAXSC};
    if (name == "AC") return {ABILITY_AC, ABILITY_MAXAC};
    if (name == "MAC") return {ABILITY_MAC, ABILITY_MAXMAC};
    // Any other name, an empty one included, counts as DC.
    return {ABILITY_DC, ABILITY_MAXDC};
}

}  // namespace

Pets::Pets(Session& session) : Handler(session), state_(session.character().section("pets")) {
    if (!state_.has("owned")) state_.set("owned", Json::object());
    if (!state_.has("adopted")) state_.set("adopted", Json::object());
    // These are handles into state_, taken after both objects surely exist, so a write through
    // them lands in the character's section. Replacing either object in state_ later would leave
    // the member pointing at the old one.
    owned_ = state_["owned"];
    adopted_ = state_["adopted"];
    on(events::kCreate, &Pets::outfit);
    on(events::kEnter, &Pets::enter);
    on("MODULE_ID_PET FUNC_SEND_ALL_PET_INFO", &Pets::sendAll);
    on("MODULE_ID_PET FUNC_FEED_PET", &Pets::feed);
    on("MODULE_ID_PET FUNC_USE_PET_EXP_DRUG", &Pets::useDrug);
    on("MODULE_ID_PET FUNC_SWITCH_AUTO_FEED", &Pets::switchAutoFeed);
    on("MODULE_ID_PET FUNC_UPDATE_SPEED_TRAINING_BUFF", &Pets::sendBuff);
    on("MODULE_ID_PET FUNC_CALLOUT_PET", &Pets::callOut);
    on("MODULE_ID_PET FUNC_CALLBACK_PET", &Pets::callBack);
    on("MODULE_ID_PET FUNC_CHG_PET_NAME", &Pets::rename);
    on("MODULE_ID_PET FUNC_PET_ABIL", &Pets::sendAbilities);
    on("MODULE_ID_PET FUNC_TAKEON_PET_EQUIP", &Pets::takeOn);
    on("MODULE_ID_PET FUNC_TAKEOFF_PET_EQUIP", &Pets::takeOff);
    on("MODULE_ID_PET FUNC_SHOW_PANEL_HOT_INFO", &Pets::sendHot);
    on("MODULE_ID_PET FUNC_SHOW_MY_FEED_PET_INFO", &Pets::sendFosterList);
    on("MODULE_ID_PET FUNC_LEAVE_MY_PET", &Pets::foster);
    on("MODULE_ID_PET FUNC_TAKEBACK_MY_PET", &Pets::takeBack);
    on("MODULE_ID_PET FUNC_SHOW_ALL_FEED_PET_INFO", &Pets::sendAdoptionList);
    on("MODULE_ID_PET FUNC_ADOPT_PET", &Pets::adopt);
    on("MODULE_ID_BAGITEM_COMPOSE FUNC_COMPOSE_ALL", &Pets::compose);
}

Json Pets::data(std::string_view name) const {
    // Without the pets area the tables are absent, and their numbers read as 0 and their lists as
    // empty.
    if (!session_.backend().content->scenarios.findArea("pets")) return {};
    return session_.evaluate(name, "pets");
}

// Experience for the step from this level to the next, growing evenly: a base of 50 and 50 per
// level ask 100 at level 1 and 150 at level 2.
int64_t Pets::needExp(int level) const {
    const Json need = data("needExp");
    return need["base"].asInt64() + need["perLevel"].asInt64() * level;
}

// Tells the player itself when the pet is not owned, so a caller just returns on an absent result.
Json Pets::petOf(const Json& request) {
    const Json pet = owned(request["petid"].asInt());
    if (pet.absent()) session_.say("没有这只战灵");
    return pet;
}

void Pets::outfit(const Json& /*request*/) {
    // A character without the advanced start gets no pets or goods here.
    if (!session_.evaluate("advanced").asBool()) return;
    const Json start = data("advancedStart");
    for (const Json& entry : start["pets"]) {
        const int petID = entry["PetID"].asInt();
        const Json roster = rosterEntry(petID);
        if (roster.absent()) continue;
        Json worn = Json::array();
        // Filled up to four entries even if the table lists fewer; 0 marks an empty slot. takeOn
        // and takeOff write by index and rely on this length.
        for (int slot = 0; slot < kSlots; ++slot) worn.push(entry["worn"][slot].asInt());
        owned_.set(key(petID), Json::object({{"name", roster["Name"]},
                                             {"level", entry["level"].asInt(1)},
                                             {"exp", entry["exp"].asInt64()},
                                             {"energy", entry["energy"].asInt()},
                                             {"autofeed", false},
                                             {"worn", worn},
                                             {"status", kAtHome}}));
    }
    // One pet may start out already lent, with its remaining time taken from the table. If the
    // named pet is not owned, this step is skipped.
    if (Json out = owned(start["fostered"].asInt()); out.present()) {
        out.set("status", kAdopted);
        out.set("feeder", data("feeders")[0]);
        out.set("ends", session_.backend().now + start["fosterLeft"].asReal());
    }
    state_.set("called", start["called"].asInt());
    state_.set("buffEnds", session_.backend().now + start["buffSeconds"].asReal());
    session_.get<Bag>().give(start["goods"]);
}

void Pets::enter(const Json& /*request*/) {
    session_.reply(ModuleID::MODULE_ID_PET, FUNC_RULE_INFO, data("rules"));
    // A client that has just entered knows no pet yet, so the mark of an earlier visit is cleared;
    // otherwise describe would hold back the record of the same pet.
    state_.set("described", 0);
    int first = state_["called"].asInt();
    // Without a called pet, the first one in key order is described instead.
    if (owned(first).absent() && !owned_.empty()) first = Json(owned_.members().begin()->first).asInt();
    if (owned(first).present()) describe(first);
}

void Pets::sendAll(const Json& /*request*/) {
    Json pets = Json::array();
    for (const auto& [id, pet] : owned_.members()) {
        // Cloned, because the row gets the player's own name for the pet, which must not reach the
        // roster entry.
        Json row = rosterEntry(Json(id).asInt()).clone();
        row.set("Name", pet["name"]);
        pets.push(row);
    }
    session_.reply(ModuleID::MODULE_ID_PET, FUNC_SEND_ALL_PET_INFO,
                   Json::object({{"CallOutPetID", state_["called"].asInt()},
                                 {"FeedNeedItemID", data("food")},
                                 {"maxlv", data("maxlv")},
                                 {"PetExpDrugItemID", data("drug")},
                                 {"AllPets", pets}}));
    // The list is followed by the full record of the pet described last, as on entering.
    if (owned(state_["described"].asInt()).present()) sendRecord(state_["described"].asInt());
}

// Sends the full record and marks the pet as the one described last. The pet must be owned. Power
// is derived from the level alone: level 12 gives 1200.
void Pets::sendRecord(int petID) {
    const Json pet = owned(petID);
    state_.set("described", petID);
    const Json worn = pet["worn"];
    session_.reply(ModuleID::MODULE_ID_PET, FUNC_UPDATE_PET_INFO,
                   Json::object({{"PetID", petID},
                                 {"Level", pet["level"]},
                                 {"Exp", pet["exp"]},
                                 {"NeedExp", needExp(pet["level"].asInt())},
                                 {"CurrEnergy", pet["energy"]},
                                 {"MaxEnergy", data("maxEnergy")},
                                 {"BoAutoFeed", pet["autofeed"].asBool()},
                                 {"PetEquipA", worn[0]},
                                 {"PetEquipB", worn[1]},
                                 {"PetEquipC", worn[2]},
                                 {"PetEquipD", worn[3]},
                                 {"Power", 100 * pet["level"].asInt()}}));
}

// Sends the full record unless this pet was the last one described. feed and useDrug call it
// before they change the pet, ahead of the shorter messages.
void Pets::describe(int petID) {
    if (state_["described"].asInt() != petID) sendRecord(petID);
}

void Pets::sendLevel(int petID) {
    const Json pet = owned(petID);
    session_.reply(ModuleID::MODULE_ID_PET, FUNC_CHG_LEVELEXP,
                   Json::object({{"PetID", petID},
                                 {"Level", pet["level"]},
                                 {"Exp", pet["exp"]},
                                 {"NeedExp", needExp(pet["level"].asInt())}}));
}

// Adds experience level by level and returns how much was used; what is left over at the cap is
// not taken. With needs of 100 and 150, a pet of level 1 holding 80 that gets 200 under a cap of 3
// uses 20 to reach level 2 and 150 to reach level 3, and returns 170.
int64_t Pets::grow(Json pet, int64_t exp, int cap) {
    int level = pet["level"].asInt(1);
    int64_t have = pet["exp"].asInt64();
    int64_t taken = 0;
    while (exp > 0 && level < cap) {
        const int64_t step = std::min(exp, needExp(level) - have);
        have += step;
        exp -= step;
        taken += step;
        if (have >= needExp(level)) {
            ++level;
            have = 0;
        }
    }
    pet.set("level", level);
    pet.set("exp", have);
    return taken;
}

void Pets::feed(const Json& request) {
    Json pet = petOf(request);
    if (pet.absent()) return;
    const int petID = request["petid"].asInt();
    const int food = data("food").asInt();
    Bag& bag = session_.get<Bag>();
    if (pet["level"].asInt() >= data("maxlv").asInt()) return session_.say("战灵已达到最高等级");
    // Limited to what the bag holds, and a negative number counts as none.
    const int64_t eaten = std::min(std::max<int64_t>(request["num"].asInt64(), 0), bag.count(food));
    if (eaten < 1) return session_.say("战灵粮食不足");

    describe(petID);
    // While the training buff runs, a piece of food gives double experience.
    const bool buffed = state_["buffEnds"].asReal() > session_.backend().now;
    const int64_t perPiece = data("foodExp").asInt64() * (buffed ? 2 : 1);
    const int before = pet["level"].asInt();
    const int64_t taken = grow(pet, eaten * perPiece, data("maxlv").asInt());
    // Rounded up to whole pieces: 170 used at 100 a piece costs 2, and the rest of the offered
    // food stays in the bag. The test keeps a missing foodExp from dividing by zero.
    const int64_t used = perPiece > 0 ? (taken + perPiece - 1) / perPiece : 0;
    bag.take(Json::array({Json::object({{"item", food}, {"count", used}})}));
    // Two energy for a piece eaten, up to the maximum: 95 and 4 pieces under a maximum of 100 end
    // at 100, not 103.
    pet.set("energy", std::min(pet["energy"].asInt64() + 2 * used, data("maxEnergy").asInt64()));
    // A new level also changes the power, which only the full record carries. Without one, the two
    // short messages for experience and energy are enough.
    if (pet["level"].asInt() != before) return sendRecord(petID);
    sendLevel(petID);
    session_.reply(ModuleID::MODULE_ID_PET, FUNC_CHG_CUR_ENERGY,
                   Json::object({{"PetID", petID}, {"CurrEnergy", pet["energy"]}}));
}

void Pets::useDrug(const Json& request) {
    Json pet = petOf(request);
    if (pet.absent()) return;
    const int petID = request["petid"].asInt();
    const int drug = data("drug").asInt();
    // The drug has a cap of its own, apart from the maxlv that limits feeding.
    const int cap = data("drugCap").asInt();
    Bag& bag = session_.get<Bag>();
    if (pet["level"].asInt() >= cap)
        return session_.say(fmt::format("战灵已达{}级，极速成长丸不再有效", cap));
    const int64_t wanted = std::min(std::max<int64_t>(request["itemnum"].asInt64(), 0), bag.count(drug));
    if (wanted < 1) return session_.say("极速成长丸不足");

    describe(petID);
    // At least 1, since the number of pieces is found by dividing by it. As in feed, the count is
    // rounded up and unused pieces are kept.
    const int64_t perPiece = std::max<int64_t>(data("drugExp").asInt64(), 1);
    const int64_t taken = grow(pet, wanted * perPiece, cap);
    bag.take(Json::array({Json::object({{"item", drug}, {"count", (taken + perPiece - 1) / perPiece}})}));
    sendLevel(petID);
}

void Pets::switchAutoFeed(const Json& request) {
    Json pet = petOf(request);
    if (pet.absent()) return;
    pet.set("autofeed", request["autofeed"].asInt() == 1);
    sendRecord(request["petid"].asInt());
}

void Pets::sendBuff(const Json& /*request*/) {
    // Negative once the buff is over, and 0 when sent.
    const double left = state_["buffEnds"].asReal() - session_.backend().now;
    session_.reply(ModuleID::MODULE_ID_PET, FUNC_UPDATE_SPEED_TRAINING_BUFF,
                   Json::object({{"addrate", 100}, {"duratime", std::max<int64_t>(std::llround(left), 0)}}));
}

void Pets::callOut(const Json& request) {
    const Json pet = petOf(request);
    if (pet.absent()) return;
    // The counterpart of the check in foster: a pet away from home is not called out, and a called
    // pet is not lent, so the two states do not meet. Calling out a second pet simply replaces the
    // first.
    if (pet["status"].asInt() != kAtHome) return session_.say("寄养中的战灵不能出战");
    state_.set("called", request["petid"].asInt());
    session_.reply(ModuleID::MODULE_ID_PET, FUNC_UPDATE_CURR_PET,
                   Json::object({{"currpetid", request["petid"].asInt()}}));
}

void Pets::callBack(const Json& request) {
    // The value is 0 while no pet is out, so a request for any real pet is then refused.
    if (state_["called"].asInt() != request["petid"].asInt()) return session_.say("这只战灵没有出战");
    state_.set("called", 0);
    session_.reply(ModuleID::MODULE_ID_PET, FUNC_UPDATE_CURR_PET, Json::object({{"currpetid", 0}}));
}

void Pets::rename(const Json& request) {
    Json pet = petOf(request);
    if (pet.absent()) return;
    const std::string name = request["showname"].asText();
    if (name.empty()) return session_.say("战灵名称不能为空");
    // Validity comes first, so the length is measured on well-formed text alone.
    if (!utf8::isValid(name) || utf8::length(name) > kLongestName)
        return session_.say(fmt::format("战灵名称最多{}个字", kLongestName));
    const Json card = Json::array({Json::object({{"item", data("renameCard")}, {"count", 1}})});
    // The card is taken after the name has passed its checks, so a refused name costs nothing.
    if (!session_.get<Bag>().take(card)) return session_.say("战灵更名卡不足");
    pet.set("name", name);
    session_.reply(ModuleID::MODULE_ID_PET, FUNC_CHG_PET_NAME,
                   Json::object({{"petid", request["petid"].asInt()}, {"name", name}}));
}

// Works for the level passed in, not the pet's own, so other levels can be looked at; the worn
// equipment is the current one. Divisions come last and drop the fraction. Quality 2 at level 10
// gives 1000 health, an attack of 15 to 40 and, if the entry has a guard, a guard of 10 to 25,
// before equipment.
Abilities Pets::abilitiesOf(int petID, int level) const {
    const Json entry = rosterEntry(petID);
    const int quality = entry["QualityLv"].asInt();
    Abilities given;
    given.add(ABILITY_MAXHP, (60 + 20 * quality) * level);
    const auto [low, high] = pairOf(entry["attack"].asText());
    given.add(low, (1 + quality) * level / 2);
    given.add(high, (2 + quality) * level);
    if (entry.has("guard")) {
        const auto [guardLow, guardHigh] = pairOf(entry["guard"].asText());
        given.add(guardLow, (1 + quality) * level / 3);
        given.add(guardHigh, (1 + quality) * level / 2 + level);
    }
    Bag& bag = session_.get<Bag>();
    for (const Json& itemID : owned(petID)["worn"]) {
        if (itemID.asInt() != 0) given.add(bag.templateOf(itemID.asInt()).getBaseAbilities());
    }
    return given;
}

void Pets::sendAbilities(const Json& request) {
    const int petID = request["petid"].asInt();
    const int level = request["level"].asInt();
    // An unknown pet or a level out of range gets no answer at all.
    if (owned(petID).absent() || level < 1 || level > data("maxlv").asInt()) return;
    Json list = Json::array();
    const Abilities abilities = abilitiesOf(petID, level);
    for (const AbilityValue& each : abilities.getValues())
        list.push(Json::object({{"id", static_cast<int>(each.getID())}, {"value", each.getValue()}}));
    session_.reply(ModuleID::MODULE_ID_PET, FUNC_PET_ABIL,
                   Json::object({{"PetID", petID}, {"level", level}, {"Abil", list}}));
}

void Pets::takeOn(const Json& request) {
    Json pet = petOf(request);
    if (pet.absent()) return;
    Bag& bag = session_.get<Bag>();
    const Json piece = bag.items().find(request["itemrecogid"].asInt64());
    if (piece.absent()) return session_.say("背包中没有这件装备");
    const int itemID = piece["ItemID"].asInt();
    const ItemInfo& kind = bag.templateOf(itemID);
    // The template's subrace is the slot, counted from 1. The range check below has to precede any
    // use of slot - 1 as an index.
    const int slot = kind.getSubRace();
    if (kind.getRace() != TItemRace::ITEM_RACE_PET_EQUIP || slot < 1 || slot > kSlots)
        return session_.say("这不是战灵装备");
    const int before = pet["worn"][slot - 1].asInt();
    // The new piece leaves the bag first, which frees its cell for the old one. A slot keeps just
    // the item ID, so the old piece comes back as a new item of that template.
    bag.items().remove(piece);
    if (before != 0) bag.give(before, 1);
    pet["worn"].setAt(slot - 1, itemID);
    session_.reply(ModuleID::MODULE_ID_PET, FUNC_TAKEON_PET_EQUIP, Json::object());
    sendRecord(request["petid"].asInt());
}

void Pets::takeOff(const Json& request) {
    Json pet = petOf(request);
    if (pet.absent()) return;
    const int slot = request["pos"].asInt();
    // The range is tested before the slot is read, and the order of the conditions matters for
    // that.
    if (slot < 1 || slot > kSlots || pet["worn"][slot - 1].asInt() == 0)
        return session_.say("该部位没有装备");
    Bag& bag = session_.get<Bag>();
    // Checked before anything changes, so with a full bag the piece stays on the pet.
    if (bag.items().isFull()) return session_.say("背包已满");
    bag.give(pet["worn"][slot - 1].asInt(), 1);
    pet["worn"].setAt(slot - 1, 0);
    session_.reply(ModuleID::MODULE_ID_PET, FUNC_TAKEOFF_PET_EQUIP, Json::object());
    sendRecord(request["petid"].asInt());
}

// The bag's own rule composes the other kinds; this one takes the pet equipment, three to the next rank, rank
// after rank.
void Pets::compose(const Json& request) {
    if (request["composetype"].asInt() != static_cast<int>(ItemComposeType::PETEQUIP)) return;
    Bag& bag = session_.get<Bag>();
    int64_t made = 0;
    // Repeats until a pass makes nothing, because new pieces may complete a set of the next rank.
    // Nine pieces at three to a set become three, then one, and made ends at 4.
    for (bool again = true; again;) {
        again = false;
        // The kinds are gathered beforehand, since taking and giving below change the very records
        // that this loop walks.
        std::vector<int> kinds;
        for (const Json& record : bag.items().records()) {
            const int itemID = record["ItemID"].asInt();
            if (bag.templateOf(itemID).getRace() == TItemRace::ITEM_RACE_PET_EQUIP &&
                std::ranges::find(kinds, itemID) == kinds.end())
                kinds.push_back(itemID);
        }
        for (const int itemID : kinds) {
            // A need of 0 means that the piece cannot be composed further; the test also avoids a
            // division by zero.
            const int need = bag.templateOf(itemID).getComposeNeedEquipCnt();
            const int64_t count = need > 0 ? bag.count(itemID) / need : 0;
            if (count < 1) continue;
            // Takes whole sets only: of 7 pieces at three to a set, 6 go, 2 are made and 1 stays.
            bag.take(Json::array({Json::object({{"item", itemID}, {"count", count * need}})}));
            // The next rank is expected under the following item ID, so the item table must number
            // the ranks in a row.
            bag.give(itemID + 1, count);
            made += count;
            again = true;
        }
    }
    session_.say(made > 0 ? fmt::format("合成了{}件战灵装备", made) : "没有可以合成的战灵装备");
}

// Two hints for the panel: one if a lent pet can be taken back, the other if some pet waits for
// adoption and the limit still leaves room.
void Pets::sendHot(const Json& /*request*/) {
    bool over = false;
    for (const auto& [id, pet] : owned_.members()) over |= pet["status"].asInt() == kOver;
    bool offered = false;
    for (const Json& entry : data("adoptable"))
        offered |= adoptionRecord(entry)["PetStatus"].asInt() == kWaiting;
    session_.reply(
        ModuleID::MODULE_ID_PET, FUNC_SHOW_PANEL_HOT_INFO,
        Json::object({{"LeavePetHot", int{over}},
                      {"AdoptPetHot", int{offered && adoptedCount() < data("adoptLimit").asInt()}}}));
}

Json Pets::fosterRecord(int petID) const {
    const Json pet = owned(petID);
    // Meaningful while the pet is adopted; for other states the record reports 0, as it does when
    // the end has just passed.
    const double left = pet["ends"].asReal() - session_.backend().now;
    return Json::object(
        {{"PetID", petID},
         {"PetStatus", pet["status"].asInt()},
         {"FeederName", pet["feeder"].asText()},
         {"AdoptLeftTime", pet["status"].asInt() == kAdopted ? std::llround(std::max(left, 0.0)) : 0}});
}

void Pets::sendFosterList(const Json& /*request*/) {
    Json list = Json::array();
    for (const auto& [id, pet] : owned_.members()) list.push(fosterRecord(Json(id).asInt()));
    session_.reply(ModuleID::MODULE_ID_PET, FUNC_SHOW_MY_FEED_PET_INFO, list);
}

void Pets::foster(const Json& request) {
    Json pet = petOf(request);
    if (pet.absent()) return;
    const int petID = request["petid"].asInt();
    if (state_["called"].asInt() == petID) return session_.say("出战中的战灵不能寄养");
    if (pet["status"].asInt() != kAtHome) return session_.say("这只战灵已在寄养中");
    pet.set("status", kWaiting);
    // The waiting time in onAdvance counts from here.
    pet.set("since", session_.backend().now);
    session_.reply(ModuleID::MODULE_ID_PET, FUNC_SHOW_MY_SINGLE_FEED_PET_INFO, fosterRecord(petID));
}

void Pets::takeBack(const Json& request) {
    Json pet = petOf(request);
    if (pet.absent()) return;
    if (pet["status"].asInt() != kOver) return session_.say("领养尚未结束，还不能领回");
    // Leaving kOver before the prize is given means that one lending pays once.
    pet.set("status", kAtHome);
    session_.get<Bag>().give(data("fosterPrize"));
    session_.reply(ModuleID::MODULE_ID_PET, FUNC_SHOW_MY_SINGLE_FEED_PET_INFO,
                   fosterRecord(request["petid"].asInt()));
}

// The state of an offered pet as this character sees it: adopted while some end time lies ahead,
// otherwise waiting.
Json Pets::adoptionRecord(const Json& entry) const {
    Json record = Json::object({{"PetID", entry["PetID"]},
                                {"OwnerName", entry["OwnerName"]},
                                {"PetName", entry["PetName"]},
                                {"PetQualityLv", entry["PetQualityLv"]},
                                {"PetStatus", kWaiting},
                                {"AdoptLeftTime", 0}});
    // The character's own adoption goes first; its absence reads as 0 and lets the table's
    // takenFor apply. With a start of 1000 and a takenFor of 600, the pet shows 400 seconds left
    // at 1200.
    double ends = adopted_[adoptionKey(entry)].asReal();
    // Some are taken by others from the start, for as long as the table says.
    if (ends == 0 && entry.has("takenFor")) ends = state_["since"].asReal() + entry["takenFor"].asReal();
    const double left = ends - session_.backend().now;
    if (left > 0) {
        record.set("PetStatus", kAdopted);
        record.set("AdoptLeftTime", std::llround(left));
    }
    return record;
}

void Pets::sendAdoptionList(const Json& /*request*/) {
    // Set on the first look at the list and kept, so the takenFor times do not start over on later
    // looks.
    if (!state_.has("since")) state_.set("since", session_.backend().now);
    Json list = Json::array();
    for (const Json& entry : data("adoptable")) list.push(adoptionRecord(entry));
    session_.reply(ModuleID::MODULE_ID_PET, FUNC_SHOW_ALL_FEED_PET_INFO, list);
    sendAdoptSummary();
}

int Pets::adoptedCount() const {
    int count = 0;
    // An ended adoption may still be stored until onAdvance clears it, so the end time is compared
    // instead of counting entries.
    for (const auto& [id, ends] : adopted_.members()) count += ends.asReal() > session_.backend().now;
    return count;
}

// The bonus grows with the running adoptions: three at a ratePerPet of 10 give 30.
void Pets::sendAdoptSummary() {
    const int count = adoptedCount();
    session_.reply(
        ModuleID::MODULE_ID_PET, FUNC_UPDATE_ADOPT_INFO,
        Json::object({{"AdoptPetNum", count}, {"AddExpRate", count * data("ratePerPet").asInt()}}));
}

void Pets::adopt(const Json& request) {
    Json entry;
    for (const Json& each : data("adoptable")) {
        // Pet and owner must both match, as in adoptionKey.
        if (each["PetID"] == request["petid"] && each["OwnerName"] == request["petowner"]) entry = each;
    }
    if (entry.absent()) return session_.say("该战灵已被领回");
    // This also refuses a pet that the character has adopted itself, as its end time lies ahead.
    if (adoptionRecord(entry)["PetStatus"].asInt() != kWaiting) return session_.say("该战灵已被他人领养");
    if (adoptedCount() >= data("adoptLimit").asInt())
        return session_.say(fmt::format("最多同时领养{}只战灵", data("adoptLimit").asInt()));
    // Stores the end, not the start, so a later change of adoptSeconds leaves running adoptions
    // alone.
    adopted_.set(adoptionKey(entry), session_.backend().now + data("adoptSeconds").asReal());
    session_.reply(ModuleID::MODULE_ID_PET, FUNC_SHOW_SINGLE_FEED_PET_INFO, adoptionRecord(entry));
    sendAdoptSummary();
}

// Moves lent pets on by at most one state a call, then clears the character's adoptions that have
// ended.
void Pets::onAdvance(double /*seconds*/) {
    const double now = session_.backend().now;
    for (auto [id, pet] : owned_.members()) {
        const int status = pet["status"].asInt();
        const int petID = Json(id).asInt();
        if (status == kWaiting && now >= pet["since"].asReal() + data("fosterWait").asReal()) {
            const Json feeders = data("feeders");
            pet.set("status", kAdopted);
            // The feeder follows from the pet's ID: pet 7 with three feeders gets index 1. The
            // lower bound of 1 avoids a remainder by zero when the list is empty.
            pet.set("feeder", feeders[petID % std::max(feeders.size(), 1)]);
            pet.set("ends", now + data("adoptSeconds").asReal());
        } else if (status == kAdopted && now >= pet["ends"].asReal()) {
            pet.set("status", kOver);
        } else {
            // Skips the message below, so the client hears of a pet when its state changes and not
            // on each call.
            continue;
        }
        session_.reply(ModuleID::MODULE_ID_PET, FUNC_SHOW_MY_SINGLE_FEED_PET_INFO, fosterRecord(petID));
    }
    if (adopted_.empty()) return;
    for (const Json& entry : data("adoptable")) {
        const Json ends = adopted_[adoptionKey(entry)];
        if (ends.absent() || ends.asReal() > now) continue;
        // Cleared before the record and the summary are built, so neither still counts this
        // adoption.
        adopted_.set(adoptionKey(entry), Json());
        Json gone = adoptionRecord(entry);
        // Replaces the state that adoptionRecord worked out, which would be waiting or, under a
        // running takenFor, adopted.
        gone.set("PetStatus", 0);
        session_.reply(ModuleID::MODULE_ID_PET, FUNC_SHOW_SINGLE_FEED_PET_INFO, gone);
        sendAdoptSummary();
    }
}

}  // namespace sandbox
