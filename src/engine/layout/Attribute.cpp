/*
 * Turns the text of one layout attribute into a typed value, or throws through `reject` with the
 * name, the text and the kind that was wanted. The readers build on each other: `size` checks a
 * `point`, `point` counts `numbers`, and `numbers` reads the `words` one by one. Name and value
 * are views, so the strings behind them must outlive the attribute and the pieces that `words`
 * returns.
 */
#include "engine/layout/Attribute.h"

#include <algorithm>

#include "base/Error.h"
#include "base/Text.h"
#include "engine/theme/Theme.h"

namespace {

/// Far beyond any screen, yet safe to add up and to turn into an int.
constexpr double kLargestNumber = 1e9;
constexpr std::string_view kBlanks = " \t\r\n";

}  // namespace

void Attribute::reject(std::string_view expected) const {
    throw Error(fmt::format("{}=\"{}\" is not {}", name_, value_, expected));
}

bool Attribute::flag() const {
    return choice({"false", "true"}) == 1;
}

float Attribute::number() const {
    const std::optional<double> value = parseReal(value_);
    // Negated rather than written as `>`, so that NaN, which fails every comparison, is rejected
    // as well.
    if (!value || !(std::abs(*value) <= kLargestNumber)) reject("a number");
    return static_cast<float>(*value);
}

int Attribute::integer() const {
    const std::optional<int64_t> value = parseInt(value_);
    if (!value || !std::in_range<int>(*value)) reject("a whole number");
    return static_cast<int>(*value);
}

std::vector<std::string_view> Attribute::words() const {
    std::vector<std::string_view> result;
    for (size_t start = value_.find_first_not_of(kBlanks); start != std::string_view::npos;) {
        const size_t end = value_.find_first_of(kBlanks, start);
        // For the last word `end` is npos: substr cuts the excess length, and the next search from
        // npos ends the loop.
        result.push_back(value_.substr(start, end - start));
        start = value_.find_first_not_of(kBlanks, end);
    }
    return result;
}

std::vector<float> Attribute::numbers() const {
    std::vector<float> result;
    // An error quotes the bad piece alone, so "3 x" complains about "x".
    for (const std::string_view word : words()) result.push_back(Attribute(name_, word).number());
    return result;
}

Vec2 Attribute::point() const {
    const std::vector<float> values = numbers();
    if (values.size() != 2) reject("two numbers");
    return {values[0], values[1]};
}

Vec2 Attribute::pair() const {
    return words().size() == 1 ? Vec2{number(), number()} : point();
}

Size Attribute::size() const {
    const Vec2 sides = point();
    if (sides.x < 0 || sides.y < 0) reject("a size");
    return {sides.x, sides.y};
}

Color Attribute::color() const {
    return Theme::getInstance().color(value_);
}

int Attribute::choice(std::initializer_list<std::string_view> words) const {
    const auto found = std::ranges::find(words, value_);
    if (found == words.end()) reject("one of " + join({words.begin(), words.end()}, ", "));
    return static_cast<int>(found - words.begin());
}
