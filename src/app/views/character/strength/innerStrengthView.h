#pragma once

#include "app/views/character/strength/StrengthTab.h"

/// Inner strength, which rises by a stored experience and gives damage reduction, a shield and an attack.
class innerStrengthView : public StrengthTab {
public:
    innerStrengthView();

    static bool showRedPoint();
    static Progress getHelperInfo();

protected:
    void onEnter() override;
    std::vector<AbilityLine> valuesOf(const Json& state, const std::string& prefix) const override;
    void showCost(const Json& state) override;
};
