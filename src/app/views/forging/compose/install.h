/*
 * Declares the call that registers the compose views with Features.
 */
#pragma once

class Features;

void installCompose(Features& features);
