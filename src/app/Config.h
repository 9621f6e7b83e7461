#pragma once

#include <string>
#include <vector>

#include "base/Json.h"

/// Identifies the app that hosts the client. `versionCode` is the app's own version, not the client's.
struct ApplicationInfo {
    std::string bid;
    std::string packageName;
    std::string versionCode;
};

/// The settings of this build. They come from the shipped "settings.json", which no update can replace.
class Config : public Object {
public:
    static Config& getInstance();

    Config();

    /// Overrides the settings that `settings` names.
    void apply(const Json& settings);

    /// The purchase flow shows its detailed failure texts unless this is 0.
    int DEBUG = 0;
    bool GAME_SHOW_DEBUG_WINDOW = false;
    bool GAME_HAS_GUIDE = true;
    /// Whether module buttons follow the server's switches.
    bool GAME_OPEN_SWITCH = true;
    /// Asks the player before the first hot update of a run.
    bool GAME_IS_FRIST_UPDATE = false;
    /// The built-in version, until the update screen has read the current one.
    std::string GAMEVERSION;

    /// 0 development, 1 sandbox, 2 distribution: which of the two parameter services is asked.
    int LOGIN_SERVER_MODE = 0;
    std::string productionService;
    std::string sandboxService;
    /// That service's address up to and including the question mark, unless it is set itself.
    std::string g_parametorRequestURL;
    std::string g_serverConfigDESKey;
    int ClientPacketID = 0;
    ApplicationInfo ClientAppInfo;
    std::string YAYA_APPID;
    /// Whether the sales channel's SDK must be initialised before its first login.
    bool SDK_NEED_INIT = false;
    /// The install-tracking service, and the salt with which it checks a report.
    std::string trackingService;
    std::string trackingSalt;
    /// What an install address may start with, besides http and https.
    std::vector<std::string> storeSchemes;

    /// For each payment app, its download page on each platform; for Alipay also its Android package.
    Json paymentApps;

    /// A review build's resource-info file, its key, and two colour values for the core.
    std::string gameResInfoFile;
    std::string reviewResourceKey;
    int g_auditmaprndcolor = 0;
    int g_auditspriterndcolor = 0;

    /// The start-up file "game.conf", once the update screen has read it.
    Json g_BaseGameConf = Json::object();
};

/// Reads the three texts of an application record.
ApplicationInfo toApplicationInfo(const Json& record);
