/*
 * Fills the one shared settings object from the shipped file and lets later JSON objects override
 * it piece by piece. Tables pair each JSON name with the member it sets, so `apply` handles plain
 * settings in three loops and treats lists, records and the service address separately. The
 * constructor goes through the same `apply`, so shipped values and overrides follow one set of
 * rules.
 */
#include "app/Config.h"

#include "base/Runtime.h"
#include "engine/services/FileUtils.h"

namespace {

/// The other modes, development and distribution, both ask the production service.
constexpr int kSandboxServerMode = 1;
constexpr const char* kParameterPath = "/game/clientinfo2/?";

// Pairs a JSON name with a pointer to member, which `apply` resolves on its own object.
template <class T>
using Setting = std::pair<std::string_view, T Config::*>;

// A new plain setting needs a row in the table of its type; without one, `apply` ignores it.
constexpr Setting<bool> kFlags[] = {
    {"GAME_SHOW_DEBUG_WINDOW", &Config::GAME_SHOW_DEBUG_WINDOW},
    {"GAME_HAS_GUIDE", &Config::GAME_HAS_GUIDE},
    {"SDK_NEED_INIT", &Config::SDK_NEED_INIT},
    {"GAME_OPEN_SWITCH", &Config::GAME_OPEN_SWITCH},
    {"GAME_IS_FRIST_UPDATE", &Config::GAME_IS_FRIST_UPDATE},
};
constexpr Setting<int> kNumbers[] = {
    {"DEBUG", &Config::DEBUG},
    {"LOGIN_SERVER_MODE", &Config::LOGIN_SERVER_MODE},
    {"ClientPacketID", &Config::ClientPacketID},
    {"g_auditmaprndcolor", &Config::g_auditmaprndcolor},
    {"g_auditspriterndcolor", &Config::g_auditspriterndcolor},
};
constexpr Setting<std::string> kTexts[] = {
    {"GAMEVERSION", &Config::GAMEVERSION},
    {"productionService", &Config::productionService},
    {"sandboxService", &Config::sandboxService},
    {"g_serverConfigDESKey", &Config::g_serverConfigDESKey},
    {"YAYA_APPID", &Config::YAYA_APPID},
    {"trackingService", &Config::trackingService},
    {"trackingSalt", &Config::trackingSalt},
    {"gameResInfoFile", &Config::gameResInfoFile},
    {"reviewResourceKey", &Config::reviewResourceKey},
};

}  // namespace

Config& Config::getInstance() {
    return appInstance<Config>();
}

Config::Config() {
    const std::string path = FileUtils::shippedFolder() + "/settings.json";
    std::string error;
    const Json shipped = Json::parse(Disk::read(path).value_or(""), &error);
    // Anything but an object at the top level throws with the path and the parser's message, so no
    // Config comes into being without shipped settings.
    if (!shipped.isObject()) throw Error("cannot read " + path + ": " + error);
    apply(shipped);
}

void Config::apply(const Json& settings) {
    // The current value serves as the fallback, so a setting that is not named keeps what it had.
    for (const auto& [name, flag] : kFlags) this->*flag = settings[name].asBool(this->*flag);
    for (const auto& [name, number] : kNumbers) this->*number = settings[name].asInt(this->*number);
    for (const auto& [name, text] : kTexts) this->*text = settings[name].asText(this->*text);
    if (settings.has("ClientAppInfo")) ClientAppInfo = toApplicationInfo(settings["ClientAppInfo"]);
    if (settings.has("paymentApps")) paymentApps = settings["paymentApps"];
    // A named list replaces the earlier schemes as a whole instead of adding to them.
    if (settings.has("storeSchemes")) storeSchemes.clear();
    for (const Json& scheme : settings["storeSchemes"]) storeSchemes.push_back(scheme.asText());

    // The address is rebuilt only when one of its three inputs is named. An object with just
    // "DEBUG" thus leaves an address that was set directly alone. This must follow the loops
    // above, which bring the mode and both services up to date.
    if (settings.has("LOGIN_SERVER_MODE") || settings.has("productionService") ||
        settings.has("sandboxService")) {
        const std::string& service =
            LOGIN_SERVER_MODE == kSandboxServerMode ? sandboxService : productionService;
        g_parametorRequestURL = service + kParameterPath;
    }
    // Comes last so that an address given outright wins over the one just built.
    g_parametorRequestURL = settings["g_parametorRequestURL"].asText(g_parametorRequestURL);
}

ApplicationInfo toApplicationInfo(const Json& record) {
    return {record["bid"].asText(), record["packageName"].asText(), record["versionCode"].asText()};
}
