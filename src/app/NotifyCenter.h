#pragma once

#include <map>

#include "base/Signal.h"

enum class NotifyTag;

/// Notifications between screens. An observer ends with its target.
class NotifyCenter : public Object {
public:
    static NotifyCenter& getInstance();

    Handle addObserver(Owner& target, Callback<> listener, NotifyTag name);
    /// Ends the target's observers under every name.
    void removeObserver(const Owner& target);
    void removeAllObserver() { observers_.clear(); }

    /// Calls the observers in the order in which they were added. One that is added meanwhile waits for the
    /// next post.
    void postNotify(NotifyTag name);

private:
    std::map<NotifyTag, Signal<>> observers_;
};
