/*
 * Declares the single call that registers the boss area's screens.
 */
#pragma once

class Features;

void installBosses(Features& features);
