#pragma once

#include <optional>

#include "core/platform/VoiceSDK_Helper.h"

/// A voice service without microphone or speaker. A recording lasts as long as it is held and is silent; an
/// upload gets an address of the form "voice:N:MS", its number and length in milliseconds; a clip "plays" for
/// its length. Nothing else is played, so an address that another player sent can never name a file or a web
/// page.
class StandInVoice final : public VoiceSDK_Helper {
public:
    Ref<Node> createNewSDK() override;
    void sendString_init(Node& sdk, const std::string& appID, bool flag) override;
    void sendString_login(Node& sdk, const std::string& name, const std::string& uniqueID) override;
    void sendString_record(Node& sdk, const std::string& ext) override;
    void sendString_stop(Node& sdk) override;
    void sendString(Node& sdk, std::string_view command) override;
    void sendString_play(Node& sdk, const std::string& url, bool tapped) override;

    /// The length of a clip at an address of this service's form; nothing for any other text.
    static std::optional<int64_t> clipLength(std::string_view url);
    /// What plays now, if anything.
    const std::string& playing() const { return playing_; }
    bool isLoggedIn() const { return loggedIn_; }
    /// The next upload fails.
    void failNextUpload() { failUpload_ = true; }

private:
    bool loggedIn_ = false;
    std::optional<double> recordingSince_;
    std::string ext_;
    int64_t lengthMs_ = 0;
    int uploads_ = 0;
    bool failUpload_ = false;
    std::string playing_;
    Handle playEnd_;
};
