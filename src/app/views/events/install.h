/*
 * Declares the call that registers the event panels with Features.
 */
#pragma once

class Features;

void installEvents(Features& features);
