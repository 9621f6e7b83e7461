/*
 * Declares the heroes' install function, which works on the caller's own `Features`.
 */
#pragma once

class Features;

void installHeroes(Features& features);
