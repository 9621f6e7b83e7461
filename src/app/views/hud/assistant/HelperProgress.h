#pragma once

class Features;

/// Registers the assistant's progress pairs that the player model can answer. The others are their areas'
/// rows.
void installHelperProgress(Features& features);
