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
constexpr int kMaxLuck = 9;
/// One key walks one round of the positions at most, so that its effects stay short.
constexpr int kOneKeyRound = static_cast<int>(ForgedEquipPositions.size());
/// The chance of a blessing by the weapon's luck, in percent; a charm adds its share.
constexpr int kLuckChance[kMaxLuck] = {100, 90, 75, 60, 45, 35, 25, 15, 10};
constexpr int kCharmShare = 20;
/// The advanced server's character has strengthened for a while.
constexpr int kAdvancedLevels[] = {13, 13, 13, 12, 12, 12, 12, 12, 12, 12};

int indexOf(EquipPos position) {
    const auto* found = std::ranges::find(ForgedEquipPositions, position);
    return found == ForgedEquipPositions.end() ? -1 : static_cast<int>(found - ForgedEquipPositions.begin());
}

struct StrengthCost {
    int needLevel;
    int64_t gold;
    int stones;
};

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
    if (!state_.has("strength")) {
        Json levels = Json::array();
        for ([[maybe_unused]] const EquipPos position : ForgedEquipPositions) levels.push(0);
        state_.set("strength", levels);
        state_.set("next", toInt(EQUIPPOS_HELMET));
    }
}

void Forging::onCreate(const Json&) {
    if (!session_.evaluate("advanced").asBool()) return;
    Json levels = state_["strength"];
    for (int index = 0; index < levels.size(); ++index) levels.setAt(index, kAdvancedLevels[index]);
    state_.set("next", toInt(EQUIPPOS_NECKLACE));
    grantStrengthBonus();
}

int Forging::strengthLevel(EquipPos position) const {
    return state_["strength"][indexOf(position)].asInt();
}

int Forging::suitLevel() const {
    int lowest = std::numeric_limits<int>::max();
    for (const EquipPos position : ForgedEquipPositions) lowest = std::min(lowest, strengthLevel(position));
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
    if (indexOf(position) < 0) return session_.say("该部位不能强化");
    session_.reply(ModuleID::MODULE_EQUIP_STRENGTH, EQUIPPOS_FUNCID::FUNC_QUERY_STRENGTH,
                   strengthInfo(position));
}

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

bool Forging::strengthenNext() {
    const auto position = static_cast<EquipPos>(state_["next"].asInt());
    const int index = indexOf(position);
    const int level = strengthLevel(position);
    const StrengthCost cost = costAt(level);
    if (session_.get<Attributes>().level() < cost.needLevel) return false;
    const Json price = Json::array({Json::object({{"item", -140}, {"count", cost.gold}}),
                                    Json::object({{"item", kStone}, {"count", cost.stones}})});
    if (!session_.get<Bag>().take(price)) return false;

    state_["strength"].setAt(index, level + 1);
    state_.set("next", toInt(ForgedEquipPositions[(index + 1) % ForgedEquipPositions.size()]));
    if (const Json piece = session_.get<Equipment>().at(position); piece.present())
        session_.get<Bag>().change(Json::object({{"RecogID", piece["RecogID"]}, {"StrengthLv", level + 1}}));
    return true;
}

void Forging::grantStrengthBonus() {
    std::map<AllTAbility, int> total;
    for (const EquipPos position : ForgedEquipPositions) {
        for (const Json& entry : abilitiesAt(position, strengthLevel(position)))
            total[static_cast<AllTAbility>(entry["id"].asInt())] += entry["value"].asInt();
    }
    for (const auto& [id, value] : total) session_.get<Attributes>().setBonus(id, value, "strengthen");
}

void Forging::strengthen(const Json& request) {
    const Json position = state_["next"];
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
    Json successes = Json::array();
    for (int round = 0; round < kOneKeyRound; ++round) {
        const auto position = static_cast<EquipPos>(state_["next"].asInt());
        if (!strengthenNext()) break;
        successes.push(Json::object({{"pos", toInt(position)}, {"level", strengthLevel(position)}}));
    }
    if (!successes.empty()) grantStrengthBonus();
    session_.reply(ModuleID::MODULE_EQUIP_STRENGTH, EQUIPPOS_FUNCID::FUNC_START_ONE_STRENGTH,
                   Json::object({{"successlist", successes},
                                 {"nextpos", state_["next"]},
                                 {"cursuitlv", suitLevel()},
                                 {"retcode", successes.empty() ? -1 : 0}}));
}

int Forging::luckChance(int luck, bool withCharm) const {
    if (luck >= kMaxLuck) return 0;
    const int chance = kLuckChance[std::max(luck, 0)] + (withCharm ? kCharmShare : 0);
    return std::min(chance, 100);
}

void Forging::sendLuckChance(const CM_ReqAddLuck& request) {
    const Json weapon = session_.get<Equipment>().at(EQUIPPOS_WEAPON);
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
    if (weapon.absent() || request.getOilItemNum() <= 0 || !bag.take(oil)) {
        answer->setRetCode(-2);
        return session_.send(ServerMsgID::SM_ACK_ADDLUCK, answer);
    }
    const bool withCharm = request.getAddLuckItemNum() > 0 &&
                           bag.take(Json::array({Json::object({{"item", kCharm}, {"count", 1}})}));
    const Ref<ItemInfo> item = bag.describe(weapon);
    Abilities base = item->getBaseAbilities();
    const int luck = base.value(ABILITY_LUCK);
    const bool lucky = session_.backend().random.between(1, 100) <= luckChance(luck, withCharm);
    if (lucky) {
        base.add(ABILITY_LUCK, 1);
        item->setBaseAbilities(base);
        bag.change(Json::object(
            {{"RecogID", weapon["RecogID"]}, {"BaseAbilities", item->toJson()["BaseAbilities"]}}));
    }
    answer->setRetCode(lucky ? 1 : 0);
    session_.send(ServerMsgID::SM_ACK_ADDLUCK, answer);
}

}  // namespace sandbox
