#include "base/Runtime.h"

#include <atomic>
#include <exception>

#include "base/Log.h"
#include "base/Scheduler.h"

namespace {

thread_local Runtime* currentRuntime = nullptr;

/// Far more than a client has singletons: only destructors that revive each other get this far.
constexpr int kMaxTearDownRounds = 10000;

void stopListeningOf(const Ref<Object>& object) {
    if (const Ref<Owner> owner = object.as<Owner>()) owner->endSubscriptions();
}

}  // namespace

void Scope::end() {
    stopListening();
    while (dropNewest()) {
    }
}

size_t Scope::nextSlot() {
    static std::atomic<size_t> count = 0;
    return count++;
}

void Scope::store(size_t slot, Ref<Object> object) {
    if (at(slot) == object.get()) return;
    if (slot >= objects_.size()) objects_.resize(slot + 1);
    std::erase(order_, slot);
    if (object) order_.push_back(slot);

    Ref<Object> former = std::exchange(objects_[slot], std::move(object));
    if (!former) return;
    stopListeningOf(former);
    if (Runtime::exists()) Runtime::current().keepUntilFrameEnd(std::move(former));
}

/// Runs while every object can still be found, so that one which reaches for another revives nothing.
void Scope::stopListening() {
    const std::vector<size_t> order = order_;
    for (auto slot = order.rbegin(); slot != order.rend(); ++slot) stopListeningOf(at(*slot));
}

bool Scope::dropNewest() {
    if (order_.empty()) return false;
    store(order_.back(), nullptr);
    return true;
}

Runtime::Runtime() : previous_(currentRuntime), scheduler_(make<Scheduler>()) {
    currentRuntime = this;
}

Runtime::~Runtime() {
    // Runtimes may end in any order, and each must be the current one while its objects are destroyed.
    for (Runtime** link = &currentRuntime; *link; link = &(*link)->previous_) {
        if (*link != this) continue;
        *link = previous_;
        break;
    }
    previous_ = std::exchange(currentRuntime, this);
    tearDown();
    currentRuntime = previous_;
}

/// One object at a time, the newest first: a destructor still finds what its object was built on, and
/// whatever it makes anew goes in a later round.
void Runtime::tearDown() {
    game_.stopListening();
    app_.stopListening();
    for (int round = 0; round < kMaxTearDownRounds; ++round) {
        scheduler_->cancelAll();
        std::exchange(deferred_, {}).clear();
        endFrame();
        if (!game_.dropNewest() && !app_.dropNewest() && deferred_.empty()) return;
    }
    Log::error("singletons keep making each other in their destructors");
    std::terminate();
}

Runtime& Runtime::current() {
    if (!currentRuntime) throw Error("this thread has no Runtime");
    return *currentRuntime;
}

bool Runtime::exists() {
    return currentRuntime != nullptr;
}

void Runtime::step() {
    ++steps_;
    scheduler_->beginStep();
    // Two lists take turns, so that a steady step allocates nothing.
    std::vector<Callback<>> due = std::exchange(deferred_, std::move(spareDeferred_));
    polled.emit();
    for (const Callback<>& callback : due) callback();
    due.clear();
    spareDeferred_ = std::move(due);
    scheduler_->tick();
    stepped.emit();
    endFrame();
}

void Runtime::defer(Callback<> callback) {
    deferred_.push_back(std::move(callback));
}

void Runtime::keepUntilFrameEnd(Ref<Object> object) {
    kept_.push_back(std::move(object));
}

void Runtime::endFrame() {
    // By index, since a destructor may hand over more.
    for (size_t i = 0; i < kept_.size(); ++i) kept_[i].reset();
    kept_.clear();
}
