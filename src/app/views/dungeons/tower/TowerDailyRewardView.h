#pragma once

#include "app/views/stage/Window.h"

/// The tower's daily reward with the player's heaven and layer: claimed once a day, then stamped.
class TowerDailyRewardView : public Window {
public:
    static constexpr float kCellWidth = 88, kCellHeight = 90;

    TowerDailyRewardView() { setName("TowerDailyRewardView"); }
    static Ref<TowerDailyRewardView> create() { return make<TowerDailyRewardView>(); }

protected:
    void onOpen() override;
};
