#include "app/views/events/install.h"

#include "app/Features.h"
#include "app/views/events/limitActivity/limitActivityView.h"
#include "app/views/events/monopoly/install.h"
#include "app/views/events/popDraw/install.h"
#include "app/views/events/turnTable/install.h"
#include "app/views/events/wheelTabs/install.h"
#include "app/views/stage/UIRootView.h"
#include "protocol/PanelID.h"

void installEvents(Features& features) {
    // The HUD's limited-activity button, and any link to one of its tabs by its id.
    features.addOpener(PanelID::LimitActivityPanel, [](const PanelRequest& request) {
        UIRootView::addFlowerLeaderView(make<limitActivityView>(request.frameID));
    });
    installTurnTable(features);
    installPopDraw(features);
    installWheelTabs(features);
    installMonopoly(features);
}
