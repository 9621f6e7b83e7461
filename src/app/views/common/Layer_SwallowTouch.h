#pragma once

#include "app/views/stage/View.h"

/// Locks the whole screen for a time, while a request is under way or an effect plays. The time-out frees a
/// screen whose reply got lost.
class Layer_SwallowTouch : public View {
public:
    Layer_SwallowTouch();

    /// Locks for that long from now; 0 unlocks.
    void setCanTouchTime(double seconds) { setCanTouchTimeNotIncludeWidgets(seconds, {}); }
    /// Touches still get through where the widgets are at this moment.
    void setCanTouchTimeNotIncludeWidgets(double seconds, const std::vector<Ref<Node>>& widgets);
    /// Unlocks.
    void hideMe();

protected:
    void onExit() override { hideMe(); }
    TouchClaim touchBegan(const Touch& touch) override;
    bool wheelTurned(Vec2 /*notches*/) override { return true; }

private:
    std::vector<Rect> notSwallowTouchRects_;
    Handle unlock_;
};
