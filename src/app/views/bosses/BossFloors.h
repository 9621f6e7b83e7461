#pragma once

#include "base/Json.h"
#include "protocol/ModuleID.h"

/// Where a floor-style page keeps the base information of each floor for the rest of the stay in the game.
struct FloorStore {
    Json (*get)(ModuleID module, int floorID);
    void (*set)(ModuleID module, int floorID, const Json& info);
};

/// The cross-server boss maps keep theirs in the cross-server cache, by module.
extern const FloorStore kCrossServerFloors;

/// The requests and the cache of a floor-style boss module: a base configuration that lists the floors, a
/// base information per floor that the player model keeps, a change information asked at each choice, and
/// go.
class BossFloors {
public:
    BossFloors(ModuleID module, FloorStore store) : module_(module), store_(store) {}

    ModuleID module() const { return module_; }
    void askConfig() const;
    /// The floor's base information when the model holds it, after asking for its changes; else absent,
    /// after asking for it.
    Json choose(int floorID) const;
    /// Keeps a base information under its own `ID`, whichever floor is chosen now.
    void keep(const Json& info) const;
    void go(int floorID) const;

private:
    ModuleID module_;
    FloorStore store_;
};

/// How a floor list picks its floor by the player's level.
struct BracketRule {
    /// The list's visible height, for rows 48 apart.
    float visibleHeight = 425;
    /// Lists of this many rows or fewer start at the top.
    int alwaysTop = 9;
    /// Whether the floors whose bracket holds the level are marked `canEnter`.
    bool marksCanEnter = true;
};

/// Marks each row `isLevelPass` (its highest level lies below the player's) and, by the rule, `canEnter`;
/// gives the last row whose bracket holds the level, or -1.
int markBrackets(const Json& rows, int level, const BracketRule& rule);
/// The inner offset that shows the last floor reached as the third row from the top, within the list's ends.
float bracketOffset(const Json& rows, int level, const BracketRule& rule);
