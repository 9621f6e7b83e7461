#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/net/LinkTransport.h"
#include "engine/services/HttpTransport.h"
#include "sandbox/Servers.h"

/// The sandbox on the client's own thread, reached through queues, with the means to make it unreliable.
/// It must outlive the client that uses its transports.
class LocalServers {
public:
    /// Without a `saveDir` the servers keep nothing on disk, and cannot be restarted.
    explicit LocalServers(double startTime, std::string saveDir = {});

    /// The project's scenario files and items, read once for the process.
    static Ref<sandbox::Content> content();

    Ref<LinkTransport> linkTransport();
    Ref<HttpTransport> httpTransport();
    std::string parameterURL();

    sandbox::Servers& servers() { return *servers_; }
    /// Where they keep their accounts and keys; empty when nowhere.
    const std::string& saveDir() const { return saveDir_; }
    sandbox::Backend& backend() { return servers_->backend(); }
    /// The HTTP services: their parameters, announcement, patches and failures.
    sandbox::WebServices& web() { return backend().web; }
    /// The character in the game. Throws when there is none.
    sandbox::Session& session();

    /// While held, the servers still hear everything and show that they are there, but their answers wait: on
    /// links and over HTTP.
    void holdReplies(bool held = true) { held_ = held; }
    /// The servers stop as a stopped process does: nothing at all comes from them until they go on.
    void freeze(bool frozen = true) { frozen_ = frozen; }
    /// Connections of that kind fail from now on, or succeed again.
    void refuse(sandbox::LinkKind kind, bool refused = true);
    /// HTTP requests get no reply at all.
    void setOffline(bool offline = true) { offline_ = offline; }
    /// Downloads whose address holds `piece` stop half way, for good. An empty text means none.
    void stall(std::string piece) { stalled_ = std::move(piece); }
    void cutLinks() { servers_->closeLinks(); }
    /// Stops the servers and starts them again on what they saved, as a deployment restarts: every link is
    /// cut, and what they held in memory alone is gone, what tests had them answer too.
    void restart();
    /// The newest link that is open gets these bytes, as if its server had sent them.
    void deliver(const std::string& frames);
    /// Requests for that path get this body, whatever the service answers.
    void replaceHttpBody(const std::string& path, std::string body) { httpBodies_[path] = std::move(body); }
    /// Ends all of the above, and whatever a test has the servers answer in place of their own rules.
    void mend();

    struct Delivered {
        std::string frames;
        /// The last for each path.
        std::map<std::string, std::string> httpBodies;
    };
    /// What the client was sent since the last call.
    Delivered takeDelivered() { return std::exchange(delivered_, {}); }

    /// The address of every HTTP request so far.
    const std::vector<std::string>& httpRequests() const { return httpRequests_; }
    /// Grows with whatever travels, so that a caller can tell when things are quiet.
    int64_t traffic() const { return traffic_; }

private:
    class Line;
    class Links;
    class Web;

    std::shared_ptr<sandbox::Link> accept(int port);

    std::string saveDir_;
    std::optional<sandbox::Servers> servers_;
    std::set<sandbox::LinkKind> refused_;
    std::vector<std::string> httpRequests_;
    std::string stalled_;
    std::map<std::string, std::string> httpBodies_;
    std::vector<Weak<Line>> lines_;
    Delivered delivered_;
    int64_t traffic_ = 0;
    bool held_ = false;
    bool frozen_ = false;
    bool offline_ = false;
};
