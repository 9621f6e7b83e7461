#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Signal.h"

/// Time advances in steps of this many seconds, whatever the display's rate.
inline constexpr double kStepSeconds = 1.0 / 60;

/// Owns at most one object of each type, for as long as the scope lasts.
class Scope {
public:
    template <class T>
    T* find() const {
        return static_cast<T*>(at(slotOf<T>()));
    }

    /// The scope's `T`, made on first use.
    template <class T>
    T& get() {
        T* found = find<T>();
        return found ? *found : put<T>(make<T>());
    }

    /// Makes `object` the scope's `T`; name the interface to install a stand-in. A former one is dropped.
    template <class T>
    T& put(Ref<T> object) {
        store(slotOf<T>(), object);
        return *object;
    }

    template <class T>
    void drop() {
        store(slotOf<T>(), nullptr);
    }

    /// Drops every object, the newest first. A dropped `Owner` stops listening at once, and any dropped
    /// object is destroyed at the end of the frame. The scope can be filled again straight away.
    void end();

private:
    friend class Runtime;
    template <class T>
    static size_t slotOf() {
        static const size_t slot = nextSlot();
        return slot;
    }
    static size_t nextSlot();
    Object* at(size_t slot) const { return slot < objects_.size() ? objects_[slot].get() : nullptr; }
    void store(size_t slot, Ref<Object> object);
    void stopListening();
    /// False when the scope is empty.
    bool dropNewest();

    std::vector<Ref<Object>> objects_;
    std::vector<size_t> order_;
};

class Scheduler;

/// What one client owns below the engine: its singletons, its timers and its frame. The runtime made last on
/// a thread is that thread's current one; a test gets a fresh client by making a new one.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static bool exists();

    /// Lasts as long as the client.
    Scope& app() { return app_; }
    /// Whatever belongs to a character. It ends on leaving the game.
    Scope& game() { return game_; }

    /// One step: `polled`, the deferred calls, the timers, `stepped`, and then `endFrame`.
    void step();
    int64_t stepCount() const { return steps_; }

    /// Calls `callback` in the next step, so that an answer never arrives inside the call that asked for it.
    void defer(Callback<> callback);

    void keepUntilFrameEnd(Ref<Object> object);
    /// Destroys what was only kept for this frame.
    void endFrame();

    /// The start of a step: links and HTTP deliver here what has arrived.
    Signal<> polled;
    /// After the timers of a step: actions and animations advance here.
    Signal<> stepped;
    /// Between steps, while a window waits for the next one: transfers may move on here, and deliver nothing.
    Signal<> idled;
    /// The text, with its trace, of each error that reaches the top-level handler.
    Signal<const std::string&> errorReported;

private:
    friend class Owner;
    void tearDown();

    Runtime* previous_;
    Scope app_;
    Scope game_;
    Ref<Scheduler> scheduler_;
    std::vector<Callback<>> deferred_;
    std::vector<Callback<>> spareDeferred_;
    std::vector<Ref<Object>> kept_;
    int64_t steps_ = 0;
};

/// The body of a `getInstance()` whose object lasts as long as the client.
template <class T>
T& appInstance() {
    return Runtime::current().app().get<T>();
}

/// The body of a `getInstance()` whose object belongs to the character.
template <class T>
T& gameInstance() {
    return Runtime::current().game().get<T>();
}
