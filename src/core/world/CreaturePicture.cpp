/*
 * Builds a picture name from the unit's kind, going through the cloth look for all but NPCs and
 * monsters.
 */
#include "core/world/CreaturePicture.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Math.h"

std::string creaturePicture(UnitKind kind, int clothID, Job job, Sex sex) {
    if (kind == UnitKind::Npc) return fmt::format("world/npc_{}", clothID);
    if (kind == UnitKind::Monster) return fmt::format("world/monster_{}", clothID);
    return clothLookPicture(playerClothLook(job, sex));
}

int playerClothLook(Job job, Sex sex) {
    const int career = std::clamp(toInt(job), 1, 3);
    // Career 2 gives 3 for a male and 4 for a female.
    return 2 * career - (sex == Sex::FEMALE ? 0 : 1);
}

std::string clothLookPicture(int look) {
    return fmt::format("world/player_{}", look);
}
