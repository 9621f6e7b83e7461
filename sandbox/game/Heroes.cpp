/*
 * Runs the character's heroes: recruiting, line-up, levels, ranks, training, skills, equipment and
 * anger. Records stand in the "heroes" section under the hero's number, while the roster and some
 * settings come from the scenario area "heroes". Requests with a price change a record after the
 * bag has paid; the message builders then work out the client's view afresh from roster and
 * record, so no summed ability is stored. A hero's slot is its job's number, and the called hero
 * is kept as an attribute of the character. Raising a level, rank or training step ends in
 * checkGodSkills.
 */
#include "sandbox/game/Heroes.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/Math.h"
#include "protocol/ItemID.h"
#include "protocol/Names.h"
#include "protocol/functions/Heroes.h"
#include "protocol/functions/Shell.h"
#include "sandbox/game/Attributes.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Session.h"

namespace sandbox {
namespace {

using enum AllTAbility;
using enum IntValueType;

constexpr int kSkillPage = 242;
constexpr int kSoul = 7323;
constexpr int kIngots = -142;
constexpr int kGold = -141;
constexpr int kHighestRank = 10;
constexpr int kHighestTraining = 50;
constexpr int kHighestSkillLevel = 5;
constexpr int kQualities = 4;
constexpr int kFullAnger = 100;
constexpr int kAngerPerKill = 25;

// Members of a JSON object are named by text, so hero, skill and position numbers pass through
// here; loops over members turn a name back with Json(id).asInt().
std::string key(int number) {
    return std::to_string(number);
}

/// The attack of a job: DC, MC or SC and their highest.
std::pair<AllTAbility, AllTAbility> attackOf(int job) {
    // A job that is neither wizard nor taoist gets DC, so a roster entry with another number still
    // has an attack.
    switch (static_cast<Job>(job)) {
        case Job::JOB_WIZARD: return {ABILITY_MC, ABILITY_MAXMC};
        case Job::JOB_TAOIST: return {ABILITY_SC, ABILITY_MAXSC};
        default: return {ABILITY_DC, ABILITY_MAXDC};
    }
}

Json abilityList(const Abilities& abilities) {
    Json list = Json::array();
    for (const AbilityValue& each : abilities.getValues())
        list.push(Json::object({{"id", toInt(each.getID())}, {"value", each.getValue()}}));
    return list;
}

/// What an advance rank gives.
Abilities rankAbilities(int job, int rank) {
    // The amounts are multiples of the rank, so rank 0 adds nothing and callers need no special
    // case. Rank 3 gives a DC hero 9 to 15 attack and 450 health.
    Abilities given;
    const auto [low, high] = attackOf(job);
    given.add(low, 3 * rank);
    given.add(high, 5 * rank);
    given.add(ABILITY_AC, 2 * rank);
    given.add(ABILITY_MAXAC, 3 * rank);
    given.add(ABILITY_MAC, 2 * rank);
    given.add(ABILITY_MAXMAC, 3 * rank);
    given.add(ABILITY_MAXHP, 150 * rank);
    given.add(ABILITY_BASE_ADDRATE, 2 * rank);
    return given;
}

/// What a training level gives; the holy values and the rates feed the common skills.
Abilities trainingAbilities(int job, int level) {
    // These too are totals for the level, not the gain of one step: level 10 gives 400 health in
    // all, of which the tenth step brought 40.
    Abilities given;
    const auto [low, high] = attackOf(job);
    given.add(ABILITY_TOMONDC, 2 * level);
    given.add(ABILITY_MAX_TOMONDC, 4 * level);
    given.add(ABILITY_TOMONAC, level);
    given.add(ABILITY_MAX_TOMONAC, 2 * level);
    given.add(ABILITY_MAXHP, 40 * level);
    given.add(low, level);
    given.add(high, 3 * level);
    given.add(ABILITY_AC, level);
    given.add(ABILITY_MAXAC, 2 * level);
    given.add(ABILITY_MAC, level);
    given.add(ABILITY_MAXMAC, 2 * level);
    given.add(ABILITY_HOLYDC, 10 * level);
    given.add(ABILITY_HOLYAC, 25 * level);
    given.add(ABILITY_INCREASEDAMAGE, 20 * level);
    given.add(ABILITY_REDUCEDAMAGE, 15 * level);
    given.add(ABILITY_CRITRATE, 10 * level);
    return given;
}

// The price of leaving the given level: 500 at level 1, 800 at level 2, 3200 at level 10. The
// product is computed in 64 bits.
int64_t levelCost(int level) {
    return 300 * int64_t{level} + 200;
}

/// The cost of the next training step: 将魂, and for a breakthrough the hero's stones too.
std::vector<int> trainingCost(int level, int stone) {
    // The result is a flat list of item and count pairs. Levels 0 to 8 cost 5 of kSoul and level
    // 9, a breakthrough, costs 10 and 5 stones; level 10 begins stage 2 at 10, and level 19 costs
    // 20 and 10 stones. recycleReturns relies on the count of kSoul standing at index 1.
    const int stage = level / 10 + 1;
    if (level % 10 == 9) return {kSoul, 10 * stage, stone, 5 * stage};
    return {kSoul, 5 * stage};
}

}  // namespace

Heroes::Heroes(Session& session) : Handler(session), state_(session.character().section("heroes")) {
    // The member has to exist before owned_ is taken from it, since a new character's section has
    // none.
    if (!state_.has("owned")) state_.set("owned", Json::object());
    owned_ = state_["owned"];
    using enum ClientMsgID;
    on(CM_HERO_RECALL, &Heroes::recall);
    on(CM_HERO_RELIVE, &Heroes::relive);
    on(CM_HERO_CHANGE_MODE, &Heroes::changeMode);
    on(CM_HEROCARD_CHGSTATUS, &Heroes::changeStatus);
    on(CM_HERO_REQ_UPGRADE, &Heroes::upgrade);
    on(CM_HERO_USE_ITEM, &Heroes::useItem);
    on(CM_HERO_SKILL_STATUS, &Heroes::flipSkill);
    on(CM_HERO_REQ_ADDSKILLEXP, &Heroes::addSkillExp);
    on(CM_HERO_REQ_TRAINING, &Heroes::train);
    on(CM_HERO_TAKEON, &Heroes::takeOn);
    on(CM_HERO_TAKEOFF, &Heroes::takeOff);
    on(CM_HERO_QUERY_RECYCLE, &Heroes::queryRecycle);
    on(CM_HERO_REQ_RECYCLE, &Heroes::recycle);
    on("CM_REQ_HEROCARDLIST", &Heroes::sendCardList);
    on("MODULE_ID_HERO_RANK FUNC_SEND_ALL_HERO_RANK_LEVEL", &Heroes::sendAllRanks);
    on("MODULE_ID_HERO_RANK FUNC_UPDATE_HERO_RANK_INFO", &Heroes::sendRankInfo);
    on("MODULE_ID_HERO_RANK FUNC_UPDATE_MULTI_HEROS_RANK_INFO", &Heroes::sendRankCosts);
    on("MODULE_ID_HERO_RANK FUNC_UPGRADE_HERO_RANK_LEVEL", &Heroes::advance);
    on("MODULE_ID_UI FUN_CHOOSE_HERO_GENDER", &Heroes::chooseGender);
    // Level-up and entering share one method, so a character that is already past the unlocking
    // level when it enters is offered its first hero too.
    on(events::kLevelUp, &Heroes::onLevelUp);
    on(events::kEnter, &Heroes::onLevelUp);
    on(events::kCreate, &Heroes::outfit);
    on(events::kKill, &Heroes::gainAnger);
    on(events::kGiveHero, &Heroes::giveHero);
    on("MODULE_ID_UI FUN_RECYCLE_HERO", &Heroes::askRecycle);
    on("MODULE_ID_UI FUN_CHECK_REST_HERO_TO_READY", &Heroes::offerForLineUp);
    on("MODULE_ID_UI FUN_QUERY_HERO_COMPARE_INFO", &Heroes::compare);
    on("MODULE_ID_HERO_TRAINING_EX FUNC_QUERY", &Heroes::queryTraining);
    on("CM_OPEN_UNION_SKILL", &Heroes::strikeTogether);
    on("MODULE_ID_HERO_SUPER_SKILL FUNC_SEND_CHG_INFO", &Heroes::answerCommonSkills);
    on("MODULE_ID_HERO_TRAINING_EX FUNC_CHGINFO", &Heroes::answerTrainingSkills);
}

// Tests the gates that are not open yet and returns the names of those that open now. An open gate
// is skipped from then on, so recycling the hero that opened it does not close it. Unmet gates are
// written as 0, which gives the client a value for them too.
std::vector<std::string> Heroes::wakeGodSkills() {
    if (!state_.has("godSkills")) state_.set("godSkills", Json::object());
    Json states = state_["godSkills"];
    std::vector<std::string> woken;
    for (const Json& gate : heroesData("godSkillGates")) {
        const std::string field = fmt::format("skill{}Lv", gate["skillidx"].asInt());
        if (states[field].asInt() == 1) continue;
        bool met = false;
        for (const auto& [id, record] : owned_.members()) {
            // One measure reached by one hero is enough: a gate with both "train" and "rank" opens
            // when either is met, by whichever hero.
            for (const char* measure : {"train", "rank", "level"}) {
                if (gate.has(measure) && record[measure].asInt() >= gate[measure].asInt()) met = true;
            }
        }
        states.set(field, met ? 1 : 0);
        if (met) woken.push_back(gate["name"].asText());
    }
    return woken;
}

// Brings the states up to date before handing them out. The names of skills that wake here are
// dropped, so they get no hint.
Json Heroes::godSkills() {
    wakeGodSkills();
    return state_["godSkills"];
}

void Heroes::sendGodSkills(bool commonSkills, bool training) {
    const Json states = godSkills();
    if (commonSkills) {
        session_.reply(ModuleID::MODULE_ID_HERO_SUPER_SKILL, MODULE_FUN_HERO_COMMON_SKILL::FUNC_SEND_CHG_INFO,
                       states);
    }
    if (training) session_.reply(ModuleID::MODULE_ID_HERO_TRAINING_EX, MODULE_FUN_ID::FUNC_CHGINFO, states);
}

// Called after a hero has grown. It stays silent unless a gate opened; then it gives a hint for
// each skill and sends the states to both client modules.
void Heroes::checkGodSkills() {
    const std::vector<std::string> woken = wakeGodSkills();
    if (woken.empty()) return;
    for (const std::string& name : woken) session_.say(fmt::format("神技「{}」已激活", name));
    sendGodSkills(true, true);
}

// Looks at what the called hero has learnt, because learning a combo for one hero gives nothing to
// another. Recalling a different hero can therefore stop or allow the gain of anger.
bool Heroes::calledHasCombo() const {
    const int called = static_cast<int>(session_.get<Attributes>().value(INTVALUE_SELECTED_HEROID));
    for (const auto& [id, learnt] : owned(called)["skills"].members()) {
        if (skillRecord(called, Json(id).asInt())["MagicTag"].asText() == "combo") return true;
    }
    return false;
}

void Heroes::sendAnger() {
    const auto message = SM_AngerUpdate::create();
    message->setAngerValue(anger_);
    message->setMaxAnger(kFullAnger);
    message->setAngerStatus(anger_ >= kFullAnger ? AngerStatus::up : AngerStatus::normal);
    session_.send(ServerMsgID::SM_ANGER_UPDATE, message);
}

void Heroes::gainAnger(const Json& /*request*/) {
    // Four kills fill the bar, at 25 each. At full, or without a combo, the kill changes nothing
    // and no message goes out.
    if (!calledHasCombo() || anger_ >= kFullAnger) return;
    anger_ = std::min(anger_ + kAngerPerKill, kFullAnger);
    sendAnger();
}

void Heroes::strikeTogether(const Json& /*request*/) {
    // Both reasons for refusal share one hint. After a strike the anger is set to 0 before it is
    // sent, so the client also sees the status fall back to normal.
    if (!calledHasCombo() || anger_ < kFullAnger) return session_.say("怒气不足，无法释放合击");
    anger_ = 0;
    session_.say("英雄与你合力一击！");
    sendAnger();
}

void Heroes::outfit(const Json& /*request*/) {
    // Just a character whose scenario says "advanced" is fitted out; others start with no hero and
    // are offered one by onLevelUp.
    if (!session_.evaluate("advanced").asBool()) return;
    const Json start = heroesData("advancedStart");
    Bag& bag = session_.get<Bag>();
    for (const Json& hero : start["heroes"]) {
        // own() makes a complete record with default values first, and the fields, skills and worn
        // pieces of the start are then written over it.
        Json record = own(hero["id"].asInt());
        for (const char* field : {"level", "slot", "train", "rank", "relive", "sex"})
            record.set(field, hero[field]);
        for (const Json& skill : hero["skills"]) {
            record["skills"].set(
                key(skill["id"].asInt()),
                Json::object({{"level", skill["level"]}, {"exp", skill["exp"]}, {"on", skill["on"]}}));
        }
        for (const Json& itemID : hero["worn"]) {
            const Json piece = bag.create(itemID.asInt(), 1);
            // The position is the hero's helmet position plus the piece's sub-race, the same sum
            // by which takeOn decides where a piece fits.
            const int pos =
                toInt(EquipPos::EQUIPPOS_HERO_HELMET) + bag.templateOf(itemID.asInt()).getSubRace();
            record["worn"].set(key(pos), piece);
        }
    }
    bag.give(start["goods"]);
    setCalled(start["called"].asInt());
    // What the start already meets is awake from the first, so that no later action announces it.
    wakeGodSkills();
}

Json Heroes::heroesData(std::string_view name) const {
    // A scenario without this area yields an absent value, so loops over the roster do not run and
    // a looked-up hero counts as unknown.
    if (!session_.backend().content->scenarios.findArea("heroes")) return {};
    return session_.evaluate(name, "heroes");
}

Json Heroes::rosterEntry(int heroID) const {
    return heroesData("roster").findBy("id", heroID);
}

// Writes a fresh record over whatever stands under that number, so recruit, giveHero and
// chooseGender make sure first that the hero is not owned. No "sex" is set: until it is written,
// readers fall back to the roster's.
Json Heroes::own(int heroID) {
    Json record = Json::object({{"level", 1}, {"slot", 0}, {"rank", 0}, {"train", 0}, {"relive", 0}});
    record.set("skills", Json::object());
    record.set("worn", Json::object());
    owned_.set(key(heroID), record);
    // Each hero of the collection adds a per cent to all of them.
    session_.get<Attributes>().set(INTVALUE_HEROCARD_ADDABILITY, owned_.size());
    return owned(heroID);
}

void Heroes::onEnter() {
    // The list covers the whole roster, also heroes not yet owned; abilities, skills, training and
    // equipment follow for the owned ones alone.
    sendCardList({});
    for (const auto& [id, record] : owned_.members()) sendHero(Json(id).asInt());
}

void Heroes::onAdvance(double seconds) {
    for (auto [id, record] : owned_.members()) {
        const double wait = record["relive"].asReal();
        // "relive" counts the seconds left, and 0 means alive. With 0.3 left and a step of 0.5 it
        // is cut to 0 and the client is told once; on the next step the hero is skipped here. The
        // steps in between send nothing.
        if (wait <= 0) continue;
        record.set("relive", std::max(wait - seconds, 0.0));
        if (wait - seconds <= 0) {
            sendCard(Json(id).asInt());
            sendAbility(Json(id).asInt());
        }
    }
}

Ref<HeroCardInfo> Heroes::card(int heroID) const {
    const Json entry = rosterEntry(heroID);
    Json record = owned(heroID);
    const auto card = HeroCardInfo::create();
    card->setHeroID(heroID);
    card->setHeroName(entry["name"].asText());
    card->setJob(static_cast<Job>(entry["job"].asInt()));
    card->setQuality(entry["quality"].asInt());
    card->setSex(static_cast<Sex>(record["sex"].asInt(entry["sex"].asInt())));
    card->setStoneItemID(entry["stone"].asInt());
    card->setMaxPics(entry["pics"].asInt());
    card->setCurPics(static_cast<int>(session_.get<Bag>().count(entry["stone"].asInt())));
    card->setDressIcon(entry["dress"].asInt());
    card->setWeaponIcon(entry["weapon"].asInt());
    // A hero that is not owned ends here, with the roster's data and the count of its stones
    // towards recruiting it.
    if (record.absent()) return card;
    const int slot = record["slot"].asInt();
    card->setStatus(slot > 0 ? HeroCardStatus::onboard : HeroCardStatus::recruited);
    card->setReadyIdx(slot);
    card->setLevel(record["level"].asInt(1));
    card->setRankLv(record["rank"].asInt());
    // Rounded up, so that a hero with 0.2 seconds left shows 1 and not 0 while it cannot be
    // recalled.
    card->setWaitReliveSec(static_cast<int>(std::ceil(record["relive"].asReal())));
    // recycle() trusts this flag: a level above 10, a training step or a rank makes a reset
    // possible, so a hero at level 10 with neither is refused.
    card->setCanReborn(record["level"].asInt() > 10 || record["train"].asInt() > 0 ||
                       record["rank"].asInt() > 0);
    return card;
}

Abilities Heroes::abilitiesOf(int heroID) const {
    return abilitiesOf(rosterEntry(heroID), owned(heroID));
}

// Takes entry and record apart from each other, so that trainingState can ask about a training
// level or a card that the character does not have.
Abilities Heroes::abilitiesOf(const Json& entry, const Json& record) const {
    const int level = record["level"].asInt(1);
    const int quality = entry["quality"].asInt(2);
    const int job = entry["job"].asInt(1);
    const auto [low, high] = attackOf(job);
    Abilities total;
    // Multiplied before the division by 10, to lose no more than the last fraction. Level 10 with
    // quality 2 gives 400 * 10 / 10 = 400 health, with quality 4 it gives 480; the attack at
    // quality 2 runs from 7 to 15.
    total.add(ABILITY_MAXHP, (100 + 30 * level) * (8 + quality) / 10);
    total.add(ABILITY_MAXMP, (40 + 12 * level) * (8 + quality) / 10);
    total.add(low, 2 + level * quality / 4);
    total.add(high, 5 + level * quality / 2);
    total.add(ABILITY_AC, level / 4);
    total.add(ABILITY_MAXAC, 2 + level / 2);
    total.add(ABILITY_MAC, level / 5);
    total.add(ABILITY_MAXMAC, 1 + level * 2 / 5);
    total.add(ABILITY_TOMONDC, level * quality / 3);
    total.add(ABILITY_MAX_TOMONDC, level * quality / 2);
    total.add(ABILITY_TOMONAC, level / 4);
    total.add(ABILITY_MAX_TOMONAC, level / 2);
    total.add(ABILITY_HITPOINT, 10 + quality);
    total.add(ABILITY_SPEEDPOINT, 5 + quality);
    total.add(rankAbilities(job, record["rank"].asInt()));
    Abilities trained = trainingAbilities(job, record["train"].asInt());
    for (const AbilityValue& each : trained.getValues()) {
        if (toInt(each.getID()) != 50 && toInt(each.getID()) != 51) total.add(each.getID(), each.getValue());
    }
    // A worn piece counts with its base, strengthening and random values, read through the bag's
    // description of it.
    for (const auto& [pos, piece] : record["worn"].members()) {
        const Ref<ItemInfo> item = session_.get<Bag>().describe(piece);
        total.add(item->getBaseAbilities());
        total.add(item->getStrengthAbilities());
        total.add(item->getRandomAbilities());
    }
    return total;
}

Ref<SM_HeroAbility> Heroes::ability(int heroID) const {
    const Json entry = rosterEntry(heroID);
    Json record = owned(heroID);
    const auto message = SM_HeroAbility::create();
    message->setHeroID(heroID);
    // Built from both numbers, so that heroes of different characters differ: character 7 and hero
    // 3 give 703. This holds while hero numbers stay below 100.
    message->setHeroRecogID(session_.character().id() * 100 + heroID);
    message->setJob(static_cast<Job>(entry["job"].asInt()));
    message->setSex(static_cast<Sex>(record["sex"].asInt(entry["sex"].asInt())));
    message->setLevel(record["level"].asInt(1));
    message->setNextExp(levelCost(record["level"].asInt(1)));
    message->setAbilities(abilitiesOf(heroID));
    // Current health is not kept. A hero is either full or, while it waits to be revived, at 0 in
    // both values.
    const bool dead = record["relive"].asReal() > 0;
    message->setHP(dead ? 0 : message->getAbilities().value(ABILITY_MAXHP));
    message->setMP(dead ? 0 : message->getAbilities().value(ABILITY_MAXMP));
    message->setShowDress(entry["dress"].asInt());
    // The figure holds the weapon that the hero wears, where its roster entry gives it none of its own.
    const Json weapon = record["worn"][key(toInt(EquipPos::EQUIPPOS_WEAPON))];
    message->setShowWeapon(
        entry["weapon"].asInt(weapon.present() ? session_.get<Bag>().describe(weapon)->getIconID() : 0));
    return message;
}

// A skill is found by its number and the hero's job together; the first match counts, and without
// one the result is absent.
Json Heroes::skillRecord(int heroID, int magicID) const {
    const std::string job(protocol::nameOf(static_cast<Job>(rosterEntry(heroID)["job"].asInt())));
    for (const Json& record : session_.backend().content->skills) {
        if (record["MagicID"] == magicID && record["Job"].asText() == job) return record;
    }
    return {};
}

Ref<MagicInfo> Heroes::magic(int heroID, int magicID) const {
    Json learnt = owned(heroID)["skills"][key(magicID)];
    Json record = skillRecord(heroID, magicID);
    // Null means "not learnt" to magics, useItem and addSkillExp, and it also covers a learnt
    // skill that the content lacks for this job.
    if (learnt.absent() || record.absent()) return nullptr;
    const auto info = MagicInfo::create();
    const int level = learnt["level"].asInt(1);
    info->setMagicID(magicID);
    info->setMagicName(record["Name"].asText());
    info->setMagicKind(
        protocol::valueOf<MagicKind>(record["MagicKind"].asText()).value_or(MagicKind::active));
    info->setLevel(level);
    info->setMaxLevel(kHighestSkillLevel);
    info->setExp(learnt["exp"].asInt());
    // Both demands grow with the level: at level 2 a skill needs 20 points, and a hero 20 levels
    // above the record's NeedLevel, to reach level 3.
    info->setMaxExp(10 * level);
    const bool combo = record["MagicTag"].asText() == "combo";
    // A combo is fed with the item that taught it, five for a point; other skills take one
    // kSkillPage for a point.
    info->setAddExpItemID(combo ? record["NeedItemID"].asInt() : kSkillPage);
    info->setAddExpItemNum(combo ? 5 : 1);
    info->setNextNeedLevel(record["NeedLevel"].asInt() + 10 * level);
    info->setIsSwitchOpen(learnt["on"].asBool(true));
    return info;
}

Ref<SM_HeroMagicList> Heroes::magics(int heroID) const {
    const auto list = SM_HeroMagicList::create();
    list->setHeroID(heroID);
    const std::string job(protocol::nameOf(static_cast<Job>(rosterEntry(heroID)["job"].asInt())));
    const std::string master(protocol::nameOf(static_cast<Job>(session_.character().job())));
    for (const Json& record : session_.backend().content->skills) {
        const std::string tag = record["MagicTag"].asText();
        // The hero's job must match, and a combo must match the master's job as well. What passes
        // is listed as learnable even when it is learnt already; learnt skills are put into the
        // second list besides.
        if (record["Job"].asText() != job || (tag != "hero" && tag != "combo")) continue;
        if (tag == "combo" && record["MasterJob"].asText() != master) continue;
        HeroLearnMagic& entry = list->editLearnable().emplace_back();
        entry.setMagicID(record["MagicID"].asInt());
        entry.setLearnNeedItem(record["NeedItemID"].asInt());
        if (const Ref<MagicInfo> learnt = magic(heroID, entry.getMagicID()))
            list->editMagics().push_back(learnt);
    }
    return list;
}

Ref<SM_HeroTrainingInfo> Heroes::training(int heroID) const {
    const Json entry = rosterEntry(heroID);
    const int level = owned(heroID)["train"].asInt();
    const int job = entry["job"].asInt(1);
    const auto info = SM_HeroTrainingInfo::create();
    info->setHeroID(heroID);
    info->setCurTrainingLevel(level);
    info->setNow(trainingAbilities(job, level));
    // At level 50 the next step is held at 50, so both columns show the same values.
    info->setNext(trainingAbilities(job, std::min(level + 1, kHighestTraining)));
    info->setNextItemInfoForSuperUpgrade(trainingCost(level, entry["stone"].asInt()));
    info->setIsNextSuperUpgrade(level % 10 == 9);
    // A job's line goes up in steps of three: hero 2 is followed by 5 and then by 8. When the next
    // card is not in the roster or is already owned, the hero's own number is given, which
    // breakThrough reads as "no change".
    const Json next = rosterEntry(heroID + 3);
    info->setNextHeroID(next.present() && owned(heroID + 3).absent() ? heroID + 3 : heroID);
    return info;
}

Ref<SM_HeroEquipList> Heroes::equipment(int heroID) const {
    const auto message = SM_HeroEquipList::create();
    message->setHeroID(heroID);
    message->setEquipList(EquipList::create());
    for (const auto& [pos, piece] : owned(heroID)["worn"].members()) {
        const auto entry = EquipInfo::create();
        entry->setPos(static_cast<EquipPos>(Json(pos).asInt()));
        entry->setItemInfo(session_.get<Bag>().describe(piece));
        message->getEquipList()->editEntries().push_back(entry);
    }
    return message;
}

void Heroes::sendCard(int heroID) {
    session_.send(ServerMsgID::SM_HEROCARD_UPDATE, card(heroID));
}

void Heroes::sendAbility(int heroID) {
    session_.send(ServerMsgID::SM_HERO_ABILITY, ability(heroID));
}

void Heroes::sendHero(int heroID) {
    sendAbility(heroID);
    session_.send(ServerMsgID::SM_HERO_MAGICLIST, magics(heroID));
    session_.send(ServerMsgID::SM_HERO_UPDATE_TRAININGINFO, training(heroID));
    session_.send(ServerMsgID::SM_HERO_EQUIP_LIST, equipment(heroID));
}

void Heroes::sendCardList(const Json& /*request*/) {
    const auto list = SM_HeroCardsInfo::create();
    for (const Json& entry : heroesData("roster")) list->editCards().push_back(card(entry["id"].asInt()));
    session_.send(ServerMsgID::SM_HEROCARDS_INFO, list);
}

void Heroes::setCalled(int heroID) {
    session_.get<Attributes>().set(INTVALUE_SELECTED_HEROID, heroID);
    // A mode of 0 means that none was chosen yet, so the first call sets following; a mode that
    // the player chose stays when another hero is called.
    if (session_.get<Attributes>().value(INTVALUE_HERO_AIMODE) == 0)
        session_.get<Attributes>().set(INTVALUE_HERO_AIMODE, toInt(HeroMode::follow));
}

// Gives 0 for an empty slot, which works as long as no hero has the number 0. Resting heroes also
// have slot 0, so callers ask for the real slots, 1 to 3.
int Heroes::inSlot(int slot) const {
    for (const auto& [id, record] : owned_.members()) {
        if (record["slot"].asInt() == slot) return Json(id).asInt();
    }
    return 0;
}

void Heroes::board(int heroID, int slot) {
    // The former hero leaves before the new one is entered, so that the slot never holds two. If
    // the former was the called one, rest() passes the call to a hero in another slot; with none
    // left the called hero becomes 0, and the last line here then calls the newcomer.
    if (const int former = inSlot(slot); former != 0 && former != heroID) rest(former);
    owned(heroID).set("slot", slot);
    sendCard(heroID);
    if (session_.get<Attributes>().value(INTVALUE_SELECTED_HEROID) == 0) setCalled(heroID);
}

void Heroes::rest(int heroID) {
    // The slot is cleared before the search below, so the hero cannot be found as its own
    // successor. When it was the called one, the lowest filled slot takes over, or 0 when none is
    // filled.
    owned(heroID).set("slot", 0);
    sendCard(heroID);
    if (session_.get<Attributes>().value(INTVALUE_SELECTED_HEROID) != heroID) return;
    int next = 0;
    for (const int slot : {1, 2, 3}) {
        if (next == 0) next = inSlot(slot);
    }
    session_.get<Attributes>().set(INTVALUE_SELECTED_HEROID, next);
}

void Heroes::recall(const CM_HeroRecall& request) {
    Json record = owned(request.getHeroID());
    if (record.absent() || record["slot"].asInt() == 0) return session_.say("英雄未上阵");
    if (record["relive"].asReal() > 0) return session_.say("英雄尚未复活");
    setCalled(request.getHeroID());
}

void Heroes::relive(const CM_HeroRelive& request) {
    Json record = owned(request.getHeroID());
    if (record.absent() || record["relive"].asReal() <= 0) return session_.say("英雄无需复活");
    const int price = heroesData("reliveCost").asInt();
    if (!session_.get<Bag>().take(Json::array({Json::object({{"item", kIngots}, {"count", price}})})))
        return session_.say("元宝不足");
    // The price is paid before the wait is cleared. Both messages are needed: the card carries the
    // waiting time, the abilities carry health and mana, which go from 0 to full.
    record.set("relive", 0);
    sendCard(request.getHeroID());
    sendAbility(request.getHeroID());
}

void Heroes::changeMode(const CM_HeroChangeMode& request) {
    // A mode outside attack to guard is dropped without an answer, so it cannot reach the
    // attribute.
    if (request.getHeroMode() < HeroMode::attack || request.getHeroMode() > HeroMode::guard) return;
    session_.get<Attributes>().set(INTVALUE_HERO_AIMODE, toInt(request.getHeroMode()));
}

void Heroes::changeStatus(const CM_HeroCardChangeStatus& request) {
    const int heroID = request.getHeroID();
    const Json entry = rosterEntry(heroID);
    if (entry.absent()) return;
    Json record = owned(heroID);
    // The same status serves two wishes: for a hero not owned it recruits, for one in the line-up
    // it sends it to rest.
    if (request.getStatus() == HeroCardStatus::recruited) {
        if (record.absent()) return recruit(heroID);
        if (record["slot"].asInt() > 0) rest(heroID);
        return;
    }
    if (request.getStatus() != HeroCardStatus::onboard || record.absent()) return;
    // The slots belong to jobs, so the index asked for must be the job's number. A hero already
    // standing there is sent to rest by board().
    if (request.getReadyIdx() != entry["job"].asInt()) return session_.say("该位置只能上阵同职业的英雄");
    board(heroID, request.getReadyIdx());
}

void Heroes::recruit(int heroID) {
    const Json entry = rosterEntry(heroID);
    // The roster's "pics" is the number of stones needed. Once recruited, the hero enters the
    // line-up by itself if its job's slot is empty, but it does not push another out.
    const Json stones = Json::array({Json::object({{"item", entry["stone"]}, {"count", entry["pics"]}})});
    if (!session_.get<Bag>().take(stones)) return session_.say("魂石不足，无法招募");
    own(heroID);
    sendCard(heroID);
    sendHero(heroID);
    if (inSlot(entry["job"].asInt()) == 0) board(heroID, entry["job"].asInt());
}

void Heroes::giveHero(const Json& request) {
    // A single "heroID" and a list "heroIDs" may come together and are treated alike. A new hero
    // named twice is given the first time and counts as owned the second time, when it turns into
    // stones.
    std::vector<int> heroIDs;
    if (request.has("heroID")) heroIDs.push_back(request["heroID"].asInt());
    for (const Json& id : request["heroIDs"]) heroIDs.push_back(id.asInt());
    for (const int heroID : heroIDs) {
        const Json entry = rosterEntry(heroID);
        if (entry.absent()) continue;
        if (owned(heroID).present()) {
            // A draw's hero that is owned already comes as its stones.
            const int64_t stones = request["stones"].asInt64();
            if (stones > 0) {
                session_.get<Bag>().give(
                    Json::array({Json::object({{"item", entry["stone"]}, {"count", stones}})}));
            }
            continue;
        }
        own(heroID);
        sendCard(heroID);
        sendHero(heroID);
        if (inSlot(entry["job"].asInt()) == 0) board(heroID, entry["job"].asInt());
    }
}

void Heroes::offerForLineUp(const Json& request) {
    const int heroID = request["heroid"].asInt();
    const Json entry = rosterEntry(heroID);
    if (entry.present() && owned(heroID).present()) {
        const int slot = entry["job"].asInt();
        const int standing = inSlot(slot);
        // Another hero is replaced when its quality is strictly lower; at equal quality it keeps
        // its slot. The reply goes out in every case, even for an unknown hero.
        if (standing != heroID &&
            (standing == 0 || rosterEntry(standing)["quality"].asInt() < entry["quality"].asInt())) {
            board(heroID, slot);
        }
    }
    session_.reply(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_CONTINUE_LUCK_DRAW_HERO,
                   Json::object());
}

void Heroes::upgrade(const CM_HeroReqUpgrade& request) {
    const int heroID = request.getHeroID();
    Json record = owned(heroID);
    if (record.absent()) return;
    // Built before the loop, as the answer sets the old values beside the new ones.
    const Ref<SM_HeroAbility> before = ability(heroID);
    const int cap = session_.get<Attributes>().level();
    bool raised = false;
    // Mode 1 repeats until the hero reaches the character's level or the bag refuses; other modes
    // make one step. Steps are paid singly, so from level 3 with gold for 2500 the hero reaches 5,
    // at 1100 and 1400. Steps already made stand when a later one fails.
    do {
        const int level = record["level"].asInt(1);
        if (level >= cap) break;
        if (!session_.get<Bag>().take(
                Json::array({Json::object({{"item", kGold}, {"count", levelCost(level)}})})))
            break;
        record.set("level", level + 1);
        raised = true;
    } while (request.getUpgradeMode() == 1);
    // Nothing was raised, so the level is still the old one and tells which of the two limits
    // stopped the loop.
    if (!raised)
        return session_.say(record["level"].asInt(1) >= cap ? "英雄等级不可超过主号等级！" : "金币不足");
    const auto answer = SM_HeroAckUpgrade::create();
    answer->setBeforeAbility(before);
    answer->setAfterAbility(ability(heroID));
    sendAbility(heroID);
    sendCard(heroID);
    session_.send(ServerMsgID::SM_HERO_ACK_UPGRADE, answer);
    checkGodSkills();
}

void Heroes::useItem(const CM_HeroUseItem& request) {
    const int heroID = request.getHeroID();
    const Json piece = session_.get<Bag>().items().find(request.getItemRecogID());
    if (owned(heroID).absent() || piece.absent()) return;
    const int itemID = piece["ItemID"].asInt();
    const int level = owned(heroID)["level"].asInt(1);
    // Kept in a variable so that the message outlives the loop over its entries.
    const Ref<SM_HeroMagicList> list = magics(heroID);
    for (const HeroLearnMagic& entry : list->getLearnable()) {
        Json record = skillRecord(heroID, entry.getMagicID());
        // Picks the first skill that this item teaches and that is not learnt yet. One that asks
        // for a higher level is passed over, and when no skill remains the hint at the end is
        // given, with nothing taken from the bag.
        if (entry.getLearnNeedItem() != itemID || magic(heroID, entry.getMagicID())) continue;
        if (record["NeedLevel"].asInt() > level) continue;
        const Json cost =
            Json::array({Json::object({{"item", itemID}, {"count", record["NeedItemCnt"].asInt(1)}})});
        if (!session_.get<Bag>().take(cost)) return session_.say("所需物品不足");
        owned(heroID)["skills"].set(key(entry.getMagicID()),
                                    Json::object({{"level", 1}, {"exp", 0}, {"on", true}}));
        const auto added = SM_HeroMagicAdd::create();
        added->setHeroID(heroID);
        added->setMagicInfo(magic(heroID, entry.getMagicID()));
        return session_.send(ServerMsgID::SM_HERO_MAGICADD, added);
    }
    session_.say("英雄暂时无法学习该技能");
}

void Heroes::flipSkill(const CM_HeroSkillStatus& request) {
    Json learnt = owned(request.getHeroID())["skills"][key(request.getMagicID())];
    if (learnt.absent()) return;
    // A skill whose record lacks "on" counts as switched on, so its first flip turns it off.
    learnt.set("on", !learnt["on"].asBool(true));
    const auto status = SM_HeroMagicStatus::create();
    status->setHeroID(request.getHeroID());
    status->setMagicID(request.getMagicID());
    status->setIsOpen(learnt["on"].asBool());
    session_.send(ServerMsgID::SM_HERO_MAGICSTATUS, status);
}

void Heroes::addSkillExp(const CM_HeroReqAddSkillExp& request) {
    const int heroID = request.getHeroID();
    const Ref<MagicInfo> current = magic(heroID, request.getSkillID());
    const auto ack = SM_HeroAckAddSkillExp::create();
    ack->setHeroID(heroID);
    ack->setSkillID(request.getSkillID());
    // The points are cut to what the level still needs: at level 3 with 25 of 30, a request for 20
    // becomes 5. An unlearnt skill gives 0 and is refused below.
    const int points =
        std::clamp(request.getParam(), 0, current ? current->getMaxExp() - current->getExp() : 0);
    const bool can = current && points > 0 && current->getLevel() < current->getMaxLevel() &&
                     current->getNextNeedLevel() <= owned(heroID)["level"].asInt(1);
    // Computed even when the request will fail, hence the guards for a null skill. Five points
    // cost 5 pages, or 25 items for a combo.
    const Json cost =
        Json::array({Json::object({{"item", current ? current->getAddExpItemID() : 0},
                                   {"count", current ? int64_t{points} * current->getAddExpItemNum() : 0}})});
    // The conditions come first, so the bag is not asked to pay for a step that cannot be made. A
    // refusal is still acknowledged, without a number of points, so the client gets its reply.
    if (!can || !session_.get<Bag>().take(cost)) {
        session_.say("技能升级条件不足");
        return session_.send(ServerMsgID::SM_HERO_ACK_ADDSKILLEXP, ack);
    }
    Json learnt = owned(heroID)["skills"][key(request.getSkillID())];
    int exp = current->getExp() + points;
    int level = current->getLevel();
    // The points were cut to fit, so the total lands on the maximum at most and starting the new
    // level at 0 loses nothing.
    if (exp >= current->getMaxExp()) {
        exp = 0;
        ++level;
    }
    learnt.set("exp", exp);
    learnt.set("level", level);
    ack->setParam(points);
    const auto added = SM_HeroMagicAdd::create();
    added->setHeroID(heroID);
    added->setMagicInfo(magic(heroID, request.getSkillID()));
    session_.send(ServerMsgID::SM_HERO_MAGICADD, added);
    session_.send(ServerMsgID::SM_HERO_ACK_ADDSKILLEXP, ack);
}

void Heroes::train(const CM_HeroReqTraining& request) {
    const int heroID = request.getHeroID();
    Json record = owned(heroID);
    if (record.absent()) return;
    const int level = record["train"].asInt();
    if (level >= kHighestTraining) return session_.say("培养已达上限");
    const bool breakthrough = level % 10 == 9;
    // Levels 9, 19, 29, 39 and 49 need the upgrade code and the others must not carry it. A
    // mismatch is dropped silently, so an ordinary click cannot spend the stones of a
    // breakthrough.
    if (breakthrough != (request.getOpCode() == HeroTrainOpCode::upgrade)) return;
    const std::vector<int> cost = trainingCost(level, rosterEntry(heroID)["stone"].asInt());
    Json goods = Json::array();
    for (size_t i = 0; i + 1 < cost.size(); i += 2)
        goods.push(Json::object({{"item", cost[i]}, {"count", cost[i + 1]}}));
    if (!session_.get<Bag>().take(goods)) return session_.say("培养所需材料不足");
    // Raised before breakThrough, which copies the record to the next card together with the new
    // level.
    record.set("train", level + 1);
    if (breakthrough) {
        breakThrough(heroID);
    } else {
        session_.send(ServerMsgID::SM_HERO_UPDATE_TRAININGINFO, training(heroID));
        sendAbility(heroID);
    }
    checkGodSkills();
}

void Heroes::breakThrough(int heroID) {
    const int next = training(heroID)->getNextHeroID();
    // The hero stays the same card when its line offers no free successor or its quality is 5 or
    // more; the training step itself still counts.
    if (next == heroID || rosterEntry(heroID)["quality"].asInt() - 1 >= kQualities) {
        session_.send(ServerMsgID::SM_HERO_UPDATE_TRAININGINFO, training(heroID));
        return sendAbility(heroID);
    }
    // The hero becomes the next card of its job's line, with all it has, and its former card is free again.
    Json record = owned(heroID).clone();
    // The record was cloned before its place is emptied. Slot, skills and worn pieces travel with
    // it, and the slot remains right because both cards share a job. The called hero is an
    // attribute outside the record, so it is moved separately at the end.
    owned_.set(key(heroID), Json());
    owned_.set(key(next), record);
    sendCard(heroID);
    sendCard(next);
    sendHero(next);
    if (session_.get<Attributes>().value(INTVALUE_SELECTED_HEROID) == heroID) setCalled(next);
}

void Heroes::takeOn(const CM_HeroEquipChange& request) {
    const int heroID = request.getHeroID();
    Bag& bag = session_.get<Bag>();
    const Json piece = bag.items().find(request.getEquipObjID());
    if (owned(heroID).absent() || piece.absent()) return;
    const Ref<ItemInfo> item = bag.describe(piece);
    const int job = rosterEntry(heroID)["job"].asInt();
    const int pos = toInt(request.getPos());
    const int fits = toInt(EquipPos::EQUIPPOS_HERO_HELMET) + item->getSubRace();
    // Arm rings and rings have two places: a piece that fits the left one may also go to the
    // position right after it. Other pieces fit exactly one position.
    const bool pair =
        fits == toInt(EquipPos::EQUIPPOS_HERO_L_ARMRING) || fits == toInt(EquipPos::EQUIPPOS_HERO_L_RING);
    if (item->getRace() != TItemRace::ITEM_RACE_HEROEQUIP || (pos != fits && !(pair && pos == fits + 1)))
        return session_.say("该装备不能穿在这里");
    // A needed job of 0 admits any hero.
    if (toInt(item->getNeedJob()) != 0 && toInt(item->getNeedJob()) != job) return session_.say("职业不符");
    if (item->getNeedLv() > owned(heroID)["level"].asInt(1)) return session_.say("英雄等级不足");
    Json worn = owned(heroID)["worn"];
    // The new piece leaves the bag before the former one goes back, so an exchange has room even
    // when the bag is full.
    bag.items().remove(piece);
    if (const Json former = worn[key(pos)]; former.present()) bag.items().add(former);
    worn.set(key(pos), piece);
    const auto added = SM_HeroEquipAdd::create();
    added->setHeroID(heroID);
    const auto entry = EquipInfo::create();
    entry->setPos(request.getPos());
    entry->setItemInfo(item);
    added->setEquipInfo(entry);
    session_.send(ServerMsgID::SM_HERO_EQUIP_ADD, added);
    sendAbility(heroID);
}

void Heroes::takeOff(const CM_HeroEquipChange& request) {
    const int heroID = request.getHeroID();
    Json worn = owned(heroID)["worn"];
    const Json piece = worn[key(toInt(request.getPos()))];
    // The piece's identifier must match as well as its position, so a request that was sent before
    // an exchange does not take off the new piece.
    if (piece.absent() || piece["RecogID"].asInt64() != request.getEquipObjID()) return;
    // Tested before the piece leaves the hero, since afterwards it would have no place.
    if (session_.get<Bag>().items().isFull()) return session_.say("背包已满");
    worn.set(key(toInt(request.getPos())), Json());
    session_.get<Bag>().items().add(piece);
    const auto removed = SM_HeroEquipDel::create();
    removed->setHeroID(heroID);
    removed->setPos(request.getPos());
    session_.send(ServerMsgID::SM_HERO_EQUIP_DEL, removed);
    sendAbility(heroID);
}

// Works out what a reset gives back: the full price of the levels, and four fifths, rounded down,
// of the training's kSoul and of the rank's stones. Level 3 returns 500 + 800 = 1300 gold,
// training 10 returns 44 of 55, rank 3 returns 24 of 30. Stones spent on breakthroughs and gold
// spent on ranks are not part of it.
Json Heroes::recycleReturns(int heroID) const {
    Json record = owned(heroID);
    Json goods = Json::array();
    const int level = record["level"].asInt(1);
    int64_t gold = 0;
    for (int each = 1; each < level; ++each) gold += levelCost(each);
    if (gold > 0) goods.push(Json::object({{"item", CommonItemID::CI_ID_BindGold}, {"count", gold}}));
    int souls = 0;
    for (int each = 0; each < record["train"].asInt(); ++each) souls += trainingCost(each, 0)[1];
    if (souls * 4 / 5 > 0) goods.push(Json::object({{"item", kSoul}, {"count", souls * 4 / 5}}));
    int stones = 0;
    for (int each = 0; each < record["rank"].asInt(); ++each) stones += 5 * (each + 1);
    if (stones * 4 / 5 > 0)
        goods.push(Json::object({{"item", rosterEntry(heroID)["stone"]}, {"count", stones * 4 / 5}}));
    return goods;
}

void Heroes::queryRecycle(const CM_HeroQueryRecycle& request) {
    if (owned(request.getHeroID()).absent()) return;
    const auto answer = SM_HeroQueryRecycle::create();
    answer->setHeroID(request.getHeroID());
    for (const Json& each : recycleReturns(request.getHeroID())) {
        const int item = each["item"].asInt();
        // The list is flat, three numbers for each return: item, count, and 1 for gold or 0 for
        // goods.
        answer->editRecycleInfo().insert(
            answer->editRecycleInfo().end(),
            {item, each["count"].asInt(), item == CommonItemID::CI_ID_BindGold ? 1 : 0});
    }
    session_.send(ServerMsgID::SM_HERO_QUERY_RECYCLE, answer);
}

void Heroes::askRecycle(const Json& request) {
    const auto query = CM_HeroQueryRecycle::create();
    query->setHeroID(request["heroid"].asInt());
    queryRecycle(*query);
}

Json Heroes::compareInfo(int heroID) const {
    const Json record = owned(heroID);
    return Json::object({{"HeroID", heroID},
                         {"HeroLevel", record["level"].asInt(1)},
                         {"HeroTrainingLv", record["train"].asInt()},
                         {"HeroAbility", abilityList(abilitiesOf(heroID))}});
}

Json Heroes::trainingState(int heroID, const Json& record, int level, bool nextCard) const {
    const Json entry = rosterEntry(heroID);
    if (entry.absent() || record.absent()) return {};
    // A clone, so that trying out a training level leaves the hero's real record alone.
    Json trained = record.clone();
    trained.set("train", level);
    Json skills = Json::array();
    for (const auto& [id, learnt] : record["skills"].members())
        skills.push(
            Json::object({{"idx", static_cast<int>(skills.size()) + 1}, {"magicid", Json(id).asInt()}}));
    // The preview of the next card shows one more skill than the hero has: the first "hero" skill
    // of the job that it has not learnt. Combos are not considered, and when all are learnt
    // nothing is added.
    if (nextCard) {
        const std::string job(protocol::nameOf(static_cast<Job>(entry["job"].asInt())));
        for (const Json& skill : session_.backend().content->skills) {
            if (skill["Job"].asText() != job || skill["MagicTag"].asText() != "hero" ||
                record["skills"].has(skill["MagicID"].asText()))
                continue;
            skills.push(
                Json::object({{"idx", static_cast<int>(skills.size()) + 1}, {"magicid", skill["MagicID"]}}));
            break;
        }
    }
    // The holy values that training gives count here too, though they stay out of the fighting values.
    Abilities stateAbilities = abilitiesOf(entry, trained);
    const Abilities fromTraining = trainingAbilities(entry["job"].asInt(1), level);
    for (const AllTAbility holy : {ABILITY_HOLYDC, ABILITY_HOLYAC})
        stateAbilities.add(holy, fromTraining.value(holy));
    return Json::object({{"HeroID", heroID},
                         {"HeroTrainingLv", level},
                         {"HeroAbility", abilityList(stateAbilities)},
                         {"HeroQualityLv", entry["quality"]},
                         {"HeroGender", record["sex"].asInt(entry["sex"].asInt())},
                         {"HeroJob", entry["job"]},
                         {"HeroWingIcon", 0},
                         {"HeroDressIcon", entry["dress"].asInt()},
                         {"HeroWeaponIcon", entry["weapon"].asInt()},
                         {"HeroSkills", skills}});
}

void Heroes::queryTraining(const Json& request) {
    const int heroID = request["heroid1"].asInt(), next = request["heroid2"].asInt(heroID);
    const Json record = owned(heroID);
    if (record.absent()) return session_.say("请先选择英雄");
    // Both sides use the first hero's record. The second may be a card that is not owned yet, and
    // it is shown as it would be with this hero's level, skills and equipment.
    session_.reply(
        ModuleID::MODULE_ID_HERO_TRAINING_EX, MODULE_FUN_ID::FUNC_QUERY,
        Json::object(
            {{"info1", trainingState(heroID, record, request["traininglv1"].asInt(), false)},
             {"info2", trainingState(next, record, request["traininglv2"].asInt(), next != heroID)}}));
}

void Heroes::compare(const Json& request) {
    const int heroID = request["heroid"].asInt();
    if (rosterEntry(heroID).absent()) return;
    // The other is the strongest hero of the same job that the character owns.
    int other = 0;
    for (const auto& [id, record] : owned_.members()) {
        const int candidate = Json(id).asInt();
        // Strongest means the highest level here; at equal levels the one met first stays. With no
        // other hero of the job the answer simply lacks CompareHeroInfo.
        if (candidate != heroID && rosterEntry(candidate)["job"] == rosterEntry(heroID)["job"] &&
            (other == 0 || record["level"].asInt() > owned(other)["level"].asInt()))
            other = candidate;
    }
    Json answer = Json::object({{"CurrHeroInfo", compareInfo(heroID)}});
    if (other != 0) answer.set("CompareHeroInfo", compareInfo(other));
    session_.reply(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_QUERY_HERO_COMPARE_INFO, answer);
}

void Heroes::recycle(const CM_HeroReqRecycle& request) {
    const int heroID = request.getHeroID();
    if (owned(heroID).absent() || !card(heroID)->getCanReborn()) return session_.say("该英雄无法重置");
    // Taken before the reset, since it is computed from the level, training and rank that are
    // about to be cleared. Skills, equipment, slot and waiting time remain, and the returns go out
    // by mail, not straight into the bag.
    const Json returns = recycleReturns(heroID);
    Json record = owned(heroID);
    record.set("level", 1);
    record.set("train", 0);
    record.set("rank", 0);
    session_.raise(events::kMail,
                   Json::object({{"title", "英雄重置返还"},
                                 {"sender", "英雄殿"},
                                 {"text", card(heroID)->getHeroName() + "重置所返还的材料，请查收。"},
                                 {"prizes", returns}}));
    sendCard(heroID);
    sendHero(heroID);
}

Json Heroes::rankInfo(int heroID) const {
    const int rank = owned(heroID)["rank"].asInt();
    const int job = rosterEntry(heroID)["job"].asInt();
    // At rank 10 the next rank is 10 as well, and advance() recognises the end by the two being
    // equal. The price follows the rank to be reached: from 2 to 3 it is 15 stones and 60000 gold.
    const int next = std::min(rank + 1, kHighestRank);
    return Json::object({{"HeroID", heroID},
                         {"CurRankLv", rank},
                         {"NextRankLv", next},
                         {"CurLvAbility", abilityList(rankAbilities(job, rank))},
                         {"NextLvAbility", abilityList(rankAbilities(job, next))},
                         {"NeedPicItemID", rosterEntry(heroID)["stone"]},
                         {"NeedPicItemNum", 5 * next},
                         {"NeedGoldNum", 20000 * next}});
}

void Heroes::sendAllRanks(const Json& /*request*/) {
    Json ranks = Json::array();
    for (const auto& [id, record] : owned_.members())
        ranks.push(Json::object({{"HeroID", Json(id).asInt()}, {"RankLv", record["rank"].asInt()}}));
    session_.reply(ModuleID::MODULE_ID_HERO_RANK, HERO_RANK_FUNCID::FUNC_SEND_ALL_HERO_RANK_LEVEL, ranks);
}

void Heroes::sendRankInfo(const Json& request) {
    const int heroID = request["HeroID"].asInt();
    if (owned(heroID).absent()) return session_.say("请先选择英雄");
    session_.reply(ModuleID::MODULE_ID_HERO_RANK, HERO_RANK_FUNCID::FUNC_UPDATE_HERO_RANK_INFO,
                   rankInfo(heroID));
    checkGodSkills();
}

void Heroes::sendRankCosts(const Json& /*request*/) {
    Json costs = Json::array();
    for (const auto& [id, record] : owned_.members()) {
        const Json info = rankInfo(Json(id).asInt());
        costs.push(Json::object({{"HeroID", info["HeroID"]},
                                 {"CurRankLv", info["CurRankLv"]},
                                 {"NextRankLv", info["NextRankLv"]},
                                 {"NeedGoldNum", info["NeedGoldNum"]},
                                 {"NeedPicItemID", info["NeedPicItemID"]},
                                 {"NeedPicItemNum", info["NeedPicItemNum"]}}));
    }
    session_.reply(ModuleID::MODULE_ID_HERO_RANK, HERO_RANK_FUNCID::FUNC_UPDATE_MULTI_HEROS_RANK_INFO, costs);
}

void Heroes::advance(const Json& request) {
    const int heroID = request["HeroID"].asInt();
    Json record = owned(heroID);
    if (record.absent()) return session_.say("请先选择英雄");
    // Read before the rank changes, so the result below shows the step just made, old values
    // beside new ones. The later rankInfo call is made anew and describes the step that comes
    // next.
    const Json info = rankInfo(heroID);
    if (info["CurRankLv"] == info["NextRankLv"]) return session_.say("英雄已进阶至最高阶");
    const Json cost =
        Json::array({Json::object({{"item", info["NeedPicItemID"]}, {"count", info["NeedPicItemNum"]}}),
                     Json::object({{"item", kGold}, {"count", info["NeedGoldNum"]}})});
    if (!session_.get<Bag>().take(cost)) return session_.say("进阶所需魂石或金币不足");
    record.set("rank", info["NextRankLv"]);
    Json result = Json::object({{"HeroID", heroID}});
    for (const char* field : {"CurRankLv", "NextRankLv", "CurLvAbility", "NextLvAbility"})
        result.set(field, info[field]);
    session_.reply(ModuleID::MODULE_ID_HERO_RANK, HERO_RANK_FUNCID::FUNC_UPGRADE_HERO_RANK_LEVEL, result);
    sendCard(heroID);
    sendAbility(heroID);
    session_.reply(ModuleID::MODULE_ID_HERO_RANK, HERO_RANK_FUNCID::FUNC_UPDATE_HERO_RANK_INFO,
                   rankInfo(heroID));
    checkGodSkills();
}

void Heroes::onLevelUp(const Json& /*request*/) {
    const Json unlock = heroesData("unlockLevel");
    // Asks again on later entries and level-ups while no hero is owned. A scenario without an
    // unlocking level does not ask at all.
    if (!owned_.empty() || unlock.absent() || session_.get<Attributes>().level() < unlock.asInt()) return;
    session_.reply(
        ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_SHOW_HERO_GENDER_UI,
        Json::object({{"job", session_.character().job()}, {"gender", session_.character().sex()}}));
}

void Heroes::chooseGender(const Json& request) {
    // With a hero already owned the request is ignored, so sending it twice does not give a second
    // free hero.
    if (!owned_.empty()) return;
    // The job becomes both the hero's number and its slot, so it is held to 1 to 3 whatever the
    // client sends. A gender other than female counts as male.
    const int job = std::clamp(request["job"].asInt(session_.character().job()), 1, 3);
    const int sex = request["gender"].asInt() == toInt(Sex::FEMALE) ? toInt(Sex::FEMALE) : toInt(Sex::MALE);
    // The first hero is the plainest of the job, given free.
    const int heroID = job;
    own(heroID).set("sex", sex);
    sendCard(heroID);
    sendHero(heroID);
    board(heroID, job);
}

}  // namespace sandbox
