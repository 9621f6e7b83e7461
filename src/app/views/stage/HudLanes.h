#pragma once

#include <optional>
#include <vector>

#include "engine/Geometry.h"

class Node;

/// Room over the world for what stands there a while: notices, prizes, pushed buttons. What is placed here
/// covers none of the HUD's shown buttons and texts (captions, the clock, names in its panels), nor the
/// player's figure or a name in the world, so that every overlay keeps clear of what a player reads or taps
/// without asking its screen.
namespace HudLanes {

/// The screen boxes that overlays keep clear of, as they stand now. Empty outside the game.
std::vector<Rect> keptClear();

/// The box of `size` nearest `preferred` (the middle it would have) that lies within `bounds` and meets none
/// of `taken`; sideways counts double, so that what rises in a column keeps to it. Null when none fits.
std::optional<Rect> findRoom(Size size, Vec2 preferred, const std::vector<Rect>& taken, const Rect& bounds);

/// What a node shows on the screen: its box, or for a mere point, as an animation's root is, the boxes of
/// what it holds.
Rect shownBox(const Node& node);

/// How far `box` must move, on the screen, to stand in the nearest room clear of `keptClear()` (without what
/// lies under `skipped`) and of `also`; nothing when there is no room.
Vec2 shiftToRoom(const Rect& box, const Node* skipped, const std::vector<Rect>& also = {});

/// Moves `overlay`, already in its parent and at the place it would have, to the nearest room on the screen
/// clear of `keptClear()` and of `also`; it stays where it is when there is none. Gives the box it takes.
Rect placeClear(Node& overlay, const std::vector<Rect>& also = {});

}  // namespace HudLanes
