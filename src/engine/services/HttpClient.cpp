/*
 * Turns each request into a Call that watches an HttpTransfer while the transport fills it in.
 * `poll` runs the transport and then lets each live Call report progress, completion or a timeout;
 * `moveOn` only runs the transport and calls nobody back. A Call is held both by its owner and by
 * `calls_`, and cancelling it from either side marks the transfer abandoned.
 */
#include "engine/services/HttpClient.h"

#include "base/Log.h"
#include "base/Math.h"
#include "base/Runtime.h"
#include "engine/services/Url.h"

class HttpClient::Call final : public Subscription {
public:
    Call(HttpRequest request, OnDone onDone, OnProgress onProgress)
        : onDone_(std::move(onDone)), onProgress_(std::move(onProgress)) {
        transfer_->request = std::move(request);
        // A refused address is only marked as finished here. The callback then comes from
        // `deliver`, like any other result, and never from inside `send`.
        if (Url::isWeb(transfer_->request.url)) {
            HttpTransport::getInstance().start(transfer_);
        } else {
            transfer_->response.error = "not an http or https address";
            transfer_->finished = true;
        }
    }

    void deliver() {
        if (isLive()) noteProgress();
        // Asked again because the progress callback may have cancelled this call.
        if (!isLive()) return;
        if (transfer_->finished) {
            finish(transfer_->response);
        } else if (silentSteps_ * kStepSeconds >= transfer_->request.timeoutSeconds) {
            finish({.error = "timed out"});
        }
    }

private:
    // Counts steps in a row without new bytes. Any growth of the body sets the count back to 0, so
    // a request with a 30-second limit can run for minutes if bytes keep coming.
    void noteProgress() {
        const size_t arrived = transfer_->response.body.size();
        ++silentSteps_;
        if (arrived <= arrived_) return;
        arrived_ = arrived;
        silentSteps_ = 0;
        if (transfer_->expectedBytes > 0) onProgress_(percentOf(arrived, transfer_->expectedBytes));
    }

    void finish(const HttpResponse& response) {
        // Only the host: a query may hold a password or a signature.
        if (!response.ok()) {
            Log::info("request to {} failed: {} {}", Url::host(transfer_->request.url), response.status,
                      response.error);
        }
        // Copied because `cancel` clears `onDone_`. Cancelling first means the call is already
        // over when the callback runs, so it cannot be delivered twice.
        const OnDone onDone = onDone_;
        cancel();
        onDone(response);
    }

    // Clearing the callbacks also releases what they hold, even though `calls_` may keep this
    // object until the next poll.
    void onCancel() override {
        transfer_->abandoned = true;
        onDone_ = nullptr;
        onProgress_ = nullptr;
    }

    Ref<HttpTransfer> transfer_ = make<HttpTransfer>();
    OnDone onDone_;
    OnProgress onProgress_;
    size_t arrived_ = 0;
    int silentSteps_ = 0;
};

HttpClient& HttpClient::getInstance() {
    return appInstance<HttpClient>();
}

HttpClient::HttpClient() {
    Runtime::current().polled.connect(*this, guarded(&HttpClient::poll));
    Runtime::current().idled.connect(*this, guarded(&HttpClient::moveOn));
}

Handle HttpClient::get(Owner& owner, std::string url, OnDone onDone) {
    return send(owner, {.url = std::move(url)}, std::move(onDone));
}

Handle HttpClient::post(Owner& owner, std::string url, std::string body, OnDone onDone) {
    return send(owner, {std::move(url), HttpMethod::Post, std::move(body)}, std::move(onDone));
}

Handle HttpClient::send(Owner& owner, HttpRequest request, OnDone onDone, OnProgress onProgress) {
    const auto call = make<Call>(std::move(request), std::move(onDone), std::move(onProgress));
    calls_.push_back(call);
    return owner.own(call);
}

void HttpClient::moveOn() {
    if (!calls_.empty()) HttpTransport::getInstance().poll();
}

// A callback that sends a request appends to `calls_` and may move its storage. The temporary Ref
// therefore keeps the call alive while it delivers, and the new request waits for the next poll.
// Entries are erased only here, before the loop, so the indexes stay valid.
void HttpClient::poll() {
    if (calls_.empty()) return;
    HttpTransport::getInstance().poll();
    // Before delivering, so that the transport has one more poll in which to drop what ends now.
    std::erase_if(calls_, [](const Ref<Call>& call) { return !call->isLive(); });
    // By index, and only those that are there now: a callback may send the next request.
    for (size_t i = 0, count = calls_.size(); i < count; ++i) Ref(calls_[i])->deliver();
}
