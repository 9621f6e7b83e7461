#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"
#include "protocol/LoginEnums.h"

/// What the parameter service told this client. The keys are held in memory only, and never logged.
struct ServerConfig : Object {
    static ServerConfig& getInstance();
    /// Returns every value to its default, for a new pass through the update screen.
    static void reset();

    ServerConfig();

    /// Copies a parameter object into the values below. Anything but a record is ignored.
    void decodeServerParametor(const Json& parameters);

    /// The address of `name` among the update service's on-demand resources; empty without an update service.
    std::string minClientURL(std::string_view name = {}) const;

    Json g_serverParametors = Json::object();
    /// Where they came from; see `ServerParameters`.
    std::string parametersURL;
    /// Asked for again at the next login, since the servers were lost.
    bool areStale = false;

    /// This build's, unless the app shell names another.
    int g_packageID;
    int CHANNEL_ID;
    int AppID;
    int PUBLISHER_ID = 0;
    std::string PUBLISH_INFO;

    /// The gate server.
    std::string DNS_SERVER_IP;
    int DNS_SERVER_PORT = 4300;

    /// The account service, and the kind of login, which selects the login screens.
    std::string LOGIN_SERVER_URL;
    AuthType LOGIN_TYPE = AuthType::authAccountCenter;
    std::string PassWordMD5ExtStr;
    std::string LoginSignCodeMD5Key;
    std::string AppSecret;

    /// The recharge service.
    std::string IAP_SERVER_URL;
    int PAY_TYPE = 0;
    /// Lets the payment page hand off to payment apps.
    bool THIRD_PARTY_SDK_ON = true;
    std::string CreateOrderDataDESKey;
    std::string CreateOrderSignCodeMD5Key;

    /// False selects review mode, which skips the version check.
    bool HOTUP = true;
    std::string UPDATE_URL;
    std::string UPDATE_VERSION;
    std::string UPDATE_NEW_APP_URL;
};
