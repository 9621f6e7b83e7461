#include "app/views/common/Placing.h"
#include "app/views/common/doll/RoleAttributeView.h"
#include "app/views/common/items/ItemGrid.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/Window.h"
#include "core/MainPlayerModel.h"
#include "engine/layout/Layout.h"
#include "tests/harness/Player.h"
#include "tests/harness/tour/Steps.h"

namespace {

/// The doll as the zodiac's upgrade page holds it, in a frame of that page's size.
class ZodiacChooser : public Window {
    void onOpen() override {
        addChild(parseLayout(
            R"(<panel style="shade"><include file="common/DialogFrame" size="472 576" lab_title.text="生肖">
              <button name="btn_close" style="close" right="6" top="5"/>
              <node name="page" size="440 496" bottom="16"/>
            </include></panel>)"));
        doLayout();
        find("btn_close").onClick(Sound::Close, guarded(&ZodiacChooser::close));
        find("page").add<RoleAttributeView>(RoleInfoPageType::RoleInfoPage_Zodiac, true,
                                            RoleAttributeView::kComposeLayout);
    }
};

}  // namespace

TOUR_CALL(zodiacChooser) {
    UIRootView::addGeneralView(make<ZodiacChooser>());
}

/// Taps the first stack of an item in the open bag, wherever sorting has put it.
TOUR_TAP(tapBagItem) {
    const ItemList& bag = MainPlayerModel::getInstance().getBagItemList();
    const Ref<ItemInfo> item = bag.getItemInfoWithItemID(with.asInt());
    if (!item) throw Error("the bag holds no item " + with.asText());
    const Ref<ItemGrid> grid = player.find("scroll_bag").getChildren().front().as<ItemGrid>();
    player.tap(*grid->cellAt(bag.getItemPosWithRecogID(item->getRecogID())));
}
