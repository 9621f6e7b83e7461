#include "app/views/common/items/ItemGrid.h"
#include "app/views/forging/equip/Widget_Equip_QuickInherit.h"
#include "app/views/hud/MainUIView.h"
#include "app/views/stage/WorldCover.h"
#include "core/MainPlayerModel.h"
#include "tests/client/Fixtures.h"

namespace {

using HudCover = InGame;

constexpr int kBetterNecklace = 27304;

bool topRowsShown() {
    const Node& root = MainUIView::getInstance()->mainUIViewRootLayer();
    return !WorldCover::getInstance().isCovered() && root.find("panel_role").getOpacity() == 255 &&
           root.find("panel_map").getOpacity() == 255;
}

void tapBagItem(Player& player, int itemID) {
    const ItemList& bag = MainPlayerModel::getInstance().getBagItemList();
    const Ref<ItemInfo> item = bag.getItemInfoWithItemID(itemID);
    ASSERT_TRUE(item);
    const Ref<ItemGrid> grid = player.find("scroll_bag").getChildren().front().as<ItemGrid>();
    player.tap(*grid->cellAt(bag.getItemPosWithRecogID(item->getRecogID())));
}

TEST_F(HudCover, TheTopRowsComeBackHoweverTheWindowsOverTheWorldGo) {
    struct Way {
        const char* name;
        void (*go)(HudCover&);
    };
    const Way ways[] = {
        {"a starred piece replaced from the bag, the offer to pass its stars on closed by its ×",
         [](HudCover& test) {
             test.give(kBetterNecklace);
             test.tap("btn_bag");
             tapBagItem(test, kBetterNecklace);
             test.tapText("替  换");
             test.wait(1);
             ASSERT_TRUE(test.showsText("星级传承"));
             test.tap("btn_close");
             test.tap("btn_close");
         }},
        {"a piece's details closed by a tap beside them",
         [](HudCover& test) {
             test.tap("btn_bag");
             tapBagItem(test, MainPlayerModel::getInstance().getBagItemInfoWithPos(0)->getItemID());
             test.tapAt({4, 4});
             test.tap("btn_close");
         }},
        {"a dialog that waits, hidden, for an answer that does not come",
         [](HudCover& test) {
             test.servers().holdReplies();
             Widget_Equip_QuickInherit::open(EquipPos::EQUIPPOS_NECKLACE, 1);
             test.wait(1);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(topRowsShown());
        way.go(*this);
        wait(0.5);
        EXPECT_TRUE(topRowsShown());
        servers().holdReplies(false);
        closeAll();
    }
}

}  // namespace
