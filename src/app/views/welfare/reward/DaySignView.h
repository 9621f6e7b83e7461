#pragma once

#include <vector>

#include "app/views/stage/View.h"

/// The reward centre's daily sign-in: a month of days, five to a row, with the boxes for so many days signed.
class DaySignView : public View {
public:
    /// Builds the grid and the boxes anew, then applies the state held so far.
    void showMonthSignBaseRewardView(const Json& config);
    void showChangeDataOfSign(const Json& state);

protected:
    void onEnter() override;

private:
    struct Box {
        Weak<Node> claimed;
        int64_t times = 0;
    };

    void scrollToDay(int curday, int daycount);
    void onSigned(const Json& reply);

    std::vector<Weak<Node>> cells_;
    std::vector<Box> boxes_;
    Weak<Node> frameCell_;
    Json state_;
};
