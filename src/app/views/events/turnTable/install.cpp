#include "app/views/events/turnTable/install.h"

#include "app/Features.h"
#include "app/views/events/turnTable/Dlg_TurnTable.h"
#include "protocol/PanelID.h"

void installTurnTable(Features& features) {
    // The treasure menu's lucky wheel, and the go-to buttons of the draw-count rewards.
    features.addOpener(PanelID::TurnTablePanel, [](const PanelRequest& request) {
        Dlg_TurnTable::openWindows(request.frameID.value_or(1));
    });
}
