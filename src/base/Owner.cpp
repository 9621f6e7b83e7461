/*
 * Ties timers and other subscriptions to the object they serve. An owner holds its subscriptions
 * strongly, while they and the handles given out point back weakly, so these links alone keep no
 * owner alive. Handles and owners both end a subscription through `Subscription::cancel`.
 */
#include "base/Owner.h"

#include "base/Runtime.h"
#include "base/Scheduler.h"

namespace {

thread_local int liveSubscriptions = 0;

Handle start(Owner& owner, Scheduler& scheduler, const Ref<Timer>& timer) {
    scheduler.add(timer);
    return owner.own(timer);
}

}  // namespace

Subscription::Subscription() {
    ++liveSubscriptions;
}

Subscription::~Subscription() {
    if (live_) --liveSubscriptions;
}

void Subscription::cancel() {
    if (!live_) return;
    // Cleared first, so that a cancel made from within `onCancel` returns at once and the count
    // falls only once.
    live_ = false;
    --liveSubscriptions;
    const Ref<Subscription> self = this;  // the callback may be all that keeps the owner, and so this
    onCancel();
}

bool Subscription::belongsTo(const Owner& owner) const {
    return owner_.is(owner);
}

int Subscription::liveCount() {
    return liveSubscriptions;
}

Ref<Owner> Subscription::owner() const {
    return owner_.lock();
}

void Handle::cancel() {
    if (const Ref<Subscription> subscription = subscription_.lock()) subscription->cancel();
}

bool Handle::isLive() const {
    const Ref<Subscription> subscription = subscription_.lock();
    return subscription && subscription->isLive();
}

Owner::~Owner() {
    Owner::endSubscriptions();
}

Handle Owner::after(double seconds, Callback<> callback) {
    return start(*this, *Runtime::current().scheduler_, make<Timer>(seconds, std::move(callback)));
}

Handle Owner::every(double seconds, Callback<void(double)> callback) {
    return start(*this, *Runtime::current().scheduler_, make<Timer>(seconds, std::move(callback)));
}

Handle Owner::everyFrame(Callback<void(double)> callback) {
    return every(kStepSeconds, std::move(callback));
}

Handle Owner::own(Ref<Subscription> subscription) {
    // Ended subscriptions are swept out only when the list would have to grow: with room for 4 and
    // 3 of them ended, it keeps its size.
    if (subscriptions_.size() == subscriptions_.capacity()) {
        std::erase_if(subscriptions_, [](const Ref<Subscription>& held) { return !held->isLive(); });
    }
    subscription->owner_ = this;
    subscriptions_.push_back(subscription);
    return Handle(*subscription);
}

void Owner::endSubscriptions() {
    // The list is emptied first, since letting go of a callback may run code that changes it
    // during the loop.
    for (const Ref<Subscription>& subscription : std::exchange(subscriptions_, {})) subscription->cancel();
}
