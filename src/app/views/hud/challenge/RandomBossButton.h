#pragma once

#include "app/views/stage/View.h"

class SM_IntValueChanged;
class SM_UIEffect;

/// The button that fills with the energy which calls up a random boss.
class RandomBossButton : public View {
protected:
    void onEnter() override;

private:
    enum class State { Hidden, Charging, Full };

    void showAttempts(const Json& change);
    void onEnergyInfo(const Json& energy);
    void onIntValueChanged(const SM_IntValueChanged& change);
    void onUIEffect(const SM_UIEffect& effect);
    void fillStep();
    void drawPercent(double percent);
    void setState(State state);
    void showTip();
    void hideTip();

    Ref<Node> gain_;
    Ref<Node> tip_;
    /// Where its layout puts the tip.
    Vec2 tipHome_;
    float fullHeight_ = 0;
    int64_t maxEnergy_ = 0;
    double target_ = 0;
    /// Absent until the bar has been drawn once.
    std::optional<double> shown_;
    State state_ = State::Hidden;
    Handle fillTimer_;
};
