#pragma once

#include "base/Ref.h"
#include "engine/render/Artwork.h"
#include "engine/render/Canvas.h"

/// White pictures of soft light, painted once for each size they are shown at and tinted as they are drawn,
/// so that a glow or a spark is a quad or two however smooth it looks. Square; their middle is the origin.
namespace soft {

/// A round spot that fades out as a bell from its middle to its edge.
Artwork& spot();
/// A diamond whose light falls off evenly from its middle to its four corners.
Artwork& diamond();
/// Two thin diamonds crossed, as long as the picture is wide: the rays of a star.
Artwork& cross();
/// The shapes painted as they would be drawn, within `reach` points of their origin each way.
Ref<Artwork> painted(const Canvas::ShadedShapes& shapes, float reach);

}  // namespace soft
