#pragma once

#include "app/views/character/wingStages/WingStage.h"
#include "app/views/stage/View.h"

/// Every form of the wing, from the first to the last.
class div_wing_upgrade : public View {
public:
    explicit div_wing_upgrade(std::vector<WingStage> stages) : stages_(std::move(stages)) {}

protected:
    void onEnter() override;

private:
    std::vector<WingStage> stages_;
};
