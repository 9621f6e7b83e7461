#pragma once

#include "app/views/stage/View.h"
#include "base/Json.h"
#include "protocol/ModuleID.h"

/// What tells the two count-reward tabs apart.
struct CountRewardKind {
    ModuleID module;
    const char* title;
    const char* goCaption;
    /// The panel-open request of the go button.
    Json (*goTo)();
};

/// Rewards for a count that the server keeps, such as draws or challenges: a row for each step, with its go
/// button, its claim or its claimed mark.
class CountRewardView : public View {
public:
    explicit CountRewardView(const CountRewardKind& kind) : kind_(kind) {}

    static const CountRewardKind& turnTableAwards();
    static const CountRewardKind& fengmoAwards();

protected:
    void onEnter() override;

private:
    void showTurnTableConfigInfo(const Json& config);
    void updateTurnTableView(const Json& change);

    const CountRewardKind& kind_;
};
