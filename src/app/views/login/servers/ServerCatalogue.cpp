/*
 * Sorts the servers by display number and files copies into named groups and a recommended list,
 * marking the last login on the way. The player's own servers come later through setMyServers,
 * which looks them up in those groups and so needs them built first.
 */
#include "app/views/login/servers/ServerCatalogue.h"

#include <algorithm>

ServerCatalogue::ServerCatalogue(Servers servers, int lastLoginServerID) {
    std::ranges::stable_sort(servers, {}, &ServerRecord::serverDisplayID);
    for (ServerRecord& server : servers) {
        server.isLastLogin = server.serverID == lastLoginServerID;
        if (server.isLastLogin) lastLoginServerInfo_ = server;

        // True at the highest display number when nothing is recommended so far. With servers 1, 2
        // and 3 and no marks, 3 becomes the recommended one.
        const bool isLastChance = &server == &servers.back() && recommendedServerGroup_.empty();
        if (isLastChance && !server.isLastLogin) server.isRecommended = true;
        if (server.isLastLogin || server.isRecommended) recommendedServerGroup_.push_back(server);
        groupNamed(server.serverGroupName).push_back(server);
    }
}

// The reference holds only until the next new group, whose push_back may move the vector.
ServerCatalogue::Servers& ServerCatalogue::groupNamed(const std::string& name) {
    const auto found = std::ranges::find(serverGroups_, name, &Group::groupName);
    if (found != serverGroups_.end()) return found->serverList;
    serverGroups_.push_back({name, {}});
    return serverGroups_.back().serverList;
}

std::optional<ServerRecord> ServerCatalogue::getServerInfoByID(std::optional<int> serverID) const {
    for (const Group& group : serverGroups_) {
        for (const ServerRecord& server : group.serverList) {
            // An empty serverID equals no number, so it finds nothing.
            if (server.serverID == serverID) return server;
        }
    }
    return std::nullopt;
}

void ServerCatalogue::setMyServers(const Json& ownServers) {
    myServersGroup_.clear();
    for (const Json& entry : ownServers) {
        std::optional<ServerRecord> server = getServerInfoByID(entry["areaid"].toInt());
        if (!server) continue;
        server->playerLevel = entry["level"].asInt();
        myServersGroup_.push_back(*server);
    }
}
