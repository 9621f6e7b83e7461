/*
 * Turns an incoming text message into the copy that chat views keep, masking forbidden words
 * before emoji codes become markup.
 */
#include "app/views/social/roleChat/ChatRecord.h"

#include "app/Format.h"
#include "core/KeyWordFilter.h"
#include "protocol/messages/Social.h"

ChatRecord ChatRecord::copy(const SM_TextMessage& message, ChatChannel channel) {
    ChatRecord record{.channel = channel,
                      .type = message.getType(),
                      .color = message.getColor(),
                      .sender = message.getMsgSender(),
                      .content = message.getMsgContent(),
                      .rich = message.getIsRichText(),
                      .voice = message.getIsVoiceMsg()};
    // Voice content holds JSON that ChatRow parses later, so filtering or escaping must not touch
    // it.
    if (record.voice) return record;
    if (!record.rich && channel != ChatChannel::System)
        record.content = KeyWordFilter::getInstance().filter(record.content);
    // Without a result the content stays plain text.
    if (std::optional<std::string> markup = transformChatEmojiMsg(record.content, record.rich)) {
        record.content = std::move(*markup);
        record.rich = true;
    }
    return record;
}
