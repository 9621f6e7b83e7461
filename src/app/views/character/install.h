/*
 * Declares the single entry point that installs the character features.
 */
#pragma once

class Features;

void installCharacter(Features& features);
