/*
 * Declares the call that registers the common views with `Features`.
 */
#pragma once

class Features;

void installCommon(Features& features);
