#pragma once

#include <string>
#include <vector>

#include "base/Owner.h"
#include "engine/services/HttpTransport.h"

/// HTTP requests. Each belongs to an owner and ends with it, or through its handle; its callbacks are then
/// never called. Otherwise `onDone` is called exactly once, at the start of a later step, failure or not.
class HttpClient : public Owner {
public:
    using OnDone = Callback<void(const HttpResponse&)>;
    /// The share of the body that has arrived, from 0 to 100. Only called when the length is known.
    using OnProgress = Callback<void(float percent)>;

    static HttpClient& getInstance();

    HttpClient();

    Handle get(Owner& owner, std::string url, OnDone onDone);
    Handle post(Owner& owner, std::string url, std::string body, OnDone onDone);
    /// Fails any address that is not http or https.
    Handle send(Owner& owner, HttpRequest request, OnDone onDone, OnProgress onProgress = {});

private:
    class Call;
    void poll();
    /// Lets the transport take in what arrives between steps, so that a reply is whole by the next one.
    void moveOn();

    std::vector<Ref<Call>> calls_;
};
