#pragma once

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
    int64_t groupID_ = 0;
};

}  // namespace sandbox
