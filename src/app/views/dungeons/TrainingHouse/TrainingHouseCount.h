#pragma once

#include <cstdint>
#include <string>

/// An amount of the exercise room as its screens write it: from a hundred million in 亿 and from a hundred
/// thousand in 万, both rounded down, else the number itself.
std::string trainingHouseCount(int64_t amount);
