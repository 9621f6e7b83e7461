#pragma once

#include <utility>

/// A member that starts empty in a copy: a clone shares neither the handlers nor the timers of its source.
template <class T>
struct Uncopied : T {
    Uncopied() = default;
    Uncopied(const Uncopied&) : T() {}
    Uncopied& operator=(const Uncopied&) = delete;
    Uncopied& operator=(T value) {
        T::operator=(std::move(value));
        return *this;
    }
};
