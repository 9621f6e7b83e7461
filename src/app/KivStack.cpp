/*
 * Keeps counted references in a vector whose back is the top; on an empty stack top() also logs a
 * line, while pop() stays silent.
 */
#include "app/KivStack.h"

#include "base/Log.h"
#include "base/Runtime.h"

KivStack& KivStack::getTaskInstance() {
    return appInstance<KivStack>();
}

Ref<Object> KivStack::pop() {
    if (isEmpty()) return nullptr;
    Ref<Object> object = std::move(entries_.back());
    entries_.pop_back();
    return object;
}

Ref<Object> KivStack::top() const {
    if (!isEmpty()) return entries_.back();
    Log::info("Error: stack is empty!");
    return nullptr;
}
