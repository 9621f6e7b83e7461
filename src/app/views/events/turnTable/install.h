/*
 * Declares the call that registers the lucky wheel's panel opener.
 */
#pragma once

class Features;

void installTurnTable(Features& features);
