#pragma once

#include <string>

#include "base/Runtime.h"
#include "core/net/LinkTransport.h"
#include "core/platform/AppShell.h"
#include "core/platform/CrashReporter.h"
#include "core/platform/IAPManager.h"
#include "engine/services/HttpTransport.h"

/// What is left empty is the real network, or the stand-in of core/platform.
struct ClientOptions {
    /// A given shell has a platform of its own, which holds.
    Platform platform = Platform::Windows;
    /// Empty: a temporary folder that ends with the client.
    std::string dataFolder;
    /// A person plays: sounds are heard, addresses open in the browser and debug boxes appear.
    bool interactive = false;

    Ref<LinkTransport> links;
    Ref<HttpTransport> http;
    Ref<AppShell> shell;
    Ref<IAPManager> store;
    Ref<CrashReporter> crashReporter;
};

/// One running client with its core in place and no screen yet. While it lives, every `getInstance()` of its
/// thread finds this client's objects.
class Client {
public:
    /// Throws when the data folder cannot be made.
    explicit Client(const ClientOptions& options = {});

    Runtime& runtime() { return runtime_; }
    void step() { runtime_.step(); }

private:
    Runtime runtime_;
};
