#pragma once

#include <string_view>
#include <vector>

#include "engine/Geometry.h"

/// One attribute of a layout element. A reader throws when the value is not of its kind; the loader adds the
/// file and the line.
class Attribute {
public:
    Attribute(std::string_view name, std::string_view value) : name_(name), value_(value) {}

    std::string_view name() const { return name_; }
    bool is(std::string_view name) const { return name_ == name; }

    std::string_view text() const { return value_; }
    bool flag() const;
    float number() const;
    int integer() const;
    /// Numbers with blanks between them.
    std::vector<float> numbers() const;
    Vec2 point() const;
    /// Two numbers, or one that stands for both.
    Vec2 pair() const;
    Size size() const;
    Color color() const;
    /// The value's pieces between blanks.
    std::vector<std::string_view> words() const;
    /// The position of the value among `words`.
    int choice(std::initializer_list<std::string_view> words) const;

    /// Throws the error for a value that is not `expected`, such as "a number".
    [[noreturn]] void reject(std::string_view expected) const;

private:
    std::string_view name_;
    std::string_view value_;
};
