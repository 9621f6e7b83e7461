/*
 * Builds number-keyed maps from rows and searches lists of rows, with the single-entry fileUnder
 * as the base of the other filing functions.
 */
#include "app/models/JsonMaps.h"

#include <string>

void fileUnder(Json& map, const Json& key, Json value) {
    if (const auto number = key.toInt64()) map.set(std::to_string(*number), std::move(value));
}

void fileRows(Json& map, const Json& rows, std::string_view key, std::string_view valueKey) {
    for (const Json row : rows) fileUnder(map, row[key], valueKey.empty() ? row : row[valueKey]);
}

Json mapOf(const Json& rows, std::string_view key, std::string_view valueKey) {
    Json map = Json::object();
    fileRows(map, rows, key, valueKey);
    return map;
}

void fileUnder(Json& map, const Json& outerKey, const Json& innerKey, Json value) {
    Json inner = map[outerKey.asInt64()];
    // The first entry under an outer key needs a new inner map. That map is filed even if the
    // inner key is skipped, so it may stay empty.
    if (inner.absent()) inner = Json::object();
    fileUnder(inner, innerKey, std::move(value));
    fileUnder(map, outerKey, inner);
}

int positionOf(const Json& rows, std::string_view key, const Json& value) {
    // An absent value is refused first, so it can't be taken to match a row that lacks the key.
    if (value.absent() || !rows.isArray()) return -1;
    for (int position = 0; position < rows.size(); ++position) {
        if (rows[position][key] == value) return position;
    }
    return -1;
}

Json rowWith(const Json& rows, std::string_view key, const Json& value) {
    return value.present() ? rows.findBy(key, value) : Json();
}
