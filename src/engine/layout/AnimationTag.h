#pragma once

#include "base/Json.h"
#include "engine/layout/Tag.h"

/// The `<drawing>` that a record of the theme's animations stands for. res/theme/README.md has the keys.
Tag animationTag(const Json& record, std::string_view name);
