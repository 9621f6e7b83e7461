/*
 * Declares the call that registers the draw screens.
 */
#pragma once

class Features;

void installDraws(Features& features);
