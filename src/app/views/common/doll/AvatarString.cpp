/*
 * Splits a "|" record into a name and the numbers of a figure's look, putting 0 for what is absent
 * or unusable.
 */
#include "app/views/common/doll/AvatarString.h"

#include <array>
#include <limits>

#include "base/Math.h"
#include "base/Text.h"

namespace {

constexpr size_t kNumberFields = 7;

int wholeNumber(std::string_view field) {
    // Negative numbers and those beyond int's range give 0 too, so the cast cannot overflow.
    const std::optional<int64_t> value = parseInt(field);
    return value && *value >= 0 && *value <= std::numeric_limits<int>::max() ? static_cast<int>(*value) : 0;
}

}  // namespace

std::optional<AvatarString> AvatarString::parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::vector<std::string> fields = stringSplit(text, "|");
    // After the name: sex, hair, weapon, dress, wing and the two extras.
    std::array<int, kNumberFields> numbers{};
    // The bounds stop at whichever ends first: "abc|1|3" sets sex to 1 and hair to 3 and leaves
    // the other five at 0, while fields after the eighth are ignored.
    for (size_t i = 0; i < kNumberFields && i + 1 < fields.size(); ++i)
        numbers[i] = wholeNumber(fields[i + 1]);
    const auto [sex, hair, weapon, dress, wing, extra1, extra2] = numbers;
    // The record has the weapon before the dress, and the look has them the other way round, hence
    // the named fields. A sex other than MALE's number gives FEMALE.
    return AvatarString{.name = fields[0],
                        .look = {.sex = sex == toInt(Sex::MALE) ? Sex::MALE : Sex::FEMALE,
                                 .hair = hair,
                                 .dress = dress,
                                 .weapon = weapon,
                                 .weaponLook = WeaponLook::Other,
                                 .wing = wing,
                                 .extra1 = extra1,
                                 .extra2 = extra2}};
}
