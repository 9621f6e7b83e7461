/*
 * Drives the bag from a player's side: wearing, splitting, decomposing, buying cells, following
 * guides and answering offers of better pieces. Items come from the fixture's server, tips arrive
 * as pushed messages, and results are read from the player model, the nodes on screen or the
 * requests sent. Several tests leave the game and enter it again, because the selected item and
 * the queue of offers could otherwise outlive the session that made them. The menu and lock tests
 * call their functions directly with built data.
 */
#include "app/views/character/roleBag/BagItemMenu.h"
#include "app/views/character/roleBag/BagLocks.h"
#include "app/views/character/roleBag/RoleBagView.h"
#include "app/views/common/items/ItemGrid.h"
#include "app/views/stage/View_Guide.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/MsgCenter.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr int kPotion = 104, kBetterSword = 27401, kWizardStaff = 26311, kBetterNecklace = 27304,
              kBetterBoots = 27308;

class Bag : public InGame {
protected:
    static MainPlayerModel& player() { return MainPlayerModel::getInstance(); }
    // The position must hold a piece, since the result is dereferenced without a check.
    static int wornID(EquipPos position) { return player().getWornItem(position)->getItemID(); }

    // Joins the captions in order, each in brackets, so that one comparison covers both which
    // buttons exist and how they are sorted. An empty string means no buttons.
    static std::string menuOf(const Ref<ItemInfo>& item) {
        std::string captions;
        for (const ItemDetailButton& button : bagItemMenu(item)) captions += "[" + button.buttonTitle + "]";
        return captions;
    }

    // The item has to be in the bag before the tip arrives, as the tip only names its ID.
    void offer(int itemID) {
        give(itemID);
        push("SM_MOBILE_CLIENT_TIP",
             Json::object({{"TipType", "addEquip"}, {"Params", Json::array({itemID, 0})}}));
    }

    /// Taps each of the running guide's targets in turn, through its mask.
    void follow(int guideID, std::initializer_list<const char*> targets) {
        push("SM_MOBILE_CLIENT_TIP",
             Json::object({{"TipType", "execGuilde"}, {"Params", Json::array({guideID})}}));
        for (const char* target : targets) {
            // Gives the guide time to reach the step whose target is looked up next.
            wait(1.5);
            const Ref<Node> widget = View_Guide::getInstance()->getGuideWidget(target);
            // A failed ASSERT leaves only this function, so the calling test still runs on to its
            // own checks.
            ASSERT_TRUE(widget) << target;
            tapAt(widget->getWorldBox().center());
        }
        wait(1);
        EXPECT_FALSE(View_Guide::isGuide());
    }

    void leaveAndReturn() {
        MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_EXIT_GAME);
        // Lets the exit message be handled before the game is entered again.
        settle();
        enterGame();
    }
};

TEST_F(Bag, ReplacingAPieceSwapsItWithTheWornOneAndRaisesTheScore) {
    // A plain worn sword, so that the better one is better on the server too.
    server(R"({"change": {"RecogID": "${worn(1).RecogID}", "StarNum": 0, "WashAbilities": {"Values": []}}})");
    const int before = wornID(EquipPos::EQUIPPOS_WEAPON);
    goTo("bag/wear");
    const int score = std::stoi(text("Text_Score"));
    // The bag may already hold swords like the worn one, so the test counts them first and expects
    // one more, not exactly one.
    const int spares = player().getBagItemTotalCnt(before);
    tapText("替  换");
    EXPECT_EQ(wornID(EquipPos::EQUIPPOS_WEAPON), kBetterSword);
    EXPECT_EQ(player().getBagItemTotalCnt(before), spares + 1);
    EXPECT_GT(std::stoi(text("Text_Score")), score);

    // The selection is read without a view, so it can remain after the view is gone; leaving the
    // game has to clear it.
    EXPECT_TRUE(RoleBagView::getCurSeledItemInfo());
    leaveAndReturn();
    EXPECT_FALSE(RoleBagView::getCurSeledItemInfo());
}

TEST_F(Bag, TheMenuFollowsRaceAndFlags) {
    using enum CtrlFlag;
    // The last button depends on several flags. ITEMFLAG_CAN_DROP gives 丢弃, but a bound item gets
    // 销毁 instead, and ITEMFLAG_NODESTORY removes 销毁. The potion with both use and open flags shows
    // only 使用, and binding it also takes away 拆分.
    const struct {
        int itemID, pile;
        std::vector<CtrlFlag> flags;
        const char* menu;
    } cases[] = {
        {kBetterSword, 1, {ITEMFLAG_CAN_SHOW, ITEM_CAN_DECOMPOSE}, "[展  示][替  换][分  解][销  毁]"},
        {kWizardStaff, 1, {ITEMFLAG_CAN_DROP}, "[丢  弃]"},
        {8902, 1, {ITEMFLAG_NODESTORY}, ""},  // no better than the worn hat
        {7500, 1, {ITEMFLAG_CAN_USE, ITEMFLAG_NODESTORY}, "[镶  嵌 ]"},
        {7400, 1, {ITEMFLAG_CAN_SENDFRIEND}, "[附  魔][赠  送][销  毁]"},
        {kPotion, 5, {ITEMFLAG_CAN_USE, ITEMFLAG_CAN_OPEN, ITEMFLAG_CAN_DROP}, "[使  用][拆  分][丢  弃]"},
        {kPotion, 5, {ITEMFLAG_CAN_OPEN, ITEMFLAG_CAN_DROP, ITEMFLAG_BIND}, "[开  启][销  毁]"},
    };
    ASSERT_TRUE(player().getWornItem(EquipPos::EQUIPPOS_HAT)) << "the hat's case needs a hat worn";
    for (const auto& [itemID, pile, flags, menu] : cases) {
        // Works on a copy so that the shared table entry keeps its own pile and flags. Clearing
        // the flags first leaves just those of the case.
        const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID)->copy();
        item->setPileCount(pile);
        item->setCtrlFlags(0);
        for (const CtrlFlag flag : flags) item->setCtrlFlag(flag, true);
        EXPECT_EQ(menuOf(item), menu) << itemID;
    }
}

TEST_F(Bag, JumpingToAPageDoesNotDependOnWhereTheGridStands) {
    open(PanelID::MainPlayerBagPanel);
    const auto bag = find("Node_RoleBag").getChildren().front().as<RoleBagView>();
    const auto grid = find("scroll_bag").getChildren().front().as<ItemGrid>();
    for (const int pos : {60, 26, 49}) EXPECT_TRUE(bag->jumpToBagPos(pos));
    // 415 is five rows of 83, so cell 25 begins the top row shown and position 49 stands in the
    // fifth row. The jumps before it come from below and from the same rows, and must not shift
    // the result.
    EXPECT_EQ(grid->getScrollOffset().y, 415);
    // Positions count from 0, so the capacity itself is the first one past the open cells and is
    // refused.
    EXPECT_FALSE(bag->jumpToBagPos(player().getBagCapacity()));
}

TEST_F(Bag, OpeningTellsTheGuidesOfTheBagAndDecomposingTellsItsOwnGuideInTurn) {
    open(PanelID::MainPlayerBagPanel);
    EXPECT_EQ(guideEvents(), (std::vector<std::string>{"guide_equipItem_1 openRoleBagView",
                                                       "guide_equipItem_2 openRoleBagView",
                                                       "guide_resolveItem_1 openRoleBagView"}));
    // Leaves only the events that the decompose button causes.
    forgetGuideEvents();
    tap("Button_PLFJ");
    // The guide waits for the window before the window, opened by the server, says that it stands.
    EXPECT_EQ(guideEvents(),
              (std::vector<std::string>{"guide_resolveItem_1 waitOpenWindow_ResolveItemView",
                                        "guide_resolveItem_1 didFinishOpenWindow_ResolveItemView"}));
}

// Cells of 75 points, 83 apart: five as wide as 407, and 8 above the first row and below the last.
TEST_F(Bag, TheGridIsAsWideAsFiveCellsAndKeepsAGapAboveAndBelowItsRows) {
    open(PanelID::MainPlayerBagPanel);
    auto& grid = *find("scroll_bag").getChildren().front().as<ItemGrid>();
    // The sizes below rest on this count: 150 cells in rows of five make 30 rows, and 83 * 30 + 8
    // = 2498.
    ASSERT_EQ(grid.getCellCount(), 150);
    const float height = 83 * 30 + 8;
    EXPECT_EQ(grid.getInnerContainerSize(), Size(407, height));
    EXPECT_EQ(grid.getContentSize().width, 407) << "nothing to scroll sideways";
    const Rect first = grid.cellAt(0)->getBoundingBox();
    // Heights are measured upwards from the bottom, so the first row has the largest y: 2498 - 8 -
    // 75 = 2415. Cell 149, 29 rows lower, ends at 2415 - 29 * 83 = 8.
    EXPECT_EQ(first, (Rect{{0, height - 8 - 75}, {75, 75}}));
    EXPECT_EQ(grid.cellAt(4)->getBoundingBox().right(), 407);
    EXPECT_EQ(grid.cellAt(5)->getBoundingBox().top(), first.top() - 83);
    grid.scrollToCell(149);
    EXPECT_EQ(grid.cellAt(149)->getBoundingBox().bottom(), 8);
}

TEST_F(Bag, SplittingKeepsAPieceBackAndWaitsWhenTheStackIsGone) {
    goTo("bag/split");
    type("Text_Num_edit", "500");
    // The stack holds 200, and the typed 500 is cut to 199 so that one piece stays behind.
    EXPECT_EQ(text("Text_Num"), "199");
    // The server takes the whole stack while the split window is open. The tap must then send
    // nothing and leave the window standing.
    server(R"({"take": [{"item": 104, "count": 200}]})");
    tap("Button_Split");
    EXPECT_TRUE(sent("CM_SPLIT_ITEM").empty());
    EXPECT_TRUE(isShown("Button_Split"));
}

TEST_F(Bag, BuyingCellsOpensFiveMore) {
    const int capacity = player().getBagCapacity();
    open(PanelID::MainPlayerBagPanel);
    // Taps the very last cell, yet the purchase opens the next five cells, not all those up to the
    // one tapped.
    tap(*find("scroll_bag").getChildren().front().as<ItemGrid>()->cellAt(149));
    tapText("确  定");
    EXPECT_EQ(player().getBagCapacity(), capacity + 5);
}

TEST_F(Bag, TheGuidesLeadThroughWearingAndDecomposing) {
    push("SM_MOBILE_CLIENT_TIP", R"({"TipType": "listGuilde", "Params": [4294967295, 0, 4294967295]})");
    // The piece must lie in the bag before the guide starts, as the guide's steps lead to putting
    // it on.
    give(12000);
    follow(50,
           {"btn_bag_shortcut", "btn_dress", "ItemDetailInfoView_btn_EquipItem", "RoleBagViewBg_btn_close"});
    EXPECT_EQ(wornID(EquipPos::EQUIPPOS_WEAPON), 12000);

    give(20100);
    follow(52, {"Mainmenu_btn_package", "btn_resolveItem", "RoleBagViewBg_btn_solve",
                "Messagebox_decomposeItem_1_OK"});
    EXPECT_EQ(sent("CM_REQ_DECOMPOSEITEM").size(), 1u);
}

TEST(BagLocks, LevelsComeFirstThenVipLevelsThenCellsForSale) {
    const Json config = Json::parse(
        R"({"MaxBagCount": 40, "LevelExtendMaxNum": 10, "VipExtendMaxNum": 10, "YBExtendMaxNum": 10,
        "LevelExtend": [{"Lv": 30, "Num": 5}, {"Lv": 40, "Num": 5}], "VipExtend": [{"Lv": 1, "Num": 5}, {"Lv": 2, "Num": 5}]})");
    // The three extensions of 10 leave 40 - 30 = 10 plain cells. Level 30, vip 1 and the purchase
    // add 5 each, which makes the 25 open ones. Of the rest, 25 to 29 wait for level 40, 30 to 34
    // for vip 2, and 35 to 39 are for sale.
    const BagLocks locks(config, Json::object({{"CurYBExtendNum", 5}}), 25, 1);
    EXPECT_EQ(locks.labelAt(24), "");
    EXPECT_EQ(locks.labelAt(25), "40级\n解锁");
    EXPECT_EQ(locks.labelAt(30), "vip2\n解锁");
    EXPECT_FALSE(locks.isForSale(34));
    EXPECT_TRUE(locks.isForSale(35));
    // Without a configuration a closed cell has an empty label.
    EXPECT_EQ(BagLocks({}, {}, 25, 1).labelAt(25), "");
}

TEST_F(Bag, OfferedPiecesComeOneAtATimeAndAreWornHoweverTheyClose) {
    for (const int itemID : {kBetterNecklace, kBetterNecklace, kBetterBoots}) offer(itemID);
    closeAll();
    EXPECT_EQ(wornID(EquipPos::EQUIPPOS_NECKLACE), kBetterNecklace);
    // Nothing is tapped here: the boots' offer runs out within these seconds and wears them by
    // itself.
    wait(7);
    EXPECT_EQ(wornID(EquipPos::EQUIPPOS_BOOT), kBetterBoots);
    EXPECT_EQ(sent("CM_TAKEON").size(), 2u) << "the second necklace is no better than the first";
}

TEST_F(Bag, LeavingBetweenTwoOffersDoesNotSilenceLaterOnes) {
    offer(kBetterNecklace);
    offer(kBetterBoots);
    tapText("立即穿戴");
    // The second offer is still waiting at this point. If the queue kept it as pending, the
    // sword's offer below would never show.
    leaveAndReturn();
    offer(kBetterSword);
    EXPECT_TRUE(showsText("立即穿戴"));
}

TEST_F(Bag, LeavingUnderAnOfferIsQuiet) {
    offer(kBetterNecklace);
    offer(kBetterBoots);
    // Leaves while the first offer is on screen and the second is queued; neither may appear in
    // the new session.
    leaveAndReturn();
    wait(1);
    EXPECT_FALSE(showsText("立即穿戴"));
}

}  // namespace
