#pragma once

#include "app/views/recharge/RechargeActivity/RaceRows.h"
#include "app/views/recharge/RechargeActivity/RechargeActivityPage.h"
#include "base/Json.h"

/// The level race (0) or the combat-power race (1): the first place and its prize, the player's rank or how
/// to enter the ranking, the rules, the time left by seconds and the threshold rows.
class LevelGiftView : public RechargeActivityPage {
public:
    explicit LevelGiftView(int type);

    void setViewFocus() override;

protected:
    void onEnter() override;

private:
    void onChange(const Json& change);
    void showFirstPlace(const Json& change);

    int type_;
    /// Unset until the first focus.
    std::optional<ModuleID> module_;
    RaceRows rows_;
};
