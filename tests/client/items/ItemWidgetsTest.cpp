/*
 * Checks the small widgets that show items, abilities and money. The ability rows are plain text
 * building and are tested without a client; the widgets are put on screen by show, under one fixed
 * name through which the paths find their parts. Tests then change a widget by its own calls, by
 * taps and drags, or by what the server sends, and wait where a tap, a roll or a turn needs time
 * to be decided.
 */
#include "app/ConstTexts.h"
#include "app/views/common/Widget_RoleSelect.h"
#include "app/views/common/items/AbilityRows.h"
#include "app/views/common/items/CostLabel.h"
#include "app/views/common/items/ItemGrid.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "app/views/common/money/ScrollNumLabel.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/stage/UIRootView.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "tests/client/Fixtures.h"

namespace {

using enum AllTAbility;
using enum TItemRace;
using Texts = std::vector<std::string>;

class ItemWidgets : public InGame {
protected:
    // The reference handed back stays valid because the dialog layer holds the widget, even when
    // the caller passed a temporary.
    template <class T>
    T& show(const Ref<T>& widget) {
        UIRootView::addDialog(widget);
        widget->setName("widget");
        widget->setPosition({300, 200});
        return *widget;
    }
};

Texts textsOf(const AbilityValues& values, const AbilityWording& wording) {
    Texts texts;
    for (const AbilityLine& line : abilityLines(baseAbilityRows(), values, wording))
        texts.push_back(line.text());
    return texts;
}

}  // namespace

TEST(AbilityRows, FollowTheWordingAndItsZeroRule) {
    // The rate is in hundredths of a percent, so 150 reads 1.5%. Negative luck becomes a curse
    // with its sign dropped, and a maximum without a minimum reads as a range from 0.
    const AbilityValues values{
        {ABILITY_CRITRATE, 150}, {ABILITY_LUCK, -2}, {ABILITY_MAXDC, 9}, {ABILITY_AC, 0}};
    const std::string crit = All_AbilityName("critRate");
    EXPECT_EQ(textsOf(values, {}), (Texts{crit + "：1.5%", "诅咒：2", "物理攻击：0 ~ 9"}));
    // ShowListed keeps the defence, listed as 0, but drops the attack, of which only the maximum
    // is listed.
    EXPECT_EQ(
        textsOf(values,
                {.separator = " ", .zero = ZeroRule::ShowListed, .twoDecimals = true, .reversed = true}),
        (Texts{"物理防御 0", "诅咒 2", crit + " 1.50%"}));
}

TEST(AbilityRows, ANextColumnTakesTheFormOfTheCurrentValue) {
    using enum AbilityFormat;
    const AbilityRow rows[] = {{"hp", ABILITY_MAXHP},
                               {"dc", ABILITY_DC, Range, ABILITY_MAXDC},
                               {"ac", ABILITY_AC, Range, ABILITY_MAXAC},
                               {"mac", ABILITY_MAC, Range, ABILITY_MAXMAC}};
    // The attack has no current maximum, so it reads as a lone 5, and its next value as +6
    // although that has a maximum of 8. The defence is a range now, so its next value is one too,
    // 3~0. Health has only a next value and gets no row.
    const AbilityValues current{{ABILITY_DC, 5}, {ABILITY_AC, 2}, {ABILITY_MAXAC, 4}, {ABILITY_MAXMAC, 3}};
    const AbilityValues next{{ABILITY_MAXHP, 9}, {ABILITY_DC, 6}, {ABILITY_MAXDC, 8}, {ABILITY_AC, 3}};
    Texts texts;
    for (const AbilityLine& line :
         abilityLines(rows, current, next,
                      {.separator = "", .rangeSeparator = "~", .loneMinimum = true, .nextSign = "+"}))
        texts.push_back(line.text() + " " + line.next);
    EXPECT_EQ(texts, (Texts{"物理攻击5 +6", "物理防御2~4 +3~0", "魔法防御0~3 +0~0"}));

    texts.clear();
    // HideAnyZero drops a range with either end at 0: attack lacks its maximum and magic defence
    // its minimum, which leaves one row.
    for (const AbilityLine& line : abilityLines(rows, current, {.zero = ZeroRule::HideAnyZero}))
        texts.push_back(line.text());
    EXPECT_EQ(texts, (Texts{"物理防御：2 ~ 4"}));
}

TEST(AbilityRows, EveryRowOfTheSharedTablesHasAName) {
    for (const auto table : {baseAbilityRows(), extraAbilityRows()}) {
        // STRNE compares the characters, not the pointers; the key in the message tells which row
        // has no name.
        for (const AbilityRow& row : table) EXPECT_STRNE(All_AbilityName(row.key), "") << row.key;
    }
}

TEST_F(ItemWidgets, ACellInheritsNothingFromEarlierCells) {
    const auto first = make<ItemBriefInfoView>(ItemBriefInfo{.count = 9, .isBind = true, .starNum = 3});
    first->updateItemEffect(5);
    // Made after the first cell got its count, stars and glow, so anything left behind in a shared
    // layout would show up as an extra child.
    const auto second = make<ItemBriefInfoView>(ItemBriefInfo{});
    EXPECT_TRUE(first->find("Panel_Root").getChildByTag(ItemFace::kGlowTag));
    EXPECT_EQ(second->find("Panel_Root").getChildrenCount(), 2);
}

TEST_F(ItemWidgets, ACellIsUpdatedOnlyByValuesOfItsStyle) {
    auto& cell = show(make<ItemBriefInfoView>(
        ItemBriefInfo{.count = 1, .itemRace = ITEM_RACE_HAT, .strengthlv = 0, .equipRank = 3}));
    EXPECT_EQ(text("widget/Panel_Lv"), "1");
    EXPECT_FALSE(isShown("widget/Panel_EquipRank"));

    // The cell was made in the default style, so an update meant for a bag cell is dropped whole
    // and the 7 does not appear.
    cell.update({.style = ItemCellStyle::Bag, .count = 7});
    EXPECT_FALSE(isShown("widget/Text_ItemCnt"));
    // Counts from here read in units of ten thousand, 120000 as 12万. The stars stay hidden on this
    // cell, and only two of the three rare numbers add a child.
    cell.update({.count = 120000, .starNum = 2, .rareAttrInfos = {2, 99, 5}});
    EXPECT_EQ(text("widget"), "12万");
    EXPECT_FALSE(isShown("widget/Panel_StarInfo"));
    EXPECT_EQ(find("widget/panel_rare").getChildrenCount(), 2);
}

TEST_F(ItemWidgets, AnIconShowsOnlyTheLayersAskedForAndItsTapNamesTheItem) {
    const Ref<ItemInfo> hat = LocalDataManager::getInstance().lookupItemInfo(8902);
    EXPECT_TRUE(Widget_ItemIcon::quickCreateEquipIcon(hat)->seek("Bind"));
    // The quality background is not asked for. Bind is, but kFromItem leaves it to the item, and
    // this one shows no mark.
    show(Widget_ItemIcon::quickCreateEquipIcon(
        hat, {{.icon = kFromItem, .stars = 4, .bind = kFromItem, .itemRace = ITEM_RACE_HAT}}, true));
    for (const char* layer : {"widget/Icon", "widget/Star", "widget/SpecialItem"})
        EXPECT_TRUE(isShown(layer)) << layer;
    for (const char* layer : {"widget/QualityBg", "widget/Bind"}) EXPECT_FALSE(isShown(layer)) << layer;

    tap("widget");
    EXPECT_EQ(text("Text_ItemName"), hat->getName());
}

TEST_F(ItemWidgets, AGridBuildsWhatIsInSightAndTellsSingleFromDoubleTaps) {
    auto& grid = show(make<ItemGrid>(Size{415, 166}, ItemGridLook{}));
    Json taps = Json::array();
    grid.onFillCell(
        [](int pos) { return GridCell{.item = MainPlayerModel::getInstance().getBagItemInfoWithPos(pos)}; });
    grid.onItemTapped(unowned([taps](int pos, const Ref<ItemInfo>&) mutable { taps.push(pos); }));
    grid.onItemDoubleTapped(unowned([taps](int pos, const Ref<ItemInfo>&) mutable { taps.push(-pos); }));
    grid.reloadData(200);
    // 415 by 166 at a pitch of 83 is five columns by two rows, so ten of the 200 cells are built.
    EXPECT_EQ(grid.getChildrenCount(), 10);

    // The tap on cell 2 drops the one waiting on cell 1, the second on cell 2 makes it double, and
    // cell 3 counts as single once the wait runs out.
    for (const char* cell : {"cell_1", "cell_2", "cell_2", "cell_3"}) tap(cell);
    wait(0.6);
    EXPECT_EQ(taps, Json::array({-2, 3}));
    EXPECT_FALSE(find("cell_2").getChildByTag(ItemGrid::kSelectionTag));
    EXPECT_TRUE(find("cell_3").getChildByTag(ItemGrid::kSelectionTag));

    // Cell 199 ends the last row, 195 to 199; the row above it, from 190, shares the view.
    grid.scrollToCell(199);
    EXPECT_TRUE(isShown("cell_190"));
    // The selected cell 3 no longer exists among two cells, so the selection must go with it.
    grid.reloadData(2);
    EXPECT_FALSE(grid.getSelected());
}

TEST_F(ItemWidgets, ACostFollowsTheBagDownToItsLastPiece) {
    auto& cost = show(make<CostLabel>());
    cost.setCost(195, 2);
    EXPECT_TRUE(cost.isAffordable());
    // Takes the last two pieces. The label must change by itself, as setCost is not called again.
    server(R"({"take": [{"item": 195, "count": 2}]})");
    EXPECT_EQ(text("cost_amount"), "0/2");
    EXPECT_EQ(cost.getShortfall(), 2);
}

TEST_F(ItemWidgets, TheMoneyBarFollowsOnlyThePlayersPurse) {
    show(make<Widget_GameMoneyPlusList>());
    give(142, 12000);
    // The change is for another object than the player; were the ObjID ignored, the bar would take
    // over its 7.
    push("SM_INTVALUE_CHANGED", R"({"ObjID": -5, "Type": 1, "Value": 7})");
    EXPECT_EQ(text("widget/lab_count_YB"), "10万");
}

TEST_F(ItemWidgets, ARollingNumberOnlyRisesUntilItIsReset) {
    auto& number = show(make<ScrollNumLabel>(9));
    // The label starts at 9 and rises to 10; the lower target 3 is ignored.
    for (const int target : {10, 3}) number.increaseToNum(target);
    wait(0.5);
    EXPECT_EQ(number.getCurNum(), 10);
    number.increaseToNum(500);
    // Short enough that the roll to 500 is still under way, so the reset has to stop it as well as
    // set the number.
    wait(0.15);
    number.resetToNum(4);
    wait(0.5);
    EXPECT_EQ(text("widget"), "4");
}

TEST_F(ItemWidgets, ACarouselSettlesWithTheNearestItemInFront) {
    const auto ring = make<Widget_RoleSelect>();
    ring->setInfo({.r_max = 100, .r_min = 40});
    for (int tag = 1; tag <= 4; ++tag) ring->addChild(make<Node>(), 0, tag);
    show(ring);
    // Item 3 starts small, away from the front, so its selection below is due to the drag alone.
    EXPECT_NEAR(ring->getChildByTag(3)->getScaleX(), 0.45, 0.001);

    drag("widget", {90, 0});
    // The ring goes on turning after the finger lifts, until one item stands exactly in front.
    wait(1);
    EXPECT_EQ(ring->getSelectItemIndex(), 3);
    EXPECT_NEAR(ring->getChildByTag(3)->getPosition().x, 100, 0.01);
    EXPECT_TRUE(ring->getChildByTag(1)->isGrey());
}
