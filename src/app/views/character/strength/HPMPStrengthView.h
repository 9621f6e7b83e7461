#pragma once

#include "app/views/character/strength/StrengthTab.h"

class CostLabel;
class Widget_ResPlusList;

/// HP/MP strength, which rises for gold and a material and gives life and mana.
class HPMPStrengthView : public StrengthTab {
public:
    HPMPStrengthView();

    static bool showRedPoint();
    static Progress getHelperInfo();

protected:
    void onEnter() override;
    std::vector<AbilityLine> valuesOf(const Json& state, const std::string& prefix) const override;
    void showCost(const Json& state) override;
    void onUpgradeReply(int retCode) override;

private:
    Ref<Widget_ResPlusList> resPlusList_;
    Ref<CostLabel> goldCost_;
    Ref<CostLabel> materialCost_;
};
