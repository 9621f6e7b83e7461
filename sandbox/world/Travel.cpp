/*
 * Moves the character within a map and between maps. Steps only change the stored place, while
 * jump points, teleports, used items and instances all end in `enterMap`, which loads the map,
 * finds a free cell, tells the client and has the units placed anew. The place is kept in a
 * section of the character; its "back" entry exists while he is in an instance and holds where to
 * return.
 */
#include "sandbox/world/Travel.h"

#include "protocol/messages/World.h"
#include "sandbox/game/Session.h"
#include "sandbox/world/Skills.h"
#include "sandbox/world/Units.h"

namespace sandbox {
namespace {

constexpr int kHomeMap = 1;
constexpr int kInstanceMap = 3;
// Far enough outside a map that the neighbouring cells are outside too, so `enterMap` falls back
// to the map's start.
constexpr Cell kNowhere{-9, -9};

}  // namespace

Travel::Travel(Session& session) : Handler(session), place_(session.character().section("place")) {
    on(ClientMsgID::CM_WALK, &Travel::walk);
    on(ClientMsgID::CM_MAPPATH, &Travel::answerPath);
    on(events::kTeleport, &Travel::teleport);
    on(events::kItemUsed, &Travel::onItemUsed);
    on(events::kEnterInstance, &Travel::enterInstance);
    on(events::kLeaveInstance, &Travel::leaveInstance);
}

void Travel::onEnter() {
    // A "back" entry left over from the last session means that the character was in an instance,
    // whose units are not stored, so he returns to where he entered it.
    if (place_.has("back")) return leaveInstance({});
    enterMap(place_["map"].asInt(kHomeMap), place_.has("map") ? cell() : kNowhere);
}

void Travel::walk(const CM_Walk& step) {
    if (step.getMapUID() != mapID()) return;
    // Only a refused step is answered, with the cell where the character still stands.
    if (!map_.canStep(cell(), step.getGridPos())) {
        const auto correction = SM_Walk::create();
        correction->setObjID(session_.character().id());
        correction->setGridPos(cell());
        return session_.send(ServerMsgID::SM_ACTFAIL, correction);
    }
    standOn(step.getGridPos());
    if (const JumpPoint* jump = map_.jumpPointAt(cell())) enterMap(jump->getDestMapID(), jump->getDestPos());
}

void Travel::answerPath(const CM_MapPath& request) {
    const auto way = SM_MapPath::create();
    way->setMapID(request.getMapID());
    way->setGridPos({request.getPosX(), request.getPosY()});
    way->setType(FindPathType::Place);
    session_.send(ServerMsgID::SM_MAPPATH, way);
}

void Travel::teleport(const Json& where) {
    // The limits keep wild values in range: 20000 becomes 9999, and -50 becomes -9.
    const auto coordinate = [&](const char* key) { return std::clamp(where[key].asInt(), kNowhere.x, 9999); };
    enterMap(where["mapid"].asInt(), {coordinate("x"), coordinate("y")});
}

void Travel::onItemUsed(const Json& used) {
    const Json use = used["use"];
    if (use.has("learn")) session_.get<Skills>().learn(use["learn"].asInt());
    if (!use.has("teleport")) return;
    if (use["teleport"] != "random") return enterMap(kHomeMap, kNowhere);
    Random& random = session_.backend().random;
    constexpr int kMargin = 8;
    // The margin keeps the target off the edges: on a map 100 wide, x lies between 8 and 92.
    enterMap(mapID(), {random.between(kMargin, map_.width() - kMargin),
                       random.between(kMargin, map_.height() - kMargin)});
}

void Travel::enterInstance(const Json& instance) {
    // Going from one instance straight into another keeps the first "back", so the way out still
    // leads to the open world.
    if (!place_.has("back"))
        place_.set("back", Json::object({{"map", mapID()}, {"x", cell().x}, {"y", cell().y}}));
    // The clone takes the added "instance" entry, which `Units` reports after the last kill; the
    // caller's record stays as it was.
    Json record = instance.clone();
    if (!record.has("instance")) record.set("instance", instance["map"].asInt(kInstanceMap));
    enterMap(instance["map"].asInt(kInstanceMap), kNowhere, record);
}

void Travel::leaveInstance(const Json&) {
    const Json back = place_["back"];
    if (back.absent()) return;
    enterMap(back["map"].asInt(kHomeMap), {back["x"].asInt(), back["y"].asInt()});
}

void Travel::enterMap(int mapID, Cell wanted, const Json& instance) {
    // Read before the place is overwritten, for the event at the end.
    const int former = place_["map"].asInt();
    if (instance.absent()) place_.set("back", Json());
    const Json maps = session_.backend().content->maps;
    const Json record = maps.findBy("MapUID", mapID);
    map_ = MapInfo();
    map_.fill(record.present() ? record : maps[0]);

    Cell free = map_.canPass(wanted) ? wanted : map_.getStart();
    // When the wanted cell is blocked, each passable neighbour replaces the one before, so the
    // last in the order of the steps is taken.
    for (const Cell step : kDirectionSteps) {
        if (!map_.canPass(wanted) && map_.canPass(wanted + step)) free = wanted + step;
    }
    place_.set("map", map_.getMapUID());
    // The place must be set before the units are added, because they are checked for sight from
    // it. The map message goes out ahead of them as well.
    standOn(free);

    const auto message = SM_MapInfo::create();
    message->setMapUID(map_.getMapUID());
    message->setGridPos(free);
    session_.send(ServerMsgID::SM_MAPINFO, message);
    session_.get<Units>().populate(map_.getMapUID(), instance);
    // Zero means that no map was stored yet, and entering the same map again is no departure.
    if (former != 0 && former != map_.getMapUID())
        session_.raise(events::kLeftMap, Json::object({{"map", former}}));
}

void Travel::standOn(Cell cell) {
    place_.set("x", cell.x);
    place_.set("y", cell.y);
}

}  // namespace sandbox
