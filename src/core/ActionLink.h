#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The data of a link that names an action: "|action:," and a keyword, with an identifier after it or not, as
/// "|action:,draw" and "|action:,item406". Keywords compare whole, and an identifier is a whole number.
struct ActionLink {
    static constexpr std::string_view kPrefix = "|action:,";

    /// Absent for other data, and for a keyword followed by anything but digits.
    static std::optional<ActionLink> read(std::string_view data);

    bool is(std::string_view word) const { return keyword == word; }

    std::string keyword;
    std::optional<int64_t> id;
};
