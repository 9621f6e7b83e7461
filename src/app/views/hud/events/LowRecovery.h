#pragma once

#include <set>

#include "app/models/DrugBuyer.h"
#include "app/views/hud/HudComponent.h"

class LM_TipInfo;

/// Reminds the player of potions and hero stones that have run out, and buys one where the settings allow it.
class LowRecovery : public HudComponent, public DrugBuyer {
public:
    /// Buys one healing potion, if the bag has none, the setting is on and no potion bought is on its way.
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
    /// A potion was bought and has not reached the bag yet: a later report does not pay for another one, and
    /// only the minute's reminder tries again.
    bool potionOnItsWay_ = false;
    /// The purchases whose lack of money is no longer mentioned.
    std::set<Purchase> silenced_;
};
