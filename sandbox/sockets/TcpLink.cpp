#include "sandbox/sockets/TcpLink.h"

#include <asio/write.hpp>

namespace sandbox {

void TcpLink::read() {
    socket_.async_read_some(asio::buffer(incoming_),
                            [self = shared_from_this()](std::error_code error, size_t size) {
                                if (error) return self->hangUp();
                                self->link_->receive({self->incoming_.data(), size});
                                self->flush();
                                self->read();
                            });
}

void TcpLink::flush() {
    if (!outgoing_.empty() || !isOpen()) return;
    outgoing_ = link_->takeOutput();
    if (outgoing_.empty()) {
        if (!link_->isOpen()) hangUp();
        return;
    }
    asio::async_write(socket_, asio::buffer(outgoing_),
                      [self = shared_from_this()](std::error_code error, size_t) {
                          self->outgoing_.clear();
                          if (error) return self->hangUp();
                          self->flush();
                      });
}

void TcpLink::hangUp() {
    link_->close();
    std::error_code ignored;
    socket_.close(ignored);
}

}  // namespace sandbox
