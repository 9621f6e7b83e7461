/*
 * Holds the parameters that the service sent, in one instance shared by the app. Decoding copies
 * most texts through a table of keys and fields, then treats numbers, switches and the gate
 * address one by one. The gate port, login type and publish info fall back to the value they had.
 */
#include "app/ServerConfig.h"

#include "app/Config.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/services/Url.h"

namespace {

constexpr int kHighestPort = 65535;

constexpr std::pair<std::string_view, std::string ServerConfig::*> kTexts[] = {
    {"appstoreverifyurl", &ServerConfig::IAP_SERVER_URL},
    {"authurl", &ServerConfig::LOGIN_SERVER_URL},
    {"loginpwdkey", &ServerConfig::PassWordMD5ExtStr},
    {"createorderdeskey", &ServerConfig::CreateOrderDataDESKey},
    {"createordermd5key", &ServerConfig::CreateOrderSignCodeMD5Key},
    {"authsignkey", &ServerConfig::LoginSignCodeMD5Key},
    {"authappkey", &ServerConfig::AppSecret},
    {"updateurl", &ServerConfig::UPDATE_URL},
    {"version", &ServerConfig::UPDATE_VERSION},
    {"installurl", &ServerConfig::UPDATE_NEW_APP_URL},
};

}  // namespace

ServerConfig& ServerConfig::getInstance() {
    return appInstance<ServerConfig>();
}

void ServerConfig::reset() {
    // Assigns over the existing instance, so references to it stay valid.
    getInstance() = ServerConfig();
}

// g_packageID is declared before the two members that copy it, so it is initialised first.
ServerConfig::ServerConfig()
    : g_packageID(Config::getInstance().ClientPacketID), CHANNEL_ID(g_packageID), AppID(g_packageID) {}

void ServerConfig::decodeServerParametor(const Json& parameters) {
    if (!parameters.isObject()) return;
    g_serverParametors = parameters;
    for (const auto& [key, value] : kTexts) this->*value = parameters[key].asText();
    PUBLISHER_ID = parameters["publishid"].asInt();
    PAY_TYPE = parameters["paytype"].asInt();
    // A missing key switches these two off, although both start as true.
    THIRD_PARTY_SDK_ON = parameters["thirdpartysdk"] == "true";
    HOTUP = parameters["hotup"] == "true";

    const std::vector<std::string> gate = stringSplit(parameters["gamegateip"].asText(), ":");
    if (!gate.empty()) DNS_SERVER_IP = gate[0];
    // "host:4400" sets both parts, while "host" or "host:70000" sets the host and leaves the port
    // as it was.
    const int port = gate.size() > 1 ? Json(gate[1]).asInt() : 0;
    if (port > 0 && port <= kHighestPort) DNS_SERVER_PORT = port;

    LOGIN_TYPE = parameters["authtype"].as(LOGIN_TYPE);
    PUBLISH_INFO = parameters["publishinfo"].asText(PUBLISH_INFO);
    // Copied again because ServerParameters::requestURL may have changed g_packageID since
    // construction.
    CHANNEL_ID = g_packageID;
    AppID = g_packageID;
}

std::string ServerConfig::minClientURL(std::string_view name) const {
    return UPDATE_URL.empty() ? "" : Url::join(UPDATE_URL, "minclient/").append(name);
}
