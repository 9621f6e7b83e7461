#pragma once

#include <string>
#include <string_view>

#include "protocol/Frame.h"
#include "protocol/UiEnums.h"

namespace sandbox {

struct Backend;
class Session;

/// A server's end of one connection: bytes in, bytes out. Once closed it no longer touches the servers.
class Link {
public:
    explicit Link(Backend& backend) : backend_(backend) {}
    virtual ~Link() = default;

    /// A malformed frame closes the link.
    void receive(std::string_view bytes);
    /// What was sent before closing can still be taken.
    std::string takeOutput() { return std::exchange(output_, {}); }
    bool hasOutput() const { return !output_.empty(); }
    void close() { open_ = false; }
    bool isOpen() const { return open_; }

    /// Without a message, the blank one of that number goes out.
    void send(ServerMsgID id, const Ref<Message>& message = nullptr);
    void advance(double seconds);
    /// The character that is in the game on this link, if any.
    virtual Session* session() const { return nullptr; }

protected:
    /// `message` is of the class that travels under `id`.
    virtual void handle(ClientMsgID id, const Message& message) = 0;
    void openWindow(ClientWindowType kind, const std::string& text = {});

    Backend& backend_;

private:
    protocol::FrameDecoder<ClientMsgID> decoder_;
    std::string output_;
    bool open_ = true;
};

}  // namespace sandbox
