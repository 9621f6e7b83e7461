#pragma once

#include <memory>
#include <vector>

#include "engine/services/HttpTransport.h"

/// HTTP and HTTPS over the network, without blocking and on the caller's thread.
class CurlTransport final : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;

    void start(Ref<HttpTransfer> transfer) override;
    void poll() override;

private:
    class Connection;

    void* multi_;
    std::vector<std::unique_ptr<Connection>> connections_;
};
