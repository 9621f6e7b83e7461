#pragma once

#include <memory>
#include <vector>

#include "sandbox/Backend.h"
#include "sandbox/links/Link.h"

namespace sandbox {

class Session;

/// All the stand-in servers, with no transport, thread or clock of their own.
class Servers {
public:
    /// `startTime` is in seconds since the epoch.
    Servers(const Options& options, Ref<Content> content, Addresses addresses, double startTime);
    /// Closes the links and saves.
    ~Servers();

    /// Answers an HTTP request for a path with its query.
    WebResponse serve(std::string_view target);
    std::shared_ptr<Link> connect(LinkKind kind);
    void advance(double seconds);
    double now() const { return backend_.now; }

    Backend& backend() { return backend_; }
    /// The character that is in the game on the newest link, if any.
    Session* session() const;
    /// Hangs up on every client.
    void closeLinks();

private:
    void kickDoubles();
    void save();

    Backend backend_;
    std::vector<std::shared_ptr<Link>> links_;
    double nextSave_ = 0;
};

}  // namespace sandbox
