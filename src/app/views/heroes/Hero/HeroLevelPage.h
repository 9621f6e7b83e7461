#pragma once

#include "app/views/stage/View.h"

class CostLabel;

/// The level page of the hero screen: the shown hero's attributes and the gold of its next level. The two
/// buttons raise one level or as many as the server allows; the player's level caps the hero's.
class HeroLevelPage : public View {
public:
    enum class UpgradeMode { oneLevelUpgrade = 0, quickLevelUpgrade = 1 };

    /// 0 shows zeros and disables the buttons.
    void updateHeroLevelInfo(int heroID);
    void showHPMP();
    void showCost();
    Node& quickButton() const { return find("Button_QuickUpgrade"); }

protected:
    void onEnter() override;

private:
    void onHeroUpgradeButtonClicked(UpgradeMode mode) const;

    int heroID_ = 0;
    Weak<CostLabel> cost_;
};
