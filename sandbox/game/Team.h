#pragma once

#include <map>
#include <string>
#include <vector>

#include "protocol/messages/Group.h"
#include "sandbox/game/Handler.h"

namespace sandbox {

/// The player's team: made, joined, left and dismissed; the world's players nearby accept an invitation, and
/// the teams of friends.json stand nearby and take an application. Teammates carry the team's name.
class Team : public Handler {
public:
    explicit Team(Session& session);

    const std::string& captain() const { return captain_; }
    bool leads() const;
    int copyID() const { return copyID_; }
    int64_t groupID() const { return groupID_; }
    bool has(const std::string& name) const;
    /// Makes the player captain of a team bound to a dungeon copy; false when he is in a team.
    bool createFor(int copyID);
    /// Puts the player into another's room, a team bound to that copy: its people {name, level, job, guild,
    /// ready}, the captain first.
    bool joinRoom(int64_t groupID, int copyID, const Json& people);
    /// Takes someone into the player's team, ready or not; false when it is full or he is in it.
    bool admit(const Json& entry, int ready);
    /// A member's ready flag, told to the client.
    void setReady(const std::string& name, int flag);

private:
    void create(const Json& request);
    void invite(const CM_AddGroupMember& request);
    void kick(const CM_DelGroupMember& request);
    void apply(const CM_ReqEnterGroup& request);
    void leave(const Json& request);
    void dismiss(const Json& request);
    void around(const Json& request);

    void sendList();
    void end(ServerMsgID how);
    Json member(const std::string& name);
    Json table(std::string_view name);

    std::string captain_;
    std::vector<std::string> members_;
    /// Members that the world does not know, such as those admitted to a room.
    std::vector<Json> strangers_;
    std::map<std::string, int> ready_;
    int64_t groupID_ = 0;
    int copyID_ = 0;
};

}  // namespace sandbox
