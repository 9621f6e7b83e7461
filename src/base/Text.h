#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace utf8 {

/// Decodes the character at `offset` and moves past it. A malformed byte gives U+FFFD and moves by one.
char32_t next(std::string_view text, size_t& offset);
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);
bool isValid(std::string_view text);
/// In characters.
int length(std::string_view text);
/// The first `characters` characters.
std::string_view prefix(std::string_view text, int characters);

}  // namespace utf8

/// A number as the player reads it: whole numbers have no ".0", others at most 14 significant digits.
std::string numberToText(double value);

/// The whole text as a decimal number, blanks around it aside.
std::optional<int64_t> parseInt(std::string_view text);
std::optional<double> parseReal(std::string_view text);

std::string_view trim(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces. An empty text or separator gives no piece.
std::vector<std::string> stringSplit(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
