#pragma once

#include "engine/scene/Node.h"

/// A tapping hand on a button, as its child. It lifts the button above its siblings, and goes after a tap or
/// six seconds.
class TapHint : public Node {
public:
    /// With `tapped` the hint takes the tap; without, the button does.
    explicit TapHint(Callback<> tapped = {}) : tapped_(std::move(tapped)) {}

protected:
    void onEnter() override;
    void onExit() override;

private:
    Callback<> tapped_;
    int buttonZOrder_ = 0;
};

/// Turns a tapping hand, which hangs below and right of its target's middle, to the first corner (below
/// right, below left, above right, above left) that keeps it on screen and off the texts around it: a
/// caption or a banner of the HUD. It looks again every half second, as banners come and go.
void keepHandClear(Node& hand);
