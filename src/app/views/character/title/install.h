/*
 * Declares the call that registers the titles tab with Features.
 */
#pragma once

class Features;

void installTitles(Features& features);
