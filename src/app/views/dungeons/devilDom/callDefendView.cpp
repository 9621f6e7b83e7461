/*
 * Builds the dialog that offers two towers for summoning and sends the player's choice to the
 * server. Names and descriptions come from the cached devildom information, while the prices and
 * the RecogID come from the message the dialog was created with. Both halves run through one
 * builder; the tower type picks the records and the panel, and goes back to the server in the
 * request.
 */
#include "app/views/dungeons/devilDom/callDefendView.h"

#include <fmt/core.h>

#include "app/models/MainPlayerModelEx.h"
#include "app/models/TimedEventCache.h"
#include "app/views/dungeons/devilDom/DefencePrice.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Dungeons.h"

callDefendView::callDefendView(Json dataInfo)
    : DefenceDialog("csb/devilDom/callDefendView.csb", std::move(dataInfo)) {
    setName("callDefendView");
}

void callDefendView::onBuild() {
    find("Button_Close").onClick("sound/113.mp3", guarded([this] { close(); }));
    buildHalf(TOWER_TYPE_COMMON);
    buildHalf(TOWER_TYPE_SUPER);
}

void callDefendView::buildHalf(int towerType) {
    // The same key finds the tower in the cached information and its offer in the message.
    const char* record = towerType == TOWER_TYPE_COMMON ? "CommonTowerInfo" : "SuperTowerInfo";
    // Without the tower information the texts stay empty and the summoning still works.
    const Json tower = MainPlayerModelEx::getInstance().timedEvents().getDevildomInfo()[record];
    const Json offer = dataInfo_[record];
    // Type 1 gives panel_tower_1, so the layout's panel names follow the TOWER_TYPE constants.
    Node& half = find(fmt::format("panel_tower_{}", towerType));
    half.find<Label>("txt_name").setString(tower["Name"].asText());
    showRichText(half.find("list_skill"), tower["SkillDesc"]);
    showRichText(half.find("panel_plus"), tower["PlusDesc"]);
    half.find<Label>("txt_power").setString(tower["PowerDesc"][0].asText());

    // The common tower takes bound ingots too, the super never, whatever the offer says.
    const DefencePrice price{.price = offer["NeedYB"].asInt64(),
                             .pool = DefencePrice::ingots(towerType == TOWER_TYPE_COMMON)};
    const bool free = price.price == 0;
    half.find("txt_price").setVisible(!free);
    half.find("img_price").setVisible(!free);
    half.find("txt_free").setVisible(free);
    price.show(half.find<Label>("txt_price"), &half.find<Sprite>("img_price"),
               offer["IsBindYB"].asInt() == 1);
    const int64_t recogid = dataInfo_["RecogID"].asInt64();
    // The handler runs long after this method has returned, so it holds copies of the price, the
    // id and the type rather than references to locals.
    half.find("btn_up").onClick("sound/104.mp3", guarded([this, price, recogid, towerType] {
                                    // A payment that does not go through leaves the dialog open
                                    // and sends nothing.
                                    if (!price.pay()) return;
                                    close();
                                    JsonMsg_postToGameServer(
                                        ModuleID::MODULE_ID_TOWER_DEFENCE,
                                        TOWER_DEFENCE_FUNCID::FUNC_ID_RECALL_TOWER,
                                        Json::object({{"recogid", recogid}, {"towertype", towerType}}));
                                }));
}
