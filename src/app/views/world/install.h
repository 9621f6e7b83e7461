/*
 * Declares the installer for the game view and world panels.
 */
#pragma once

class Features;

void installWorld(Features& features);
