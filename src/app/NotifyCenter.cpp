/*
 * Keeps one signal per name, so a post reaches only that name's observers, while removing a target
 * has to walk the signals of all names.
 */
#include "app/NotifyCenter.h"

#include "base/Runtime.h"

NotifyCenter& NotifyCenter::getInstance() {
    return appInstance<NotifyCenter>();
}

Handle NotifyCenter::addObserver(Owner& target, Callback<> listener, NotifyTag name) {
    return observers_[name].connect(target, std::move(listener));
}

void NotifyCenter::removeObserver(const Owner& target) {
    for (auto& [name, observers] : observers_) observers.disconnect(target);
}

void NotifyCenter::postNotify(NotifyTag name) {
    observers_[name].emit();
}
