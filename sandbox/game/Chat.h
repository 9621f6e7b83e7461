#pragma once

#include <string>

#include "protocol/messages/Social.h"
#include "sandbox/game/Handler.h"

namespace sandbox {

/// The chat channels: the player's own lines come back from the server as the others see them, the world's
/// players answer whispers, and now and then someone speaks on a channel. What they say stands in chat.json.
class Chat : public Handler {
public:
    explicit Chat(Session& session);
    void onEnter() override;
    void onAdvance(double seconds) override;

private:
    void say(const CM_Say& request);
    void whisper(const std::string& text, bool voice);
    void chatter();
    Json table(std::string_view name);
    Json line(std::string_view table);
    void send(TextMessageType type, const std::string& sender, const std::string& content, bool rich = false,
              bool voice = false, double delaySeconds = 0);
    bool hasText(const char* name);
    bool reaches(TextMessageType type);

    double untilChatter_ = 0;
    int lines_ = 0;
};

}  // namespace sandbox
