#pragma once

#include "engine/layout/Tag.h"
#include "engine/scene/Node.h"

/// Adds a `<clip>` to the timeline of `root`, whose children must be there already.
void readClip(const Tag& tag, std::string_view file, Node& root);
