#pragma once

#include <array>
#include <asio/ip/tcp.hpp>
#include <memory>

#include "sandbox/links/Link.h"

namespace sandbox {

/// Carries one link over a socket.
class TcpLink : public std::enable_shared_from_this<TcpLink> {
public:
    TcpLink(asio::ip::tcp::socket socket, std::shared_ptr<Link> link)
        : socket_(std::move(socket)), link_(std::move(link)) {}

    void read();
    /// Writes what the link has to say, and hangs up once a closed link has said it all.
    void flush();
    bool isOpen() const { return socket_.is_open(); }

private:
    void hangUp();

    asio::ip::tcp::socket socket_;
    std::shared_ptr<Link> link_;
    std::array<char, 4096> incoming_{};
    /// Not empty while a write is under way.
    std::string outgoing_;
};

}  // namespace sandbox
