#pragma once

#include <string>
#include <vector>

/// The layouts of the HUD's own panels, which it builds all at once as the world first shows. Read ahead
/// while the world loads, they make a first entry no slower than a later one.
std::vector<std::string> hudLayouts();
