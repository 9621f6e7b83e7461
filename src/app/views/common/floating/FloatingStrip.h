#pragma once

#include "app/views/stage/View.h"

/// A strip that unfolds from a HUD button. Once open it folds up on a tap outside; `GOTO_MAINSCENE` removes
/// it at once.
class FloatingStrip : public View {
protected:
    /// Stands at `point` of the button, in the space of `parent`.
    void standAt(const Node& button, Vec2 point, const Node& parent);
    /// Adds the layout and starts to open it. Gives its root.
    Node& unfold();
    /// Sizes the strip, and shifts it sideways if it would leave the screen.
    void fitStrip(Size size);
    Node& strip() const { return find("ani_node/img_bg"); }

    virtual void onClick_didOpen();
    virtual void onClick_willClose();
    /// Goes without the animation.
    virtual void dismiss() { close(); }

private:
    Ref<Node> dlg_;
};
