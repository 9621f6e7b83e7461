#include "core/net/Link.h"

#include "base/Log.h"

namespace {

constexpr int kHighestPort = 65535;

}  // namespace

void Link::connect(LinkTransport& transport, std::string host, int port) {
    host_ = std::move(host);
    port_ = port;
    reconnect(transport);
}

void Link::reconnect(LinkTransport& transport) {
    reset();
    state_ = State::Connecting;
    if (!host_.empty() && port_ > 0 && port_ <= kHighestPort) connection_ = transport.connect(host_, port_);
}

void Link::close() {
    closeUnreported_ = closeUnreported_ || isUp();
    reset();
}

bool Link::send(ClientMsgID id, const Message* body) {
    if (!isUp()) return false;
    connection_->send(protocol::encodeFrame(id, body));
    return true;
}

bool Link::poll(const Receiver& receiver) {
    if (std::exchange(closeUnreported_, false)) {
        receiver(events_.disconnected, nullptr);
        return false;
    }
    if (state_ == State::Down) return false;

    const Ref<Connection> polled = connection_;
    std::string bytes;
    const Connection::State stream = polled ? polled->poll(bytes) : Connection::State::Failed;
    if (stream == Connection::State::Connecting) return false;
    if (stream == Connection::State::Failed) {
        Log::info("{} link: could not connect", name_);
        reset();
        receiver(events_.connectFailed, nullptr);
        return false;
    }

    decoder_.feed(bytes);
    if (std::exchange(state_, State::Up) == State::Connecting) receiver(events_.connected, nullptr);
    while (connection_ == polled) {
        const auto frame = decoder_.next();
        if (!frame) break;
        receiver(frame->id, frame->message);
    }
    if (connection_ != polled || (stream == Connection::State::Open && !decoder_.failed())) return false;

    if (decoder_.failed()) Log::warning("{} link closed: {}", name_, decoder_.error());
    reset();
    receiver(events_.disconnected, nullptr);
    return true;
}

void Link::reset() {
    state_ = State::Down;
    connection_.reset();
    decoder_ = {};
}
