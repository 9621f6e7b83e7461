#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "sandbox/web/Request.h"

namespace httplib {
class Server;
}

namespace sandbox {

/// An HTTP server on a port of `host`.
class HttpFront {
public:
    /// Takes a request's path and query. It is called on the server's own threads.
    using Handler = std::function<WebResponse(const std::string& target)>;

    /// On a free port when `port` is 0.
    HttpFront(const std::string& host, int port, Handler handler);
    ~HttpFront();

    int port() const { return port_; }

private:
    std::unique_ptr<httplib::Server> server_;
    int port_;
    std::thread thread_;
};

}  // namespace sandbox
