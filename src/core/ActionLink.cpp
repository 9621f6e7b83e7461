/*
 * Splits a link's data into a leading run of letters and underscores and an optional number,
 * refusing whatever does not fit as a whole.
 */
#include "core/ActionLink.h"

#include <algorithm>
#include <cctype>
#include <charconv>

std::optional<ActionLink> ActionLink::read(std::string_view data) {
    if (!data.starts_with(kPrefix)) return std::nullopt;
    data.remove_prefix(kPrefix.size());
    const auto isLetter = [](unsigned char letter) { return std::isalpha(letter) || letter == '_'; };
    const auto keywordEnd = std::ranges::find_if_not(data, isLetter);
    ActionLink link{.keyword = std::string(data.begin(), keywordEnd)};
    if (link.keyword.empty()) return std::nullopt;

    const std::string_view rest(keywordEnd, data.end());
    if (rest.empty()) return link;
    int64_t id = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
    // from_chars would accept "-5", hence the test of the first character; "item4x" stops early,
    // and too large a number sets the error.
    if (error != std::errc() || end != rest.data() + rest.size() || rest.front() == '-') return std::nullopt;
    link.id = id;
    return link;
}
