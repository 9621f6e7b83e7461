/*
 * Answers questions about the device and the app by asking whatever the platform offers: the
 * AppShell on iOS, JSON messages over the bridge on Android, and fixed or simulated values
 * elsewhere. getSystemInfo gives the raw answer, and the smaller getters turn it into a text or a
 * number.
 */
#include "app/DeviceInfo.h"

#include "app/PlatformBridge.h"
#include "core/GameController.h"
#include "core/platform/AppShell.h"

namespace {

Json valueOf(const std::optional<std::string>& answer) {
    return Json::parse(answer.value_or(""))["value"];
}

Json iosInfo(std::string_view key) {
    AppShell& shell = AppShell::getInstance();
    if (key == "phoneID") return shell.getPhoneID();
    if (key == "netState") return shell.getNetState();
    if (key == "batteryLevel") return shell.getBatteryLevel();
    return key == "clientInfo" ? Json(0) : Json();
}

Json desktopInfo(std::string_view key) {
    if (key == "phoneID") return GameController::getSimulatorMacAddress();
    // Dumped to a text, because clientInfo is itself a JSON text and not a record.
    if (key == "clientInfo") return Json::object({{"mac", GameController::getSimulatorMacAddress()}}).dump();
    return key == "netState" || key == "batteryLevel" ? Json(0) : Json();
}

/// The number 0 stands for "none".
std::optional<std::string> systemText(std::string_view key) {
    const Json value = getSystemInfo(key);
    // Both forms must be checked: iOS and desktop leave some keys absent, while Android has a
    // missing answer replaced by 0. A text "0" is kept.
    if (value.absent() || (value.isNumber() && value == 0)) return std::nullopt;
    return value.asText(value.dump());
}

}  // namespace

Json getSystemInfo(std::string_view key) {
    if (currentPlatform() == Platform::Ios) return iosInfo(key);
    if (currentPlatform() != Platform::Android) return desktopInfo(key);
    const Json value = valueOf(postMsgToPlatSync(key));
    return value.present() ? value : Json(0);
}

std::optional<std::string> getClientInfo() {
    return systemText("clientInfo");
}

std::string getPhoneID() {
    if (const auto identifier = systemText("phoneID")) return *identifier;
    // Only Android can answer this second question, as the iOS and desktop branches know no
    // macAddress.
    return systemText("macAddress").value_or("");
}

int getNetState() {
    return getSystemInfo("netState").asInt();
}

int getBatteryLevel() {
    return getSystemInfo("batteryLevel").asInt();
}

// Windows counts as an Android client. A platform outside these three gives 0 here, but
// DeviceType::ios in getDeviceType.
int getClientKind() {
    switch (currentPlatform()) {
        case Platform::Android:
        case Platform::Windows: return static_cast<int>(ClientKind::Android);
        case Platform::Ios: return static_cast<int>(ClientKind::IOS);
        default: return 0;
    }
}

DeviceType getDeviceType() {
    const Platform platform = currentPlatform();
    return platform == Platform::Android || platform == Platform::Windows ? DeviceType::android
                                                                          : DeviceType::ios;
}

// Only iOS can give nothing, when the shell's answer is not a JSON object. Outside the two mobile
// platforms the configured bid is combined with a fixed version.
std::optional<ApplicationInfo> getApplicationInfo() {
    const ApplicationInfo& configured = Config::getInstance().ClientAppInfo;
    if (currentPlatform() == Platform::Android) return configured;
    if (currentPlatform() != Platform::Ios) return ApplicationInfo{configured.bid, "", "1.0.0"};
    const Json record = Json::parse(AppShell::getInstance().getAppInfo());
    return record.isObject() ? std::optional(toApplicationInfo(record)) : std::nullopt;
}

std::string getAppConfig(const std::string& mode, const std::string& key, const std::string& fallback) {
    if (currentPlatform() == Platform::Ios) {
        return AppShell::getInstance().getAppConfig(mode, key, fallback).value_or(fallback);
    }
    // The fallback travels with the query and is used again below when the reply has no usable
    // value. Desktop platforms take this path too.
    const Json query = Json::object({{"mode", mode}, {"key", key}, {"value", fallback}});
    return valueOf(postSystemCmd("getAppConfig", query)).asText(fallback);
}
