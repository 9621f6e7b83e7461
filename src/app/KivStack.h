#pragma once

#include <vector>

#include "base/Ref.h"

/// A last-in, first-out store that keeps its objects alive.
class KivStack : public Object {
public:
    static KivStack& getTaskInstance();

    void push(Ref<Object> object) { entries_.push_back(std::move(object)); }
    /// Both give nothing when the stack is empty.
    Ref<Object> pop();
    Ref<Object> top() const;
    bool isEmpty() const { return entries_.empty(); }
    int size() const { return static_cast<int>(entries_.size()); }
    void clear() { entries_.clear(); }

private:
    std::vector<Ref<Object>> entries_;
};
