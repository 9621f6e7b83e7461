#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

/// The whole numbers of "1.0.1000"; nothing when the text is no version.
std::optional<std::vector<int64_t>> parseVersion(std::string_view text);

/// The position, from 1, of the first of `count` parts that differs: positive when `first` is the newer,
/// negative when it is the older, and 0 when none differs. Nothing unless both are versions of one length, at
/// least `count`.
std::optional<int> compVersion(std::string_view first, std::string_view second, int count = 3);

/// False, too, when the two cannot be compared.
bool isNewerVersion(std::string_view version, std::string_view than);
