/*
 * Shows one tower's present and next level and sends the upgrade request once the price is paid.
 * The texts come from the cached devildom information, chosen by the tower type in the message;
 * the level, the price and the RecogID come from the message itself.
 */
#include "app/views/dungeons/devilDom/upgradeDefendView.h"

#include "app/models/MainPlayerModelEx.h"
#include "app/models/TimedEventCache.h"
#include "app/views/dungeons/devilDom/DefencePrice.h"
#include "app/views/dungeons/devilDom/callDefendView.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Dungeons.h"

upgradeDefendView::upgradeDefendView(Json dataInfo)
    : DefenceDialog("csb/devilDom/upgradeDefendView.csb", std::move(dataInfo)) {
    setName("upgradeDefendView");
}

void upgradeDefendView::onBuild() {
    find("Button_Close").onClick("sound/113.mp3", guarded([this] { close(); }));
    // The constant is shared with the summoning dialog, so both read the type alike; a value other
    // than the common one is shown as super.
    const bool common = dataInfo_["TowerType"].asInt() == callDefendView::TOWER_TYPE_COMMON;
    // Without the tower information, or without a power text for a level, the texts stay empty.
    const Json tower = MainPlayerModelEx::getInstance()
                           .timedEvents()
                           .getDevildomInfo()[common ? "CommonTowerInfo" : "SuperTowerInfo"];
    find("panel_role_1").setVisible(common);
    find("panel_role_2").setVisible(!common);
    find<Sprite>("img_bg").setPicture(common ? "image/textures/activitys/ui_activity_bg04.png"
                                             : "image/textures/activitys/ui_activity_bg03.png");
    const int level = dataInfo_["TowerLv"].asInt();
    find<Label>("txt_level").setString("LV." + std::to_string(level));
    // Levels count from 1 and the power texts from 0: at level 3 the present text is entry 2 and
    // the next one entry 3.
    find<Label>("txt_power_now").setString(tower["PowerDesc"][level - 1].asText());
    find<Label>("txt_power_next").setString(tower["PowerDesc"][level].asText());
    showRichText(find("list_skill"), tower["SkillDesc"]);
    showRichText(find("panel_plus"), tower["PlusDesc"]);

    // The message decides here whether bound ingots are used. The flag picks the pool that pays
    // and also goes to the price display, so the two agree.
    const bool bound = dataInfo_["IsBindYB"].asInt() == 1;
    const DefencePrice price{.price = dataInfo_["UpgradeNeedYB"].asInt64(),
                             .pool = DefencePrice::ingots(bound)};
    price.show(find<Label>("txt_price"), &find<Sprite>("img_price"), bound);
    const int64_t recogid = dataInfo_["RecogID"].asInt64();
    find("btn_up").onClick(guarded([this, price, recogid] {
        if (!price.pay()) return;
        close();
        JsonMsg_postToGameServer(ModuleID::MODULE_ID_TOWER_DEFENCE,
                                 TOWER_DEFENCE_FUNCID::FUNC_ID_UPGRADE_TOWER,
                                 Json::object({{"recogid", recogid}}));
    }));
}
