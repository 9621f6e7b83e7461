/*
 * Builds the parameter request, decrypts its reply and feeds the result into ServerConfig. The
 * address is made on first use and kept there until that record is reset; making it also settles
 * the package ID. A refresh clears the stale mark only when a parameter object arrived, so after a
 * failure the servers still count as stale.
 */
#include "app/ServerParameters.h"

#include "app/Config.h"
#include "app/DeviceInfo.h"
#include "app/ServerConfig.h"
#include "core/GameController.h"
#include "engine/services/HttpClient.h"

namespace ServerParameters {

const std::string& requestURL() {
    ServerConfig& server = ServerConfig::getInstance();
    if (!server.parametersURL.empty()) return server.parametersURL;
    // A reference, so the ID found in the app config is written back to ServerConfig. The present
    // ID serves as the fallback.
    int& packageID = server.g_packageID;
    const std::string appVersion = getApplicationInfo().value_or(ApplicationInfo()).versionCode;
    packageID = Json(getAppConfig("app", "game_packageID", std::to_string(packageID))).asInt(packageID);
    server.parametersURL = fmt::format("{}version={}&packageid={}",
                                       Config::getInstance().g_parametorRequestURL, appVersion, packageID);
    return server.parametersURL;
}

Json decrypt(const HttpResponse& response) {
    const Json reply = response.json();
    // Any ret other than 1 counts as a failure, and the data is not decrypted.
    if (reply["ret"] != 1) return {};
    const std::string& key = Config::getInstance().g_serverConfigDESKey;
    return Json::parse(GameController::decodeWithBase64AndDes(reply["data"].asText(), key));
}

void markStale() {
    ServerConfig::getInstance().areStale = true;
}

bool isStale() {
    return ServerConfig::getInstance().areStale;
}

Handle refresh(Owner& owner, Callback<void(bool)> onDone) {
    return HttpClient::getInstance().get(owner, requestURL(), unowned([onDone](const HttpResponse& response) {
                                             const Json parameters = decrypt(response);
                                             if (parameters.isObject()) {
                                                 ServerConfig& server = ServerConfig::getInstance();
                                                 server.decodeServerParametor(parameters);
                                                 server.areStale = false;
                                             }
                                             // Runs last, so on success the callback already finds
                                             // the new values in ServerConfig.
                                             onDone(parameters.isObject());
                                         }));
}

}  // namespace ServerParameters
