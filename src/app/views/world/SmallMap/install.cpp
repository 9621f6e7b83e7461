/*
 * Registers the HUD's map panel and the opener for the map window. A request that names no tab
 * gets the current map.
 */
#include "app/views/world/SmallMap/install.h"

#include "app/Features.h"
#include "app/views/world/SmallMap/MainUIPanel_miniMap.h"
#include "app/views/world/SmallMap/SmallMapView.h"
#include "protocol/PanelID.h"

void installMaps(Features& features) {
    features.addView<MainUIPanel_miniMap>("MainUIPanel_miniMap");
    features.addOpener(PanelID::SmallMapPanel, [](const PanelRequest& request) {
        SmallMapView::show(request.frameID.value_or(SmallMapView::kCurrentMapTab));
    });
}
