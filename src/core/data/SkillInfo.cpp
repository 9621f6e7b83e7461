/*
 * Builds a skill's display texts from its record, putting the power in place of `{power}`.
 */
#include "core/data/SkillInfo.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "base/Text.h"

std::string SkillInfo::getDes(int level) const {
    // Levels below 1 count as 1: with `Power` 100 and `PowerPerLevel` 20, level 3 gives 140 and
    // level 0 gives 100.
    const int64_t power = Power_ + int64_t{PowerPerLevel_} * (std::max(level, 1) - 1);
    return replaceAll(Effect_, "{power}", fmt::format("<font color='0xFF00FF00'>{}</font>", power));
}

std::string SkillInfo::getSkillShowDes() const {
    return replaceAll(Effect_, "{power}", std::to_string(Power_));
}

std::string SkillInfo::getNoDes() const {
    if (Effect_.starts_with("1|")) return Effect_;
    return fmt::format("{}<br/><font color='0xFFFFCB5A'>{}级可学习</font>", getSkillDesc(), NeedLevel_);
}

std::string SkillInfo::getIntelligenceDes() const {
    return fmt::format("英雄资质不足，无法领悟{}", Name_);
}
