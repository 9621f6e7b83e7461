#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/views/login/servers/ServerRecord.h"

/// The server list as the player browses it: by display number, and in groups.
class ServerCatalogue {
public:
    using Servers = std::vector<ServerRecord>;
    struct Group {
        std::string groupName;
        Servers serverList;
    };

    ServerCatalogue() = default;
    ServerCatalogue(Servers servers, int lastLoginServerID);

    const std::vector<Group>& serverGroups() const { return serverGroups_; }
    /// The recommended servers and that of the last login, or else the newest: empty only without servers.
    const Servers& recommendedServerGroup() const { return recommendedServerGroup_; }
    const std::optional<ServerRecord>& lastLoginServer() const { return lastLoginServerInfo_; }
    std::optional<ServerRecord> getServerInfoByID(std::optional<int> serverID) const;

    /// Takes [{areaid, level}]. A server that is not listed is left out.
    void setMyServers(const Json& ownServers);
    const Servers& myServersGroup() const { return myServersGroup_; }

private:
    Servers& groupNamed(const std::string& name);

    std::vector<Group> serverGroups_;
    Servers recommendedServerGroup_;
    Servers myServersGroup_;
    std::optional<ServerRecord> lastLoginServerInfo_;
};
