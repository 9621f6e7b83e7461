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
