#pragma once

#include <string>

#include "app/views/bosses/BossFloorPage.h"

/// The underground palace: floors by level bracket at the left; the chosen floor's needed level, its bosses
/// as cards with how many are alive, the chosen boss's drops, and go.
class UndergroundBossView : public BossFloorPage {
public:
    UndergroundBossView();

protected:
    void onEnter() override;

private:
    void onConfig(const Json& config) override;
    void showFloorDetails(const Json& info) override;
    void onChanges(const Json& changes) override;
    void drawFloorState(Node& cell, const Json& row) const override;

    std::string ruleInfo_;
};
