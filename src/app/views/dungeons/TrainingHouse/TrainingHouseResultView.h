#pragma once

#include <vector>

#include "app/views/common/pushed/ResultDialog.h"
#include "base/Json.h"

/// The end of a stage fight in the exercise room: won or lost, the hourly yield before and after, the prizes
/// revealed one by one, and the next stage or leaving, which the countdown chooses after five seconds.
class TrainingHouseResultView : public ResultDialog {
public:
    explicit TrainingHouseResultView(Json result);
    static Ref<TrainingHouseResultView> create(const Json& result) {
        return make<TrainingHouseResultView>(result);
    }

private:
    void onShow() override;
    void onFinish() override;
    void showYields();
    void revealGains();

    Json result_;
    std::vector<Prize> prizes_;
};
