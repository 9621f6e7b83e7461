/*
 * Draws an item's icon and count, and uses the item on a click of the parent button. Bag messages
 * and the two settings events lead to refresh, while use starts the cool-down that locks the
 * button until its mask has run out.
 */
#include "app/views/world/roleSkill/QuickUseButton.h"

#include "app/views/common/items/ItemPictures.h"
#include "app/views/world/roleSkill/CoolDown.h"
#include "app/views/world/roleSkill/SkillRules.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/RadialProgress.h"

void QuickUseButton::onEnter() {
    addLayout("roleSkill/quickUseButton");
    getParent()->onClick(guarded(&QuickUseButton::use));
    for (const ServerMsgID id : kBagMessages) onNet(id, &QuickUseButton::refresh);
    onLocal(LocalMsgID::LM_MANUAL_USE_DRUG_CHANGED, &QuickUseButton::refresh);
    onLocal(LocalMsgID::LM_MANUAL_USE_TELEPORT_ITEM_CHANGED, &QuickUseButton::refresh);
    refresh();
}

void QuickUseButton::use() {
    MainPlayerModel& player = MainPlayerModel::getInstance();
    // Only a click with the item in the bag gets past here, so an empty stock shows the hint and
    // leaves ready_ alone.
    const auto item = player.getBagItemInfoWithItemID(itemID_());
    if (!item) return showTip(hint_);
    // The test and the lock are one step; ready_ comes back only from the cool-down's end.
    if (!std::exchange(ready_, false)) return;
    player.useItem(*item);
    // The item's time is in milliseconds: 1500 gives a run of 1.5 seconds.
    runCoolDown(find<RadialProgress>("mask"), item->getCDTime() / 1000.0, 100,
                guarded([this] { ready_ = true; }));
}

void QuickUseButton::refresh() {
    const auto item = LocalDataManager::getInstance().lookupItemInfo(itemID_());
    if (!item) return;
    const int64_t count = MainPlayerModel::getInstance().getBagItemTotalCnt(item->getItemID());
    Sprite& icon = find<Sprite>("icon");
    icon.setPicture(itemPicture(item->getPicID()));
    icon.setGrey(count == 0);
    find<Label>("count").setNumber(count);
}
