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
/// right, below left, above right, above left) that keeps it in sight and 16 points off the texts and buttons
/// around it that show: a caption, a banner of the HUD, a neighbour's button; what its window's frame hides
/// does not count. Where no corner is clear, the one in sight that covers the least of them. The target's
/// own (the hand's parent unless given) are its to cover. While a view in front of the target's own covers
/// the place it taps (a window over the HUD), the hand does not show. A hand points at one thing at a time:
/// while one of a greater `call` shows, or one of its own that came later, it waits out of sight. It looks
/// again five times a second, as banners, windows and other hands come and go.
enum class HandCall {
    /// What stays on offer a while, as a drink.
    Reminder,
    /// What the game asks the player to do now.
    Now,
    /// The guide's next step.
    Guide,
};
void keepHandClear(Node& hand, Node* target = nullptr, HandCall call = HandCall::Now);
