#pragma once

#include <array>

#include "app/views/stage/View.h"

class SM_IntValueChanged;

/// The HUD's hero: the called one's portrait, level, rank and health, and its mode. A tap on the portrait
/// lists the other heroes of the line-up to call in its place; a dead one counts down and can be revived.
/// It hides while no hero is called.
class HeroSwapView : public View {
protected:
    void onEnter() override;

private:
    Node& subPanel(int index) const;
    bool isSwapListOpen() const;
    void updateDisplay();
    void updateHeroPanel(Node& panel, int heroID);
    void updateClickSwitchTips();
    void onCurCalledHeroButtonClicked();
    void onHeroSwapButtonClicked(int row);
    void onReliveButtonClicked(int index) const;
    void updateHeroModeButton();
    void onHeroModeButtonClicked(int mode);
    void closeSwapList();
    void updateHeroReliveCountDownTime();
    void updatePanelHP();
    void onIntValueChanged(const SM_IntValueChanged& change);

    /// The hero of each sub-panel: the called one, then the two rows; 0 for none.
    std::array<int, 3> heroes_{};
    std::array<Vec2, 3> modePositions_{};
    Json advanceBaseInfo_;
};
