#pragma once

#include "engine/scene/Node.h"

inline constexpr std::string_view kDefaultClip = "animation0";

/// An animation that plays once after the caller has added it, calls back and removes itself. Without that
/// clip it ends after a moment, so that nothing waits for ever. Null when there is no such file.
Ref<Node> createTimeline_autoRmoveSelf(std::string_view file, Callback<> ended = {},
                                       std::string_view clip = kDefaultClip);
/// An animation that loops once the caller has added it. Null when there is no such file.
Ref<Node> createTimeline_repeatePlay(std::string_view file, std::string_view clip = kDefaultClip);

/// Plays an animation once over the middle of `host`. A missing file is reported, and `ended` still follows.
Node& playEffectOnce(Node& host, std::string_view file, Callback<> ended = {},
                     std::string_view clip = kDefaultClip);

/// Moves an effect to where the results of forging and the like are shown: above the middle of the screen.
/// `parent` is for a node that has not been added yet.
void OpResultAni_AdjustPosition(Node& node, const Node* parent = nullptr);

/// Turns a tapping hand, which hangs below and right of its target's middle, to the first corner (below
/// right, below left, above right, above left) that keeps it on screen and off the texts around it: a
/// caption or a banner of the HUD. It looks again every half second, as banners come and go.
void keepHandClear(Node& hand);
