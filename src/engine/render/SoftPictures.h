#pragma once

#include "base/Ref.h"
#include "engine/render/Artwork.h"
#include "engine/render/Canvas.h"

/// White pictures of soft light, painted once for each size they are shown at and tinted as they are drawn,
/// so that a glow or a spark is a quad or a few however smooth it looks. Painted square and stretched over
/// the box they are drawn in.
namespace soft {

/// A round spot that fades out as a bell from its middle to its edge.
Artwork& spot();
/// A diamond whose light falls off evenly from its middle to its four corners.
Artwork& diamond();
/// The shapes painted as they would be drawn, within `reach` points of their origin each way.
Ref<Artwork> painted(const Canvas::ShadedShapes& shapes, float reach);

}  // namespace soft
