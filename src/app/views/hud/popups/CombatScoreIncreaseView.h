#pragma once

#include "app/views/stage/View.h"

class AtlasLabel;

/// Marks a rise of the combat score: its digits roll up from the former score. It removes itself when both
/// the roll and its effect are over.
class CombatScoreIncreaseView : public View {
public:
    CombatScoreIncreaseView(int64_t formerScore, int64_t rise);

protected:
    void onEnter() override;

private:
    void roll();
    void countEnding();

    int64_t combatScoreVariance_;
    /// The new score's digits and those on show, equally many.
    std::string total_;
    std::string shown_;
    Ref<AtlasLabel> score_;
    Handle changeValueTimer_;
    int endIdx_ = 0;
};
