#pragma once

#include <memory>
#include <string>

#include "sandbox/Options.h"

namespace sandbox {

/// The stand-in servers on free loopback ports, for as long as this object lives. They run on threads of
/// their own and share nothing with the caller.
class Sandbox {
public:
    /// Throws when a scenario file is faulty, the saved accounts are unreadable or no port is free.
    explicit Sandbox(const Options& options);
    /// Saves, and closes every link.
    ~Sandbox();

    /// Where the client starts, up to and including the question mark.
    std::string parameterURL() const;
    /// The ports that they listen on, for servers that are to take their place.
    Options::Ports ports() const;
    /// The servers stop as a stopped process does, sockets open but silent, until they go on.
    void pause(bool paused = true);

private:
    class Front;
    std::unique_ptr<Front> front_;
};

}  // namespace sandbox
