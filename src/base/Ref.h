#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

/// Base of everything that is shared through `Ref` and watched through `Weak`. Made by `make<T>()`.
/// The counts are not atomic: an object stays on the thread that made it.
class Object {
public:
    Object() = default;
    /// A copy is a new object: it shares neither holders nor watchers.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// Wraps a lambda that captures `this`, or a member function, for a `Callback`. The call is skipped once
    /// this object is destroyed, and keeps it alive while it runs. Defined in Callback.h.
    template <class F>
    auto guarded(F function);

    int referenceCount() const { return references_; }

private:
    friend class RefBase;
    friend class WeakBase;
    struct Watch {
        Object* object;
        int holders;
    };
    void destroy();
    void dropWatchers();

    int references_ = 1;  // make() adopts this one, so a constructor may hand out Refs to its object
    Watch* watch_ = nullptr;
};

/// The untyped half of `Ref`, so that a header may hold a `Ref` to a class that it only declares.
class RefBase {
public:
    explicit operator bool() const { return object_ != nullptr; }
    void reset() { RefBase().swap(*this); }

protected:
    RefBase() = default;
    explicit RefBase(const Object* object) : object_(const_cast<Object*>(object)) {
        if (object_) ++object_->references_;
    }
    RefBase(const RefBase& other) : RefBase(other.object_) {}
    RefBase(RefBase&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
    RefBase& operator=(const RefBase& other) noexcept {
        RefBase(other).swap(*this);
        return *this;
    }
    RefBase& operator=(RefBase&& other) noexcept {
        RefBase(std::move(other)).swap(*this);
        return *this;
    }
    ~RefBase() {
        if (object_ && --object_->references_ == 0) object_->destroy();
    }
    void swap(RefBase& other) noexcept { std::swap(object_, other.object_); }
    /// Throws on an empty handle, so that the mistake reaches the top-level handler instead of crashing.
    Object& checked() const {
        if (!object_) failEmpty();
        return *object_;
    }
    [[noreturn]] static void failEmpty();

    Object* object_ = nullptr;
};

/// Shared ownership of an `Object`.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : RefBase(&object) {}
    Ref(T* object) : RefBase(object) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(Ref<U> other) : RefBase(std::move(other)) {}

    T* get() const { return static_cast<T*>(object_); }
    T* operator->() const { return static_cast<T*>(&checked()); }
    T& operator*() const { return static_cast<T&>(checked()); }
    bool operator==(const Ref& other) const { return object_ == other.object_; }

    /// The same object as a `U`, or nothing when it is none.
    template <class U>
    Ref<U> as() const {
        return dynamic_cast<U*>(get());
    }

    /// Takes over the reference that a new object starts with. Only `make` needs it.
    static Ref adopt(T* fresh) {
        Ref ref;
        ref.object_ = const_cast<std::remove_const_t<T>*>(fresh);
        return ref;
    }
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

class WeakBase {
public:
    explicit operator bool() const { return object() != nullptr; }
    void reset() { *this = WeakBase(); }

protected:
    WeakBase() = default;
    explicit WeakBase(const Object* object);
    WeakBase(const WeakBase& other) : watch_(other.watch_) {
        if (watch_) ++watch_->holders;
    }
    WeakBase& operator=(const WeakBase& other) noexcept {
        WeakBase copy(other);
        std::swap(watch_, copy.watch_);
        return *this;
    }
    ~WeakBase();
    Object* object() const { return watch_ ? watch_->object : nullptr; }

private:
    Object::Watch* watch_ = nullptr;
};

/// Watches an `Object` without keeping it: `if (auto view = weak.lock()) ...`.
template <class T>
class Weak : public WeakBase {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T& object) : WeakBase(&object) {}
    Weak(T* object) : WeakBase(object) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Weak(const Ref<U>& ref) : WeakBase(ref.get()) {}

    Ref<T> lock() const { return static_cast<T*>(object()); }
    bool is(const T& other) const { return object() == &other; }
};
