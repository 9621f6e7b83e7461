/*
 * Fills the window from the pushed offer and sends the player's answer. Confirm posts the open
 * request, which carries no data of its own, and closes at once without waiting for a reply.
 */
#include "app/views/social/bossRedBag/bossRedBagView.h"

#include "app/views/common/items/PrizeCell.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/text/RichText.h"
#include "protocol/functions/Social.h"

void bossRedBagView::onOpen() {
    addLayout("csb/roleBag/bossRedBag.csb");
    const int itemID = offer_["ItemID"].asInt();
    // An item id that the local tables lack leaves cell, count and tip as the layout has them,
    // while the buttons below are bound either way.
    if (LocalDataManager::getInstance().lookupItemInfo(itemID)) {
        PrizeCell::showIn(find("node_item"), {.id = itemID, .num = 1}, {.side = 76, .compare = true});
        find<Label>("lab_count").setString("X " + std::to_string(offer_["ItemNum"].asInt64()));
        find<RichText>("lab_tip").setString(offer_["TipInfo"].asText());
    }
    bindClick("btn_confirm", guarded([this] {
                  JsonMsg_postToGameServer(ModuleID::MODULE_ID_BOSS_RED_BAG,
                                           BOSS_REDBAG_FUNCID::FUNC_ID_YB_OPEN_REDBAG);
                  close();
              }));
    bindClick("btn_cancel", &bossRedBagView::close);
    bindClick("btn_close", &bossRedBagView::close);
}
