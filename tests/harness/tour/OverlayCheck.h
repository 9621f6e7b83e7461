#pragma once

#include <string>
#include <vector>

#include "base/Json.h"

/// What lies where it must not on the game screen: an overlay or panel of the HUD over a button, its caption,
/// a name in the world or another overlay; a tap hint that points at nothing; a window that leaves the HUD
/// bright beside it, or lets its buttons peek out under its own texts. The subtrees named in `allowed` are
/// passed over. Outside the game it finds nothing.
std::vector<std::string> overlayDefects(const Json& allowed = {});
