/*
 * Fills the HUD's map corner with a radar, the map's name, the player's cell and the safe or PK
 * label, and opens the map window on a click. Local messages keep the texts current. The position
 * and name come out of the messages themselves, while the area label is read again from the player
 * model.
 */
#include "app/views/world/SmallMap/MainUIPanel_miniMap.h"

#include <fmt/core.h>

#include "app/ShellState.h"
#include "app/views/stage/View_Guide.h"
#include "app/views/world/SmallMap/Radar.h"
#include "app/views/world/SmallMap/SmallMapView.h"
#include "core/MainPlayerModel.h"
#include "core/world/MapModel.h"
#include "engine/text/Label.h"
#include "protocol/messages/WorldLocal.h"

void MainUIPanel_miniMap::onEnter() {
    Node& panel = addLayout("csb/mainUIView/MainUIPanel_miniMap.csb");
    find("radar").add<Radar>();
    Node& button = find("Button_SmallMap");
    button.onClick("sound/112.mp3", [] { SmallMapView::show(SmallMapView::kCurrentMapTab); });
    // With this flag set the button stays visible but takes no touches, so the map window cannot
    // be opened from here.
    button.setTouchEnabled(!ShellState::getInstance().g_isForRevision);
    View_Guide::registerGuideWidget_switch(panel, "guide_smallmap", "btn_clickMap");

    onLocal<LM_PlayerPos>(LocalMsgID::LM_MAIN_PLAYER_POS_UPDATE, guarded([this](const LM_PlayerPos& place) {
                              showPosition(place.getPosX(), place.getPosY());
                          }));
    onLocal(LocalMsgID::LM_SAFE_AREA_STATUS_UPDATE, &MainUIPanel_miniMap::showArea);
    onLocal<LM_MapName>(LocalMsgID::LM_MAP_NAME_UPDATE, guarded([this](const LM_MapName& map) {
                            find<Label>("Text_MapName").setString(map.getMapName());
                        }));

    // The messages above report changes only, so the present state is written once by hand;
    // otherwise the texts would keep the layout's contents until the first change.
    const Cell cell = MainPlayerModel::getInstance().getGridPos();
    showPosition(cell.x, cell.y);
    showArea();
    find<Label>("Text_MapName").setString(MapModel::getInstance().getMapDesc());
}

void MainUIPanel_miniMap::showPosition(int x, int y) {
    find<Label>("Text_RolePosition").setString(fmt::format("{}:{}", x, y));
}

// Exactly one of the two labels is visible after each call.
void MainUIPanel_miniMap::showArea() {
    const bool isSafe = MainPlayerModel::getInstance().getIsInSafeArea();
    find("Text_SafeArea").setVisible(isSafe);
    find("Text_PKArea").setVisible(!isSafe);
}
