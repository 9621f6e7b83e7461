/*
 * Shows the tower's daily gifts and lets them be claimed, all set up in onOpen from the tower
 * progress the player model already holds. Claiming posts a request and closes the window without
 * waiting for the answer, so the claimed look appears the next time it is opened.
 */
#include "app/views/dungeons/tower/TowerDailyRewardView.h"

#include "app/models/EndlessTowerCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/dungeons/tower/TowerLevels.h"
#include "app/views/dungeons/tower/TowerRewards.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "protocol/functions/Dungeons.h"

void TowerDailyRewardView::onOpen() {
    Node& layout = addLayout("csb/Tower/TowerDailyRewardView.csb");
    layout.setContentSize(Director::getInstance().getVisibleSize());
    find("Button_Close").onClick("sound/113.mp3", guarded([this] { close(); }));
    const Json progress = MainPlayerModelEx::getInstance().endlessTower().EndlessFightIn_getInfo().chgInfo;
    // With 1 the claim button works and with 2 the stamp replaces it; any other value shows the
    // button disabled.
    const int flag = progress["drawflag"].asInt();
    auto& claim = find<Button>("Button_Get");
    claim.setVisible(flag != 2);
    claim.setEnabled(flag == 1);
    find("Image_get").setVisible(flag == 2);
    claim.onClick("sound/113.mp3", guarded([this] {
                      JsonMsg_postToGameServer(ModuleID::MODULE_ID_ENDLESS_FIGHTIN,
                                               ENDLESS_FIGHTIN_FUNCID::FUNC_DRAW_DAYGIFT);
                      close();
                  }));
    find<Label>("lab_layer").setString(TowerPlace::text(progress["CurrFightingLv"].asInt()));

    Node& row = find("Panel_Reward");
    row.removeAllChildren();
    const Json gifts = progress["daygift"];
    const int count = gifts.isArray() ? static_cast<int>(gifts.size()) : 0;
    // Sized to its cells: three gifts make it 264 wide, and a missing list makes it 0.
    row.setContentSize({static_cast<float>(count) * kCellWidth, kCellHeight});
    int index = 0;
    for (const Json gift : gifts) {
        Node& cell = row.add<Node>();
        cell.setName("gift_" + std::to_string(++index));
        cell.setContentSize({kCellWidth, kCellHeight});
        cell.setAnchorPoint({0, 0});
        // The index was already raised for the name, hence the minus one: gift_1 stands at 0 and
        // gift_3 at 176.
        cell.setPosition({kCellWidth * static_cast<float>(index - 1), 0});
        addTowerRewardIcon(cell, gift);
    }
}
