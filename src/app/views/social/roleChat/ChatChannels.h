#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Json.h"
#include "engine/Geometry.h"
#include "protocol/SocialEnums.h"

/// The six channels of chat. The chat window's lists 2 to 6 are these; its list 1 gathers them all.
enum class ChatChannel { Nearby = 1, World, Guild, Team, Private, System };
inline constexpr int kChatChannels = 6;

struct ChannelLook {
    std::string_view badge;
    Color nameColor;
};
const ChannelLook& channelLook(ChatChannel channel);

/// Where a kind of text goes. Nothing for kinds that chat leaves to the tips.
struct ChatRoute {
    ChatChannel channel;
    /// The chat window lists it: under its channel, or in the complex list only.
    enum class InWindow { None, ComplexOnly, Channel } window;
    /// The strip's filter switch, 1 to 4, or 0 when the strip always shows it.
    int stripSwitch;
};
std::optional<ChatRoute> routeOf(TextMessageType type);

/// The channels that the player writes on, 1 to 5: nearby, world, guild, team, private.
struct SendChannel {
    std::string_view title;
    TextMessageType kind;
    /// Put before a text, and inside a voice message.
    std::string_view prefix;
};
inline constexpr int kSendChannels = 5;
inline constexpr int kPrivateSend = 5;
const SendChannel& sendChannel(int index);

/// The switches with which the chat window lets channels into the strip: world, team, guild, private. A
/// missing or unreadable one is on.
class ChatFilter {
public:
    /// As stored for the player.
    static ChatFilter load();
    bool shows(int stripSwitch) const;
    /// Stores it at once.
    void set(int stripSwitch, bool on);
    /// Stores every switch, a missing one as on.
    void save();

private:
    Json flags_;
};

/// The player has blocked this sender. Senders are compared exactly.
bool isBlockedSender(std::string_view sender);
