/*
 * Turns the request into one local message, so a caller needs no HUD pointer.
 */
#include "app/views/stage/Panels.h"

#include "core/Requests.h"

void openPanel(PanelID panel, std::optional<int> frameID, bool closeOthers) {
    postKivMsg(LocalMsgID::LM_KIV_ACTION_OPEN_PANEL,
               Json::object({{"panelID", panel}, {"frameID", frameID}, {"isCloseOtherDlg", closeOthers}}));
}
