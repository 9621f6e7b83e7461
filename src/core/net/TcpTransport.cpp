#include <array>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <chrono>

#include "base/Log.h"
#include "core/net/LinkTransport.h"

namespace {

using asio::ip::tcp;

constexpr std::chrono::seconds kConnectTimeout(10);
constexpr size_t kChunkBytes = 16 * 1024;
/// A flood must not stall a frame: the rest waits in the socket.
constexpr size_t kMaxBytesPerPoll = 64 * kChunkBytes;
/// A server that leaves this much unread is gone.
constexpr size_t kMaxUnsentBytes = 8 << 20;

/// Runs on the client's thread: `poll` advances the connecting, and the open socket is non-blocking.
class TcpConnection final : public Connection {
public:
    explicit TcpConnection(std::shared_ptr<asio::io_context> context) : context_(std::move(context)) {}

    void open(const std::string& host, int port) {
        resolver_.async_resolve(host, std::to_string(port), tcp::resolver::numeric_service,
                                [weak = Weak<TcpConnection>(*this)](asio::error_code error, auto endpoints) {
                                    if (const auto self = weak.lock()) self->resolved(error, endpoints);
                                });
    }

    State poll(std::string& received) override {
        if (state_ == State::Connecting) {
            context_->restart();
            context_->poll();
        }
        if (state_ == State::Connecting && std::chrono::steady_clock::now() > deadline_) {
            end(asio::error::timed_out);
        }
        if (state_ == State::Open) read(received);
        if (state_ == State::Open) flush();
        return state_;
    }

    void send(std::string_view bytes) override {
        if (state_ != State::Open) return;
        unsent_ += bytes;
        // A failed write is left for `poll` to meet, after it has read the server's last words.
        write();
    }

private:
    void resolved(asio::error_code error, const tcp::resolver::results_type& endpoints) {
        if (error) return end(error);
        asio::async_connect(socket_, endpoints,
                            [weak = Weak<TcpConnection>(*this)](asio::error_code result, auto) {
                                if (const auto self = weak.lock()) self->connected(result);
                            });
    }

    void connected(asio::error_code error) {
        if (!error) socket_.non_blocking(true, error);
        if (!error) socket_.set_option(tcp::no_delay(true), error);
        if (error) return end(error);
        state_ = State::Open;
    }

    void read(std::string& received) {
        std::array<char, kChunkBytes> chunk;
        asio::error_code error;
        while (!error && received.size() < kMaxBytesPerPoll) {
            received.append(chunk.data(), socket_.read_some(asio::buffer(chunk), error));
        }
        if (error && error != asio::error::would_block) end(error);
    }

    asio::error_code write() {
        asio::error_code error;
        while (!error && !unsent_.empty()) unsent_.erase(0, socket_.write_some(asio::buffer(unsent_), error));
        return error;
    }

    void flush() {
        const asio::error_code error = write();
        if (error && (error != asio::error::would_block || unsent_.size() > kMaxUnsentBytes)) end(error);
    }

    void end(asio::error_code reason) {
        Log::info("connection ended: {}", reason.message());
        state_ = state_ == State::Open ? State::Closed : State::Failed;
    }

    std::shared_ptr<asio::io_context> context_;
    tcp::resolver resolver_{*context_};
    tcp::socket socket_{*context_};
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::now() + kConnectTimeout;
    State state_ = State::Connecting;
    std::string unsent_;
};

class TcpTransport final : public LinkTransport {
public:
    Ref<Connection> connect(const std::string& host, int port) override {
        const Ref<TcpConnection> connection = make<TcpConnection>(context_);
        connection->open(host, port);
        return connection;
    }

private:
    std::shared_ptr<asio::io_context> context_ = std::make_shared<asio::io_context>();
};

}  // namespace

Ref<LinkTransport> makeTcpTransport() {
    return make<TcpTransport>();
}
