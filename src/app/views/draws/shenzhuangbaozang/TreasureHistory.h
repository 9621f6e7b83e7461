#pragma once

#include <string>

#include "base/Json.h"
#include "engine/Geometry.h"

class ListView;

/// How one of the treasure's histories reads: "<name> <verb> <item>", the item a link to its tooltip.
struct TreasureHistoryLook {
    std::string verb;
    float fontSize = 15;
    Size cell{250, 29};
};

/// The finds of other players, in the order given, in place of the rows shown. A find whose item is unknown,
/// or that names nobody, leaves its row empty. Names are escaped: they come from other players.
void showTreasureHistory(ListView& list, const Json& finds, const TreasureHistoryLook& look);

/// The markup of one find; empty for an unknown item or a missing name.
std::string treasureFindMarkup(const Json& find, const TreasureHistoryLook& look);
