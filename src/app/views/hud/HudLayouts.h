#pragma once

#include <string>
#include <vector>

/// The layouts that the first frame in the world builds all at once: the HUD's own panels, the parts of other
/// areas that it holds, and the world's own. Read ahead while the world loads, they make a first entry no
/// slower than a later one.
std::vector<std::string> hudLayouts();
