#pragma once

#include <vector>

#include "base/Callback.h"

class Owner;

/// Something that runs on an owner's behalf: a listener, a timer, a request.
class Subscription : public Object {
public:
    Subscription();
    ~Subscription() override;

    /// Ends it. Safe to repeat, and from inside its own callback.
    void cancel();
    bool isLive() const { return live_; }
    bool belongsTo(const Owner& owner) const;

    /// Subscriptions of this thread that have not ended, for leak checks.
    static int liveCount();

protected:
    /// Lets go of the callback and of whatever else the subscription holds.
    virtual void onCancel() {}
    Ref<Owner> owner() const;

private:
    friend class Owner;
    Weak<Owner> owner_;
    bool live_ = true;
};

/// Lets an owner end one of its subscriptions early. Dropping or overwriting it ends nothing.
class Handle {
public:
    Handle() = default;
    explicit Handle(Subscription& subscription) : subscription_(subscription) {}
    void cancel();
    bool isLive() const;

private:
    Weak<Subscription> subscription_;
};

/// Holds listeners, timers and requests, which end with it. Nodes and models are owners.
class Owner : public Object {
public:
    Owner() = default;
    /// A copy starts with no subscriptions.
    Owner(const Owner&) : Object() {}
    Owner& operator=(const Owner&) = delete;
    ~Owner() override;

    /// Calls `callback` once, `seconds` from now. With 0 that is the next step.
    Handle after(double seconds, Callback<> callback);
    /// Calls `callback` every `seconds`, without drift and at most once a step. The argument is the time
    /// since the last call, as a whole multiple of `seconds`.
    Handle every(double seconds, Callback<void(double)> callback);
    /// Calls `callback` in every step, with the step's length.
    Handle everyFrame(Callback<void(double)> callback);

    Handle own(Ref<Subscription> subscription);

    /// Ends all that this owner holds. An owner of components overrides it to end theirs too.
    virtual void endSubscriptions();

    /// Timers wait while this is false: a node's, until it enters the scene.
    virtual bool isActive() const { return true; }

private:
    std::vector<Ref<Subscription>> subscriptions_;
};
