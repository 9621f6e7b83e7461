#pragma once

#include "app/views/stage/View.h"
#include "app/views/world/tips/Pacing.h"

class ItemInfo;
class SM_MobileClientTip;

/// Celebrates each piece of super equipment that the player gains with a banner, one a second.
class TipsGainSuperEquipView : public View {
protected:
    void onEnter() override;

private:
    void onClientTip(const SM_MobileClientTip& tip);
    void tick(double seconds);
    void showBanner(const ItemInfo& item);

    /// Item identifiers.
    WaitingLine<int> tipsTb_;
    Beat delayTime1_{1};
};
