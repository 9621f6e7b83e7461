/*
 * Shortens large amounts by integer division, trying the larger unit first.
 */
#include "app/views/dungeons/TrainingHouse/TrainingHouseCount.h"

#include <fmt/core.h>

namespace {

constexpr int64_t kYi = 100'000'000;
constexpr int64_t kWan = 10'000;
constexpr int64_t kFromWan = 100'000;

}  // namespace

std::string trainingHouseCount(int64_t amount) {
    if (amount >= kYi) return fmt::format("{}亿", amount / kYi);
    // 99,999 stays in digits, 100,000 becomes 10万 and 129,999 becomes 12万.
    if (amount >= kFromWan) return fmt::format("{}万", amount / kWan);
    return std::to_string(amount);
}
