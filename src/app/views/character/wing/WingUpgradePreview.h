#pragma once

#include "app/views/character/wing/WingAbilities.h"
#include "app/views/character/wing/WingRanks.h"
#include "app/views/stage/Window.h"

/// A wing rank's abilities beside those of the rank above, with that rank's look and cost.
class WingUpgradePreview : public Window {
public:
    explicit WingUpgradePreview(int rankLv) : rankLv_(rankLv) {}

protected:
    void onOpen() override;

private:
    void redraw();
    void showAbilities();
    Json nextRank() const;

    int rankLv_;
    WingAbilities abilities_;
    WingRanks::Costs costs_;
};
