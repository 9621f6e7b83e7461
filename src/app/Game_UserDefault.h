#pragma once

#include <string_view>

#include "base/Json.h"

/// Small choices that the device remembers for each character. A change is stored at once, and an absent
/// value removes its key. Without a character, reading gives the fallback and writing does nothing.
namespace Game_UserDefault {

Json get(std::string_view key, const Json& fallback = {});
void set(std::string_view key, const Json& value);

/// The record that is kept for a blocked player.
Json getBlackList(std::string_view playerName, const Json& fallback = {});
void setBlackList(std::string_view playerName, const Json& entry);
/// Every blocked player's record, by name.
Json blackList();
/// Stores these records, by name, in place of the whole list, in one write.
void replaceBlackList(const Json& records);

}  // namespace Game_UserDefault
