/*
 * Wraps std::deque so that popping hands back the element itself, or nothing when the queue is
 * empty.
 */
#pragma once

#include <deque>
#include <optional>

/// A double-ended queue that answers with nothing when it is empty.
template <class T>
class Deque {
public:
    void pushFront(T value) { values_.push_front(std::move(value)); }
    void pushBack(T value) { values_.push_back(std::move(value)); }
    bool isEmpty() const { return values_.empty(); }

    std::optional<T> popFront() {
        if (isEmpty()) return std::nullopt;
        // The value must be moved out first, as the pop destroys the element that front refers to.
        std::optional<T> value = std::move(values_.front());
        values_.pop_front();
        return value;
    }

    std::optional<T> popBack() {
        if (isEmpty()) return std::nullopt;
        std::optional<T> value = std::move(values_.back());
        values_.pop_back();
        return value;
    }

private:
    std::deque<T> values_;
};
