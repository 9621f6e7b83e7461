/*
 * Declares the one call that registers the activity screens.
 */
#pragma once

class Features;

void installActivities(Features& features);
