#pragma once

#include <type_traits>
#include <utility>

#include "base/Error.h"
#include "base/Ref.h"

namespace detail {

template <class F>
struct Guarded {
    Weak<Object> owner;
    F function;
};

template <class F>
struct Unowned {
    F function;
};

template <class T, class M>
struct BoundMethod {
    T* self;
    M T::*method;

    template <class... Args>
    auto operator()(Args&&... args) const -> decltype((self->*method)(std::forward<Args>(args)...)) {
        return (self->*method)(std::forward<Args>(args)...);
    }
};

template <class T, class M>
BoundMethod<T, M> bindMethod(Object* self, M T::*method) {
    return {static_cast<T*>(self), method};
}

template <class F, class... Args>
concept TakesAllOrNone = std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>;

/// A function pointer, or a lambda without captures.
template <class F>
concept Captureless = std::is_function_v<std::remove_pointer_t<F>> || std::is_empty_v<F>;

}  // namespace detail

template <class F>
auto Object::guarded(F function) {
    if constexpr (std::is_member_function_pointer_v<F>) {
        return guarded(detail::bindMethod(this, function));
    } else {
        return detail::Guarded<F>{this, std::move(function)};
    }
}

/// Wraps a lambda that captures values only, for a `Callback` that must run even after its maker has gone.
template <class F>
detail::Unowned<F> unowned(F function) {
    return {std::move(function)};
}

template <class Signature = void()>
class Callback;

/// A stored function that cannot dangle. It is made from a captureless lambda, `guarded(...)` or
/// `unowned(...)`, which may take all of the arguments or none. It runs under the top-level error handler.
/// An empty, orphaned or failed call gives `R()`.
template <class R, class... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <detail::Captureless F>
        requires detail::TakesAllOrNone<F, Args...>
    Callback(F function) : body_(make<Holder<F>>(std::move(function))) {}

    template <detail::TakesAllOrNone<Args...> F>
    Callback(detail::Unowned<F> wrapped) : body_(make<Holder<F>>(std::move(wrapped.function))) {}

    template <detail::TakesAllOrNone<Args...> F>
    Callback(detail::Guarded<F> wrapped) : body_(make<Holder<F>>(std::move(wrapped.function))) {
        body_->owner = wrapped.owner;
        body_->owned = true;
    }

    explicit operator bool() const { return bool(body_); }

    R operator()(Args... args) const {
        if (!body_) return R();
        const Ref<Body> body = body_;  // the call may replace or destroy this callback
        const Ref<Object> owner = body->owner.lock();
        if (body->owned && !owner) return R();
        try {
            return body->call(std::forward<Args>(args)...);
        } catch (...) {
            reportCurrentException();
            return R();
        }
    }

private:
    struct Body : Object {
        virtual R call(Args... args) = 0;
        Weak<Object> owner;
        bool owned = false;
    };

    template <class F>
    struct Holder final : Body {
        explicit Holder(F f) : function(std::move(f)) {}
        R call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_invocable_v<F&, Args...>) {
                return static_cast<R>(function(std::forward<Args>(args)...));
            } else {
                return static_cast<R>(function());
            }
        }
        F function;
    };

    Ref<Body> body_;
};
