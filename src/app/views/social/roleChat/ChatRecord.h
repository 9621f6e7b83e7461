#pragma once

#include <string>

#include "app/views/social/roleChat/ChatChannels.h"

class SM_TextMessage;

/// A chat view's own copy of a text message, ready to show.
struct ChatRecord {
    ChatChannel channel = ChatChannel::Nearby;
    TextMessageType type = TextMessageType::MSGTYPE_SAY;
    int color = 0;
    std::string sender;
    /// Markup when `rich`, a voice message when `voice`, else plain text.
    std::string content;
    bool rich = false;
    bool voice = false;

    /// A plain text is filtered for forbidden words, unless it is the system's or a voice message, and only
    /// then are its emoji codes turned into markup, the rest escaped. What arrives rich stays as it is.
    static ChatRecord copy(const SM_TextMessage& message, ChatChannel channel);
};
