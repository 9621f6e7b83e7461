#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "base/Text.h"
#include "engine/Geometry.h"

// Texts

/// "141:5|142:1" by "|" and ":" gives two pairs. An empty piece gives an empty inner list.
std::vector<std::vector<std::string>> stringSplitTo2D(std::string_view text, std::string_view outer,
                                                      std::string_view inner);
/// The text after `prefix`, or all of it when it does not begin with that.
std::string_view skipString(std::string_view text, std::string_view prefix);

using ValueConverters = std::map<std::string, Json (*)(const Json&), std::less<>>;
/// Replaces each "{key}" by the record's value for that key, passed through the key's converter if it has
/// one. A placeholder without a value stays.
std::string formatByKV(std::string_view pattern, const Json& values, const ValueConverters& converters = {});

/// Underscores about as wide as `text`, for a second label that underlines it.
std::string getDownLineString(std::string_view text);

// Numbers

/// A pile count: in 万 from 100000 on.
std::string game_convertCount(int64_t count);
/// An amount: in 万 above 100000, in 亿 from a hundred million on.
std::string Integer_convertBilion(int64_t amount);
/// A Chinese numeral: 101 is 一百零一. Digits beyond the twelfth are dropped.
std::string Integer_convertCN(int64_t number);

// Countdowns. Less than nothing shows as 0.

/// 01:01:01
std::string Time_sencondToHHMMSS(int64_t seconds);
/// 01:01:01, and from 25 hours on 1天:01:01:01
std::string Time_sencondToDDHHMMSS(int64_t seconds);
/// 01时01分, and from 25 hours on 1天01时01分
std::string Time_sencondToDDHHMM(int64_t seconds);
/// 62:05
std::string Time_sencondToMMSS(int64_t seconds);
/// 02分05秒
std::string Time_sencondToMMSSCHINESE(int64_t seconds);

// Markup

/// "0xaarrggbb", the colour value of markup.
std::string c4bToHexStr(Color color);
/// As `c4bToHexStr`, but opaque.
std::string c3bToHexStr(Color color);

/// Turns each "#" with three digits into an emoji element; nothing when the text has none. The result is
/// markup, so the rest of a text that was not rich is escaped.
std::optional<std::string> transformChatEmojiMsg(std::string_view text, bool isRich);
