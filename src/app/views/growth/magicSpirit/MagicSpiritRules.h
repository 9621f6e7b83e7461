#pragma once

#include "base/Json.h"

/// What the magic spirit's change record says, read the same way by the window and the HUD's panel.
namespace MagicSpiritRules {

enum class TargetStatus { NotMet = 0, Met = 1, Finished = 2 };

/// A target of the next level by its id, 1 to 4; a missing entry is not met.
TargetStatus targetStatus(const Json& change, int id);
/// Whether the next level has something to do: a met target to finish, or all finished for the activation.
/// Never at the last level.
bool nextLevelReady(const Json& change);
/// The HUD's dot: a level reward to claim, or the next level ready.
bool redPoint(const Json& change);
/// Targets finished of the next level's, and how many it has; all of them at the last level.
std::pair<int, int> progress(const Json& change);
/// The configuration's level of that number, or absent.
Json levelOf(const Json& config, int level);

}  // namespace MagicSpiritRules
