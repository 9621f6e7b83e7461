#include "app/views/shops/dajin/GoldView.h"
#include "app/views/shops/dajin/StayTime.h"
#include "core/world/MapModel.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"
#include "tests/client/forging/Switches.h"

namespace {

constexpr const char* kBase = "MODULE_ID_YB_FIGHTING FUNC_ID_BASECONFIG";
constexpr const char* kChange = "MODULE_ID_YB_FIGHTING FUNC_ID_CHGINFO";
constexpr const char* kPacks = "MODULE_ID_YBFIGHTING_GIFT FUNC_ID_SEND_BASECONFIG";
constexpr Color kRed{255, 0, 0}, kGreen{12, 255, 0};

using GoldMaps = InGame;

TEST(StayTime, ReadsNotOpenTheDayFormGreenWhileSomeIsLeftAndRedOtherwise) {
    // No value and 0 both read 00:00:00 in red, while -1 alone says not open. 3725 seconds are 1
    // hour, 2 minutes and 5 seconds. Exactly one day, 86400, still reads in hours; 90000, or 25
    // hours, must not.
    const struct {
        std::optional<int64_t> left;
        const char* text;
        Color color;
    } cases[] = {{std::nullopt, "00:00:00", kRed},
                 {-1, "暂未开放", kRed},
                 {0, "00:00:00", kRed},
                 {3725, "01:02:05", kGreen},
                 {86400, "24:00:00", kGreen}};
    for (const auto& stay : cases) {
        const StayTimeText shown = StayTimeText::of(stay.left);
        EXPECT_EQ(shown.text, stay.text);
        EXPECT_EQ(shown.color, stay.color) << stay.text;
    }
    EXPECT_NE(StayTimeText::of(90000).text, "25:00:00") << "a day and more reads in the day form";
}

TEST_F(GoldMaps, WithThePaidWayShutThePanelShowsTheFreeOneInThePaidTabsPlace) {
    openOnly(*this, {Module_Switch_ID::MODULE_SWITCH_YBFIGHTING_GIFT});
    answer(kBase);  // no reply yet: the tabs wait
    // Frame 2 asks for the paid tab, which is shut, so the panel has to fall back to the free way
    // by itself.
    open(PanelID::YBFightingPanel, Json::object({{"frameID", 2}}));
    EXPECT_EQ(find<GoldView>("GoldView").currentType(), GOLD_TYPE::ENTER_MAP_TYPE_FREE);
    EXPECT_FALSE(isShown("tab_panel_2"));
    Node& panel = find<GoldView>("GoldView");
    // The hidden tab can still be found in the tree, so its position serves to check that the free
    // tab took its place.
    EXPECT_EQ(panel.find("tab_panel_1").getPosition(), panel.find("tab_panel_2").getPosition());
    EXPECT_FALSE(find("tab_panel_1").isTouchEnabled());
    EXPECT_FALSE(isShown("node_token"));
    EXPECT_FALSE(isShown("btn_add"));
    // This first reply makes the tab touchable. Its -1 means not open, so no red dot appears even
    // though the way is free.
    push(kChange, R"({"EnterType": 1, "LeftStayTime": -1})");
    EXPECT_TRUE(find("tab_panel_1").isTouchEnabled());
    EXPECT_EQ(text("lab_stayTime"), "暂未开放");
    EXPECT_FALSE(isShown("tab_panel_1/img_redDot"));
}

TEST_F(GoldMaps, ABoughtPackAddsPaidMinutesAndThePanelAsksAgain) {
    open(PanelID::YBFightingPanel, Json::object({{"frameID", 2}}));
    EXPECT_TRUE(isShown("node_token"));
    EXPECT_TRUE(isShown("tab_panel_1/img_redDot"));
    tap("btn_add");
    forgetSent();
    tap("GoldStoreView/Image_Store_2/Button_buy");
    wait(1);
    // Buying makes the panel ask again for the paid way, and the time below comes from that reply:
    // 150 minutes, shown as 02:30:00.
    EXPECT_EQ(lastSent(kBase)["entertype"], 2);
    EXPECT_EQ(text("GoldView/lab_stayTime"), "02:30:00");
    EXPECT_TRUE(isShown("tab_panel_2/img_redDot"));
}

TEST_F(GoldMaps, EnteringSendsTheWayClosesThePanelAndTheStayRunsDownInTheValley) {
    open(PanelID::YBFightingPanel, Json::object({{"frameID", 1}}));
    tap("btn_go");
    EXPECT_FALSE(isShown("GoldView"));
    wait(1);
    EXPECT_EQ(MapModel::getInstance().getMapUID(), 4);
    wait(60);
    open(PanelID::YBFightingPanel, Json::object({{"frameID", 1}}));
    // Only hours and minutes are compared, so a few seconds spent on loading the map make no
    // difference.
    EXPECT_EQ(text("lab_stayTime").substr(0, 5), "00:28");
}

// A list's cells are 90 wide and abut, and an arrow moves it by one of them at most.
TEST_F(GoldMaps, ThePrizeListsCellsStand90ApartAndAnArrowMovesOne) {
    open(PanelID::YBFightingPanel, Json::object({{"frameID", 1}}));
    Json prizes = Json::array();
    // Twelve cells of 90 come to 1080, which leaves the strip room to scroll by a cell.
    for (int i = 0; i < 12; ++i) prizes.push(Json::object({{"ItemID", 141}}));
    push(kBase, Json::object({{"EnterType", 1}, {"Desc", "谷"}, {"PrizeList", prizes}}));
    const auto& list = find<ListView>("panel_prize/list_strip");
    ASSERT_EQ(list.getItemCount(), 12);
    EXPECT_EQ(list.getItem(0)->getContentSize(), Size(90, 85));
    EXPECT_FLOAT_EQ(list.getItem(1)->getPosition().x - list.getItem(0)->getPosition().x, 90);
    tap("panel_prize/btn_right");
    // The move is animated, so the offset is read only after it has had time to end.
    wait(0.3);
    EXPECT_FLOAT_EQ(list.getScrollOffset().x, 90);
}

// Dragged past an end, a prize list goes on a little with the finger and springs back to the end.
TEST_F(GoldMaps, APrizeListBouncesAtItsEnds) {
    open(PanelID::YBFightingPanel, Json::object({{"frameID", 1}}));
    Json prizes = Json::array();
    for (int i = 0; i < 12; ++i) prizes.push(Json::object({{"ItemID", 141}}));
    push(kBase, Json::object({{"EnterType", 1}, {"Desc", "谷"}, {"PrizeList", prizes}}));
    const auto& list = find<ListView>("panel_prize/list_strip");
    drag("panel_prize/list_strip", {60, 0});
    // The offset is read right after the drag, with no wait between, because the list begins to
    // spring back once it is let go.
    EXPECT_LT(list.getScrollOffset().x, -10) << "carried past its start";
    wait(1);
    EXPECT_FLOAT_EQ(list.getScrollOffset().x, 0);
}

TEST_F(GoldMaps, APackListReplacesTheGiftRowsAndACardWithoutAPackBuysNothing) {
    answer(kPacks);
    tap("Button_gold");
    const Json two = Json::parse(R"([
        {"id": 1, "name": "小", "itemid": 171, "needyb": 30, "ybfightingmin": 60, "buygifts": [{"id": 718, "num": 5}]},
        {"id": 2, "name": "中", "itemid": 172, "needyb": 68, "ybfightingmin": 150,
         "buygifts": [{"id": 718, "num": 1}, {"id": 406, "num": 2}, {"id": 987654, "num": 3}]}])");
    push(kPacks, two);
    // The same list comes twice to show that its rows are replaced and not added: the first card
    // still has the one gift of its pack.
    push(kPacks, two);
    EXPECT_EQ(find("Image_Store_1/node_gift").getChildrenCount(), 1);
    EXPECT_EQ(text("Image_Store_1/Text_price"), "￥30");
    EXPECT_TRUE(isShown("Image_Store_2/Panel_Reward_3"));
    // The third gift's row is in sight, but its id matches no item, so the slot has no picture in
    // it. The two paths differ only in the case of one letter.
    EXPECT_EQ(find("Image_Store_2/Panel_reward_3").getChildrenCount(), 0) << "an unknown gift stays empty";
    // Two packs came, so the third card has none to show: its price is a dash and its button must
    // send nothing.
    EXPECT_EQ(text("Image_Store_3/Text_price"), "￥--");
    forgetSent();
    tap("Image_Store_3/Button_buy");
    // The wait leaves time for a purchase that would be sent late, so that finding none means
    // something.
    wait(1);
    EXPECT_TRUE(sent("MODULE_ID_RECHARGE FUN_DESKTOP_PURCHASE").empty());
}

}  // namespace
