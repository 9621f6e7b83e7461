#pragma once

#include <string>
#include <string_view>

#include "base/Ref.h"

/// One stream of bytes to a server. It never blocks and never calls back; letting go of it closes it.
class Connection : public Object {
public:
    /// `Failed`: it never opened. `Closed`: it was open, and has ended.
    enum class State { Connecting, Open, Failed, Closed };

    /// Called once a step: appends what has arrived to `received`, and tells how the stream stands after it.
    virtual State poll(std::string& received) = 0;
    virtual void send(std::string_view bytes) = 0;
};

/// How the client reaches its servers: TCP, or a queue in tests.
class LinkTransport : public Object {
public:
    virtual Ref<Connection> connect(const std::string& host, int port) = 0;
};

Ref<LinkTransport> makeTcpTransport();
