#include "app/views/hud/popups/MainUIPanel_offerReward.h"

#include "app/ConstColors.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/stage/HudLanes.h"
#include "core/LocalDataManager.h"
#include "engine/text/RichText.h"

namespace {

constexpr double kSecondsShown = 6;

}  // namespace

void MainUIPanel_offerReward::onEnter() {
    addLayout("csb/mainUIView/MainUIPanel_offerReward.csb");
    find("panel_bg").onClick(Sound::Close, guarded(&View::close));
    HudLanes::keepClear(find("panel_bg"));
}

void MainUIPanel_offerReward::updateViewByInfo(const Json& info) {
    closeTimer_.cancel();
    if (info.absent()) return;
    if (info.has("tipinfo")) find<RichText>("Panel_desc").setString(info["tipinfo"].asText());
    if (info.has("itemid")) showItem(info["itemid"].asInt());
    HudLanes::placeInLane(find("panel_bg"));
    closeTimer_ = after(kSecondsShown, guarded(&View::close));
}

void MainUIPanel_offerReward::showItem(int itemID) {
    Node& place = find("Panel_reward");
    place.removeAllChildren();
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID);
    if (!item) return;
    PrizeCell::showIn(place, {.id = itemID}).onClick(Sound::Close, unowned([itemID] {
                                                         ServerItemInfoView::showServerItemInfoView(itemID);
                                                     }));
    Label& name = find<Label>("lab_itemName");
    name.setString(item->getName());
    name.setTextColor(EquipColor(item->getQuality()));
}
