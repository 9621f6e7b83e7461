#pragma once
// What the lanes keep clear of: what a node shows with the glows about it, and the boxes on the screen that
// every overlay keeps clear of, with or without what a window's frame hides.

#include <vector>

#include "engine/Geometry.h"

class Node;

namespace HudLanes {

/// The screen boxes that every overlay keeps clear of, as they stand now. Empty outside the game.
std::vector<Rect> keptClear();

/// As `keptClear()`, without what lies wholly under the frame of a window that dims the world, which hides
/// it: what opens over a window need not keep clear of the HUD's buttons beneath it.
std::vector<Rect> keptClearInSight();

/// What of `boxes` the frames of the windows that dim the world leave in sight: a box half under a frame
/// keeps its other half.
std::vector<Rect> inSight(std::vector<Rect> boxes);

/// What a group of the HUD's own buttons keeps clear of where it moves: the rest of the HUD, the lanes, the
/// player's figure and name and `withNpcNames` the NPCs' names, without what lies under `moved`. The world's
/// other names pass under the HUD as they always do.
std::vector<Rect> keptClearBy(const Node& moved, bool withNpcNames);

/// What a node shows on the screen: its box with the boxes of what it shows, an effect's picture about its
/// point among them.
Rect shownBox(const Node& node);

/// Whether the rings that an effect with a picture (a tap hint's hand) plays about its point count as what
/// its button draws, or only its picture does.
enum class HandRings { Left, Counted };

/// `box` with the glows and rings that play about `button`: without a size of their own, they draw about
/// their points, past the button's box.
Rect withGlows(const Node& button, Rect box, HandRings rings = HandRings::Left);

}  // namespace HudLanes
