/*
 * Declares the call that registers this directory's views with `Features`.
 */
#pragma once

class Features;

void installTips(Features& features);
