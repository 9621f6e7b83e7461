#pragma once

#include "app/views/bosses/BossFloorPage.h"

/// A cross-server boss map: its floors at the left, each with the entry condition that the server writes; the
/// chosen floor's bosses as cards with how many are alive, the chosen boss's drops, and go. The client gates
/// no floor.
class CrossBossPanel : public BossFloorPage {
public:
    explicit CrossBossPanel(ModuleID module);

protected:
    void onEnter() override;

private:
    void onConfig(const Json& config) override;
    void showFloorDetails(const Json& info) override;
    void onChanges(const Json& changes) override;
    void drawFloorState(Node& cell, const Json& row) const override;

    Json config_;
};
