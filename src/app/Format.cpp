/*
 * Turns numbers, durations, colours and chat texts into the strings that the player sees, and
 * splits or fills in text patterns. The functions keep no state. The countdown formats share
 * Duration, which does the clamping and splitting, and the amount format falls back on the pile
 * count format for its middle range.
 */
#include "app/Format.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/text/Markup.h"

namespace {

constexpr int64_t kWan = 10'000;
constexpr int64_t kYi = kWan * kWan;
constexpr int64_t kLongestPlainNumber = 100'000;

constexpr const char* CN_NUM_BIT[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
/// A numeral is read in groups of four digits.
constexpr const char* CN_NUM_UNIT[] = {"", "十", "百", "千"};
constexpr const char* kGroupUnits[] = {"", "万", "亿"};
constexpr size_t kGroupDigits = std::size(CN_NUM_UNIT);
constexpr size_t kMostDigits = kGroupDigits * std::size(kGroupUnits);

constexpr size_t kEmojiCodeLength = 4;

// The fields minutes and hours are running totals, not clock digits: 3725 seconds give 62 minutes,
// 1 hour and 5 seconds. The methods below cut them down for display.
struct Duration {
    explicit Duration(int64_t total)
        : minutes(std::max<int64_t>(total, 0) / 60),
          hours(minutes / 60),
          second(std::max<int64_t>(total, 0) % 60) {}

    // Exactly 24 hours, and up to an hour more, still show as hours: 86400 seconds read 24:00:00,
    // and 90000 read 1天:01:00:00.
    bool showsDays() const { return hours > 24; }
    int64_t days() const { return hours / 24; }
    int64_t hour() const { return showsDays() ? hours % 24 : hours; }
    int64_t minute() const { return minutes % 60; }

    // The order matters: members are initialised as declared, and hours is computed from minutes.
    int64_t minutes, hours, second;
};

bool startsWithEmojiCode(std::string_view text) {
    return text.size() >= kEmojiCodeLength && text[0] == '#' &&
           std::ranges::all_of(text.substr(1, kEmojiCodeLength - 1),
                               [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::vector<std::vector<std::string>> stringSplitTo2D(std::string_view text, std::string_view outer,
                                                      std::string_view inner) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& piece : stringSplit(text, outer)) rows.push_back(stringSplit(piece, inner));
    return rows;
}

std::string_view skipString(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix) ? text.substr(prefix.size()) : text;
}

std::string formatByKV(std::string_view pattern, const Json& values, const ValueConverters& converters) {
    std::string text(pattern);
    for (const auto& [key, value] : values.members()) {
        const auto converter = converters.find(key);
        const Json shown = converter == converters.end() ? value : converter->second(value);
        // Each key works on the result of the keys before it, so a placeholder brought in by one
        // value can be filled by a later key.
        text = replaceAll(text, "{" + key + "}", shown.asText());
    }
    return text;
}

std::string getDownLineString(std::string_view text) {
    std::string line;
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        utf8::next(text, offset);
        // A character of more than one byte, such as a Chinese one, counts as two columns: "a中"
        // gives three underscores.
        line += offset - start > 1 ? "__" : "_";
    }
    return line;
}

std::string game_convertCount(int64_t count) {
    // The division drops the rest, so 129999 shows as 12万.
    return count >= kLongestPlainNumber ? fmt::format("{}万", count / kWan) : std::to_string(count);
}

std::string Integer_convertBilion(int64_t amount) {
    // Exactly 100000 stays plain here, while game_convertCount already shows it as 10万.
    if (amount <= kLongestPlainNumber) return std::to_string(amount);
    if (amount < kYi) return game_convertCount(amount);
    // A rest below a million would show as .00, so the decimals are left out: 100500000 gives 1亿,
    // and 123456789 gives 1.23亿.
    if (amount % kYi < kYi / 100) return fmt::format("{}亿", amount / kYi);
    return fmt::format("{:.2f}亿", static_cast<double>(amount) / kYi);
}

std::string Integer_convertCN(int64_t number) {
    std::string digits = std::to_string(number);
    const std::string sign = number < 0 ? "负" : "";
    // The sign is cut from the text instead of negating the number, which would overflow for the
    // smallest int64_t.
    if (number < 0) digits.erase(0, 1);
    // Only 10 by itself is shortened to 十; 11 reads 一十一.
    if (digits == "10") return sign + CN_NUM_UNIT[1];
    digits.erase(0, digits.size() - std::min(digits.size(), kMostDigits));

    std::string text;
    bool skippedZero = false;
    bool groupIsEmpty = true;
    for (size_t i = 0; i < digits.size(); ++i) {
        const size_t position = digits.size() - 1 - i;
        if (digits[i] == '0') {
            // Zeros are only noted, and a run of them is written as one 零 before the next other
            // digit. Zeros at the very front, which the cut to twelve digits can leave, are not
            // read.
            skippedZero = !text.empty();
        } else {
            if (std::exchange(skippedZero, false)) text += CN_NUM_BIT[0];
            text.append(CN_NUM_BIT[digits[i] - '0']).append(CN_NUM_UNIT[position % kGroupDigits]);
            groupIsEmpty = false;
        }
        // A group of only zeros gets no unit, and its pending 零 is kept. So 100000001 becomes 一亿,
        // skips 万 and ends as 一亿零一. The exchange also resets the flag for the next group.
        if (position % kGroupDigits == 0 && !std::exchange(groupIsEmpty, true)) {
            text += kGroupUnits[position / kGroupDigits];
            skippedZero = false;  // zeros at the end of a group are not read
        }
    }
    // No digit was written when all the kept ones are zeros; the sign is then dropped too.
    return text.empty() ? CN_NUM_BIT[0] : sign + text;
}

std::string Time_sencondToHHMMSS(int64_t seconds) {
    const Duration time(seconds);
    return fmt::format("{:02}:{:02}:{:02}", time.hours, time.minute(), time.second);
}

std::string Time_sencondToDDHHMMSS(int64_t seconds) {
    const Duration time(seconds);
    const std::string days = time.showsDays() ? fmt::format("{}天:", time.days()) : "";
    return fmt::format("{}{:02}:{:02}:{:02}", days, time.hour(), time.minute(), time.second);
}

std::string Time_sencondToDDHHMM(int64_t seconds) {
    const Duration time(seconds);
    const std::string days = time.showsDays() ? fmt::format("{}天", time.days()) : "";
    return fmt::format("{}{:02}时{:02}分", days, time.hour(), time.minute());
}

std::string Time_sencondToMMSS(int64_t seconds) {
    const Duration time(seconds);
    // Uses the total of minutes, so this format has no hours and may grow beyond 59 minutes.
    return fmt::format("{:02}:{:02}", time.minutes, time.second);
}

std::string Time_sencondToMMSSCHINESE(int64_t seconds) {
    const Duration time(seconds);
    return fmt::format("{:02}分{:02}秒", time.minutes, time.second);
}

std::string c4bToHexStr(Color color) {
    return fmt::format("0x{:02x}{:02x}{:02x}{:02x}", color.a, color.r, color.g, color.b);
}

std::string c3bToHexStr(Color color) {
    return c4bToHexStr(color.withAlpha(255));
}

std::optional<std::string> transformChatEmojiMsg(std::string_view text, bool isRich) {
    const auto asMarkup = [isRich](std::string_view piece) {
        // Rich text is already markup, and escaping it would show its elements as plain
        // characters.
        return isRich ? std::string(piece) : Markup::escape(piece);
    };
    std::string markup;
    size_t copied = 0;
    // After a "#" without three digits the search goes on at the next byte, so "##001" still finds
    // the code at the second "#".
    for (size_t at = text.find('#'); at != std::string_view::npos; at = text.find('#', at + 1)) {
        if (!startsWithEmojiCode(text.substr(at))) continue;
        markup += asMarkup(text.substr(copied, at - copied));
        markup += fmt::format("<emoji name=\"{}\" />", text.substr(at, kEmojiCodeLength));
        copied = at + kEmojiCodeLength;
    }
    // A code that was found leaves this at 4 or more, so 0 means that there was none.
    if (copied == 0) return std::nullopt;
    return markup + asMarkup(text.substr(copied));
}
