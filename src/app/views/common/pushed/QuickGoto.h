#pragma once

#include "base/Json.h"

/// Asks the server to lead the player where an entry's `buttongotoid` and `nparam` point. An entry without
/// a target sends nothing.
void requestQuickGoto(const Json& entry);
