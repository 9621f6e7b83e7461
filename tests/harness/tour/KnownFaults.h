#pragma once

#include <string_view>

/// Whether the overlay check's defect at that stop is a fault of the game screen that is known and not mended
/// yet. `scripts/tour` still prints it. The list only shrinks: mend a fault, and take its lines out.
bool isKnownFault(std::string_view stop, std::string_view defect);
