/*
 * Keeps the one team that the player may be in and tells the client of each change. An empty
 * captain_ means no team, and the ways in (createFor, joinRoom, apply) refuse while it is set; end
 * puts it back. members_ holds the others, so a captain is not in his own list, while a player who
 * joined has his captain there as the first entry. What the client shows of a member is looked up
 * by name in member, from the world, the strangers or the realm.
 */
#include "sandbox/game/Team.h"

#include <algorithm>

#include "sandbox/Backend.h"
#include "sandbox/game/Attributes.h"
#include "sandbox/game/Friends.h"
#include "sandbox/game/Guild.h"
#include "sandbox/game/Session.h"
#include "sandbox/rules/Scenarios.h"
#include "sandbox/world/Units.h"

namespace sandbox {
namespace {

constexpr size_t kMostMembers = 5;
// Added to the character's id for a team of his own and to the table's id for one nearby: id 12
// gives group 7012.
constexpr int64_t kFirstGroupID = 7000;

}  // namespace

Team::Team(Session& session) : Handler(session) {
    on("CM_CREATEGROUP", &Team::create);
    on(ClientMsgID::CM_ADDGROUPMEMBER, &Team::invite);
    on(ClientMsgID::CM_DELGROUPMEMBER, &Team::kick);
    on(ClientMsgID::CM_REQENTERGROUP, &Team::apply);
    on("CM_LEAVEGROUP", &Team::leave);
    on("CM_DISMISSGROUP", &Team::dismiss);
    on("CM_REQ_AROUNDGROUPINFO", &Team::around);
}

void Team::create(const Json&) {
    if (!captain_.empty()) return session_.say("你已经在队伍中了");
    // Copy 0 marks a team that is bound to no dungeon.
    createFor(0);
}

bool Team::leads() const {
    return !captain_.empty() && captain_ == session_.character().name();
}

bool Team::has(const std::string& name) const {
    return std::ranges::count(members_, name) > 0;
}

bool Team::createFor(int copyID) {
    if (!captain_.empty()) return false;
    captain_ = session_.character().name();
    groupID_ = kFirstGroupID + session_.character().id();
    copyID_ = copyID;
    ready_.clear();
    // Sent only once the captain, the group and the copy are set, as the list is built from them.
    sendList();
    session_.get<Attributes>().setText(StrValueChangeType::STRVALUE_GROUPNAME, captain_);
    return true;
}

bool Team::joinRoom(int64_t groupID, int copyID, const Json& people) {
    // An empty list has to be refused here, since the captain is read from its first entry.
    if (!captain_.empty() || people.empty()) return false;
    captain_ = people[0]["name"].asText();
    groupID_ = groupID;
    copyID_ = copyID;
    members_.clear();
    strangers_.clear();
    ready_.clear();
    for (const Json& entry : people) {
        const Json someone = asTheRealmKnows(session_, entry);
        members_.push_back(someone["name"].asText());
        // Kept so that member can still describe people who are not nearby when sendList asks for
        // them by name.
        strangers_.push_back(someone);
        ready_[someone["name"].asText()] = someone["ready"].asInt();
    }
    sendList();
    session_.get<Attributes>().setText(StrValueChangeType::STRVALUE_GROUPNAME, captain_);
    return true;
}

bool Team::admit(const Json& entry, int ready) {
    const Json someone = asTheRealmKnows(session_, entry);
    const std::string name = someone["name"].asText();
    // members_ leaves out the player, hence the + 1: with three others there is room for a fifth
    // person's predecessor only, 3 + 1 = 4, and with four others 4 + 1 = 5 is full. Refusals are
    // silent; the caller sees only false.
    if (!leads() || has(name) || members_.size() + 1 >= kMostMembers) return false;
    members_.push_back(name);
    // Someone whom the lookup already finds is not stored, so that his details keep coming from
    // there.
    if (member(name).absent()) strangers_.push_back(someone);
    ready_[name] = ready;
    const auto added = SM_AddGroupMember::create();
    added->setRoleName(name);
    added->setLevel(someone["level"].asInt());
    added->setJob(someone["job"].as<Job>());
    added->setGuildName(someone["guild"].asText());
    added->setStatus(ready);
    session_.send(ServerMsgID::SM_ADDGROUPMEMBER, added);
    session_.say(name + "加入了队伍");
    return true;
}

void Team::setReady(const std::string& name, int flag) {
    if (captain_.empty()) return;
    // Stored whether or not the name is in the team; checking that is up to the caller. A later
    // sendList reads the flag from here.
    ready_[name] = flag;
    const auto status = SM_GroupMemberStatus::create();
    status->setGroupID(groupID_);
    status->setRoleName(name);
    status->setStatus(flag);
    session_.send(ServerMsgID::SM_GROUP_MEMBER_STATUS, status);
}

void Team::invite(const CM_AddGroupMember& request) {
    const std::string& name = request.getMemberName();
    // An invitation without a team founds one first, which makes the player its captain and lets
    // the next check pass.
    if (captain_.empty()) create({});
    if (captain_ != session_.character().name()) return session_.say("只有队长才能邀请玩家");
    if (std::ranges::count(members_, name) > 0) return session_.say(name + "已经在队伍中了");
    const Json someone = member(name);
    // The lookup goes beyond the people nearby: a known stranger or a person of the realm can be
    // invited too.
    if (someone.absent()) return session_.say(name + "不在附近，无法邀请");
    if (members_.size() + 1 >= kMostMembers) return session_.say("队伍人数已满");
    members_.push_back(name);
    const auto added = SM_AddGroupMember::create();
    added->setRoleName(name);
    added->setLevel(someone["level"].asInt());
    added->setJob(someone["job"].as<Job>());
    added->setGuildName(someone["guild"].asText());
    session_.send(ServerMsgID::SM_ADDGROUPMEMBER, added);
    session_.say(name + "加入了队伍");
    session_.get<Units>().showTeam(name, captain_);
}

void Team::kick(const CM_DelGroupMember& request) {
    const std::string& name = request.getMemberName();
    // Also covers having no team, as the empty captain_ does not match the player's name. A name
    // that is not in the list is ignored without a hint.
    if (captain_ != session_.character().name() || std::ranges::count(members_, name) == 0) return;
    std::erase(members_, name);
    const auto removed = SM_DelGroupMember::create();
    removed->setMemberName(name);
    session_.send(ServerMsgID::SM_DELGROUPMEMBER, removed);
    session_.get<Units>().showTeam(name, "");
}

void Team::apply(const CM_ReqEnterGroup& request) {
    const Json team = table("nearbyTeams").findBy("leader", request.getGroupName());
    if (!captain_.empty() || team.absent()) return session_.say("无法加入该队伍");
    captain_ = team["leader"].asText();
    groupID_ = kFirstGroupID + team["id"].asInt64();
    copyID_ = 0;
    members_.clear();
    // The table lists a team's members without its leader, so he is put in first, as in a room
    // that was joined.
    members_.push_back(captain_);
    for (const Json& other : team["members"]) members_.push_back(other.asText());
    sendList();
    session_.get<Attributes>().setText(StrValueChangeType::STRVALUE_GROUPNAME, captain_);
}

void Team::leave(const Json&) {
    if (captain_.empty()) return;
    // A captain cannot leave his team behind: his leaving dismisses it, and the client gets the
    // message for that instead.
    if (captain_ == session_.character().name()) return dismiss({});
    end(ServerMsgID::SM_LEAVEGROUP);
}

void Team::dismiss(const Json&) {
    if (captain_ != session_.character().name()) return;
    end(ServerMsgID::SM_DISMISSGROUP);
}

void Team::end(ServerMsgID how) {
    // Has to run before the list is cleared, as it takes the team's name off each member shown in
    // the world.
    for (const std::string& name : members_) session_.get<Units>().showTeam(name, "");
    members_.clear();
    strangers_.clear();
    ready_.clear();
    captain_.clear();
    copyID_ = 0;
    session_.send(how);
    session_.get<Attributes>().setText(StrValueChangeType::STRVALUE_GROUPNAME, "");
}

void Team::around(const Json&) {
    const auto teams = SM_AckAroundGroupInfo::create();
    std::vector<AroundGroupInfo> list;
    for (const Json& team : table("nearbyTeams")) {
        if (team["leader"].asText() == captain_) continue;
        AroundGroupInfo each;
        each.setLeaderName(team["leader"].asText());
        // One more for the leader, who is not among the members: three listed members make a team
        // of four.
        each.setMemberNum(team["members"].size() + 1);
        each.setLeaderGuildName(asTheRealmKnows(session_, Json::object({{"name", team["leader"]},
                                                                        {"guild", team["guild"]}}))["guild"]
                                    .asText());
        list.push_back(each);
    }
    teams->setAroundGroupInfoVec(list);
    session_.send(ServerMsgID::SM_ACK_AROUNDGROUPINFO, teams);
}

void Team::sendList() {
    const auto list = SM_GroupMember::create();
    list->setGroupID(groupID_);
    list->setCopyID(copyID_);
    std::vector<GroupMemberInfo> entries;
    const auto add = [this, &entries](const Json& someone) {
        GroupMemberInfo entry;
        entry.setRoleName(someone["name"].asText());
        entry.setLevel(someone["level"].asInt());
        entry.setJob(someone["job"].as<Job>());
        entry.setGuildName(someone["guild"].asText());
        const auto ready = ready_.find(someone["name"].asText());
        // 0, not ready, for anyone whose flag was never recorded, such as a member who came by
        // invitation.
        entry.setStatus(ready == ready_.end() ? 0 : ready->second);
        entries.push_back(entry);
    };
    const std::string self = session_.character().name();
    // The captain heads the list. For a captain P with members A and B it is P, A, B; for a P who
    // joined A's team with B it is A, B, P.
    if (captain_ == self) add(member(self));
    for (const std::string& name : members_) add(member(name));
    if (captain_ != self) add(member(self));
    list->setMemberInfoVec(entries);
    session_.send(ServerMsgID::SM_GROUPMEMBER, list);
}

Json Team::member(const std::string& name) {
    // The player is described from his current attributes and guild, so his level in the list is
    // up to date.
    if (name == session_.character().name()) {
        return Json::object({{"name", name},
                             {"level", session_.get<Attributes>().level()},
                             {"job", session_.character().job()},
                             {"guild", session_.get<Guild>().name()}});
    }
    // The order matters: someone nearby is described as the world has him now, and the entry
    // stored on joining serves only when he is not there. The realm comes last; if it does not
    // know him either, the result is absent.
    const Json nearby = session_.get<Units>().playerNamed(name);
    if (nearby.present()) return nearby;
    for (const Json& stranger : strangers_) {
        if (stranger["name"] == name) return stranger;
    }
    const Json someone = realmPerson(session_, name);
    return someone.present() ? asTheRealmKnows(session_, someone) : someone;
}

Json Team::table(std::string_view name) {
    const Area* area = session_.backend().content->scenarios.findArea("friends");
    return area ? area->data[name] : Json();
}

}  // namespace sandbox
