#pragma once

#include <vector>

#include "base/Owner.h"

/// A list of listeners, called in the order in which they connected. A listener added during an `emit` waits
/// for the next one; one that ends during it is not called. Emits may nest.
template <class... Args>
class Signal {
public:
    Handle connect(Owner& owner, Callback<void(Args...)> callback) {
        // Copy on write: a running emit keeps the list that it started with.
        auto next = make<List>();
        for (const Ref<Slot>& slot : list_->slots) {
            if (slot->isLive()) next->slots.push_back(slot);
        }
        next->slots.push_back(make<Slot>());
        next->slots.back()->callback = std::move(callback);
        list_ = next;
        return owner.own(next->slots.back());
    }

    void disconnect(const Owner& owner) {
        const Ref<List> list = list_;
        for (const Ref<Slot>& slot : list->slots) {
            if (slot->belongsTo(owner)) slot->cancel();
        }
    }

    void emit(Args... args) const {
        const Ref<List> list = list_;
        for (const Ref<Slot>& slot : list->slots) slot->callback(args...);
    }

private:
    struct Slot : Subscription {
        void onCancel() override { callback = nullptr; }
        Callback<void(Args...)> callback;
    };
    struct List : Object {
        std::vector<Ref<Slot>> slots;
    };

    Ref<List> list_ = make<List>();
};
