/*
 * Declares the function that registers the pop-up draw in the features.
 */
#pragma once

class Features;

void installPopDraw(Features& features);
