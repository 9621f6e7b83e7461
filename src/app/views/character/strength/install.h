/*
 * Declares the call that registers the strength views with Features.
 */
#pragma once

class Features;

void installStrength(Features& features);
