/*
 * Declares the one call that registers the dungeon screens.
 */
#pragma once

class Features;

void installDungeons(Features& features);
