#pragma once

#include "base/Ref.h"
#include "base/Runtime.h"

/// The screen (or other node) of a kind that entered last, for its `getInstance()`: it says `opened(*this)`
/// as it enters and, where it leaves on its own, `closed(*this)`. It lives in the character's scope, so
/// leaving the game forgets it.
template <class T>
class OpenScreen : public Object {
public:
    /// That screen while it stands in the scene, or null.
    static T* find() {
        const Ref<T> screen = gameInstance<OpenScreen>().screen_.lock();
        return screen && screen->isRunning() ? screen.get() : nullptr;
    }

    static void opened(T& screen) { gameInstance<OpenScreen>().screen_ = screen; }

    /// Forgets the screen, unless a later one has taken its place.
    static void closed(const T& screen) {
        Weak<T>& open = gameInstance<OpenScreen>().screen_;
        if (open.lock().get() == &screen) open = nullptr;
    }

private:
    Weak<T> screen_;
};
