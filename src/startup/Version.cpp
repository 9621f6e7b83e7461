/*
 * Turns dotted version texts into numbers and compares them from the left; texts that do not fit
 * together give no result.
 */
#include "startup/Version.h"

#include "base/Text.h"

namespace {

constexpr int kMostComparedParts = 4;

}  // namespace

std::optional<std::vector<int64_t>> parseVersion(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos) return std::nullopt;
    std::vector<int64_t> parts;
    for (const std::string& piece : stringSplit(text, ".")) {
        // Fails on the empty piece in "1..2".
        const auto number = parseInt(piece);
        if (!number) return std::nullopt;
        parts.push_back(*number);
    }
    return parts;
}

std::optional<int> compVersion(std::string_view first, std::string_view second, int count) {
    const auto a = parseVersion(first);
    const auto b = parseVersion(second);
    if (!a || !b || a->size() != b->size()) return std::nullopt;
    if (count < 1 || count > kMostComparedParts || count > std::ssize(*a)) return std::nullopt;
    for (int i = 0; i < count; ++i) {
        // "1.2.5" against "1.3.0" gives -2: the second part decides, and the third is not looked
        // at.
        if ((*a)[i] != (*b)[i]) return (*a)[i] > (*b)[i] ? i + 1 : -(i + 1);
    }
    return 0;
}

bool isNewerVersion(std::string_view version, std::string_view than) {
    return compVersion(version, than).value_or(0) > 0;
}
