/*
 * Packs messages into length-prefixed frames and cuts a link's byte stream back into messages.
 * Both directions share one layout: a four-byte length, a two-byte message number, then the body,
 * with length and number big-endian. Feeding only stores bytes, and next() yields one message per
 * call, so a caller repeats it until nothing comes.
 */
#include "protocol/Frame.h"

#include <fmt/core.h>

#include "base/Error.h"
#include "protocol/MessageFactory.h"
#include "protocol/Names.h"

namespace protocol {
namespace {

constexpr size_t kLengthBytes = 4;
constexpr size_t kNumberBytes = 2;

std::string toBigEndian(size_t value, size_t width) {
    std::string bytes(width, '\0');
    for (; width > 0; value >>= 8) bytes[--width] = static_cast<char>(value);
    return bytes;
}

size_t fromBigEndian(std::string_view bytes) {
    size_t value = 0;
    // Without the cast, a byte of 0x80 or more could sign-extend and overwrite the higher bits.
    for (const char byte : bytes) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

template <class Id>
std::string encode(Id id, const Message* body) {
    const std::string content =
        toBigEndian(static_cast<size_t>(id), kNumberBytes) + (body ? body->encode() : "");
    if (content.size() > kMaxFrameBytes) throw Error(nameOf(id) + " is too large for a frame");
    // The length leaves out its own four bytes: a three-byte body gives 5, sent as 0, 0, 0, 5.
    return toBigEndian(content.size(), kLengthBytes) + content;
}

}  // namespace

std::string encodeFrame(ClientMsgID id, const Message* body) {
    return encode(id, body);
}

std::string encodeFrame(ServerMsgID id, const Message* body) {
    return encode(id, body);
}

template <class Id>
void FrameDecoder<Id>::feed(std::string_view bytes) {
    if (failed()) return;
    buffer_.erase(0, std::exchange(consumed_, 0));
    buffer_ += bytes;
}

template <class Id>
std::optional<Frame<Id>> FrameDecoder<Id>::next() {
    while (!failed() && buffer_.size() - consumed_ >= kLengthBytes) {
        const std::string_view waiting = std::string_view(buffer_).substr(consumed_);
        const size_t length = fromBigEndian(waiting.substr(0, kLengthBytes));
        // Checked before the content has arrived, so an absurd length fails at once instead of
        // filling the buffer.
        if (length < kNumberBytes || length > kMaxFrameBytes) {
            error_ = fmt::format("a frame of {} bytes", length);
            break;
        }
        const std::string_view content = waiting.substr(kLengthBytes, length);
        // Nothing is consumed yet, so the next call reads this length again.
        if (content.size() < length) break;
        // Advancing before decoding lets an unknown number be skipped by its length alone.
        consumed_ += kLengthBytes + length;

        const auto id = static_cast<Id>(fromBigEndian(content.substr(0, kNumberBytes)));
        Ref<Message> message = createMessage(id);
        if (!message) continue;
        if (message->decode(content.substr(kNumberBytes))) return Frame<Id>{id, std::move(message)};
        error_ = "a malformed " + nameOf(id);
    }
    return std::nullopt;
}

template class FrameDecoder<ClientMsgID>;
template class FrameDecoder<ServerMsgID>;

}  // namespace protocol
