/*
 * Declares the single entry point that registers the shop screens with `Features`.
 */
#pragma once

class Features;

void installShops(Features& features);
