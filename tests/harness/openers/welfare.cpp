#include "app/views/stage/UIRootView.h"
#include "app/views/welfare/reward/SingleRewardView.h"
#include "tests/harness/tour/Steps.h"

/// No screen leads to the reward list yet.
TOUR_CALL(singleRewardView) {
    UIRootView::addGeneralView(SingleRewardView::create());
}
