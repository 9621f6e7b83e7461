#include "core/platform/StandInVoice.h"

#include <cmath>

#include <fmt/core.h>
#include "base/Clock.h"
#include "base/Json.h"

#include "base/Text.h"
#include "engine/scene/Node.h"

namespace {

constexpr std::string_view kAddress = "voice:";
constexpr size_t kLongestNumber = 9;

bool isNumber(std::string_view text) {
    return !text.empty() && text.size() <= kLongestNumber &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::optional<int64_t> StandInVoice::clipLength(std::string_view url) {
    if (!url.starts_with(kAddress)) return std::nullopt;
    const std::string_view rest = url.substr(kAddress.size());
    const size_t colon = rest.find(':');
    if (colon == std::string_view::npos || !isNumber(rest.substr(0, colon)) ||
        !isNumber(rest.substr(colon + 1)))
        return std::nullopt;
    return parseInt(rest.substr(colon + 1));
}

Ref<Node> StandInVoice::createNewSDK() {
    const auto sdk = make<Node>();
    sdk->setName("voiceSDK");
    return sdk;
}

void StandInVoice::sendString_init(Node& /*sdk*/, const std::string& /*appID*/, bool /*flag*/) {
    report(switchStatus, Json::object({{"status", init}}));
}

void StandInVoice::sendString_login(Node& /*sdk*/, const std::string& name, const std::string& /*uniqueID*/) {
    if (name.empty()) return;
    loggedIn_ = true;
    report(login, Json::object());
    report(switchStatus, Json::object({{"status", loggedIn}}));
}

void StandInVoice::sendString_record(Node& /*sdk*/, const std::string& ext) {
    if (!loggedIn_) return;
    recordingSince_ = Clock::getInstance().now();
    ext_ = ext;
    report(switchStatus, Json::object({{"status", recording}}));
}

void StandInVoice::sendString_stop(Node& /*sdk*/) {
    if (recordingSince_) {
        const double seconds = Clock::getInstance().now() - *std::exchange(recordingSince_, std::nullopt);
        lengthMs_ = std::llround(seconds * 1000);
        report(record, Json::object({{"time", lengthMs_}}));
    }
    if (!playing_.empty()) {
        playing_.clear();
        playEnd_.cancel();
    }
    report(switchStatus, Json::object({{"status", loggedIn}}));
}

void StandInVoice::sendString(Node& /*sdk*/, std::string_view command) {
    if (command == "logout") {
        loggedIn_ = false;
        playing_.clear();
        playEnd_.cancel();
        return report(switchStatus, Json::object({{"status", init}}));
    }
    if (command != "upload" || !loggedIn_) return;
    if (std::exchange(failUpload_, false))
        return report(upload, Json::object({{"retCode", -1}, {"ext", ext_}}));
    report(upload, Json::object({{"retCode", 0},
                                 {"url", fmt::format("{}{}:{}", kAddress, ++uploads_, lengthMs_)},
                                 {"time", lengthMs_},
                                 {"ext", ext_}}));
}

void StandInVoice::sendString_play(Node& /*sdk*/, const std::string& url, bool /*tapped*/) {
    const std::optional<int64_t> length = clipLength(url);
    if (!loggedIn_ || !length) return;
    playing_ = url;
    report(play, Json::object({{"url", url}}));
    report(switchStatus, Json::object({{"status", Status::playing}}));
    playEnd_.cancel();
    playEnd_ = after(static_cast<double>(*length) / 1000, guarded([this] {
                         playing_.clear();
                         report(switchStatus, Json::object({{"status", loggedIn}}));
                     }));
}
