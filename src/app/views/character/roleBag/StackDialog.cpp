/*
 * Fills the part that the stack dialogs share: the item's cell, name, description and total, and a
 * count with its buttons. A subclass calls `build` first in its `onOpen`, because `stepper`
 * dereferences a pointer that is null until then.
 */
#include "app/views/character/roleBag/StackDialog.h"

#include "app/ConstColors.h"
#include "app/views/common/items/ItemBriefInfoView.h"
#include "core/LocalDataManager.h"
#include "engine/text/Label.h"

void StackDialog::build(std::string_view layout, int most) {
    addLayout(layout);
    ItemBriefInfo cell = ItemBriefInfo::of(item_);
    cell.count = 0;
    find("Panel_Item").add<ItemBriefInfoView>(cell).centerInParent();
    find<Label>("Text_Name").setString(item_->getName());
    find<Label>("Text_Name").setTextColor(EquipColor(item_->getQuality()));
    // The description comes from the local item record; `getDesEx` wins unless it is empty.
    if (const Ref<ItemInfo> record = LocalDataManager::getInstance().lookupItemInfo(item_->getItemID())) {
        find<Label>("Text_Des").setString(record->getDesEx().empty() ? record->getDes() : record->getDesEx());
    }
    find<Label>("Text_Total").setNumber(item_->getPileCount());

    stepper_ = CountStepper::over(find<Label>("Text_Num"), 1, most);
    stepper_->bindStep(find("Button_SubOne"), -1);
    stepper_->bindStep(find("Button_AddOne"), 1);
    bindClick("Button_Cancel", &View::close);
}
