/*
 * Declares the map installer, which installWorld calls with the feature registry.
 */
#pragma once

class Features;

void installMaps(Features& features);
