#pragma once

#include <map>

#include "app/views/stage/View.h"

/// The reward centre's fifteen login days: a strip of days, each with a login reward and a recharge reward,
/// over the chosen day's two rows and their buttons.
class FifteenDaysRewardView : public View {
public:
    /// Makes the strip anew, then applies the state held so far.
    void showContinueConfigInfo(const Json& days);
    void showContinueChangeInfo(const Json& state);
    void updateCurSelectedDayInfo(int day);
    void updateBtnState(int day);
    void updateListView(int day);

protected:
    void onEnter() override;

private:
    void autoSelect(int day);
    void recharge();
    void drawMarks(int day);

    std::map<int, Json> configs_;
    std::map<int, int> login_, recharges_, cells_;
    int curDay_ = 1;
    int selected_ = 0;
    int highlighted_ = 0;
    bool autoSelecting_ = false;
    Json state_;
};
