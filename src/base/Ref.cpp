#include "base/Ref.h"

#include "base/Error.h"

Object::~Object() {
    dropWatchers();
}

void Object::destroy() {
    // Watchers must not find a half-destroyed object, and a Ref taken by a destructor must not delete twice.
    dropWatchers();
    references_ = 1;
    delete this;
}

void Object::dropWatchers() {
    if (!watch_) return;
    watch_->object = nullptr;
    if (--watch_->holders == 0) delete watch_;
    watch_ = nullptr;
}

void RefBase::failEmpty() {
    throw Error("an empty Ref was used");
}

WeakBase::WeakBase(const Object* object) {
    if (!object) return;
    auto* watched = const_cast<Object*>(object);
    if (!watched->watch_) watched->watch_ = new Object::Watch{watched, 1};
    watch_ = watched->watch_;
    ++watch_->holders;
}

WeakBase::~WeakBase() {
    if (watch_ && --watch_->holders == 0) delete watch_;
}
