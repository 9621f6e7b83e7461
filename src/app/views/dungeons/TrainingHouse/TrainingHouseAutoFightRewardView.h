#pragma once

#include "app/views/stage/Window.h"
#include "base/Json.h"

/// What the idle fight gathered: a row for each resource with its amount, and collecting it, by the button or
/// a tap anywhere.
class TrainingHouseAutoFightRewardView : public Window {
public:
    explicit TrainingHouseAutoFightRewardView(Json items) : rewardData_(std::move(items)) {
        setName("TrainingHouseAutoFightRewardView");
    }
    static Ref<TrainingHouseAutoFightRewardView> create(const Json& items) {
        return make<TrainingHouseAutoFightRewardView>(items);
    }

private:
    void onOpen() override;
    void onGetRewardBtnEvent();

    Json rewardData_;
};
