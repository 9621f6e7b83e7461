/*
 * Splits the name text at bars; for units other than players, line breaks count as bars and just
 * the first field is kept.
 */
#include "core/world/UnitName.h"

#include "base/Text.h"

UnitName UnitName::of(const SM_Appear& unit) {
    enum Field { kName = 0, kGuild = 1, kGroup = 5, kFieldCount };
    const bool isPlayer = unit.getType() == UnitKind::Player;
    std::vector<std::string> fields =
        stringSplit(isPlayer ? unit.getName() : replaceAll(unit.getName(), "\n", "|"), "|");
    // Pads short texts with empty strings, so that index 5 can be read.
    fields.resize(kFieldCount);
    if (!isPlayer) return {fields[kName], {}, {}};
    return {fields[kName], fields[kGuild], fields[kGroup]};
}
