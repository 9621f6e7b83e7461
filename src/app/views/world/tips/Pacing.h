#pragma once

#include <deque>

/// Counts frame times towards the next start. What is left over carries on.
class Beat {
public:
    explicit constexpr Beat(double interval) : interval_(interval) {}

    double interval() const { return interval_; }

    /// Whether a start is due.
    bool advance(double seconds) {
        elapsed_ += seconds;
        if (elapsed_ + kRounding < interval_) return false;
        elapsed_ -= interval_;
        return true;
    }

private:
    static constexpr double kRounding = 1e-9;
    double interval_;
    double elapsed_ = 0;
};

/// What waits to be shown. After a flood only the newest entries remain.
template <class T>
class WaitingLine {
public:
    void push(T entry) {
        entries_.push_back(std::move(entry));
        if (entries_.size() > kCapacity) entries_.pop_front();
    }
    T pop() {
        T head = std::move(entries_.front());
        entries_.pop_front();
        return head;
    }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }

private:
    static constexpr size_t kCapacity = 10;
    std::deque<T> entries_;
};
