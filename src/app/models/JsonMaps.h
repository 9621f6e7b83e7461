#pragma once

#include <string_view>

#include "base/Json.h"

// The caches' maps are records keyed by a number, and their lists are searched by a member of each row.

/// Stores `value` in `map`, or removes the entry when it is absent. A key that is no number is skipped.
void fileUnder(Json& map, const Json& key, Json value);
/// Files every row under its member `key`; a later row replaces an earlier one. With `valueKey` only that
/// member of the row is filed.
void fileRows(Json& map, const Json& rows, std::string_view key, std::string_view valueKey = {});
/// The same into a new map.
Json mapOf(const Json& rows, std::string_view key, std::string_view valueKey = {});
/// The same for a map of maps.
void fileUnder(Json& map, const Json& outerKey, const Json& innerKey, Json value);

/// The position, from 0, of the first row whose member `key` equals `value`; -1 when there is none or
/// `value` is absent.
int positionOf(const Json& rows, std::string_view key, const Json& value);
/// That row, or absent.
Json rowWith(const Json& rows, std::string_view key, const Json& value);
