#pragma once

#include <string_view>

#include "engine/Geometry.h"

/// Whether the overlay check's defect at that stop and screen size is a fault of the game screen that is
/// known and not mended yet. `scripts/tour` still prints it. The list only shrinks: mend a fault, and take
/// its lines out, or narrow them to the sizes where it remains.
bool isKnownFault(std::string_view stop, Size size, std::string_view defect);
