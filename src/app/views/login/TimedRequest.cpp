/*
 * Races an HTTP GET against a timer, and whichever ends first cancels the other. Both hang on a
 * private owner, so ending its subscriptions stops the pair together, whether a callback or the
 * returned handle asks for it.
 */
#include "app/views/login/TimedRequest.h"

namespace {

class TimedRequest : public Subscription {
public:
    TimedRequest(std::string url, double seconds, HttpClient::OnDone onDone, Callback<> onTimeOut) {
        parts_->after(seconds, guarded([this, onTimeOut] {
                          // Cancelling comes before the callback, so the reply can no longer
                          // follow the time-out. With a deadline of 10 seconds the transport is
                          // given 20, and this timer fires first.
                          cancel();
                          onTimeOut();
                      }));
        // The transport's own limit must not come first, or a time-out would pass for a failure.
        HttpClient::getInstance().send(*parts_, {.url = std::move(url), .timeoutSeconds = 2 * seconds},
                                       guarded([this, onDone](const HttpResponse& response) {
                                           cancel();
                                           onDone(response);
                                       }));
    }

private:
    void onCancel() override { parts_->endSubscriptions(); }

    Ref<Owner> parts_ = make<Owner>();
};

}  // namespace

Handle getWithin(Owner& owner, std::string url, double seconds, HttpClient::OnDone onDone,
                 Callback<> onTimeOut) {
    return owner.own(make<TimedRequest>(std::move(url), seconds, std::move(onDone), std::move(onTimeOut)));
}
