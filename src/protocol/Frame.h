#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/Message.h"
#include "protocol/NetMsgID.h"

namespace protocol {

/// The most that a frame may hold after its length.
inline constexpr size_t kMaxFrameBytes = 1 << 20;

/// The bytes of one frame; see PROTOCOL.md. `body` is null for a message without one.
/// Throws when the frame would be oversized.
std::string encodeFrame(ClientMsgID id, const Message* body = nullptr);
std::string encodeFrame(ServerMsgID id, const Message* body = nullptr);

template <class Id>
struct Frame {
    Id id;
    Ref<Message> message;  // never empty
};

/// Turns the bytes of one link, however they are cut, into messages. A client decodes `ServerMsgID`s and a
/// server `ClientMsgID`s.
template <class Id>
class FrameDecoder {
public:
    void feed(std::string_view bytes);
    /// The next whole message; frames of unknown numbers are skipped. Absent when more bytes are needed, and
    /// for good once the decoder has failed.
    std::optional<Frame<Id>> next();

    /// An oversized or malformed frame was met: the link must be closed.
    bool failed() const { return !error_.empty(); }
    /// Why it failed. Holds nothing of a frame's content, so it may be logged.
    const std::string& error() const { return error_; }
    /// Part of a frame has come, and the rest is awaited.
    bool isMidFrame() const { return !failed() && consumed_ < buffer_.size(); }

private:
    std::string buffer_;
    size_t consumed_ = 0;
    std::string error_;
};

}  // namespace protocol
