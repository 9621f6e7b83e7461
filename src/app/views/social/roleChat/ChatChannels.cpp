/*
 * Holds the rules that say where a chat text goes, how its channel looks and which channels the
 * strip shows. routeOf turns a message type into a channel, a place in the window and a filter
 * switch, and ChatFilter answers for that switch. The filter lives as a Json array of flags under
 * a key made from the player's name.
 */
#include "app/views/social/roleChat/ChatChannels.h"

#include <algorithm>
#include <array>

#include "app/ConstColors.h"
#include "app/Game_UserDefault.h"
#include "core/GameController.h"
#include "core/MainPlayerModel.h"
#include "engine/services/UserDefault.h"

namespace {

// In the order of ChatChannel, since channelLook takes one off the value: World is 2 and finds
// entry 1. A reordered enum needs a reordered table.
constexpr std::array<ChannelLook, kChatChannels> kLooks{{
    {"ui_common_state_1.png", GameColorDefine::ChatView_1},
    {"ui_common_state_3.png", GameColorDefine::ChatView_2},
    {"ui_common_state_2.png", GameColorDefine::ChatView_3},
    {"ui_common_state_7.png", GameColorDefine::ChatView_4},
    {"ui_common_state_4.png", GameColorDefine::ChatView_5},
    {"ui_common_state_5.png", GameColorDefine::ChatView_6},
}};

// Numbered from 1 by sendChannel, so the private entry must stay fifth to agree with kPrivateSend.
constexpr std::array<SendChannel, kSendChannels> kSendChannelTable{{
    {"附  近", TextMessageType::MSGTYPE_SAY, ""},
    {"世  界", TextMessageType::MSGTYPE_HORN, "!$"},
    {"行  会", TextMessageType::MSGTYPE_GUILD, "!~"},
    {"队  伍", TextMessageType::MSGTYPE_GROUP, "!!"},
    {"私  聊", TextMessageType::MSGTYPE_WHISPER, ""},
}};

// The filter's order differs from the channels': world, team, guild, private.
constexpr int kWorldSwitch = 1, kTeamSwitch = 2, kGuildSwitch = 3, kPrivateSwitch = 4;
constexpr int kSwitches = 4;

// Empty while there is no player, which load and save take as nothing to read or write.
std::string filterKey() {
    const Ref<MainPlayerModel> player = GameController::getInstance().getMainPlayer();
    return player ? "chatInfo_" + player->getName() : std::string();
}

}  // namespace

const ChannelLook& channelLook(ChatChannel channel) {
    return kLooks.at(static_cast<size_t>(channel) - 1);
}

std::optional<ChatRoute> routeOf(TextMessageType type) {
    using enum TextMessageType;
    using enum ChatRoute::InWindow;
    switch (type) {
        case MSGTYPE_SAY:
        case MSGTYPE_MAP:
        case MSGTYPE_NORMAL: return ChatRoute{ChatChannel::Nearby, ComplexOnly, 0};
        case MSGTYPE_HORN: return ChatRoute{ChatChannel::World, Channel, kWorldSwitch};
        // Small horns are the strip's alone.
        case MSGTYPE_SMALL_HORN: return ChatRoute{ChatChannel::World, None, kWorldSwitch};
        case MSGTYPE_GUILD: return ChatRoute{ChatChannel::Guild, Channel, kGuildSwitch};
        case MSGTYPE_GROUP: return ChatRoute{ChatChannel::Team, Channel, kTeamSwitch};
        case MSGTYPE_WHISPER: return ChatRoute{ChatChannel::Private, Channel, kPrivateSwitch};
        case MSGTYPE_SERVER:
        case MSGTYPE_ROLL: return ChatRoute{ChatChannel::System, Channel, 0};
        // Hints have no switch, so the strip can't filter them out.
        case MSGTYPE_HINT_EX: return ChatRoute{ChatChannel::System, ComplexOnly, 0};
        default: return std::nullopt;
    }
}

const SendChannel& sendChannel(int index) {
    // An index out of range picks the nearest channel: 0 gives the first and 9 the fifth.
    return kSendChannelTable.at(static_cast<size_t>(std::clamp(index, 1, kSendChannels)) - 1);
}

ChatFilter ChatFilter::load() {
    ChatFilter filter;
    const std::string key = filterKey();
    if (!key.empty()) filter.flags_ = Json::parse(UserDefault::getInstance().getStringForKey(key));
    // Nothing stored, or something other than an array, starts as an empty array, which counts as
    // all switches on.
    if (!filter.flags_.isArray()) filter.flags_ = Json::array();
    return filter;
}

bool ChatFilter::shows(int stripSwitch) const {
    const Json flag = flags_[stripSwitch - 1];
    return stripSwitch < 1 || !flag.isBool() || flag.asBool();
}

void ChatFilter::set(int stripSwitch, bool on) {
    if (stripSwitch < 1 || stripSwitch > kSwitches) return;
    // Starting from an empty array, turning switch 3 off first stores four times true and then
    // changes the entry at index 2.
    save();  // fills the missing switches first
    flags_.setAt(stripSwitch - 1, on);
    save();
}

void ChatFilter::save() {
    Json flags = Json::array();
    // Reads through shows(), so that the array always ends up with four plain flags: a lone false
    // becomes false, true, true, true.
    for (int i = 1; i <= kSwitches; ++i) flags.push(shows(i));
    flags_ = flags;
    const std::string key = filterKey();
    if (key.empty()) return;
    UserDefault::getInstance().setStringForKey(key, flags.dump());
    UserDefault::getInstance().flush();
}

bool isBlockedSender(std::string_view sender) {
    if (sender.empty()) return false;
    for (const Json& entry : Game_UserDefault::blackList()) {
        // Entries without a text name are passed over.
        if (entry["name"].isText() && entry["name"].asText() == sender) return true;
    }
    return false;
}
