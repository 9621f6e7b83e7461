#include "app/views/common/items/ItemGrid.h"
#include "core/MainPlayerModel.h"
#include "tests/harness/Player.h"
#include "tests/harness/tour/Steps.h"

/// Taps the first stack of an item in the open bag, wherever sorting has put it.
TOUR_TAP(tapBagItem) {
    const ItemList& bag = MainPlayerModel::getInstance().getBagItemList();
    const Ref<ItemInfo> item = bag.getItemInfoWithItemID(with.asInt());
    if (!item) throw Error("the bag holds no item " + with.asText());
    const Ref<ItemGrid> grid = player.find("scroll_bag").getChildren().front().as<ItemGrid>();
    player.tap(*grid->cellAt(bag.getItemPosWithRecogID(item->getRecogID())));
}
