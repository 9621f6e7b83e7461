/*
 * Declares the call that registers the welfare screens with Features.
 */
#pragma once

class Features;

void installWelfare(Features& features);
