#pragma once

#include "app/views/common/money/ScrollNumLabel.h"
#include "app/views/hud/HudComponent.h"

class SM_IntValueChanged;

/// The overlay that counts a prize while the player gathers it.
class TempPrizeInfo : public HudComponent {
protected:
    void onEnter() override;

private:
    void intValueChanged(const SM_IntValueChanged& change);
    /// Item 0 removes the overlay.
    void showTempPrizeInfo(int itemID);
    void showTempPrizeItemCnt(int64_t count) const;

    Ref<Node> tempPrizeInfoNode_;
    Ref<ScrollNumLabel> count_;
};
