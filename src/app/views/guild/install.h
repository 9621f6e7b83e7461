/*
 * Declares the guild area's install call, taking `Features` by reference so that a forward
 * declaration is enough.
 */
#pragma once

class Features;

void installGuild(Features& features);
