#pragma once

#include "app/views/stage/HudYield.h"
#include "app/views/stage/View.h"

/// A strip that unfolds from a HUD button. Once open it folds up on a tap outside; `GOTO_MAINSCENE` removes
/// it at once. While it stands the HUD's texts that its edge cuts yield, as they do to a window: the row
/// of captions under the button it hangs from.
class FloatingStrip : public View {
protected:
    /// Stands at `point` of the button, in the space of `parent`.
    void standAt(const Node& button, Vec2 point, const Node& parent);
    /// Adds the layout and starts to open it. Gives its root.
    Node& unfold();
    /// Sizes the strip, and shifts it sideways if it would leave the screen.
    void fitStrip(Size size);
    void onExit() override;
    Node& strip() const { return find("ani_node/img_bg"); }

    virtual void onClick_didOpen();
    virtual void onClick_willClose();
    /// Goes without the animation.
    virtual void dismiss() { close(); }

private:
    /// Where the strip stands once open, on the screen.
    Rect openFrame() const;
    void yieldTheHud();
    void giveTheHudBack();

    Ref<Node> dlg_;
    HudYield yield_;
    Handle lookAgain_;
};
