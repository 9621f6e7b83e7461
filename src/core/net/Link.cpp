/*
 * Drives one connection through down, connecting and up. `connect`, `reconnect` and `close` tell
 * the receiver nothing themselves; a later `poll` does. It reads the bytes, reports the link
 * event, hands on the decoded messages, and last checks whether the connection has ended or the
 * server has gone silent.
 */
#include "core/net/Link.h"

#include "base/Log.h"
#include "base/Runtime.h"

namespace {

constexpr int kHighestPort = 65535;
/// A server that owes an answer and says nothing this long is asked whether it is there.
constexpr double kKeepAliveSeconds = 5;
/// And one that says nothing this long is gone.
constexpr double kSilenceSeconds = 15;

}  // namespace

void Link::connect(LinkTransport& transport, std::string host, int port) {
    host_ = std::move(host);
    port_ = port;
    reconnect(transport);
}

void Link::reconnect(LinkTransport& transport) {
    reset();
    state_ = State::Connecting;
    // An unusable address leaves `connection_` null, which `poll` treats as a failed attempt.
    if (!host_.empty() && port_ > 0 && port_ <= kHighestPort) connection_ = transport.connect(host_, port_);
}

void Link::close() {
    // `reset` leaves this flag alone, so closing and reconnecting before the next `poll` still
    // reports the disconnect first. Closing while still connecting reports nothing.
    closeUnreported_ = closeUnreported_ || isUp();
    reset();
}

bool Link::send(ClientMsgID id, const Message* body) {
    if (!isUp()) return false;
    connection_->send(protocol::encodeFrame(id, body));
    ++sent_;
    return true;
}

bool Link::poll(const Receiver& receiver) {
    if (std::exchange(closeUnreported_, false)) {
        receiver(events_.disconnected, nullptr);
        return false;
    }
    if (state_ == State::Down) return false;

    // Compared with `connection_` after the receiver has run, to notice that it closed or reopened
    // the link.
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
    // The state is already up when the receiver hears of it, so the receiver can send at once.
    if (std::exchange(state_, State::Up) == State::Connecting) receiver(events_.connected, nullptr);
    while (connection_ == polled) {
        const auto frame = decoder_.next();
        if (!frame) break;
        if (frame->id == NetMsgID::SM_KEEPALIVE) {
            // If 5 messages had been sent when the keep-alive went out and 2 more since, the
            // answer proves 5 read, and with 7 sent the server still owes an answer.
            heardUpTo_ = askedUpTo_.value_or(heardUpTo_);
            askedUpTo_.reset();
            continue;
        }
        receiver(frame->id, frame->message);
    }
    if (connection_ != polled) return false;
    if (stream == Connection::State::Open && !decoder_.failed() && isStillHeard(!bytes.empty())) return false;

    if (decoder_.failed()) Log::warning("{} link closed: {}", name_, decoder_.error());
    // The reset comes before the event, because the receiver may reconnect and a later reset would
    // drop the new connection.
    reset();
    receiver(events_.disconnected, nullptr);
    return true;
}

bool Link::isStillHeard(bool heard) {
    // Only unbroken silence counts, and a server that owes nothing may stay quiet for any length
    // of time.
    if (heard || !owesAnswer()) silentSteps_ = 0;
    if (heard || !owesAnswer()) return true;
    if (++silentSteps_ * kStepSeconds >= kSilenceSeconds) {
        Log::warning("{} link closed: the server has stopped answering", name_);
        return false;
    }
    if (silentSteps_ * kStepSeconds >= kKeepAliveSeconds && !askedUpTo_) {
        askedUpTo_ = sent_;
        connection_->send(protocol::encodeFrame(NetMsgID::CM_KEEPALIVE));
    }
    return true;
}

void Link::reset() {
    state_ = State::Down;
    connection_.reset();
    decoder_ = {};
    silentSteps_ = 0;
    sent_ = heardUpTo_ = 0;
    askedUpTo_.reset();
}
