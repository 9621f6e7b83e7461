#include "app/views/forging/equip/Widget_Equip_QuickInherit.h"
#include "app/views/forging/equip/Widget_Equip_Zhuling.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/Window.h"
#include "core/MainPlayerModel.h"
#include "engine/layout/Layout.h"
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

namespace {

/// No screen shows the soul infusion, which has no frame of its own.
class SoulHost : public Window {
    void onOpen() override {
        addChild(parseLayout(R"(<panel style="shade">
            <panel style="window" size="896 541"><node name="content" size="864 509"/></panel></panel>)"));
        doLayout();
        find("content").add<Widget_Equip_Zhuling>();
    }
};

}  // namespace

TOUR_CALL(soulInfusion) {
    UIRootView::addGeneralView(make<SoulHost>());
}
