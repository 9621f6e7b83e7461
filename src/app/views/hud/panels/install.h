#pragma once

class Features;

/// Registers the views of the HUD's own slots, and its popups.
void installHudPanels(Features& features);
