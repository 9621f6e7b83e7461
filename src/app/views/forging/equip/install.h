/*
 * Declares the one call that registers the equipment forging screens.
 */
#pragma once

class Features;

void installEquip(Features& features);
