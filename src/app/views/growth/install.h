/*
 * Declares the function that registers the growth windows with Features.
 */
#pragma once

class Features;

void installGrowth(Features& features);
