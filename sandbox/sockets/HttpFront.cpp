#include "sandbox/sockets/HttpFront.h"

#include <httplib.h>

#include "base/Error.h"

namespace sandbox {
namespace {

constexpr int kWorkers = 2;

}  // namespace

HttpFront::HttpFront(const std::string& host, int port, Handler handler)
    : server_(std::make_unique<httplib::Server>()) {
    server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    server_->set_keep_alive_max_count(1);  // an idle connection would hold a worker, and delay the shutdown
    // Before routing, because the library refuses a POST that has no length, and no request has a body.
    server_->set_pre_routing_handler([handler](const httplib::Request& request, httplib::Response& response) {
        const WebResponse answer = handler(request.target);
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType);
        return httplib::Server::HandlerResponse::Handled;
    });
    port_ = port == 0 ? server_->bind_to_any_port(host) : server_->bind_to_port(host, port) ? port : -1;
    if (port_ <= 0)
        throw Error(fmt::format("no port {} on {}", port == 0 ? "free" : std::to_string(port), host));

    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();  // an earlier stop() would be missed
}

HttpFront::~HttpFront() {
    server_->stop();
    thread_.join();
}

}  // namespace sandbox
