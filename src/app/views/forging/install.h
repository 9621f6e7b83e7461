/*
 * Declares the single call that registers the forging features.
 */
#pragma once

class Features;

void installForging(Features& features);
