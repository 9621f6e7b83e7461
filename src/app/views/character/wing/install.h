/*
 * Declares the one call that adds the wing tab to the features.
 */
#pragma once

class Features;

void installWings(Features& features);
