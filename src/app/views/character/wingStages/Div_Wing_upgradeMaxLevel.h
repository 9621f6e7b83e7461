#pragma once

#include "app/views/character/wingStages/WingStage.h"
#include "app/views/stage/View.h"

/// The wing as it stood just before a strengthening was asked for.
struct WingSubmitInfo {
    bool isEvolution() const { return standing.atTop && standing.next; }

    WingStanding standing;
    std::vector<AbilityLine> current;
    std::vector<AbilityLine> next;
};

/// Compares the wing's two forms after an evolution. A tap closes it.
class Div_Wing_upgradeMaxLevel : public View {
public:
    /// `info` must be an evolution's.
    explicit Div_Wing_upgradeMaxLevel(WingSubmitInfo info) : info_(std::move(info)) {}

protected:
    void onEnter() override;

private:
    WingSubmitInfo info_;
};
