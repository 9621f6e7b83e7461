#pragma once

#include "app/views/stage/View.h"

class BuffIcon;
class SM_DelBuf;
class SM_UpdateBuf;

/// The row of the player's buffs, in the order in which they came. What finds no free slot is not shown.
class ShowBuffView : public View {
protected:
    void onEnter() override;

private:
    void onUpdateBuff(const SM_UpdateBuf& buff);
    void onDelBuff(const SM_DelBuf& removal);
    void addIcon(const SM_UpdateBuf& buff);
    BuffIcon* iconOf(int buffID) const;
    void placeIcons();
    void openTooltip(int buffID);
    void closeTooltip();

    std::vector<Rect> slots_;
    Ref<Node> icons_;
    Weak<BuffIcon> explained_;
    /// Covers the HUD while a tooltip is open, so that any tap closes it.
    Weak<Node> catcher_;
};
