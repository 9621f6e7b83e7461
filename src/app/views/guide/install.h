/*
 * Declares the call that adds the guides to the application's features.
 */
#pragma once

class Features;

void installGuide(Features& features);
