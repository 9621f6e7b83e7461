/*
 * Joins the client's link and HTTP transports to sandbox servers in the same process, without
 * sockets. Links::connect() wraps a sandbox link in a Line, and Web::start() works out an answer
 * at once; in both cases the client gets data only when it polls. The transports hold a reference
 * to LocalServers and look at its switches on each call, so a change affects connections that
 * already exist. What passes through is added to the owner's delivered_ and traffic_.
 */
#include "tests/harness/LocalServers.h"

#include "base/Error.h"

using sandbox::LinkKind;

namespace {

// The folder stays empty when only the content is loaded, which needs no saved accounts.
sandbox::Options projectOptions(std::string saveDir = {}) {
    sandbox::Options options = sandbox::optionsBeside(sandbox::programDir());
    options.saveDir = std::move(saveDir);
    return options;
}

}  // namespace

class LocalServers::Line final : public Connection {
public:
    // The link is null when accept() refused the connection.
    Line(LocalServers& owner, std::shared_ptr<sandbox::Link> link) : owner_(owner), link_(std::move(link)) {}
    ~Line() override {
        if (link_) link_->close();
    }

    State poll(std::string& received) override {
        // A refused connection shows itself here, at the first poll, and not in connect().
        if (!link_) return State::Failed;
        // The first poll only reports that the line is open. The client thus sees that state
        // before any bytes or a closure.
        if (!std::exchange(opened_, true)) return State::Open;
        // Leaves the output in the link and hides a closure too, so the client notices nothing but
        // silence.
        if (owner_.frozen_) return State::Open;
        // Collected even while replies are held, since the keep-alives must be picked out of it.
        // Otherwise the servers' bytes go first and the added frames after them; while held, added
        // frames wait as well.
        waiting_ += link_->takeOutput();
        const std::string bytes =
            owner_.held_ ? takeKeepAlives() : std::exchange(waiting_, {}) + std::exchange(added_, {});
        owner_.delivered_.frames += bytes;
        owner_.traffic_ += static_cast<int64_t>(bytes.size());
        received += bytes;
        return link_->isOpen() ? State::Open : State::Closed;
    }

    // Passes straight on even while replies are held or the servers are frozen; only the way back
    // is delayed. On a refused line the bytes are counted and dropped.
    void send(std::string_view bytes) override {
        ++owner_.traffic_;
        if (link_) link_->receive(bytes);
    }

    bool isOpen() const { return link_ && link_->isOpen(); }
    void add(const std::string& frames) { added_ += frames; }

private:
    /// The servers write whole frames, so their numbers can be read without decoding them.
    std::string takeKeepAlives() {
        // Four bytes of length, highest first, then two of message number. The length does not
        // count its own four bytes but does count the number: a length of 2 means a frame of 6
        // bytes with no body.
        constexpr size_t kHeadBytes = 6;
        std::string alive;
        std::string others;
        size_t at = 0;
        while (at + kHeadBytes <= waiting_.size()) {
            const auto byte = [this, at](size_t index) { return static_cast<uint8_t>(waiting_[at + index]); };
            const size_t length =
                4 + (size_t{byte(0)} << 24 | size_t{byte(1)} << 16 | byte(2) << 8 | byte(3));
            const auto id = static_cast<ServerMsgID>(byte(4) << 8 | byte(5));
            (id == ServerMsgID::SM_KEEPALIVE ? alive : others) += waiting_.substr(at, length);
            at += length;
        }
        // The last length may point past the end, where substr() would throw, hence the min().
        // Frames other than keep-alives keep their order for when the hold ends.
        waiting_ = others + waiting_.substr(std::min(at, waiting_.size()));
        return alive;
    }

    LocalServers& owner_;
    std::shared_ptr<sandbox::Link> link_;
    /// What the servers sent and the client has not been given yet.
    std::string waiting_;
    std::string added_;
    bool opened_ = false;
};

class LocalServers::Links final : public LinkTransport {
public:
    explicit Links(LocalServers& owner) : owner_(owner) {}

    // Only the port decides which server answers. A line is returned even when accept() gives no
    // link.
    Ref<Connection> connect(const std::string& /*host*/, int port) override {
        ++owner_.traffic_;
        const auto line = make<Line>(owner_, owner_.accept(port));
        // Held weakly, so the client alone decides how long a line lives.
        owner_.lines_.emplace_back(line);
        return line;
    }

private:
    LocalServers& owner_;
};

class LocalServers::Web final : public HttpTransport {
public:
    explicit Web(LocalServers& owner) : owner_(owner) {}

    void start(Ref<HttpTransfer> transfer) override {
        ++owner_.traffic_;
        // Noted even when offline. The reference points into the vector, so nothing may be added
        // to it before this function is done.
        const std::string& url = owner_.httpRequests_.emplace_back(transfer->request.url);
        const std::string base = owner_.backend().addresses.httpBase();
        // This error stands when offline or when the address is not under the sandbox's base.
        HttpResponse response{.error = "no such host"};
        if (!owner_.offline_ && url.starts_with(base)) {
            const sandbox::WebResponse answer = owner_.servers_->serve(url.substr(base.size()));
            // The path ends before the query: with a base of 8 characters and the `?` at index 10
            // it has 2. Without a `?` the count is huge and substr() stops at the end.
            const std::string path = url.substr(base.size(), url.find('?') - base.size());
            const auto replaced = owner_.httpBodies_.find(path);
            // A replaced body still goes out with the service's own status.
            response = {answer.status, replaced == owner_.httpBodies_.end() ? answer.body : replaced->second};
            owner_.delivered_.httpBodies[path] = response.body;
        }
        waiting_.emplace_back(std::move(transfer), std::move(response));
    }

    void poll() override {
        if (owner_.held_ || owner_.frozen_) return;
        // The queue is emptied first, so each transfer is handed its response once; a stalled one
        // is never taken up again.
        for (auto& [transfer, response] : std::exchange(waiting_, {})) {
            ++owner_.traffic_;
            transfer->expectedBytes = static_cast<int64_t>(response.body.size());
            transfer->response = std::move(response);
            // The empty text needs its own test, because find() would match it in every address. A
            // stalled body of 1000 bytes announces 1000, delivers 500 and stays unfinished.
            transfer->finished =
                owner_.stalled_.empty() || transfer->request.url.find(owner_.stalled_) == std::string::npos;
            if (!transfer->finished) transfer->response.body.resize(transfer->expectedBytes / 2);
        }
    }

private:
    LocalServers& owner_;
    std::vector<std::pair<Ref<HttpTransfer>, HttpResponse>> waiting_;
};

LocalServers::LocalServers(double startTime, std::string saveDir) : saveDir_(std::move(saveDir)) {
    // Uses the member, as the parameter has been moved from.
    servers_.emplace(projectOptions(saveDir_), content(), sandbox::Addresses{}, startTime);
}

void LocalServers::restart() {
    if (saveDir_.empty()) throw Error("servers without a folder would start with nothing");
    // The time is read while the old servers exist, so the clock goes on from there. They are gone
    // before the new ones open the same folder. References to the old servers, backend or session
    // are invalid afterwards, while switches such as held_ stay as they were.
    const double now = servers_->now();
    servers_.reset();
    servers_.emplace(projectOptions(saveDir_), content(), sandbox::Addresses{}, now);
}

Ref<sandbox::Content> LocalServers::content() {
    static const Ref<sandbox::Content> loaded = make<sandbox::Content>(projectOptions());
    return loaded;
}

Ref<LinkTransport> LocalServers::linkTransport() {
    return make<Links>(*this);
}

Ref<HttpTransport> LocalServers::httpTransport() {
    return make<Web>(*this);
}

std::string LocalServers::parameterURL() {
    return fmt::format("{}{}?", backend().addresses.httpBase(), sandbox::kParameterPath);
}

sandbox::Session& LocalServers::session() {
    sandbox::Session* playing = servers_->session();
    if (!playing) throw Error("no character is in the game");
    return *playing;
}

void LocalServers::refuse(LinkKind kind, bool refused) {
    if (refused) {
        refused_.insert(kind);
    } else {
        refused_.erase(kind);
    }
}

void LocalServers::deliver(const std::string& frames) {
    // Lines are kept in the order they were opened, so once dead, refused and closed ones are gone
    // the last is the newest open one. With none left the frames are dropped; otherwise they wait
    // for that line's next poll.
    std::erase_if(lines_, [](const Weak<Line>& line) { return !line.lock() || !line.lock()->isOpen(); });
    if (!lines_.empty()) lines_.back().lock()->add(frames);
}

// Lets waiting replies go out at the next poll. It does not reopen cut links or finish stalled
// downloads, and the records of what was sent and requested remain.
void LocalServers::mend() {
    held_ = frozen_ = offline_ = false;
    refused_.clear();
    stalled_.clear();
    httpBodies_.clear();
    backend().overrides.clear();
}

std::shared_ptr<sandbox::Link> LocalServers::accept(int port) {
    const sandbox::Addresses& at = backend().addresses;
    const std::map<int, LinkKind> kinds{
        {at.gatePort, LinkKind::Gate}, {at.loginPort, LinkKind::Login}, {at.gamePort, LinkKind::Game}};
    // An unknown port and a refused kind both give null. Refusal is looked up only here, so links
    // that are already open carry on.
    const auto kind = kinds.find(port);
    return kind == kinds.end() || refused_.contains(kind->second) ? nullptr : servers_->connect(kind->second);
}
