/*
 * Turns ability records and numbers into the texts of the hero pages, without any state.
 */
#include "app/views/heroes/Hero/AbilityRows.h"

#include <fmt/core.h>

#include "base/Math.h"

namespace AbilityRows {

JobAttack jobAttack(Job job) {
    using enum AllTAbility;
    switch (job) {
        case Job::JOB_WARRIOR: return {ABILITY_DC, ABILITY_MAXDC, "物理攻击："};
        case Job::JOB_WIZARD: return {ABILITY_MC, ABILITY_MAXMC, "魔法攻击："};
        default: return {ABILITY_SC, ABILITY_MAXSC, "道术攻击："};
    }
}

int getAbilityValue(const Json& list, AllTAbility id) {
    return list.findBy("id", toInt(id))["value"].asInt();
}

std::string range(int low, int high) {
    return low == -1 || high == -1 ? "0" : fmt::format("{}~{}", low, high);
}

std::string hundredths(int value) {
    // Two decimals guarantee a point, where the stripping of zeros stops: 1000 becomes "10.00",
    // "10." and then "10", keeping the zero of the ten.
    std::string text = fmt::format("{:.2f}", value / 100.0);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text + "%";
}

}  // namespace AbilityRows
