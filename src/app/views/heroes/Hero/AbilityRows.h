#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"
#include "protocol/ItemEnums.h"
#include "protocol/PlayerEnums.h"

/// The attack that a hero's job shows: its two abilities and their caption.
struct JobAttack {
    AllTAbility low;
    AllTAbility high;
    std::string_view caption;
};

namespace AbilityRows {

/// Warriors show DC, wizards MC, taoists SC.
JobAttack jobAttack(Job job);
/// The value of an ability in a list of {"id", "value"}; 0 when it is not there.
int getAbilityValue(const Json& list, AllTAbility id);
/// "min~max", or "0" when either end is missing (-1).
std::string range(int low, int high);
/// A value in hundredths of a per cent, without trailing zeros: 1250 is "12.5%".
std::string hundredths(int value);

}  // namespace AbilityRows
