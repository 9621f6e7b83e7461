/*
 * Declares the call that registers the targeting features with `Features`.
 */
#pragma once

class Features;

void installTargets(Features& features);
