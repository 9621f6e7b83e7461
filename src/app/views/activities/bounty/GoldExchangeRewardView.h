#pragma once

#include <string>

#include "app/views/stage/View.h"

/// The short show of ingots or bound ingots gained, in the middle of the screen: their animation with the
/// amount counting up a digit every 0.2 seconds, most significant first. It goes when the animation ends.
class GoldExchangeRewardView : public View {
public:
    GoldExchangeRewardView(int currency, int64_t amount);

    static constexpr double kDigitSeconds = 0.2;

protected:
    void onEnter() override;

private:
    void showNextDigit();

    int currency_;
    std::string digits_;
    size_t shown_ = 0;
};
