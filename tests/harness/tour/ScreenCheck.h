#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "engine/scene/Node.h"

/// Whether the node is the scene or one of the layers that carry the views.
bool isStageLayer(const Node& node);
/// Whether a text, or anything that takes touches, is shown in the view.
bool showsAnything(const Node& view);

/// The view that the player is dealing with: the front-most window or top-level view that takes touches.
Node& frontView();
/// The views that the player sees in front: the front view and, where that is the tutorial's layer, which
/// lays its talk, arrow and dimming over the game, the front view beneath it too.
std::vector<const Node*> frontViews();
/// Tells kinds of views apart: the class and, as many share one, the first name inside it.
std::string screenName(const Node& view);

/// Text that is cut, overlaps or runs out of its frame, buttons that are off screen or under another, and
/// figures and icons that a button or a panel covers in part, in `view`. Scrolled-out content, what lies
/// behind a touch catcher, and the subtrees named in `allowed` are passed over.
std::vector<std::string> screenDefects(const Node& view, const Json& allowed = {});

/// The shown panels of any view, the HUD's and those behind the front window too, that leave the screen:
/// a panel stays whole on it. The world, the shades and what a clipping parent scrolls are passed over, as
/// are the subtrees named in `allowed`.
std::vector<std::string> offScreenPanels(const Json& allowed = {});
