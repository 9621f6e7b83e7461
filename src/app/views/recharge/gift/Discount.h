#pragma once

#include "engine/widgets/Image.h"

/// Shows the badge of a discount of one to nine tenths ("7折"); any other number, as a damaged offer
/// sends, hides it.
void showDiscount(Sprite& badge, int tenths);
