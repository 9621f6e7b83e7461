/*
 * Declares the one call that registers the gem window's entry points.
 */
#pragma once

class Features;

void installGems(Features& features);
