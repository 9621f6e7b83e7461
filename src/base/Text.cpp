/*
 * Converts between UTF-8 bytes, code points, numbers and pieces of text. The UTF-8 readers all
 * advance through utf8::next, which moves by at least one byte while input remains, so their loops
 * end even on malformed text. Both number parsers share one template that accepts a text only as a
 * whole. Nothing here keeps state, but trim and utf8::prefix return views into the caller's bytes,
 * which must outlive them.
 */
#include "base/Text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
/// The least character that needs as many continuation bytes as the index says.
constexpr char32_t kLeastOfLength[] = {0, 0x80, 0x800, 0x10000};
constexpr unsigned char kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};

bool isCharacter(char32_t value) {
    // The range 0xD800 to 0xDFFF belongs to UTF-16 surrogates, which are no characters by
    // themselves.
    return value <= kLastCharacter && (value < 0xD800 || value > 0xDFFF);
}

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    text = trim(text);
    // std::from_chars takes no leading plus, so one is dropped here. In "+-5" it stays, so that
    // the text is refused and not read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const char* end = text.data() + text.size();
    Number value{};
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

char32_t utf8::next(std::string_view text, size_t& offset) {
    if (offset >= text.size()) return kReplacement;
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead >= 0xF8) return kReplacement;

    const size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (following > text.size() - offset) return kReplacement;
    // The mask keeps the 5, 4 or 3 payload bits of the lead byte. For C3 A9 it gives 3, and the
    // loop makes 3 << 6 | 0x29, which is 0xE9.
    char32_t value = lead & (0x3F >> following);
    for (const char byte : text.substr(offset, following)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        value = value << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms, such as C0 80 for 0, besides surrogates and values past the last
    // character. The offset still stands just behind the lead byte, so the next call resumes
    // there.
    if (value < kLeastOfLength[following] || !isCharacter(value)) return kReplacement;
    offset += following;
    return value;
}

std::u32string utf8::decode(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    for (size_t offset = 0; offset < text.size();) characters += next(text, offset);
    return characters;
}

std::string utf8::encode(std::u32string_view text) {
    std::string bytes;
    for (char32_t value : text) {
        if (!isCharacter(value)) value = kReplacement;
        // Starts at the longest form and goes down; the 0 at index 0 ends the search. U+20AC stops
        // at 2 and becomes E2 82 AC.
        int following = 3;
        while (value < kLeastOfLength[following]) --following;
        bytes += static_cast<char>(kLeadBits[following] | value >> 6 * following);
        while (following-- > 0) bytes += static_cast<char>(0x80 | (value >> 6 * following & 0x3F));
    }
    return bytes;
}

bool utf8::isValid(std::string_view text) {
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        // A correctly encoded U+FFFD also decodes to kReplacement, but it takes three bytes; only
        // a malformed one moves the offset by one.
        if (next(text, offset) == kReplacement && offset == start + 1) return false;
    }
    return true;
}

int utf8::length(std::string_view text) {
    int count = 0;
    for (size_t offset = 0; offset < text.size(); ++count) next(text, offset);
    return count;
}

std::string_view utf8::prefix(std::string_view text, int characters) {
    size_t offset = 0;
    for (int i = 0; i < characters && offset < text.size(); ++i) next(text, offset);
    return text.substr(0, offset);
}

std::string numberToText(double value) {
    constexpr double kLargestWrittenOut = 9e18;
    // The limit keeps the cast within int64_t. Infinity exceeds it and NaN is unequal to itself,
    // so fmt writes both.
    if (value == std::floor(value) && std::abs(value) <= kLargestWrittenOut) {
        return std::to_string(static_cast<int64_t>(value));
    }
    return fmt::format("{:.14g}", value);
}

std::optional<int64_t> parseInt(std::string_view text) {
    return parseNumber<int64_t>(text);
}

std::optional<double> parseReal(std::string_view text) {
    const auto value = parseNumber<double>(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\r\f\v";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would make stringSplit return no pieces and lose the text.
    return from.empty() ? std::string(text) : join(stringSplit(text, from), to);
}

std::vector<std::string> stringSplit(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (text.empty() || separator.empty()) return pieces;
    for (size_t found; (found = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + separator.size());
    }
    // The rest counts even when it is empty: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}
