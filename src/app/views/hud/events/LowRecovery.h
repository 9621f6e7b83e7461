#pragma once

#include <set>

#include "app/models/DrugBuyer.h"
#include "app/views/hud/HudComponent.h"

class LM_TipInfo;

/// Reminds the player of potions and hero stones that have run out, and buys one where the settings allow it.
class LowRecovery : public HudComponent, public DrugBuyer {
public:
    /// Buys one healing potion, if the bag has none and the setting is on.
    void onAction_autoBuyDrug() override;

protected:
    void onEnter() override;

private:
    enum class Purchase { BuyStone = 1, BuyDrug };

    void onLessRecoveryMsg(const LM_TipInfo& report);
    void doAction_LessRecovery(int code);
    void showLessRecoveryTip();
    void removeLessRecoveryTips() { lessRecoveryTips_.cancel(); }
    void onAction_autoBuyHeroStone();
    void doAction_LessRecoveryStone();
    void doAction_LessMoney(int currency, std::string text, Purchase kind);

    /// The last status codes of the two potions; negative means short.
    int hp_ = 0;
    int mp_ = 0;
    Handle lessRecoveryTips_;
    bool hasOpenFloatDlg_buyStone_ = false;
    /// The purchases whose lack of money is no longer mentioned.
    std::set<Purchase> silenced_;
};
