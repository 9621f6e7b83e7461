/*
 * Holds the NPCs, monsters and players around the character and plays out his attacks on them.
 * `populate` replaces them all whenever a map is entered, from the instance's record or from the
 * world's tables. Each unit keeps its appearance message as its state, so a change to health or
 * friendship is in the next message sent. Time passing brings monsters in and out of sight and
 * revives the fallen; a strike that takes the last health goes on to `fell`, which informs the
 * tasks, the attributes and the listeners.
 */
#include "sandbox/world/Units.h"

#include <cstdlib>

#include "protocol/messages/Player.h"
#include "sandbox/game/Attributes.h"
#include "sandbox/game/Friends.h"
#include "sandbox/game/Guild.h"
#include "sandbox/game/Session.h"
#include "sandbox/world/Skills.h"
#include "sandbox/world/Tasks.h"
#include "sandbox/world/Travel.h"

namespace sandbox {
namespace {

// Far above the identifiers of characters.
constexpr int64_t kFirstNpcID = 900'000'000;
// Monsters and players are numbered upwards from here, starting with 910000001, in a range apart
// from the NPCs.
constexpr int64_t kFirstFighterID = 910'000'000;
constexpr int kHitDamage = 30;
constexpr int kCastDamage = 60;
constexpr double kRespawnSeconds = 6;
/// How far from the character, in columns and in rows, a unit is within his sight: past the edge of the
/// widest screen, whose middle he stands in.
constexpr int kSightColumns = 16;
constexpr int kSightRows = 12;

/// A player's name in the world carries the guild's after a bar.
std::string roleName(const std::string& shown) {
    // "Li|Wolves" gives "Li". A name without a bar comes back whole, as find then returns npos.
    return shown.substr(0, shown.find('|'));
}

}  // namespace

Json worldTable(Session& session, std::string_view name) {
    // Without a scenario area named "world" the result is absent, and loops over it are meant to
    // find nothing.
    const Area* area = session.backend().content->scenarios.findArea("world");
    return area ? area->data[name] : Json();
}

int64_t npcObjID(int npc) {
    return kFirstNpcID + npc;
}

Units::Units(Session& session) : Handler(session) {
    on(ClientMsgID::CM_HIT, &Units::hit);
    on(ClientMsgID::CM_SPELL, &Units::cast);
}

// The numbering of monsters and players starts again on each call, so an identifier holds only
// until the next one. References to units end here as well.
void Units::populate(int mapID, const Json& instance) {
    units_.clear();
    mapID_ = mapID;
    instance_ = instance;
    int64_t nextID = kFirstFighterID;
    // An instance brings its own monsters and nothing else: no NPCs or players of the world's
    // tables are added.
    if (instance.present()) {
        for (const Json& kind : instance["monsters"]) {
            // One record stands for a kind, and each of its places makes a separate unit.
            for (const Json& at : kind["at"]) add(UnitKind::Monster, ++nextID, kind, at);
        }
        return;
    }
    for (const Json& npc : worldTable(session_, "npcs")) {
        if (npc["map"] == mapID) add(UnitKind::Npc, npcObjID(npc["id"].asInt()), npc, npc["at"]);
    }
    for (const Json& kind : worldTable(session_, "monsters")) {
        if (kind["map"] != mapID) continue;
        for (const Json& at : kind["at"]) add(UnitKind::Monster, ++nextID, kind, at);
    }
    for (const Json& player : worldTable(session_, "players")) {
        if (player["map"] == mapID) add(UnitKind::Player, ++nextID, player, player["at"]);
    }
}

void Units::add(UnitKind kind, int64_t objID, const Json& record, const Json& at) {
    const auto look = SM_Appear::create();
    look->setObjID(objID);
    look->setType(kind);
    // A player's guild under his name is what the guilds say of him now.
    const std::string& name = record["name"].asText();
    look->setName(kind == UnitKind::Player ? name + "|" + session_.get<Guild>().standingOf(name).guild
                                           : name);
    look->setGridPos({at[0].asInt(), at[1].asInt()});
    look->setLevel(record["level"].asInt());
    look->setHP(record["health"].asInt());
    look->setMaxHP(look->getHP());
    look->setHPSection(1);
    look->setSex(record["sex"].as<Sex>());
    look->setJob(record["job"].as<Job>());
    look->setClothID(record["look"].asInt());
    if (kind == UnitKind::Player)
        look->setIsFriend(session_.get<Friends>().isFriend(roleName(look->getName())));
    units_.push_back({look, record["exp"].asInt64()});
    Unit& unit = units_.back();
    // Sight is settled before the first message, so a distant monster stays unannounced until
    // `lookAround` finds it near.
    unit.inView = isInView(unit);
    if (unit.inView) session_.send(ServerMsgID::SM_APPEAR, look);
}

// NPCs and players are in view wherever they stand on the map; only monsters depend on distance.
// One 16 columns and 12 rows away is still seen, one 17 columns away is not.
bool Units::isInView(const Unit& unit) const {
    if (unit.look->getType() != UnitKind::Monster) return true;
    const Cell here = session_.get<Travel>().cell();
    const Cell there = unit.look->getGridPos();
    return std::abs(there.x - here.x) <= kSightColumns && std::abs(there.y - here.y) <= kSightRows;
}

// Sends a message only when a unit crosses the edge of sight, so calling it on every advance costs
// no traffic while nothing changes.
void Units::lookAround() {
    for (Unit& unit : units_) {
        const bool inView = isInView(unit);
        if (inView == unit.inView) continue;
        unit.inView = inView;
        if (inView) {
            session_.send(ServerMsgID::SM_APPEAR, unit.look);
        } else {
            const auto gone = SM_Disappear::create();
            gone->setObjID(unit.look->getObjID());
            session_.send(ServerMsgID::SM_DISAPPEAR, gone);
        }
    }
}

void Units::showFriendship(const std::string& name, bool isFriend) {
    for (Unit& unit : units_) {
        if (unit.look->getType() != UnitKind::Player || roleName(unit.look->getName()) != name) continue;
        // The flag is kept even for a unit out of view, whose next appearance will carry it.
        unit.look->setIsFriend(isFriend);
        if (unit.inView) session_.send(ServerMsgID::SM_APPEAR, unit.look);
    }
}

void Units::showTeam(const std::string& name, const std::string& team) {
    for (const Unit& unit : units_) {
        if (unit.look->getType() != UnitKind::Player || roleName(unit.look->getName()) != name) continue;
        const auto message = SM_StrValueChanged::create();
        message->setObjID(unit.look->getObjID());
        message->setType(StrValueChangeType::STRVALUE_GROUPNAME);
        message->setString(team);
        session_.send(ServerMsgID::SM_STRVALUE_CHANGED, message);
    }
}

Json Units::playerNamed(const std::string& name) const {
    for (const Unit& unit : units_) {
        const SM_Appear& look = *unit.look;
        if (look.getType() != UnitKind::Player || roleName(look.getName()) != name) continue;
        const std::string& shown = look.getName();
        const size_t bar = shown.find('|');
        return Json::object({{"name", name},
                             {"level", look.getLevel()},
                             {"job", static_cast<int>(look.getJob())},
                             {"guild", bar == std::string::npos ? "" : shown.substr(bar + 1)}});
    }
    return {};
}

void Units::onAdvance(double seconds) {
    // Sight comes first, so that the revivals below are announced by where the character stands
    // now. It also runs in instances, which the next line keeps from reviving anything.
    lookAround();
    if (instance_.present()) return;
    for (Unit& unit : units_) {
        // NPCs are passed over, since one without health in its record would otherwise count as
        // fallen and appear again and again.
        if (unit.look->getHP() > 0 || unit.look->getType() == UnitKind::Npc) continue;
        unit.secondsFallen += seconds;
        // The time adds up over calls: with advances of 2.5 seconds a unit returns at the third,
        // when 7.5 has passed the 6 needed. The rest is not carried over.
        if (unit.secondsFallen < kRespawnSeconds) continue;
        unit.secondsFallen = 0;
        unit.look->setHP(unit.look->getMaxHP());
        if (unit.inView) session_.send(ServerMsgID::SM_APPEAR, unit.look);
    }
}

void Units::hit(const CM_Attack& attack) {
    strike(attack, ServerMsgID::SM_HIT, kHitDamage);
}

void Units::cast(const CM_Attack& attack) {
    // A spell that the character has not learned is dropped without an answer.
    if (session_.get<Skills>().knows(attack.getMagicID())) strike(attack, ServerMsgID::SM_SPELL, kCastDamage);
}

// Both kinds of attack end here. The client gets the blow first, then the new health, and last the
// death if there is one. An unknown target, a fallen one or one out of reach gets no message.
void Units::strike(const CM_Attack& attack, ServerMsgID shownAs, int damage) {
    const auto unit = std::ranges::find(units_, attack.getTargetID(),
                                        [](const Unit& each) { return each.look->getObjID(); });
    if (unit == units_.end() || unit->look->getHP() <= 0) return;
    SM_Appear& target = *unit->look;
    const int reach = attackRange(static_cast<Job>(session_.character().job()));
    if (!session_.get<Travel>().cell().isWithin(reach, target.getGridPos())) return;

    const auto blow = SM_Attack::create();
    blow->setObjID(session_.character().id());
    blow->setTargetID(target.getObjID());
    blow->setMagicID(attack.getMagicID());
    blow->setDamage(damage);
    session_.send(shownAs, blow);

    // Health stops at 0: a unit with 50 is left with 20 by a hit of 30, and with 0 by the next,
    // though the blow still shows 30.
    target.setHP(std::max(0, target.getHP() - damage));
    const auto health = SM_HPChanged::create();
    health->setObjID(target.getObjID());
    health->setHP(target.getHP());
    health->setMaxHP(target.getMaxHP());
    session_.send(ServerMsgID::SM_HPCHANGED, health);
    // This has to stay the last step, because `fell` may replace the units and leave `unit` and
    // `target` dangling. The check for health above lets each unit fall once until it is revived.
    if (target.getHP() == 0) fell(*unit);
}

void Units::fell(const Unit& unit) {
    const auto death = SM_Die::create();
    death->setObjID(unit.look->getObjID());
    session_.send(ServerMsgID::SM_DIE, death);

    // What follows may move the character, and so replace every unit.
    const std::string name = unit.look->getName();
    // Copied, as are the name, the instance and the map, because `unit` and the members may change
    // during the calls below.
    const int64_t experience = unit.experience;
    // The fallen unit already has no health, so the search finds only other living monsters. It
    // must run before the events, while the list still belongs to this instance.
    const bool cleared = instance_.present() && std::ranges::none_of(units_, [](const Unit& each) {
                             return each.look->getType() == UnitKind::Monster && each.look->getHP() > 0;
                         });
    const Json instance = instance_["instance"];
    const int mapID = mapID_;

    // The kill is counted and its experience given before the events are raised, and the event for
    // the last kill comes at the very end, when listeners may send the character elsewhere.
    session_.get<Tasks>().countKill(name);
    if (experience > 0) session_.get<Attributes>().add(IntValueType::INTVALUE_EXP, experience);
    session_.raise(events::kKill, Json::object({{"monster", name}, {"map", mapID}}));
    if (cleared) session_.raise(events::kLastKill, Json::object({{"instance", instance}}));
}

}  // namespace sandbox
