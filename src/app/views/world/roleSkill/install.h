/*
 * Declares the call that registers the skill views and actions with Features.
 */
#pragma once

class Features;

void installSkills(Features& features);
