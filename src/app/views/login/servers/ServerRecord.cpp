/*
 * Builds server records from the gate's entries or from JSON, writes them back to JSON and draws
 * them on a panel. fromJson and toJson use the same keys, so a field added to one must be added to
 * the other, or it is lost on the way.
 */
#include "app/views/login/servers/ServerRecord.h"

#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Sprite.h"
#include "protocol/LoginEnums.h"
#include "protocol/messages/Login.h"

// Leaves isLastLogin and playerLevel at their defaults, false and 0; ServerCatalogue sets them
// later.
ServerRecord ServerRecord::of(const ServerListEntry& entry) {
    // The second parameter is a set of bits, each tested on its own, so an entry can be new and
    // recommended at once.
    return {.loginGateIP = entry.getLoginGateIP(),
            .loginGatePort = entry.getLoginGatePort(),
            .serverID = entry.getServerID(),
            .serverDisplayID = entry.getShowServerID(),
            .serverName = entry.getServerName(),
            .serverGroupName = entry.getServerGroupName(),
            .serverStatus = entry.getParam1(),
            .isNew = (entry.getParam2() & AreaServerTag::newArea) != 0,
            .isRecommended = (entry.getParam2() & AreaServerTag::recommend) != 0};
}

ServerRecord ServerRecord::fromJson(const Json& record) {
    return {.loginGateIP = record["loginGateIP"].asText(),
            .loginGatePort = record["loginGatePort"].asInt(),
            .serverID = record["serverID"].asInt(),
            .serverDisplayID = record["serverDisplayID"].asInt(),
            .serverName = record["serverName"].asText(),
            .serverGroupName = record["serverGroupName"].asText(),
            .serverStatus = record["serverStatus"].asInt(),
            .isNew = record["isNew"].asBool(),
            .isRecommended = record["isRecommended"].asBool(),
            .isLastLogin = record["isLastLogin"].asBool(),
            .playerLevel = record["playerLevel"].asInt()};
}

Json ServerRecord::toJson() const {
    return Json::object({{"loginGateIP", loginGateIP},
                         {"loginGatePort", loginGatePort},
                         {"serverID", serverID},
                         {"serverDisplayID", serverDisplayID},
                         {"serverName", serverName},
                         {"serverGroupName", serverGroupName},
                         {"serverStatus", serverStatus},
                         {"isNew", isNew},
                         {"isRecommended", isRecommended},
                         {"isLastLogin", isLastLogin},
                         {"playerLevel", playerLevel}});
}

void ServerRecord::showOn(Node& panel) const {
    panel.find<Label>("Text_ServerName").setString(fmt::format("{}-{}", serverDisplayID, serverName));
    // The status number picks the picture: 2 asks for ui_login_server_state_2.png. A status for
    // which the theme has no picture falls back to that of state 0.
    const std::string icon = fmt::format("ui_login_server_state_{}.png", serverStatus);
    panel.find<Sprite>("Image_ServerStatus")
        .setPicture(Theme::getInstance().hasPicture(icon) ? icon : "ui_login_server_state_0.png");
}
