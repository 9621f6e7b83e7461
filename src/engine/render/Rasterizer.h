#pragma once

#include "engine/render/Bitmap.h"

class Canvas;

/// Draws a canvas's frame over black, filtered and blended as a graphics card would. (SDL's software
/// renderer does not filter triangles.) The canvas's output must be `Pixels`.
Bitmap rasterize(const Canvas& canvas);
