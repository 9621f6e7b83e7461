/*
 * Declares the one call that registers the recharge screens.
 */
#pragma once

class Features;

void installRecharge(Features& features);
