#pragma once

#include <string>

#include "base/Json.h"

class Node;
class ServerListEntry;

/// One entry of the gate server's list.
struct ServerRecord {
    static ServerRecord of(const ServerListEntry& entry);
    static ServerRecord fromJson(const Json& record);
    Json toJson() const;

    /// Fills the "Text_ServerName" and "Image_ServerStatus" of a row or panel.
    void showOn(Node& panel) const;

    std::string loginGateIP;
    int loginGatePort = 0;
    /// The area number, which identifies it.
    int serverID = 0;
    /// The number that the player sees.
    int serverDisplayID = 0;
    std::string serverName;
    std::string serverGroupName;
    int serverStatus = 0;
    bool isNew = false;
    bool isRecommended = false;
    bool isLastLogin = false;
    /// Of the player's character there; 0 outside the list of the player's own servers.
    int playerLevel = 0;
};
