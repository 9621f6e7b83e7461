/*
 * Tells a double tap from a single one by keeping one waiting tap and one timer: each call to
 * `tap` either matches the waiting tap or takes its place.
 */
#include "app/views/common/items/PendingTap.h"

void PendingTap::tap(int grid, int64_t key, Callback<> single, Callback<> twice) {
    // Decided before `drop`, which clears what is compared here.
    const bool again = isPending() && waiting_ && waiting_->grid == grid && waiting_->key == key;
    drop();
    if (again) return twice();
    const Ref<Node> host = host_.lock();
    if (!host) return;
    waiting_ = Waiting{grid, key, std::move(single)};
    timer_ = host->after(kSeconds, guarded([this] {
                             if (!waiting_) return;
                             // Moved out and cleared before it runs, so the action may itself
                             // start a new wait.
                             const Callback<> single = std::move(waiting_->single);
                             waiting_.reset();
                             single();
                         }));
}

void PendingTap::drop() {
    timer_.cancel();
    waiting_.reset();
}
