#include "core/platform/StandInShell.h"

#include <fmt/core.h>

#include "base/Random.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/services/UserDefault.h"

namespace {

constexpr size_t kRemembered = 256;
constexpr int kNetStateWifi = 1;
constexpr int kBatteryLevel = 80;
constexpr int kPaid = 0;
constexpr const char* kAddressKey = "deviceAddress";

template <class T>
void keepRecent(std::vector<T>& list, T entry) {
    if (list.size() == kRemembered) list.erase(list.begin());
    list.push_back(std::move(entry));
}

std::string configKey(const std::string& mode, const std::string& key) {
    return mode + '/' + key;
}

}  // namespace

bool StandInShell::recvGameMsg_kiv(const std::string& message) {
    const Json record = remember(message);
    if (answering_) playChannel(record["func"].asText());
    return true;
}

bool StandInShell::registPlatHandle_Kiv(Entry entry) {
    entry_ = std::move(entry);
    return true;
}

std::optional<std::string> StandInShell::recvGameMsg_kiv_sync(const std::string& message) {
    const Json record = remember(message);
    const Json data = Json::parse(record["data"].asText());
    Json value;
    if (record["func"] == "getSystemInfo") value = systemInfo(data["key"].asText());
    if (record["func"] == "getAppConfig") {
        value = getAppConfig(data["mode"].asText(), data["key"].asText(), data["value"].asText());
    }
    return Json::object({{"value", value}}).dump();
}

std::string StandInShell::getAppInfo() {
    return R"({"bid":"com.example.cloudmarch","packageName":"cloudmarch","versionCode":"1.0.110"})";
}

std::optional<std::string> StandInShell::getAppConfig(const std::string& mode, const std::string& key,
                                                      const std::string& fallback) {
    return appConfig_[configKey(mode, key)].asText(fallback);
}

std::string StandInShell::getPhoneID() {
    return replaceAll(getSimulatorMacAddress(), ":", "");
}

int StandInShell::getNetState() {
    return kNetStateWifi;
}

int StandInShell::getBatteryLevel() {
    return kBatteryLevel;
}

std::string StandInShell::getSimulatorMacAddress() {
    UserDefault& preferences = UserDefault::getInstance();
    std::string address = preferences.getStringForKey(kAddressKey);
    if (!address.empty()) return address;

    address = "02";  // locally administered
    for (int octet = 1; octet < 6; ++octet)
        address += fmt::format(":{:02x}", Random::getInstance().between(0, 255));
    preferences.setStringForKey(kAddressKey, address);
    return address;
}

void StandInShell::showDebugMessageBox(const std::string& text, const std::string& title) {
    keepRecent(messageBoxes_, {text, title});
}

void StandInShell::deliver(std::string_view type, std::string_view func, const Json& data) {
    const std::string message = Json::object({{"type", type}, {"func", func}, {"data", data}}).dump();
    Runtime::current().defer(guarded([this, message] { entry_(message); }));
}

void StandInShell::setAppConfig(const std::string& mode, const std::string& key, const std::string& value) {
    appConfig_.set(configKey(mode, key), value);
}

std::vector<Json> StandInShell::messages(std::string_view func) const {
    std::vector<Json> found;
    for (const Json& record : messages_) {
        if (record["func"] == func) found.push_back(record);
    }
    return found;
}

Json StandInShell::remember(const std::string& message) {
    Json record = Json::parse(message);
    if (platform() == Platform::Ios) record = Json::parse(record["info"].asText());
    keepRecent(messages_, record);
    return record;
}

void StandInShell::playChannel(const std::string& func) {
    if (func == "initSDK") {
        deliver("sdk", "cb_sdkInit");
    } else if (func == "login") {
        deliver(
            "user", "cb_login",
            Json::object({{"sessionID", "ch" + getPhoneID()}, {"uuid", getPhoneID()}, {"isSuccess", true}}));
    } else if (func == "logout") {
        deliver("user", "cb_logout", Json::object({{"isSuccess", true}}));
    } else if (func == "pay") {
        deliver("pay", "cb_pay", Json::object({{"payStatus", kPaid}}));
    }
}

Json StandInShell::systemInfo(const std::string& key) {
    if (key == "phoneID") return getPhoneID();
    if (key == "macAddress") return getSimulatorMacAddress();
    if (key == "netState") return getNetState();
    if (key == "batteryLevel") return getBatteryLevel();
    if (key == "clientInfo") return Json::object({{"mac", getSimulatorMacAddress()}}).dump();
    return {};
}
