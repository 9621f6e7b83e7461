/*
 * Declares the function that registers the meridian features with `Features`.
 */
#pragma once

class Features;

void installMeridians(Features& features);
