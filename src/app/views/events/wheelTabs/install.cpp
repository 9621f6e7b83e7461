#include "app/views/events/wheelTabs/install.h"

#include "app/Features.h"
#include "app/views/events/wheelTabs/goldDrawView.h"
#include "app/views/events/wheelTabs/zhanlingTurnTableView.h"

void installWheelTabs(Features& features) {
    // Pages of the limited events' frame, made on their tab's first choice.
    features.addView<goldDrawView>("goldDrawView");
    features.addView<zhanlingTurnTableView>("zhanlingTurnTableView");
}
