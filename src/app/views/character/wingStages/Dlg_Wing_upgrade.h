#pragma once

#include <array>

#include "app/views/character/wing/WingRanks.h"
#include "app/views/character/wingStages/Div_Wing_upgradeMaxLevel.h"
#include "app/views/stage/View.h"

class SM_AckStrengthWing;
class SM_IntValueChanged;
class Widget_ResPlusList;

/// Strengthens the worn wing level by level, and evolves it at the top of each stage. It fits the character
/// window's content panel, and has no close control of its own.
class Dlg_Wing_upgrade : public View {
protected:
    void onEnter() override;

private:
    void redraw();
    void showWing(const ItemInfo& wing) const;
    void showNextStep() const;

    void submit();
    void onAnswer(const SM_AckStrengthWing& answer);
    void onBagChanged();
    void onValueChanged(const SM_IntValueChanged& message);

    WingStanding standing_;
    WingSubmitInfo submitInfo_;
    std::array<int64_t, 2> materialCounts_{};
    Ref<Widget_ResPlusList> counter_;
    WingRanks::Costs costs_;
};
