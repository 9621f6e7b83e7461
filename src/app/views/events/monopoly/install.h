/*
 * Declares the call that makes the monopoly page known to Features.
 */
#pragma once

class Features;

void installMonopoly(Features& features);
