#pragma once

#include <string>

#include "protocol/messages/World.h"

/// The picture of a creature, on the map or in a window: an NPC's or a monster's by its cloth, a player's or
/// a hero's by career and sex. A career outside the three draws as the nearest of them.
std::string creaturePicture(UnitKind kind, int clothID, Job job, Sex sex);
/// A player's cloth look: the figure that his career and sex wear. Looks 1 and 2 are the bare male and
/// female.
int playerClothLook(Job job, Sex sex);
/// The picture of a player's cloth look.
std::string clothLookPicture(int look);
inline std::string creaturePicture(const SM_Appear& unit) {
    return creaturePicture(unit.getType(), unit.getClothID(), unit.getJob(), unit.getSex());
}
