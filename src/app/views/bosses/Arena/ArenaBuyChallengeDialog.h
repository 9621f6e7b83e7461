#pragma once

#include "app/views/stage/View.h"
#include "base/Json.h"

class CountStepper;

/// Buying more arena challenges for ingots: the count from 0 to what is left to buy today. With nothing left
/// it offers a higher member level instead.
class ArenaBuyChallengeDialog : public View {
public:
    explicit ArenaBuyChallengeDialog(const Json& info);

    int count() const;

protected:
    void onEnter() override;

private:
    void show(int count);
    void buy();

    int remaining_;
    int most_;
    int64_t price_;
    Weak<CountStepper> stepper_;
};
