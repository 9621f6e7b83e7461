/*
 * Declares the single call that registers the HUD's views with Features.
 */
#pragma once

class Features;

void installHud(Features& features);
