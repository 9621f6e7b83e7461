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
/// A round line along the circle at `1 - share` of the picture's half, which fades out over `share` of it
/// on each side; `share` is given in steps of 1/`kRingSteps` from one step to all (a soft disc).
constexpr int kRingSteps = 64;
Artwork& ring(int steps);
/// Where a trail's light grows to.
enum class Towards { Right, Down, Left, Up };
/// A strip whose light grows evenly from nothing at one end to all at the other, `towards`, and falls off
/// evenly from its middle line to its long edges.
Artwork& trail(Towards towards);
/// The shapes painted as they would be drawn, within `reach` points of their origin across and up.
Ref<Artwork> painted(const Canvas::ShadedShapes& shapes, Vec2 reach);

}  // namespace soft
