/*
 * Strengthens positions, blesses the weapon and raises or passes on stars. Strength levels belong
 * to the positions and stand in state_["strength"], in the order of ForgedEquipPositions, while
 * "next" names the position whose turn it is. Luck and stars belong to the piece and are written
 * to its record through the Bag. A request is checked, then paid, then carried out, and the reply
 * comes last. After a change, the strength or star bonuses are summed afresh over all positions
 * and handed to the Attributes.
 */
#include "sandbox/game/Forging.h"

#include <algorithm>

#include "protocol/functions/Forging.h"
#include "sandbox/game/Attributes.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Equipment.h"
#include "sandbox/game/Session.h"

namespace sandbox {
namespace {

using enum AllTAbility;
using enum EquipPos;

constexpr int kStone = 406, kOil = 137, kCharm = 6000;
// The chance table needs one entry for each luck from 0 to 8; with a higher limit and no new
// entries, the added ones would be 0.
constexpr int kMaxLuck = 9;
/// The chance of a blessing by the weapon's luck, in percent; a charm adds its share.
constexpr int kLuckChance[kMaxLuck] = {100, 90, 75, 60, 45, 35, 25, 15, 10};
// Percentage points, added to the chance and not multiplied with it.
constexpr int kCharmShare = 20;
/// Star by star: the share by which the base abilities rise, and the identical pieces that the star takes.
struct StarRow {
    // The rate is the whole rise at that star, not a step: 3 stars give 6 percent, not 2 + 4 + 6.
    // The need is paid for this one star.
    int rate, need;
};
// Star n stands at index n - 1, so index n holds the price of the next star for a piece that has
// n.
constexpr StarRow kStars[] = {{2, 1},  {4, 1},  {6, 1},  {8, 2},  {10, 2}, {13, 2}, {16, 3}, {19, 3},
                              {22, 3}, {25, 4}, {29, 4}, {33, 4}, {37, 5}, {41, 5}, {45, 5}};
// Follows the table, so a new row raises the limit by itself.
constexpr int kMaxStars = static_cast<int>(std::size(kStars));
/// The star scrolls, from 5 stars to 10.
constexpr int kFirstScroll = 7410, kLastScroll = 7415, kFirstScrollStars = 5;
// Both pieces need this quality, the chosen one must lead by this many stars, and the price is
// paid for each star that is reached.
constexpr int kStarInheritQuality = 4, kStarInheritLead = 2, kIngotsPerStar = 50;
/// The advanced server's character has strengthened for a while.
constexpr int kAdvancedLevels[] = {13, 13, 13, 12, 12, 12, 12, 12, 12, 12};
/// Its stars, and duplicates of its helmet in the bag to raise them with.
constexpr std::pair<EquipPos, int> kAdvancedStars[] = {
    {EQUIPPOS_HELMET, 5}, {EQUIPPOS_DRESS, 3}, {EQUIPPOS_NECKLACE, 4}, {EQUIPPOS_BOOT, 2}};

// Gives -1 for a position that cannot be forged. strengthLevel uses the index unchecked, so a
// position from a request must be tested first.
int indexOf(EquipPos position) {
    const auto* found = std::ranges::find(ForgedEquipPositions, position);
    return found == ForgedEquipPositions.end() ? -1 : static_cast<int>(found - ForgedEquipPositions.begin());
}

struct StrengthCost {
    int needLevel;
    int64_t gold;
    int stones;
};

// The price of the step from this level to the next. From 12 it asks for player level 13, 2000 +
// 800 * 12 = 11600 gold and 1 + 12 / 5 = 3 stones.
StrengthCost costAt(int level) {
    return {level + 1, 2000 + int64_t{800} * level, 1 + level / 5};
}

/// The attack that a job's pieces raise.
std::pair<AllTAbility, AllTAbility> attackOf(int job) {
    switch (job) {
        case 2: return {ABILITY_MC, ABILITY_MAXMC};
        case 3: return {ABILITY_SC, ABILITY_MAXSC};
        default: return {ABILITY_DC, ABILITY_MAXDC};
    }
}

// These pairs go to the client and are read back by grantStrengthBonus, so the two keys must match
// there.
Json ability(AllTAbility id, int value) {
    return Json::object({{"id", toInt(id)}, {"value", value}});
}

}  // namespace

Forging::Forging(Session& session) : Handler(session), state_(session.character().section("forging")) {
    on("@create", &Forging::onCreate);
    on("MODULE_EQUIP_STRENGTH FUNC_ALLEQUIP_STRENGTH", &Forging::sendAllStrength);
    on("MODULE_EQUIP_STRENGTH FUNC_QUERY_STRENGTH", &Forging::sendStrengthInfo);
    on("MODULE_EQUIP_STRENGTH FUNC_START_STRENGTH", &Forging::strengthen);
    on("MODULE_EQUIP_STRENGTH FUNC_START_ONE_STRENGTH", &Forging::strengthenAll);
    on(ClientMsgID::CM_REQ_ADDLUCKPROP, &Forging::sendLuckChance);
    on(ClientMsgID::CM_REQ_ADDLUCK, &Forging::bless);
    on("@enter", &Forging::sendStarTable);
    on("MODULE_ID_EQUIP_SHENGXING FUNC_QUERY", &Forging::sendStarTable);
    on("MODULE_ID_EQUIP_SHENGXING FUNC_UPGRADE", &Forging::raiseStar);
    on("MODULE_ID_EQUIP_SHENGXING FUNC_EQUIPSTAR_USE_SCROLL", &Forging::useStarScroll);
    on("MODULE_ID_EQUIP_SHENGXING FUNC_EQUIPSTAR_PASS_CHOOSE", &Forging::offerStarInheritance);
    on("MODULE_ID_EQUIP_SHENGXING FUNC_EQUIPSTAR_PASS_DONE", &Forging::inheritStars);
    // Only a character without saved levels starts at zero; otherwise the stored levels and turn
    // are kept.
    if (!state_.has("strength")) {
        Json levels = Json::array();
        for ([[maybe_unused]] const EquipPos position : ForgedEquipPositions) levels.push(0);
        state_.set("strength", levels);
        state_.set("next", toInt(EQUIPPOS_HELMET));
    }
}

void Forging::onCreate(const Json&) {
    if (!session_.evaluate("advanced").asBool()) return;
    // Shares its contents with state_, so setAt below changes the saved levels and nothing is
    // stored back.
    Json levels = state_["strength"];
    Bag& bag = session_.get<Bag>();
    // The level table must have an entry for every forged position, as the index runs over all
    // saved levels.
    for (int index = 0; index < levels.size(); ++index) {
        levels.setAt(index, kAdvancedLevels[index]);
        // A piece carries the level of the position that it is worn at.
        const Json piece = session_.get<Equipment>().at(ForgedEquipPositions[index]);
        if (piece.present())
            bag.change(Json::object({{"RecogID", piece["RecogID"]}, {"StrengthLv", kAdvancedLevels[index]}}));
    }
    // The levels above were written without strengthenNext, which otherwise passes the turn on, so
    // the turn is set by hand.
    state_.set("next", toInt(EQUIPPOS_NECKLACE));
    grantStrengthBonus();

    for (const auto& [position, stars] : kAdvancedStars) {
        const Json piece = session_.get<Equipment>().at(position);
        if (piece.absent()) continue;
        // Written straight through the bag and not by setStars, so the bonus is summed once, after
        // the loop.
        bag.change(Json::object({{"RecogID", piece["RecogID"]}, {"StarNum", stars}}));
        // The sixth star takes 2 identical pieces, so these 3 pay for one try.
        if (position == EQUIPPOS_HELMET) bag.give(piece["ItemID"].asInt(), 3);
    }
    grantStarBonus();
}

// The position must be one of ForgedEquipPositions.
int Forging::strengthLevel(EquipPos position) const {
    return state_["strength"][indexOf(position)].asInt();
}

int Forging::suitLevel() const {
    int lowest = std::numeric_limits<int>::max();
    for (const EquipPos position : ForgedEquipPositions) lowest = std::min(lowest, strengthLevel(position));
    // Integer division drops the ones: a lowest level of 12 gives 10, and 9 gives 0. A single
    // position that lags holds the whole suit back.
    return lowest / 10 * 10;
}

void Forging::sendAllStrength(const Json&) {
    Json list = Json::array();
    for (const EquipPos position : ForgedEquipPositions)
        list.push(Json::object({{"pos", toInt(position)}, {"curlv", strengthLevel(position)}}));
    session_.reply(ModuleID::MODULE_EQUIP_STRENGTH, EQUIPPOS_FUNCID::FUNC_ALLEQUIP_STRENGTH,
                   Json::object({{"nextpos", state_["next"]}, {"suitlv", suitLevel()}, {"equiplist", list}}));
}

Json Forging::strengthInfo(EquipPos position) {
    const int level = strengthLevel(position);
    const StrengthCost cost = costAt(level);
    return Json::object({{"curLv", level},
                         {"nextNeedLv", cost.needLevel},
                         {"nextNeedGoldNum", cost.gold},
                         {"nextNeedItemNum", cost.stones},
                         {"curAbility", abilitiesAt(position, level)},
                         {"nextAbility", abilitiesAt(position, level + 1)}});
}

void Forging::sendStrengthInfo(const Json& request) {
    const auto position = static_cast<EquipPos>(request["pos"].asInt(-1));
    // Tested before strengthInfo, which looks the level up without a check of its own.
    if (indexOf(position) < 0) return session_.say("该部位不能强化");
    session_.reply(ModuleID::MODULE_EQUIP_STRENGTH, EQUIPPOS_FUNCID::FUNC_QUERY_STRENGTH,
                   strengthInfo(position));
}

// Gives the whole gain at a level, not the step from the one before. At level 5 a weapon gets 10
// and 15, armour gets 5 and 10 against AC and 5 and 7 against MAC, and the other positions get 5
// and 7 of the job's attack. Level 0 gives an empty list.
Json Forging::abilitiesAt(EquipPos position, int level) {
    Json list = Json::array();
    if (level <= 0) return list;
    const auto [low, high] = attackOf(session_.character().job());
    switch (position) {
        case EQUIPPOS_WEAPON:
            list.push(ability(low, 2 * level));
            list.push(ability(high, 3 * level));
            break;
        case EQUIPPOS_HELMET:
        case EQUIPPOS_DRESS:
        case EQUIPPOS_BELT:
        case EQUIPPOS_BOOT:
            list.push(ability(ABILITY_AC, level));
            list.push(ability(ABILITY_MAXAC, 2 * level));
            list.push(ability(ABILITY_MAC, level));
            list.push(ability(ABILITY_MAXMAC, level + level / 2));
            break;
        default:
            list.push(ability(low, level));
            list.push(ability(high, level + level / 2));
            break;
    }
    return list;
}

// Leaves level and turn as they were when it returns false. The bonuses are not renewed here, so a
// caller must call grantStrengthBonus after a success.
bool Forging::strengthenNext() {
    const auto position = static_cast<EquipPos>(state_["next"].asInt());
    const int index = indexOf(position);
    const int level = strengthLevel(position);
    const StrengthCost cost = costAt(level);
    if (session_.get<Attributes>().level() < cost.needLevel) return false;
    // In a price, item -140 stands for gold.
    const Json price = Json::array({Json::object({{"item", -140}, {"count", cost.gold}}),
                                    Json::object({{"item", kStone}, {"count", cost.stones}})});
    if (!session_.get<Bag>().take(price)) return false;

    state_["strength"].setAt(index, level + 1);
    // The turn goes round, from the last position back to the first, so no position can run more
    // than one level ahead of another.
    state_.set("next", toInt(ForgedEquipPositions[(index + 1) % ForgedEquipPositions.size()]));
    // A worn piece shows the level of its position and has to follow it; an empty position rises
    // all the same.
    if (const Json piece = session_.get<Equipment>().at(position); piece.present())
        session_.get<Bag>().change(Json::object({{"RecogID", piece["RecogID"]}, {"StrengthLv", level + 1}}));
    return true;
}

// Sums the saved levels of all positions, whether or not a piece is worn there. Several positions
// raise the same ability, hence the map that adds them up.
void Forging::grantStrengthBonus() {
    std::map<AllTAbility, int> total;
    for (const EquipPos position : ForgedEquipPositions) {
        for (const Json& entry : abilitiesAt(position, strengthLevel(position)))
            total[static_cast<AllTAbility>(entry["id"].asInt())] += entry["value"].asInt();
    }
    session_.get<Attributes>().setBonuses(total, "strengthen");
}

void Forging::strengthen(const Json& request) {
    // Kept before strengthenNext passes the turn on, because the reply names the position that
    // rose.
    const Json position = state_["next"];
    // The position is compared first, so a request out of turn costs nothing. Every failure gets
    // the same code, -1.
    if (request["pos"] != position || !strengthenNext()) {
        return session_.reply(ModuleID::MODULE_EQUIP_STRENGTH, EQUIPPOS_FUNCID::FUNC_START_STRENGTH,
                              Json::object({{"retcode", -1}}));
    }
    grantStrengthBonus();
    Json reply = Json::object({{"retcode", 0},
                               {"pos", position},
                               {"curlv", strengthLevel(static_cast<EquipPos>(position.asInt()))},
                               {"nextpos", state_["next"]}});
    reply.set("suitlv", suitLevel());
    session_.reply(ModuleID::MODULE_EQUIP_STRENGTH, EQUIPPOS_FUNCID::FUNC_START_STRENGTH, reply);
}

void Forging::strengthenAll(const Json&) {
    // As far as the purse and the player's level go; each level asks one more of the player's.
    Json successes = Json::array();
    for (;;) {
        // Read before the step, which moves "next" to another position.
        const auto position = static_cast<EquipPos>(state_["next"].asInt());
        if (!strengthenNext()) break;
        successes.push(Json::object({{"pos", toInt(position)}, {"level", strengthLevel(position)}}));
    }
    // Once for the whole run, as the sum covers all levels gained.
    if (!successes.empty()) grantStrengthBonus();
    session_.reply(ModuleID::MODULE_EQUIP_STRENGTH, EQUIPPOS_FUNCID::FUNC_START_ONE_STRENGTH,
                   Json::object({{"successlist", successes},
                                 {"nextpos", state_["next"]},
                                 {"cursuitlv", suitLevel()},
                                 {"retcode", successes.empty() ? -1 : 0}}));
}

// At luck 3 the chance is 60, or 80 with a charm; at luck 1 with a charm, 110 is cut to 100.
// Negative luck counts as 0, and from kMaxLuck on the chance is 0.
int Forging::luckChance(int luck, bool withCharm) const {
    if (luck >= kMaxLuck) return 0;
    const int chance = kLuckChance[std::max(luck, 0)] + (withCharm ? kCharmShare : 0);
    return std::min(chance, 100);
}

void Forging::sendLuckChance(const CM_ReqAddLuck& request) {
    const Json weapon = session_.get<Equipment>().at(EQUIPPOS_WEAPON);
    // Without a weapon the answer is the chance for luck 0. Nothing is taken here; the charm
    // counts only if the bag holds one.
    const int luck =
        weapon.present() ? session_.get<Bag>().describe(weapon)->getBaseAbility(ABILITY_LUCK) : 0;
    const bool withCharm = request.getAddLuckItemNum() > 0 && session_.get<Bag>().count(kCharm) > 0;
    const auto answer = SM_AckAddLuckProp::create();
    answer->setSuccessProp(luckChance(luck, withCharm));
    session_.send(ServerMsgID::SM_ACK_ADDLUCKPROP, answer);
}

void Forging::bless(const CM_ReqAddLuck& request) {
    const auto answer = SM_AckAddLuck::create();
    const Json weapon = session_.get<Equipment>().at(EQUIPPOS_WEAPON);
    Bag& bag = session_.get<Bag>();
    const auto oil = Json::array({Json::object({{"item", kOil}, {"count", 1}})});
    // The oil is taken last in this test, so it is not spent when no weapon is worn or no oil was
    // offered.
    if (weapon.absent() || request.getOilItemNum() <= 0 || !bag.take(oil)) {
        answer->setRetCode(-2);
        return session_.send(ServerMsgID::SM_ACK_ADDLUCK, answer);
    }
    // Taken only after the oil is paid. If the charm cannot be taken, the blessing goes on without
    // its share.
    const bool withCharm = request.getAddLuckItemNum() > 0 &&
                           bag.take(Json::array({Json::object({{"item", kCharm}, {"count", 1}})}));
    const Ref<ItemInfo> item = bag.describe(weapon);
    Abilities base = item->getBaseAbilities();
    const int luck = base.value(ABILITY_LUCK);
    // A roll from 1 to 100 makes 100 a sure success and 0 a sure failure. Oil and charm are spent
    // either way.
    const bool lucky = session_.backend().random.between(1, 100) <= luckChance(luck, withCharm);
    if (lucky) {
        base.add(ABILITY_LUCK, 1);
        // The raised set goes into the item first, because toJson then yields it in the form that
        // the record keeps. The whole set is written, not luck alone.
        item->setBaseAbilities(base);
        bag.change(Json::object(
            {{"RecogID", weapon["RecogID"]}, {"BaseAbilities", item->toJson()["BaseAbilities"]}}));
    }
    answer->setRetCode(lucky ? 1 : 0);
    session_.send(ServerMsgID::SM_ACK_ADDLUCK, answer);
}

void Forging::sendStarTable(const Json&) {
    Json table = Json::array();
    for (int star = 1; star <= kMaxStars; ++star) {
        const StarRow& row = kStars[star - 1];
        table.push(Json::object({{"starnum", star}, {"rate", row.rate}, {"neednum", row.need}}));
    }
    session_.reply(ModuleID::MODULE_ID_EQUIP_SHENGXING, EQUIP_SHENGXING_FUNCID::FUNC_QUERY, table);
}

// Sets the number outright and does not add to it, then renews the bonus, which counts worn pieces
// only.
void Forging::setStars(const Json& piece, int stars) {
    session_.get<Bag>().change(Json::object({{"RecogID", piece["RecogID"]}, {"StarNum", stars}}));
    grantStarBonus();
}

void Forging::grantStarBonus() {
    std::map<AllTAbility, int> total;
    for (const EquipPos position : ForgedEquipPositions) {
        const Json record = session_.get<Equipment>().at(position);
        if (record.absent()) continue;
        const Ref<ItemInfo> piece = session_.get<Bag>().describe(record);
        // Keeps the index below inside the table if a piece carries more stars than there are
        // rows.
        const int stars = std::min(piece->getStarNum(), kMaxStars);
        if (stars <= 0) continue;
        // Stars raise the flat abilities: life, magic, attacks and defences.
        for (const AbilityValue& value : piece->getBaseAbilities().getValues()) {
            // Fractions are dropped for each value: at 5 stars, which is 10 percent, a base of 47
            // adds 4 and a base of 9 adds nothing.
            if (value.getID() <= ABILITY_MAXMAC)
                total[value.getID()] += value.getValue() * kStars[stars - 1].rate / 100;
        }
    }
    session_.get<Attributes>().setBonuses(total, "stars");
}

// Answers 1 for a new star, 0 for a piece that has them all, -1 if nothing is worn there or the
// identical pieces are lacking, and -2 if the roll failed.
void Forging::raiseStar(const Json& request) {
    const auto answer = [this](int code) {
        session_.reply(ModuleID::MODULE_ID_EQUIP_SHENGXING, EQUIP_SHENGXING_FUNCID::FUNC_UPGRADE,
                       Json::object({{"retcode", code}}));
    };
    const Json record = session_.get<Equipment>().at(static_cast<EquipPos>(request["equipPos"].asInt(-1)));
    if (record.absent()) return answer(-1);
    Bag& bag = session_.get<Bag>();
    const Ref<ItemInfo> piece = bag.describe(record);
    const int stars = piece->getStarNum();
    if (stars >= kMaxStars) return answer(0);
    // Index stars is the row of the next star: a piece with 3 pays the 2 pieces of the fourth. The
    // limit test above keeps this inside the table.
    const auto pieces =
        Json::array({Json::object({{"item", piece->getItemID()}, {"count", kStars[stars].need}})});
    if (!bag.take(pieces)) return answer(-1);
    // Each star is harder to reach than the one before.
    if (session_.backend().random.between(1, 100) > std::max(100 - 6 * stars, 30)) return answer(-2);
    setStars(record, stars + 1);
    answer(1);
}

void Forging::useStarScroll(const Json& request) {
    Bag& bag = session_.get<Bag>();
    const Json record = session_.get<Equipment>().at(static_cast<EquipPos>(request["equipPos"].asInt(-1)));
    const Json scroll = bag.items().find(request["scrollItemID"].asInt64());
    const int scrollID = scroll["ItemID"].asInt();
    // Scroll 7412 gives 5 + 7412 - 7410 = 7 stars. Any other item gives 0, which then never
    // exceeds what the piece has.
    const int stars =
        scrollID >= kFirstScroll && scrollID <= kLastScroll ? kFirstScrollStars + scrollID - kFirstScroll : 0;
    // The scroll sets its own number of stars, so it must be above the present one. Otherwise it
    // is not used up.
    const bool applies = record.present() && stars > bag.describe(record)->getStarNum();
    if (applies) {
        bag.items().reduce(scroll, 1);
        setStars(record, stars);
    }
    session_.reply(ModuleID::MODULE_ID_EQUIP_SHENGXING, EQUIP_SHENGXING_FUNCID::FUNC_EQUIPSTAR_USE_SCROLL,
                   Json::object({{"retCode", applies ? 1 : 0}}));
}

// Both the offer and the inheritance itself pass through here, so the rules are tested again when
// the player confirms. A worn piece with 3 stars needs a chosen one with at least 5. The worn
// piece comes first in the pair.
std::optional<std::pair<Json, Json>> Forging::inheritancePieces(const Json& request) {
    Bag& bag = session_.get<Bag>();
    const Json target = session_.get<Equipment>().at(static_cast<EquipPos>(request["equipPos"].asInt(-1)));
    const Json source = bag.items().find(request["chooseItemId"].asInt64());
    if (target.absent() || source.absent()) return std::nullopt;
    const Ref<ItemInfo> worn = bag.describe(target);
    const Ref<ItemInfo> chosen = bag.describe(source);
    if (worn->getQuality() < kStarInheritQuality || chosen->getQuality() < kStarInheritQuality ||
        chosen->getStarNum() < worn->getStarNum() + kStarInheritLead) {
        return std::nullopt;
    }
    return std::pair{target, source};
}

void Forging::offerStarInheritance(const Json& request) {
    const auto pieces = inheritancePieces(request);
    if (!pieces) return session_.say("该装备不能传承星级");
    Bag& bag = session_.get<Bag>();
    const int from = bag.describe(pieces->first)->getStarNum();
    const int to = std::min(bag.describe(pieces->second)->getStarNum(), kMaxStars);
    // No star has no row, so it counts as 0. The lead of 2 keeps to at 2 or more, so its index is
    // valid. From 3 stars to 7 the gain is 16 - 6 = 10, for 7 * 50 = 350 ingots.
    const int gain = kStars[to - 1].rate - (from > 0 ? kStars[from - 1].rate : 0);
    session_.reply(
        ModuleID::MODULE_ID_EQUIP_SHENGXING, EQUIP_SHENGXING_FUNCID::FUNC_EQUIPSTAR_PASS_CHOOSE,
        Json::object({{"passStarNum", to}, {"needYBNum", kIngotsPerStar * to}, {"powerAddRate", gain}}));
}

// Answers 0 if the pieces do not qualify, -1 if the ingots are lacking and 1 when done.
void Forging::inheritStars(const Json& request) {
    const auto answer = [this](int code) {
        session_.reply(ModuleID::MODULE_ID_EQUIP_SHENGXING, EQUIP_SHENGXING_FUNCID::FUNC_EQUIPSTAR_PASS_DONE,
                       Json::object({{"retcode", code}}));
    };
    const auto pieces = inheritancePieces(request);
    if (!pieces) return answer(0);
    Bag& bag = session_.get<Bag>();
    const int stars = std::min(bag.describe(pieces->second)->getStarNum(), kMaxStars);
    // Item -142 stands for ingots in a price, which must match the one that offerStarInheritance
    // quoted.
    if (!bag.take(Json::array({Json::object({{"item", -142}, {"count", kIngotsPerStar * stars}})})))
        return answer(-1);
    setStars(pieces->first, stars);
    answer(1);
}

}  // namespace sandbox
