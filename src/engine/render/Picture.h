#pragma once

#include "engine/Geometry.h"

/// A part of an atlas page.
struct Region {
    int page = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // the upper left and the lower right corner
};

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class Artwork;

/// A named picture. The theme owns it for as long as the client lives, and draws it when first shown.
struct Picture {
    /// The natural size, in points.
    Size size;
    /// The margins that keep their size when the picture is stretched; all zero for one that just scales.
    Insets slice;
    /// What paints it; null for a picture that shows nothing. A copy with other margins shares it.
    Artwork* artwork = nullptr;
};
