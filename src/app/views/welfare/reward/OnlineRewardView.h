#pragma once

#include "app/views/common/frames/TabPage.h"
#include "app/views/stage/View.h"

/// The reward centre's online rewards: today's time online, counting up to a cap, over a row for each
/// threshold. Claimable rows come first and claimed ones last.
class OnlineRewardView : public View, public TabPage {
public:
    /// Scrolls the list back to its top, whether shown or hidden.
    void setViewFocus(bool focused) override;

    void showOnlineConfigInfo(const Json& rows);
    void showOnlineChangeInfoView(const Json& state);
    void timeCountDowm(int64_t seconds);

protected:
    void onEnter() override;
};
