/*
 * Runs the servers behind real sockets, on one thread of their own. The constructor opens the
 * ports, builds the servers and only then starts the thread, which runs `context_`: accepted
 * links, HTTP requests and a timer all arrive there as handlers, so the servers need no locks.
 * Each tick advances the servers by the time that has passed, flushes the links and drops the
 * closed ones. `pause` blocks that same thread with a handler that waits.
 */
#include "sandbox/Sandbox.h"

#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <future>

#include "sandbox/Servers.h"
#include "sandbox/sockets/HttpFront.h"
#include "sandbox/sockets/TcpLink.h"

namespace sandbox {
namespace {

using asio::ip::tcp;

constexpr std::chrono::milliseconds kTickInterval{20};

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

/// The servers are touched by one thread at a time: the caller's until `thread_` starts and after it has
/// ended, and that thread in between. The HTTP threads hand their requests over to it.
class Sandbox::Front {
public:
    explicit Front(const Options& options) {
        const Ref<Content> content = make<Content>(options);
        content->scenarios.check();

        // Ports come first, because a requested 0 becomes a real number only once it is bound, and
        // the servers are given the addresses. A request that arrives before `servers_` exists
        // waits in `context_`, which does not run until `start`.
        http_.emplace(addresses_.host, options.ports.http,
                      [this](const std::string& target) { return serve(target); });
        addresses_.httpPort = http_->port();
        addresses_.gatePort = listen(LinkKind::Gate, options.ports.gate);
        addresses_.loginPort = listen(LinkKind::Login, options.ports.login);
        addresses_.gamePort = listen(LinkKind::Game, options.ports.game);
        servers_.emplace(options, content, addresses_, wallSeconds());
        tick();
    }

    void start() {
        thread_ = std::thread([this] { context_.run(); });
    }

    ~Front() {
        // The order matters: a paused thread would never end, and HTTP requests waiting in `serve`
        // need `context_` running to get their answer, so it is stopped only after the HTTP front
        // is gone.
        pause(false);
        http_.reset();
        context_.stop();
        if (thread_.joinable()) thread_.join();
    }

    const Addresses& addresses() const { return addresses_; }

    void pause(bool paused) {
        if (paused == resume_.has_value()) return;
        if (!paused) return resume_.reset();  // the promise, broken, ends the wait
        resume_.emplace();
        asio::post(context_, [paused = resume_->get_future()] { paused.wait(); });
    }

private:
    WebResponse serve(const std::string& target) {
        std::packaged_task<WebResponse()> task([this, target] { return servers_->serve(target); });
        std::future<WebResponse> response = task.get_future();
        asio::post(context_, [task = std::move(task)]() mutable { task(); });
        // Blocks the HTTP thread until the servers' thread has run the task; an exception thrown
        // in it comes out here.
        return response.get();
    }

    int listen(LinkKind kind, int port) {
        tcp::acceptor& acceptor = acceptors_.emplace_back(
            context_, tcp::endpoint(asio::ip::make_address(addresses_.host), static_cast<uint16_t>(port)));
        accept(acceptor, kind);
        return acceptor.local_endpoint().port();
    }

    void accept(tcp::acceptor& acceptor, LinkKind kind) {
        acceptor.async_accept([this, &acceptor, kind](std::error_code error, tcp::socket socket) {
            if (!error) {
                socket.set_option(tcp::no_delay(true), error);
                links_.push_back(std::make_shared<TcpLink>(std::move(socket), servers_->connect(kind)));
                links_.back()->read();
            }
            accept(acceptor, kind);
        });
    }

    void tick() {
        // A system clock that is set back gives a negative difference, which counts as 0: after a
        // step from 100.0 to 99.5 the servers' time stands still until the clock has passed 100.0
        // again.
        servers_->advance(std::max(0.0, wallSeconds() - servers_->now()));
        for (const auto& link : links_) link->flush();
        std::erase_if(links_, [](const auto& link) { return !link->isOpen(); });
        timer_.expires_after(kTickInterval);
        timer_.async_wait([this](std::error_code) { tick(); });
    }

    Addresses addresses_;
    std::optional<Servers> servers_;
    asio::io_context context_;
    asio::steady_timer timer_{context_};
    // Each pending accept handler keeps a reference to its acceptor, and a deque does not move its
    // elements as it grows at the end.
    std::deque<tcp::acceptor> acceptors_;
    std::vector<std::shared_ptr<TcpLink>> links_;
    std::optional<HttpFront> http_;
    std::thread thread_;
    std::optional<std::promise<void>> resume_;
};

Sandbox::Sandbox(const Options& options) : front_(std::make_unique<Front>(options)) {
    front_->start();
}

Sandbox::~Sandbox() = default;

std::string Sandbox::parameterURL() const {
    return fmt::format("{}{}?", front_->addresses().httpBase(), kParameterPath);
}

Options::Ports Sandbox::ports() const {
    const Addresses& at = front_->addresses();
    return {.http = at.httpPort, .gate = at.gatePort, .login = at.loginPort, .game = at.gamePort};
}

void Sandbox::pause(bool paused) {
    front_->pause(paused);
}

}  // namespace sandbox
