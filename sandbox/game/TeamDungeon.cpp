/*
 * Plays the other side of team dungeons from the tables of the "groupCopy" area: rooms that take
 * the player in, applicants who want into his own team, and the countdown before a dungeon. The
 * team itself, with its captain, copy and ready flags, lives in Team, and this code reads and
 * changes it there. Whatever should take time is queued with later and run by onAdvance. The team
 * may have changed by then, so the queued steps look at it again before they act.
 */
#include "sandbox/game/TeamDungeon.h"

#include <fmt/core.h>

#include "protocol/functions/Dungeons.h"
#include "protocol/messages/Social.h"
#include "sandbox/Backend.h"
#include "sandbox/game/Friends.h"
#include "sandbox/game/Session.h"
#include "sandbox/game/Team.h"
#include "sandbox/rules/Scenarios.h"

namespace sandbox {
namespace {

constexpr auto kModule = ModuleID::MODULE_ID_GROUPCOPY;
constexpr int64_t kFirstTranID = 9100;
constexpr double kAcceptSeconds = 3, kReadySeconds = 2;

void sendLine(Session& session, TextMessageType type, const std::string& sender, const std::string& text) {
    const auto line = SM_TextMessage::create();
    line->setType(type);
    line->setMsgSender(sender);
    line->setMsgContent(text);
    session.send(ServerMsgID::SM_TEXTMESSAGE, line);
}

}  // namespace

TeamDungeon::TeamDungeon(Session& session) : Handler(session) {
    on("MODULE_ID_GROUPCOPY FUNC_CREATE_ROOM", &TeamDungeon::create);
    on("MODULE_ID_GROUPCOPY FUNC_QUERY_ROOM", &TeamDungeon::queryRooms);
    on("MODULE_ID_GROUPCOPY FUNC_JOIN_ROOM", &TeamDungeon::join);
    on("MODULE_ID_GROUPCOPY FUNC_QUERY_JOINREQ", &TeamDungeon::queryRequests);
    on(ClientMsgID::CM_TRAN_COMMIT, &TeamDungeon::consent);
    on("MODULE_ID_GROUPCOPY FUNC_ALREADY", &TeamDungeon::ready);
    on("MODULE_ID_GROUPCOPY FUNC_REQ_NOTIFY_GROUP", &TeamDungeon::remind);
    on("MODULE_ID_GROUPCOPY FUNC_SEND_MSG", &TeamDungeon::recruit);
    on("MODULE_ID_GROUPCOPY FUNC_ENTRY_COPY", &TeamDungeon::enter);
}

void TeamDungeon::onAdvance(double seconds) {
    std::vector<Pending> due;
    // All the waiting times are lowered first, and steps that fall due together run in the order
    // in which they were queued.
    for (Pending& each : pending_) each.seconds -= seconds;
    // Due steps are moved out of the queue before any of them runs. A step may lead to another
    // call of later, and adding to pending_ while it is being walked would invalidate the walk.
    std::erase_if(pending_, [&due](Pending& each) {
        if (each.seconds > 0) return false;
        due.push_back(std::move(each));
        return true;
    });
    for (const Pending& each : due) each.then();
}

void TeamDungeon::later(double seconds, std::function<void()> then) {
    pending_.push_back({seconds, std::move(then)});
}

Json TeamDungeon::data(std::string_view name) {
    const Area* area = session_.backend().content->scenarios.findArea("groupCopy");
    return area ? area->data[name] : Json();
}

void TeamDungeon::create(const Json& request) {
    // Only a copy listed in the table can be opened; for any other the request ends without a
    // reply.
    const Json copy = data("teamDungeons").findBy("copyid", request["copyid"]);
    if (copy.absent()) return;
    // The team refuses only when the player is in one already, which is what the hint says.
    if (!session_.get<Team>().createFor(copy["copyid"].asInt())) session_.say("你已经在队伍中了");
}

void TeamDungeon::queryRooms(const Json& request) {
    const Team& team = session_.get<Team>();
    Json rooms = Json::array();
    for (const Json& room : data("rooms")) {
        // Leaves out rooms for other dungeons and the room that the player is in.
        if (room["copyid"] != request["copyid"] || room["groupid"] == team.groupID()) continue;
        // The first of a room's people is its captain, and the room is listed under his name,
        // level and job.
        const Json captain = asTheRealmKnows(session_, room["people"][0]);
        rooms.push(Json::object({{"groupid", room["groupid"]},
                                 {"name", captain["name"]},
                                 {"level", captain["level"]},
                                 {"job", captain["job"]},
                                 {"curnum", room["people"].size()},
                                 {"maxnum", room["maxnum"]},
                                 {"status", applied_.contains(room["groupid"].asInt64()) ? 1 : 0}}));
    }
    session_.reply(kModule, GROUPCOPY_FUNCID::FUNC_QUERY_ROOM, rooms);
}

void TeamDungeon::join(const Json& request) {
    // Taken before the loop adds to applied_: true only if no application is waiting from an
    // earlier request.
    bool first = applied_.empty();
    for (const Json& id : request) {
        const Json room = data("rooms").findBy("groupid", id);
        // A room is refused if it is unknown or if its captain is already in the player's team.
        // Each number gets its own reply, so one refusal does not hold up the rest.
        if (room.absent() || session_.get<Team>().has(room["people"][0]["name"].asText())) {
            session_.reply(kModule, GROUPCOPY_FUNCID::FUNC_JOIN_ROOM,
                           Json::object({{"retcode", 1}, {"groupid", id}}));
            continue;
        }
        applied_.insert(id.asInt64());
        session_.reply(kModule, GROUPCOPY_FUNCID::FUNC_JOIN_ROOM,
                       Json::object({{"retcode", 0}, {"groupid", id}}));
        // For rooms 1, 2 and 3 where 1 is unknown, 1 is refused, 2 starts the wait and 3 is only
        // noted as applied to.
        if (!first) continue;
        first = false;
        // The first room applied to takes the player in.
        later(kAcceptSeconds, [this, room] {
            if (session_.get<Team>().joinRoom(room["groupid"].asInt64(), room["copyid"].asInt(),
                                              room["people"]))
                applied_.clear();
        });
    }
}

Json TeamDungeon::applicants() {
    const Team& team = session_.get<Team>();
    Json waiting = Json::array();
    // Applicants come only to a captain whose team is bound to a dungeon; an ordinary team has
    // copy 0 and gets an empty list.
    if (!team.leads() || team.copyID() == 0) return waiting;
    int64_t tranID = kFirstTranID;
    for (const Json& someone : data("applicants")) {
        Json entry = asTheRealmKnows(session_, someone);
        // Numbered before those already in the team are left out, so a number stays with its
        // person. With three applicants, 9100 to 9102, admitting the first leaves the second at
        // 9101, and a consent sent from an older list still finds the right one.
        entry.set("tranid", tranID++);
        if (!team.has(someone["name"].asText())) waiting.push(entry);
    }
    return waiting;
}

void TeamDungeon::queryRequests(const Json&) {
    Json list = Json::array();
    for (const Json& someone : applicants()) {
        list.push(Json::object({{"name", someone["name"]},
                                {"level", someone["level"]},
                                {"job", someone["job"]},
                                {"tranid", someone["tranid"]}}));
    }
    session_.reply(kModule, GROUPCOPY_FUNCID::FUNC_QUERY_JOINREQ, list);
}

void TeamDungeon::consent(const CM_TranCommit& request) {
    if (request.getResult() != 1) return;
    // The list is made afresh, so someone admitted since the client asked for it is no longer
    // found and cannot be admitted twice.
    const Json someone = applicants().findBy("tranid", request.getTranID());
    if (someone.absent() || !session_.get<Team>().admit(someone, 0)) return;
    // The newcomer joins as not ready and turns ready two seconds later, unless he has been
    // removed from the team by then.
    later(kReadySeconds, [this, name = someone["name"].asText()] {
        if (session_.get<Team>().has(name)) session_.get<Team>().setReady(name, 1);
    });
}

void TeamDungeon::ready(const Json& request) {
    Team& team = session_.get<Team>();
    // The ready flag is for members; a captain starts the dungeon instead, so his request is
    // ignored.
    if (team.captain().empty() || team.leads()) return;
    // Any flag other than 0 is sent on as 1.
    team.setReady(session_.character().name(), request["flag"].asInt() != 0 ? 1 : 0);
}

void TeamDungeon::remind(const Json&) {
    const Team& team = session_.get<Team>();
    if (!team.leads()) return;
    sendLine(session_, TextMessageType::MSGTYPE_GROUP, team.captain(), data("lines")["remind"].asText());
}

void TeamDungeon::recruit(const Json&) {
    const Team& team = session_.get<Team>();
    const Json copy = data("teamDungeons").findBy("copyid", team.copyID());
    // Reached without a team as well, since the copy is then 0; the hint covers both cases. A
    // member who is not the captain may recruit too.
    if (copy.absent()) return session_.say("请先创建副本队伍");
    sendLine(session_, TextMessageType::MSGTYPE_HORN, session_.character().name(),
             fmt::format("【{}】{}", copy["name"].asText(), data("lines")["recruit"].asText()));
}

void TeamDungeon::enter(const Json&) {
    const Team& team = session_.get<Team>();
    const Json copy = data("teamDungeons").findBy("copyid", team.copyID());
    if (!team.leads() || copy.absent()) return;
    // The table may set the length of the countdown; 5 seconds serve when it does not.
    const int seconds = data("countdown").asInt(5);
    session_.reply(kModule, GROUPCOPY_FUNCID::FUNC_START_COLD_TIME, Json::object({{"lefttime", seconds}}));
    // The copy's number and its instance are captured as they are now, to be compared when the
    // countdown ends.
    later(seconds, [this, copyID = team.copyID(), instance = copy["instance"]] {
        const Team& now = session_.get<Team>();
        // A team dismissed during the countdown has no captain and copy 0, and one made for
        // another dungeon has another number; in both cases nobody is taken in.
        if (now.leads() && now.copyID() == copyID) session_.raise("@enterInstance", instance);
    });
}

}  // namespace sandbox
