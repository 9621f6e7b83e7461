#pragma once

#include "app/views/stage/View.h"

/// The arena's rank rewards: a striped row for each range of places with its three prizes, and blank rows
/// that fill a short list.
class ArenaRewardInfoView : public View {
public:
    static constexpr int kPrizes = 3;

    void showRewardInfo(const Json& tiers);

protected:
    void onEnter() override;
};
