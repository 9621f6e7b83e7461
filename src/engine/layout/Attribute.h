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
    Size size() const;
    Color color() const;
    /// The position of the value among `words`.
    int choice(std::initializer_list<std::string_view> words) const;

private:
    std::string_view name_;
    std::string_view value_;
};
