/*
 * Keeps a character's numbers and tells the client when they change. values_ and bonuses_ are
 * sections of the character itself, whereas abilities_, wounds_ and spentMagic_ belong to this
 * object. Changes come in through add or set and end in store, which clamps, keeps and sends. A
 * new level or bonus, or a change to a worn item, leads to refresh, which sums the abilities
 * afresh and stores the combat score. Until the character has entered, refresh does nothing, so
 * greeting does that sum itself.
 */
#include "sandbox/game/Attributes.h"

#include "protocol/ItemID.h"
#include "protocol/Names.h"
#include "sandbox/game/Equipment.h"
#include "sandbox/game/Session.h"

namespace sandbox {
namespace {

using enum AllTAbility;
using enum IntValueType;

constexpr int kHighestLevel = 200;
constexpr int64_t kLargestValue = 1'000'000'000'000;
constexpr int kPointsPerScore = 5;  // hit and magic points are many, and count for little
constexpr int kScorePerAbility = 6;

/// An ability at level 0, and what each level adds for a warrior, a wizard and a taoist.
struct Growth {
    AllTAbility ability;
    int start;
    std::array<int, 3> perLevel;
};

// perLevel is picked by job(), which counts from 1. A warrior of level 10 gets 120 + 10 * 48 = 600
// hit points from this table. Abilities with empty braces do not grow.
constexpr Growth kGrowth[] = {
    {ABILITY_MAXHP, 120, {48, 24, 34}}, {ABILITY_MAXMP, 60, {10, 36, 24}}, {ABILITY_DC, 4, {2, 0, 0}},
    {ABILITY_MAXDC, 8, {4, 1, 1}},      {ABILITY_MC, 2, {0, 2, 0}},        {ABILITY_MAXMC, 4, {0, 4, 0}},
    {ABILITY_SC, 2, {0, 0, 2}},         {ABILITY_MAXSC, 4, {0, 0, 4}},     {ABILITY_AC, 1, {1, 0, 1}},
    {ABILITY_MAXAC, 3, {2, 1, 1}},      {ABILITY_MAC, 1, {0, 1, 1}},       {ABILITY_MAXMAC, 3, {1, 2, 1}},
    {ABILITY_HITPOINT, 12, {}},         {ABILITY_SPEEDPOINT, 15, {}},
};

// Level 1 takes 120 and level 2 takes 360, each counted from the start of that level.
int64_t experienceToLeave(int64_t level) {
    return 100 * level + 20 * level * level * level;
}

int64_t combatScoreOf(const Abilities& abilities) {
    int64_t score = 0;
    for (const AbilityValue& each : abilities.getValues()) {
        const bool isPoints = each.getID() == ABILITY_MAXHP || each.getID() == ABILITY_MAXMP;
        // Each value is divided on its own and loses its fraction: 168 hit points count 33.
        score += isPoints ? each.getValue() / kPointsPerScore : int64_t{each.getValue()} * kScorePerAbility;
    }
    return score;
}

}  // namespace

Attributes::Attributes(Session& session)
    : Handler(session),
      values_(session.character().section("values")),
      bonuses_(session.character().section("bonuses")) {}

// Knows just the plain item IDs. A negated one, which means a price in either kind, has to be
// split up by Bag first.
std::optional<IntValueType> Attributes::currencyOf(int itemID) {
    switch (itemID) {
        case CommonItemID::CI_ID_Gold: return INTVALUE_GOLD;
        case CommonItemID::CI_ID_BindGold: return INTVALUE_BINDGOLD;
        case CommonItemID::CI_ID_YB: return INTVALUE_GAMEGOLD;
        case CommonItemID::CI_ID_BindYB: return INTVALUE_BINDGAMEGOLD;
        case CommonItemID::CI_ID_CreditPoint: return INTVALUE_CREDITPOINT;
        case CommonItemID::CI_ID_MainPlayerExp: return INTVALUE_EXP;
        case CommonItemID::CI_ID_FRIENDSHIP: return INTVALUE_FRIENDSHIP_POINT;
        default: return std::nullopt;
    }
}

int Attributes::levelOf(Character character) {
    return character.section("values")[toInt(INTVALUE_LEVEL)].asInt(1);
}

Ref<Message> Attributes::greeting() {
    // Runs before the loop over values_, so that the list holds the combat score for the present
    // level and equipment.
    recalculate();
    const Character& character = session_.character();
    const auto message = SM_EnterGame::create();
    message->setObjID(character.id());
    message->setName(character.name());
    message->setSex(static_cast<Sex>(character.sex()));
    message->setCareer(static_cast<Job>(character.job()));
    message->setHairID(toInt(message->getSex()));
    message->setGuildName(session_.character().section("texts")["STRVALUE_GUILDNAME"].asText());
    for (const auto& [type, number] : values_.members()) {
        IntValue& entry = message->editValues().emplace_back();
        // The section is keyed by the number of the type written as text, which is turned back
        // here.
        entry.setType(Json(type).as<IntValueType>());
        entry.setValue(number.asInt64());
    }
    return message;
}

int64_t Attributes::value(IntValueType type) const {
    return values_[toInt(type)].asInt64();
}

// Every write to values_ ends here. A number out of range is cut, not refused, so paying 50 from
// 30 leaves 0; whoever spends has to check the balance first, as Bag::take does.
void Attributes::store(IntValueType type, int64_t number) {
    number = std::clamp<int64_t>(number, 0, type == INTVALUE_LEVEL ? kHighestLevel : kLargestValue);
    if (number == value(type)) return;
    values_.set(std::to_string(toInt(type)), number);
    const auto message = SM_IntValueChanged::create();
    message->setObjID(session_.character().id());
    message->setType(type);
    message->setValue(number);
    session_.send(ServerMsgID::SM_INTVALUE_CHANGED, message);
}

void Attributes::set(IntValueType type, int64_t number) {
    // Read before store overwrites it, both to notice the change and to report it in the event.
    const int formerLevel = level();
    store(type, number);
    if (level() == formerLevel || !session_.hasEntered()) return;
    refresh();
    session_.raise(events::kLevelUp, Json::object({{"from", formerLevel}}));
}

void Attributes::add(IntValueType type, int64_t amount) {
    // Bounding the amount keeps the sum with a stored value far from the limits of int64_t. A loss
    // of experience goes through set and does not lower the level.
    amount = std::clamp(amount, -kLargestValue, kLargestValue);
    if (type == INTVALUE_EXP && amount > 0) return gainExperience(amount);
    set(type, value(type) + amount);
}

// From level 1 with nothing, 500 points pay 120 and then 360, which ends at level 3 with 20 left.
// At the highest level the experience just piles up.
void Attributes::gainExperience(int64_t amount) {
    int64_t experience = value(INTVALUE_EXP) + amount;
    int reached = level();
    while (reached < kHighestLevel && experience >= experienceToLeave(reached)) {
        experience -= experienceToLeave(reached++);
    }
    const auto message = SM_AddExp::create();
    message->setAddExp(amount);
    message->setExp(experience);
    session_.send(ServerMsgID::SM_ADD_EXP, message);
    // Experience goes in before the level, because set sends the abilities along with the
    // experience kept by then. Several levels gained at once raise a single kLevelUp.
    store(INTVALUE_EXP, experience);
    set(INTVALUE_LEVEL, reached);
}

void Attributes::setText(StrValueChangeType type, const std::string& text) {
    session_.character().section("texts").set(protocol::nameOf(type), text);
    const auto message = SM_StrValueChanged::create();
    message->setObjID(session_.character().id());
    message->setType(type);
    message->setString(text);
    session_.send(ServerMsgID::SM_STRVALUE_CHANGED, message);
}

// Merges into the source: its other abilities keep their bonuses, while setBonuses drops those it
// is not given.
void Attributes::setBonus(AllTAbility id, int number, const std::string& source) {
    if (!bonuses_.has(source)) bonuses_.set(source, Json::object());
    bonuses_[source].set(std::to_string(toInt(id)), number);
    refresh();
}

void Attributes::setBonuses(const std::map<AllTAbility, int>& numbers, const std::string& source) {
    Json bonus = Json::object();
    for (const auto& [id, number] : numbers) bonus.set(std::to_string(toInt(id)), number);
    bonuses_.set(source, bonus);
    refresh();
}

void Attributes::refresh() {
    if (!session_.hasEntered()) return;
    recalculate();
    sendAbilities();
}

void Attributes::recalculate() {
    // Assigning the equipment's sum discards the former result, so repeated calls add nothing
    // twice.
    abilities_ = session_.get<Equipment>().abilities();
    for (const Growth& growth : kGrowth) {
        // at() throws for a job outside 1 to 3.
        abilities_.add(growth.ability,
                       growth.start + level() * growth.perLevel.at(session_.character().job() - 1));
    }
    for (const Json source : bonuses_) {
        for (const auto& [id, bonus] : source.members())
            abilities_.add(Json(id).as<AllTAbility>(), bonus.asInt());
    }
    // With 150 wounds and a maximum that falls from 200 to 120, wounds_ becomes 119 and one hit
    // point is left. Spent magic may use up its whole maximum.
    wounds_ = std::min(wounds_, ability(ABILITY_MAXHP) - 1);  // taking armour off never kills
    spentMagic_ = std::min(spentMagic_, ability(ABILITY_MAXMP));
    store(INTVALUE_COMBAT_SCORE, combatScoreOf(abilities_));
}

// Sends abilities_ as it stands, so recalculate has to run before it.
void Attributes::sendAbilities() {
    const auto message = SM_PlayerAbility::create();
    message->setLevel(level());
    message->setExp(value(INTVALUE_EXP));
    message->setNextExp(experienceToLeave(level()));
    message->setHP(hitPoints());
    message->setMP(magicPoints());
    message->setAbilities(abilities_);
    session_.send(ServerMsgID::SM_PLAYER_ABILITY, message);
}

// Damage is kept as the distance from the maximum, so a higher maximum raises the present points
// too. With 30 wounds, restore(50, 0) stops at none.
void Attributes::restore(int hits, int magic) {
    wounds_ = std::clamp(wounds_ - hits, 0, ability(ABILITY_MAXHP));
    spentMagic_ = std::clamp(spentMagic_ - magic, 0, ability(ABILITY_MAXMP));
    const auto message = SM_HPMPChanged::create();
    message->setObjID(session_.character().id());
    message->setHP(hitPoints());
    message->setMaxHP(ability(ABILITY_MAXHP));
    message->setMP(magicPoints());
    message->setMaxMP(ability(ABILITY_MAXMP));
    session_.send(ServerMsgID::SM_HPMPCHANGED, message);
}

}  // namespace sandbox
