#include "app/views/forging/equip/Widget_Equip_QuickInherit.h"
#include "core/MainPlayerModel.h"
#include "tests/harness/Player.h"
#include "tests/harness/tour/Steps.h"

/// No screen opens the worn-to-new dialog: it stands here for the weapon and a spare one of the bag.
TOUR_CALL(wornToNew) {
    const MainPlayerModel& model = MainPlayerModel::getInstance();
    for (int cell = 0; cell < model.getBagCapacity(); ++cell) {
        const Ref<ItemInfo> item = model.getBagItemInfoWithPos(cell);
        if (item && item->getRace() == TItemRace::ITEM_RACE_NORMALEQUIP &&
            item->getSubRace() == static_cast<int>(EquipPos::EQUIPPOS_WEAPON)) {
            return Widget_Equip_QuickInherit::open(EquipPos::EQUIPPOS_WEAPON, item->getRecogID());
        }
    }
}
