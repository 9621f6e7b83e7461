/*
 * Works out bar percentages and fills a page's energy bar and text from a record.
 */
#include "app/views/heroes/Pet/PetBars.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/text/Label.h"
#include "engine/widgets/ProgressBar.h"

float petPercent(int64_t part, int64_t whole) {
    // An empty or negative whole gives 0 rather than a division by zero. Otherwise 30 of 120 gives
    // 25, and 150 of 120 is held at 100.
    if (whole <= 0) return 0;
    return std::clamp(static_cast<float>(static_cast<double>(part) * 100 / static_cast<double>(whole)), 0.0F,
                      100.0F);
}

void showPetEnergy(Node& page, const Json& record) {
    const int64_t energy = record["CurrEnergy"].asInt64();
    const int64_t most = record["MaxEnergy"].asInt64();
    page.find<ProgressBar>("LoadingBar_Energy").setPercent(petPercent(energy, most));
    page.find<Label>("Text_Energy").setString(fmt::format("{}/{}", energy, most));
}
