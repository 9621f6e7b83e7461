#include "app/Config.h"

#include "base/Runtime.h"
#include "engine/services/FileUtils.h"

namespace {

/// The other modes, development and distribution, both ask the production service.
constexpr int kSandboxServerMode = 1;
constexpr const char* kParameterPath = "/game/clientinfo2/?";

}  // namespace

Config& Config::getInstance() {
    return appInstance<Config>();
}

Config::Config() {
    const std::string path = FileUtils::shippedFolder() + "/settings.json";
    std::string error;
    const Json shipped = Json::parse(Disk::read(path).value_or(""), &error);
    if (!shipped.isObject()) throw Error("cannot read " + path + ": " + error);
    apply(shipped);
}

void Config::apply(const Json& settings) {
    for (const auto& [name, value] : settings.members()) settings_.set(name, value);

    DEBUG = settings_["DEBUG"].asInt();
    GAME_SHOW_DEBUG_WINDOW = settings_["GAME_SHOW_DEBUG_WINDOW"].asBool();
    GAME_HAS_GUIDE = settings_["GAME_HAS_GUIDE"].asBool();
    GAME_OPEN_SWITCH = settings_["GAME_OPEN_SWITCH"].asBool();
    GAME_IS_FRIST_UPDATE = settings_["GAME_IS_FRIST_UPDATE"].asBool();
    GAMEVERSION = settings_["GAMEVERSION"].asText();

    const bool sandboxMode = settings_["LOGIN_SERVER_MODE"] == kSandboxServerMode;
    g_parametorRequestURL =
        settings_[sandboxMode ? "sandboxService" : "productionService"].asText() + kParameterPath;
    g_serverConfigDESKey = settings_["g_serverConfigDESKey"].asText();
    ClientPacketID = settings_["ClientPacketID"].asInt();
    ClientAppInfo = toApplicationInfo(settings_["ClientAppInfo"]);
    YAYA_APPID = settings_["YAYA_APPID"].asText();
    storeSchemes.clear();
    for (const Json& scheme : settings_["storeSchemes"]) storeSchemes.push_back(scheme.asText());

    gameResInfoFile = settings_["gameResInfoFile"].asText();
    reviewResourceKey = settings_["reviewResourceKey"].asText();
    g_auditmaprndcolor = settings_["g_auditmaprndcolor"].asInt();
    g_auditspriterndcolor = settings_["g_auditspriterndcolor"].asInt();
}

ApplicationInfo toApplicationInfo(const Json& record) {
    return {record["bid"].asText(), record["packageName"].asText(), record["versionCode"].asText()};
}
