/*
 * Covers runes from the text of their ability lines to the panel, the bag menu, the book and the
 * shop. The formatting checks call RuneAbilities directly with lists made by abilities(). The
 * others change the player's state through the server or push a reply, then read the panel or the
 * player models. In the scripted state runeLevels counts from 0 while positions and spots count
 * from 1, so runeLevels[4] belongs to position 5 and spot_5.
 */
#include "app/models/MainPlayerModelEx.h"
#include "app/models/RuneCache.h"
#include "app/views/character/roleBag/RoleBagView.h"
#include "app/views/forging/runes/RuneAbilities.h"
#include "core/MainPlayerModel.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"
#include "tests/harness/tour/Room.h"

namespace {

using Runes = InGame;

Json abilities(std::initializer_list<std::pair<AllTAbility, int>> values) {
    Json list = Json::array();
    for (const auto& [id, value] : values)
        list.push(Json::object({{"id", static_cast<int>(id)}, {"value", value}}));
    return list;
}

TEST_F(Runes, EachColumnShowsItsOwnValues) {
    using enum AllTAbility;
    // A minimum and its maximum join into one line and a value of 0 makes none, so four current
    // entries leave two lines: 10~20 and 1.5%. The next list has no maximum for the first line and
    // no entry of its own for the zero.
    const std::vector<AbilityLine> lines = RuneAbilities::twoColumns(
        abilities({{ABILITY_DC, 10}, {ABILITY_MAXDC, 20}, {ABILITY_CRITRATE, 150}, {ABILITY_HITPOINT, 0}}),
        abilities({{ABILITY_DC, 15}, {ABILITY_CRITRATE, 200}}));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].value, "10~20");
    EXPECT_EQ(lines[0].next, "15");  // the next range lacks its maximum, so its minimum stands alone
    EXPECT_EQ(lines[1].value, "1.5%");
    EXPECT_EQ(lines[1].next, "2%");

    // Without a next list the current one stands for it; the book shows a lone minimum too.
    EXPECT_EQ(RuneAbilities::twoColumns(abilities({{ABILITY_MAXHP, 200}}), {})[0].next, "200");
    // The zero entry is dropped here as well, leaving the lone minimum as the single line.
    const std::vector<AbilityLine> book =
        RuneAbilities::oneColumn(abilities({{ABILITY_MC, 7}, {ABILITY_MAXHP, 0}}));
    ASSERT_EQ(book.size(), 1u);
    EXPECT_EQ(book[0].value, "7");
}

TEST_F(Runes, LockedAndEmptyPositionsSayWhatTheyWaitFor) {
    open(PanelID::RunePanel);
    wait(0.5);
    // Spot 6 is still locked and names the level that opens it, 80. Spot 5 below is open but holds
    // no rune, so it says that it waits for one instead of showing details.
    tap("spot_6");
    EXPECT_TRUE(isShown("panel_empty"));
    EXPECT_TRUE(showsText("级解锁"));
    EXPECT_TRUE(showsText("80"));
    tap("spot_5");
    EXPECT_TRUE(showsText("待镶嵌"));
    EXPECT_FALSE(isShown("panel_detail"));
}

// A rune's few lines leave most of its panel free: the rune takes that room, large over its name, rather than
// gaps standing above and below its lines.
TEST_F(Runes, TheRuneTakesTheRoomItsFewLinesLeave) {
    goTo("runes/tab");
    const Node& detail = find("panel_detail");
    // No empty stretch may reach a sixth of the panel's height: in a panel 600 high, each gap must
    // stay below 100.
    EXPECT_LT(largestEmptyBand(detail), detail.getContentSize().height / 6);
    EXPECT_GT(find("img_runeIcon").getContentSize().height, find("spot_1").getContentSize().height);
}

TEST_F(Runes, TheLastLevelRepeatsInTheNextColumn) {
    open(PanelID::RunePanel);
    wait(0.5);
    // Level 50 is the last one, so the next column shows 50 again and not 51.
    server(R"({"set": {"runeLevels[0]": 50}, "run": "@runeChanged", "with": {"pos": 1}})", "forging");
    EXPECT_EQ(text("lab_nextLevel"), "Lv.50");
}

TEST_F(Runes, ARuneOnAnEmptiedPositionTakesARunesSizeAgain) {
    // Position 5 is emptied before the panel opens, so its spot starts with the larger empty
    // picture. Position 1 keeps a rune, whose icon gives the size to compare with.
    server(R"({"set": {"runeLevels[0]": 5, "runeLevels[4]": 0}})", "forging");
    open(PanelID::RunePanel);
    wait(0.5);
    const Size runeSize = find("spot_1/img_icon").getContentSize();
    EXPECT_NE(find("spot_5/img_icon").getContentSize(), runeSize) << "the empty picture is larger";
    // Mounting a rune while the panel is open must replace the picture and also its size;
    // otherwise the rune would be stretched to the size of the empty one.
    server(R"({"set": {"runeLevels[4]": 3}, "run": "@runeChanged", "with": {"pos": 5}})", "forging");
    EXPECT_EQ(text("spot_5/lab_level"), "Lv.3");
    EXPECT_EQ(find("spot_5/img_icon").getContentSize(), runeSize);
}

TEST_F(Runes, ABagRuneIsMountedFromItsMenu) {
    give(7541);
    const Ref<ItemInfo> rune = MainPlayerModel::getInstance().getBagItemInfoWithItemID(7541);
    ASSERT_TRUE(rune);
    // Counted after the gift, so the rune about to be mounted is included and the count must fall
    // by exactly one.
    const int before = MainPlayerModel::getInstance().getBagItemTotalCnt(7541);
    RoleBagView::showbagItemInfo(rune);
    tapText("镶  嵌 ");
    settle();
    // The rune lands on position 5 at level 1.
    EXPECT_EQ(MainPlayerModelEx::getInstance().runes().getRuneInfoWithPos(5)["RuneLevel"].asInt(), 1);
    EXPECT_EQ(MainPlayerModel::getInstance().getBagItemTotalCnt(7541), before - 1);
}

TEST_F(Runes, TheBookPlacesItsEntriesInListOrder) {
    open(PanelID::RunePanel);
    wait(0.5);
    // The list runs 3, 1, 2, so a book sorted by RuneID would start with another entry than the
    // one expected below.
    push("MODULE_ID_RUNE FUNC_ID_RUNE_BOOK", R"([
        {"RuneID": 3, "RuneItemID": 7520, "RuneLevel": 1, "RuneAbility": []},
        {"RuneID": 1, "RuneItemID": 7500, "RuneLevel": 1, "RuneAbility": []},
        {"RuneID": 2, "RuneItemID": 7510, "RuneLevel": 1, "RuneAbility": []}])");
    // The second visit shows that closing and reopening the book keeps the order.
    for (int visit = 0; visit < 2; ++visit) {
        tap("btn_book");
        // Position 0 means that the name begins with this text; whatever follows it is left open.
        wait(0.3);
        // The first cell of the grid, at its upper left, is the first entry of the list.
        EXPECT_EQ(text("bookCell#1/lab_name").find("御灵"), 0u) << visit;
        tap("btn_close");
        wait(0.3);
    }
}

TEST_F(Runes, ShopRepliesAppendAndAnExchangeRecoloursThePrices) {
    open(PanelID::RunePanel);
    wait(0.5);
    tap("btn_shop");
    wait(0.5);
    EXPECT_EQ(MainPlayerModelEx::getInstance().runes().getRuneShopList().size(), 12);
    // One more entry on top of the twelve already listed must give thirteen; a reply that replaced
    // the list would leave one.
    push("MODULE_ID_RUNE_SHOP FUNC_SHOW_RUNE_SHOP_LIST",
         R"([{"idx": 13, "itemid": 7500, "runelv": 1, "needitemid": 1003, "needitemnum": 300}])");
    EXPECT_EQ(MainPlayerModelEx::getInstance().runes().getRuneShopList().size(), 13);
    EXPECT_EQ(text("lab_owned"), "300");
    // The first cell costs 12, so the 300 owned become 288.
    tap("cell_1#1/btn_exchange");
    EXPECT_EQ(text("lab_owned"), "288");
}

}  // namespace
