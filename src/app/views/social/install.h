/*
 * Declares the registration of the social features, with Features only forward-declared.
 */
#pragma once

class Features;

void installSocial(Features& features);
