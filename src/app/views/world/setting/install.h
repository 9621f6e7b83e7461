/*
 * Declares the function that adds the settings window to the features.
 */
#pragma once

class Features;

void installSetting(Features& features);
