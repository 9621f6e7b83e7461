/*
 * Keeps a count of starts in the preferences and, while it still reads 0, sends one install report
 * over HTTP.
 */
#include "app/views/login/root/RunReport.h"

#include "app/DeviceInfo.h"
#include "app/ServerConfig.h"
#include "core/GameController.h"
#include "core/platform/AppShell.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Url.h"
#include "engine/services/UserDefault.h"

namespace {

constexpr const char* kRunCountKey = "runCount";

void reportFirstRun() {
    const Config& config = Config::getInstance();
    const int channel = ServerConfig::getInstance().CHANNEL_ID;
    const char* platform = platformName(currentPlatform());
    const Json address = getSystemInfo("macAddress");
    // A device that gives no text for its address is reported with an empty `mac`. The check is
    // made from the encoded form, the same one that goes into the request.
    const std::string mac = address.isText() ? Url::encode(address.asText()) : "";
    const std::string check =
        GameController::getMD5String(fmt::format("{}{}{}{}", channel, platform, mac, config.trackingSalt));

    HttpClient& http = HttpClient::getInstance();
    // The client itself is the owner, so the request does not depend on a shorter-lived object.
    // The empty handler ignores the answer.
    http.get(http,
             fmt::format("{}/gametrack?method=installtrack&platform={}&market={}&mac={}&check={}",
                         config.trackingService, platform, channel, mac, check),
             {});
}

}  // namespace

void countRun() {
    UserDefault& preferences = UserDefault::getInstance();
    const int runs = preferences.getIntegerForKey(kRunCountKey);
    if (runs == 0 && currentPlatform() != Platform::Windows) reportFirstRun();
    // The count goes from 0 to 1 whether or not the report got through, so a failed one is not
    // repeated.
    preferences.setIntegerForKey(kRunCountKey, runs + 1);
    preferences.flush();
}
