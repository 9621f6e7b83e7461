#pragma once

#include <optional>

#include "protocol/PanelID.h"

/// Asks the HUD to open a panel, on the page `frameID`. With `closeOthers` the open windows close first.
void openPanel(PanelID panel, std::optional<int> frameID = {}, bool closeOthers = false);
