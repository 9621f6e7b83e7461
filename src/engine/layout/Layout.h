#pragma once

#include <string_view>

#include "engine/scene/Node.h"

/// A fresh copy of a layout: "csb/reward/daySign.csb" and "reward/daySign" both name
/// res/layouts/reward/daySign.xml. A name without such a file may be an animation of the theme.
/// Throws, with file and line, when it is missing or malformed.
Ref<Node> loadLayout(std::string_view name);
bool hasLayout(std::string_view name);
/// Builds a layout from its text. Errors name `file`.
Ref<Node> parseLayout(std::string_view xml, std::string_view file = "text");

/// Gives a node made in code the theme's style for `element`, as a layout file would.
void applyStyle(Node& node, std::string_view element, std::string_view style);
