#pragma once

#include <optional>

#include "base/Json.h"
#include "protocol/PlayerEnums.h"

/// A meridian skill's `name`, `career`, `info` and `openLv`; absent for any other skill.
Json conf_meridian_skill(int magicID);

/// How many acupoints a career must open to gain the skill.
std::optional<int> meridianSkillOpenLv(int magicID, Job career);
