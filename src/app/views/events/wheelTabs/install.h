/*
 * Declares the call that registers the wheel pages of the limited events.
 */
#pragma once

class Features;

void installWheelTabs(Features& features);
