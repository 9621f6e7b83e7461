#pragma once

#include "base/Callback.h"

class RadialProgress;

/// Runs a cool-down's mask from `fromPercent` to nothing, in place of any run under way.
void runCoolDown(RadialProgress& mask, double seconds, float fromPercent = 100, Callback<> ended = {});
