#pragma once

#include <cstdint>
#include <string>

#include "base/Json.h"

enum class HttpMethod { Get, Post };

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    std::string body;
    /// The request fails once nothing has arrived for this long, so a slow download may take longer.
    double timeoutSeconds = 30;
};

struct HttpResponse {
    /// 0 when no complete reply arrived; `error` then says why.
    int status = 0;
    std::string body;
    std::string error;

    /// Completed, with a status from 200 to 206.
    bool ok() const { return status >= 200 && status <= 206; }
    /// The decoded body; absent unless the request is `ok`.
    Json json() const { return ok() ? Json::parse(body) : Json(); }
};

/// One request on its way. The transport fills it in, and `HttpClient` watches it.
struct HttpTransfer : Object {
    HttpRequest request;
    /// Its body grows as the bytes arrive.
    HttpResponse response;
    /// The body's full length, or 0 while that is unknown.
    int64_t expectedBytes = 0;
    bool finished = false;
    /// Nobody waits for it any longer: the transport should drop it.
    bool abandoned = false;
};

/// Carries requests for `HttpClient`. Tests put their own in the client's place:
/// `Runtime::current().app().put<HttpTransport>(...)`.
class HttpTransport : public Object {
public:
    /// The one that was put in place, or else the network.
    static HttpTransport& getInstance();

    /// May finish the transfer at once, or in any later `poll`.
    virtual void start(Ref<HttpTransfer> transfer) = 0;
    /// Moves transfers on without waiting. Called in each step that has requests under way.
    virtual void poll() {}
};
