/*
 * Tests the pages that trade items for ingots, the dialog that picks a count, and the open-server
 * reward table. Bounty serves its own exchange groups and starts from a known bag, so the order of
 * rows and the number of exchanges follow from plain division of held by needed. OpenServerTable
 * serves prize rows and their progress, then opens the panel with just that page's switch on.
 * Tests tap shown rows and compare the request sent, or change the bag and read the rows again.
 */
#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/activities/bounty/ActivityYBExchangeDialog.h"
#include "app/views/activities/bounty/ActivityYBOfferRewardView.h"
#include "app/views/activities/bounty/OfferRewardPage.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/Window.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/TableView.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"
#include "tests/client/forging/Switches.h"

namespace {

using enum Module_Switch_ID;
constexpr const char* kExchange = "MODULE_ID_ITEM_EXCHANGE_YB FUN_EXCHANGE_YB";
constexpr const char* kConfig = "MODULE_ID_ITEM_EXCHANGE_YB FUN_BASE_INFO";
constexpr const char* kGo = "MODULE_ID_ITEM_EXCHANGE_YB FUN_GO";
constexpr int kScale = 9305, kBox = 13900, kDraught = 101, kHerb = 105;

/// Hand-in groups of the test's own items, and exchanges that always succeed.
class Bounty : public InGame {
protected:
    // Replies are set before a test opens the panel, and the bag is emptied of the four items
    // before the two gifts, so the counts are exactly 7 draughts, 5 boxes and none of the others.
    void SetUp() override {
        InGame::SetUp();
        answer(kConfig, Json::object({{"send", Json::array({kConfig, groups()})}}));
        // The reply carries a result code and takes nothing from the bag, so the rows keep their
        // order after an exchange and can still be addressed by index.
        answer(kExchange, Json::parse(fmt::format(R"({{"send": ["{}", {{"retcode": 1}}]}})", kExchange)));
        for (const int item : {kScale, kBox, kDraught, kHerb}) {
            // Takes all that the sandbox's player holds of the item; the condition skips an item
            // with none, where there is nothing to take.
            server(Json::parse(fmt::format(
                R"({{"if": "count({0}) > 0", "take": [{{"item": {0}, "count": "${{count({0})}}"}}]}})",
                item)));
        }
        give(kDraught, 7);
        give(kBox, 5);
    }
    // Rows are listed out of id order (1, 4, 3, 2), so that a sorted list can be told from one
    // left as served. Id 3 needs 0 items, the case where dividing held by needed has no meaning.
    // The second group is the bound page's.
    static Json groups() {
        return Json::parse(fmt::format(R"([
            {{"exchangeType": 1, "ruleDesc": "上交悬赏道具换取元宝", "exchangeInfo": [
              {{"id": 1, "needitemid": {0}, "needitemnum": 10, "exchangeitemid": 142, "exchangeitemnum": 40}},
              {{"id": 4, "needitemid": {2}, "needitemnum": 3, "exchangeitemid": 142, "exchangeitemnum": 15}},
              {{"id": 3, "needitemid": {3}, "needitemnum": 0, "exchangeitemid": 142, "exchangeitemnum": 99}},
              {{"id": 2, "needitemid": {1}, "needitemnum": 5, "exchangeitemid": 142, "exchangeitemnum": 20}}]}},
            {{"exchangeType": 2, "exchangeInfo": [
              {{"id": 1, "needitemid": {0}, "needitemnum": 10, "exchangeitemid": 143, "exchangeitemnum": 345}}]}}])",
                                       kScale, kBox, kDraught, kHerb));
    }
    void openOn(int page) { open(PanelID::OpenServerYBRewardPanel, Json::object({{"frameID", page}})); }
    // Counts from 0 in the order shown, which changes with the bag; the id is not the index.
    Node& row(int index) const { return *find<ListView>("ListView_Exchange").getItem(index); }
    // Reads the order of the list through the needed numbers, which differ in every row of a
    // group. The label starts with a sign before the digits, which is cut off because std::stoi
    // would throw on it.
    std::vector<int> shownNeeds() const {
        std::vector<int> needs;
        for (const Ref<Node>& line : find<ListView>("ListView_Exchange").getItems())
            needs.push_back(std::stoi(line->find<Label>("Text_Need").getString().substr(1)));
        return needs;
    }
};

// Payable rows come first and ids rise within each part. Five boxes pay for id 2 and seven
// draughts for id 4; without scales id 1 is not payable, and id 3 counts as not payable either.
TEST_F(Bounty, RowsThatCanBePaidComeFirstAndOnePressHandsInAllThatIsHeld) {
    openOn(ActivityYBOfferRewardView::FIRST_YB_EXCHANGE);
    EXPECT_EQ(shownNeeds(), (std::vector<int>{5, 3, 10, 0}))
        << "ids 2 and 4, then 1 and 3, which asks for none";
    EXPECT_EQ(row(0).find<Label>("Text_Held").getString(), "5") << "exactly what one exchange takes";
    EXPECT_EQ(row(0).find<Label>("Text_Held").getTextColor(), TextColor::cl_white);
    EXPECT_TRUE(isShown("ListView_Exchange/row_2/img_hasNew_1"));
    EXPECT_EQ(row(3).find<Label>("Text_Held").getTextColor(), TextColor::cl_red);
    EXPECT_FALSE(row(3).find("img_hasNew_1").isVisible());

    // The second row is id 4: 7 held at 3 each make 2 exchanges, with one draught left over.
    tap(row(1).find("Button_Exchange"));
    EXPECT_EQ(lastSent(kExchange), Json::parse(R"({"exchangetype": 1, "idx": 4, "num": 2})"));
    // The number builds up from its first digit: "3" after a quarter of a second, "30" by 0.45
    // seconds.
    wait(0.25);
    EXPECT_EQ(text("AtlasLabel_gem"), "3") << "the gain of 2 times 15 counts up a digit at a time";
    wait(0.2);
    EXPECT_EQ(text("AtlasLabel_gem"), "30");

    forgetSent();
    // These are ids 1 and 3. Their buttons send the go request and no exchange, also for the row
    // that needs 0.
    tap(row(2).find("Button_Exchange"));
    tap(row(3).find("Button_Exchange"));
    EXPECT_EQ(sent(kGo).size(), 2u) << "rows that cannot be paid send the player on";
    EXPECT_TRUE(sent(kExchange).empty());
}

// The gain counts up over the page's lines: it dims them as a window dims what lies behind it, and the page
// still takes the next press.
TEST_F(Bounty, TheGainDimsThePageUnderItAndLetsItBePressed) {
    openOn(ActivityYBOfferRewardView::FIRST_YB_EXCHANGE);
    tap(row(1).find("Button_Exchange"));
    // Stops while the gain is still counting, when its shade is on screen.
    wait(0.25);
    const auto& shade = find<Panel>("gain_shade");
    // A window's real shade is made for comparison, so the test follows a change of its darkness
    // without a number of its own.
    const auto window = createShade();
    EXPECT_GE(shade.getBackgroundColor().a, dynamic_cast<const Panel&>(*window).getBackgroundColor().a);
    const Rect page = find("ListView_Exchange").getWorldBox();
    // The overlap equals the list's whole box, so no part of the list stays undimmed.
    EXPECT_EQ(shade.getWorldBox().intersection(page), page);
    forgetSent();
    // The press has to pass through the shade to the row below. The record was cleared before, so
    // one request means that this press arrived.
    tap(row(0).find("Button_Exchange"));
    EXPECT_EQ(sent(kExchange).size(), 1u);
}

// Both pages hear the same exchange message, so each must know whether the answer is for its own
// request. The gains, 345 and 20, show which page's row was used.
TEST_F(Bounty, OnlyThePageThatAskedShowsTheGainOfItsAnswer) {
    openOn(ActivityYBOfferRewardView::FIRST_YB_EXCHANGE);
    tap("tab_3");
    // No scales are held, against 10 needed, yet the request goes out with a count of 1.
    tap(row(0).find("Button_Exchange"));
    EXPECT_EQ(lastSent(kExchange), Json::parse(R"({"exchangetype": 2, "idx": 1, "num": 1})"))
        << "the bound page exchanges one even when short";
    wait(1);
    EXPECT_EQ(text("AtlasLabel_gem"), "345");

    tap("tab_2");
    tap(row(0).find("Button_Exchange"));
    wait(1);
    EXPECT_EQ(text("AtlasLabel_gem"), "20")
        << "one exchange of id 2; the bound page keeps its last selection";

    // Replaces the success set up by the fixture with a refusal, for the exchanges that follow.
    answer(kExchange, Json::parse(fmt::format(R"({{"send": ["{}", {{"retcode": 0}}]}})", kExchange)));
    // Lets the previous gain disappear, since a number still on screen would be mistaken for one
    // shown by the refusal.
    wait(3);
    tap(row(0).find("Button_Exchange"));
    wait(1);
    EXPECT_FALSE(isShown("AtlasLabel_gem")) << "a refusal shows nothing";
}

// A page that lacks its group asks for the configuration. If it asked again on each reply without
// the group, client and server would go on for ever.
TEST_F(Bounty, AConfigurationWithoutThePagesGroupIsAskedForOnceAndTheListFollowsTheBag) {
    answer(kConfig, Json::object({{"send", Json::array({kConfig, Json::array({groups()[0]})})}}));
    openOn(ActivityYBOfferRewardView::FIRST_BY_EXCHANGE);
    // The number of requests made while opening is not fixed here; what matters is that the
    // replies below do not add to it.
    const size_t asked = sent(kConfig).size();
    EXPECT_GE(asked, 1u);
    for (int i = 0; i < 3; ++i) push(kConfig, Json::array({groups()[0]}));
    EXPECT_EQ(sent(kConfig).size(), asked) << "a reply is only read";
    push(kConfig, groups());
    EXPECT_EQ(shownNeeds(), std::vector<int>{10}) << "and the group that arrives is drawn";

    tap("tab_2");
    // Without boxes id 2 joins the rows that cannot be paid. Id 4 leads alone, followed by ids 1,
    // 2 and 3.
    server(Json::parse(fmt::format(R"({{"take": [{{"item": {}, "count": 5}}]}})", kBox)));
    EXPECT_EQ(shownNeeds(), (std::vector<int>{3, 10, 5, 0})) << "the boxes have left the bag";
    // Ten scales are just enough for id 1, which moves ahead of id 4 because its id is lower.
    give(kScale, 10);
    EXPECT_EQ(shownNeeds(), (std::vector<int>{10, 3, 5, 0}));
}

TEST_F(Bounty, TheFirstPageFollowsTheSwitches) {
    // The switches that are on, the page asked for and the page expected.
    struct Case {
        std::initializer_list<Module_Switch_ID> open;
        int requested;
        int shown;
    };
    // Page 1 needs the open-server switch, pages 2 and 3 the exchange switch. A page asked for is
    // kept if its switch is on, even page 2 without the recharge. Otherwise the first available
    // one is taken, and there page 2 does need the recharge: asking for 1 gives 2 with it and 3
    // without. Requests such as 0 and 7 fall back in the same way.
    const Case cases[] = {
        {{MODULE_SWITCH_ITEM_EXCHANGE_YB, MODULE_SWITCH_RECHARGE_GOLD}, 1, 2},
        {{MODULE_SWITCH_ITEM_EXCHANGE_YB}, 1, 3},
        {{MODULE_SWITCH_ACTIVITY_OPENSERVER_YBREWARD}, 3, 1},
        {{MODULE_SWITCH_ACTIVITY_OPENSERVER_YBREWARD, MODULE_SWITCH_ITEM_EXCHANGE_YB}, 2, 2},
        {{MODULE_SWITCH_ITEM_EXCHANGE_YB, MODULE_SWITCH_RECHARGE_GOLD}, 0, 2},
        {{MODULE_SWITCH_ACTIVITY_OPENSERVER_YBREWARD, MODULE_SWITCH_ITEM_EXCHANGE_YB}, 7, 1},
    };
    for (const Case& each : cases) {
        // Turns the other switches off, so nothing carries over from the case before.
        openOnly(*this, each.open);
        EXPECT_EQ(ActivityYBOfferRewardView::choosePage(each.requested), each.shown) << each.requested;
    }
    openOnly(*this, {MODULE_SWITCH_ACTIVITY_OPENSERVER_YBREWARD, MODULE_SWITCH_ITEM_EXCHANGE_YB});
    openOn(ActivityYBOfferRewardView::FIRST_YB_EXCHANGE);
    EXPECT_FALSE(isShown("tab_2")) << "without the ingot recharge its tab hides";
    EXPECT_TRUE(isShown("ListView_Exchange")) << "and its page shows all the same";
    EXPECT_FLOAT_EQ(find("tab_1").getPosition().y - find("tab_3").getPosition().y, 108) << "no gap for it";
}

// The count starts at the most that can be paid, 25 / 10 = 2, and buttons and typing are held
// between 1 and that.
TEST_F(Bounty, TheCountDialogKeepsBetweenOneAndWhatIsHeld) {
    give(kHerb, 25);
    const ExchangeRow row{.id = 6, .needItemID = kHerb, .needNum = 10, .rewardItemID = 142, .rewardNum = 30};
    ActivityYBExchangeDialog::open(YBFIGHTING_EXCHANGE_TYPE::EXCHANGE_TYPE_YB, row);
    settle();
    EXPECT_EQ(text("Text_Num"), "2");
    EXPECT_EQ(text("Text_RewardTotal"), "60");
    tap("Button_AddOne");
    EXPECT_EQ(text("Text_Num"), "2");
    // 2 - 10 would be negative and stops at 1.
    tap("Button_SubTen");
    EXPECT_EQ(text("Text_Num"), "1");
    // 7 is lowered to the most, 0 raised to 1 and 2.9 cut to 2; a text that is no number leaves
    // the 2 that stands.
    for (const auto& [typed, shown] : {std::pair{"7", "2"}, {"0", "1"}, {"2.9", "2"}, {"多", "2"}}) {
        type("Text_Num_edit", typed);
        EXPECT_EQ(text("Text_Num"), shown) << typed;
    }
    tap("Button_Buy");
    EXPECT_EQ(lastSent(kExchange), Json::parse(R"({"exchangetype": 1, "idx": 6, "num": 2})"));
    EXPECT_FALSE(isShown("Button_Buy"));

    // 25 herbs do not pay for one exchange of 30. The count still shows 1, not 0, and the red
    // price tells that it cannot be paid.
    const ExchangeRow dear{.id = 7, .needItemID = kHerb, .needNum = 30, .rewardItemID = 142, .rewardNum = 30};
    ActivityYBExchangeDialog::open(YBFIGHTING_EXCHANGE_TYPE::EXCHANGE_TYPE_YB, dear);
    settle();
    EXPECT_EQ(text("Text_Num"), "1");
    EXPECT_EQ(find<Label>("Text_ItemPrice").getTextColor(), TextColor::cl_red);
}

TEST_F(Bounty, TheCountDialogFollowsTheBagWhileOpen) {
    give(kHerb, 25);
    const ExchangeRow row{.id = 6, .needItemID = kHerb, .needNum = 10, .rewardItemID = 142, .rewardNum = 30};
    ActivityYBExchangeDialog::open(YBFIGHTING_EXCHANGE_TYPE::EXCHANGE_TYPE_YB, row);
    settle();
    // 35 herbs allow 3. The chosen 2 stays until the player raises it, and the price is then 3
    // times 10.
    give(kHerb, 10);
    EXPECT_EQ(text("Text_Num"), "2") << "more in the bag raises the most, not the count";
    tap("Button_AddOne");
    EXPECT_EQ(text("Text_Num"), "3");
    EXPECT_EQ(text("Text_ItemPrice"), "30");

    const auto takeHerbs = [this](int count) {
        server(Json::parse(fmt::format(R"({{"take": [{{"item": {}, "count": {}}}]}})", kHerb, count)));
    };
    // 35 - 20 leaves 15, so the most falls to 1 and pulls the chosen 3 down with it, along with
    // the reward total.
    takeHerbs(20);
    EXPECT_EQ(text("Text_Num"), "1") << "15 left pay for one";
    EXPECT_EQ(text("Text_RewardTotal"), "30");
    EXPECT_EQ(find<Label>("Text_ItemPrice").getTextColor(), TextColor::cl_white);
    // Nothing is left, but the count does not fall below 1, and buying still sends a request for
    // one.
    takeHerbs(15);
    EXPECT_EQ(text("Text_Num"), "1");
    EXPECT_EQ(find<Label>("Text_ItemPrice").getTextColor(), TextColor::cl_red) << "the last herb has gone";
    tap("Button_Buy");
    EXPECT_EQ(lastSent(kExchange), Json::parse(R"({"exchangetype": 1, "idx": 6, "num": 1})"));
}

TEST_F(Bounty, TheCountDialogShowsTheMoneyBarWhereEveryWindowDoes) {
    // Collects the world box of each gold count on screen, so comparing two results checks both
    // how many bars are shown and where.
    const auto shownBars = [] {
        std::vector<Rect> bars;
        for (const Ref<Node>& node : Driver::shownBelow(*UIRootView::getInstance()))
            if (node->getName() == "lab_count_Gold") bars.push_back(node->getWorldBox());
        return bars;
    };
    openOn(2);
    const std::vector<Rect> frames = shownBars();
    // One bar to begin with; were there none, the comparisons below would hold without showing
    // anything.
    ASSERT_EQ(frames.size(), 1u);
    const ExchangeRow row{.id = 6, .needItemID = kHerb, .needNum = 10, .rewardItemID = 142, .rewardNum = 30};
    ActivityYBExchangeDialog::open(YBFIGHTING_EXCHANGE_TYPE::EXCHANGE_TYPE_YB, row);
    settle();
    EXPECT_EQ(shownBars(), frames) << "over the frame, its bar in the frame's place";
    // Without the frame the dialog must bring a bar of its own, in the place where the frame had
    // it.
    closeAll();
    ActivityYBExchangeDialog::open(YBFIGHTING_EXCHANGE_TYPE::EXCHANGE_TYPE_YB, row);
    settle();
    EXPECT_EQ(shownBars(), frames) << "over the world, in the same place";
}

constexpr const char* kTableChange = "MODULE_ID_ACTIVITY_OPENSERVER_YBREWARD FUN_CHG_INFO";

/// The open-server table, served rows of ingot prizes (id, prize) and the change rows given, then opened.
class OpenServerTable : public InGame {
protected:
    // Prizes are (id, ingots) pairs, with ids from 1 to 4, as the two tables below are indexed by
    // id - 1. The replies and the switch are set before opening, because the panel asks for its
    // data then and picks its first page by the switches.
    TableView& openWith(const std::vector<std::pair<int, int>>& prizes, const std::string& changes) {
        constexpr const char* kConfigReply = "MODULE_ID_ACTIVITY_OPENSERVER_YBREWARD FUN_BASE_INFO";
        Json rows = Json::array();
        for (const auto& [id, prize] : prizes) {
            rows.push(Json::parse(fmt::format(R"({{"id": {0}, "itemid": {1}, "maxnum": {2}, "maxvalue": {3},
                                                    "prizelist": [{{"id": 142, "num": {4}}}]}})",
                                              id, 36000 + id, kMostOf[id - 1], kTargetOf[id - 1], prize)));
        }
        answer(kConfigReply,
               Json::object({{"send", Json::array({kConfigReply, Json::object({{"TimeDesc", "开服七日"},
                                                                               {"RuleDesc", "先到先得"},
                                                                               {"RewardInfo", rows}})})}}));
        answer(kTableChange, Json::object({{"send", Json::array({kTableChange, Json::parse(changes)})}}));
        openOnly(*this, {MODULE_SWITCH_ACTIVITY_OPENSERVER_YBREWARD});
        open(PanelID::OpenServerYBRewardPanel);
        return find<TableView>("Panel_Table/table_rewards");
    }
    // The number of prizes a row starts with, by id - 1; curnum in the change rows is how many of
    // them are left.
    static constexpr int kMostOf[] = {3, 5, 2, 1};
    // The value that a player has to reach, by id - 1; curvalue is compared with it.
    static constexpr int kTargetOf[] = {3, 5, 4, 1};
};

// Ids 2 and 3 have prizes left, id 4 has no change row yet and id 1 has run out, which gives the
// order 2, 3, 4, 1.
TEST_F(OpenServerTable, RowsWithPrizesLeftComeFirstAndTheGoButtonSendsThePlaceShown) {
    auto& table = openWith({{1, 100}, {2, 200}, {3, 300}, {4, 400}}, R"([
        {"id": 1, "curnum": 0, "curvalue": 3, "namelist": ["墨染", "青衣", "北冥"]},
        {"id": 3, "curnum": 2, "curvalue": 1, "namelist": ["踏雪"]}, {"id": 2, "curnum": 5, "curvalue": 0}])");
    // Each row has a prize of its own, so the number shown tells which id stands at an index.
    auto prizeAt = [&table](int index) {
        return table.cellAtIndex(index)->find<Label>("Text_PrizeNum").getString();
    };
    EXPECT_EQ(prizeAt(0), "200");
    EXPECT_EQ(prizeAt(1), "300");
    EXPECT_EQ(prizeAt(2), "400") << "a row not reported yet counts as one with prizes left";
    EXPECT_EQ(prizeAt(3), "100");
    Node& gone = *table.cellAtIndex(3);
    EXPECT_TRUE(gone.find("img_none_left").isVisible());
    EXPECT_FALSE(gone.find("Button_Go").isVisible());
    // The leading spaces leave room on the first line, and the names are joined by the enumeration
    // comma.
    EXPECT_EQ(gone.find<Label>("Text_Names").getString(), std::string(24, ' ') + "墨染、青衣、北冥");
    // 3 reached of 3 is green, even with no prize left; id 3 below has 1 of 4 and is red.
    EXPECT_EQ(gone.find<Label>("Text_Progress").getTextColor(), TextColor::cl_green);
    EXPECT_EQ(table.cellAtIndex(1)->find<Label>("Text_Names").getString(), std::string(24, ' ') + "踏雪");
    EXPECT_EQ(table.cellAtIndex(1)->find<Label>("Text_Progress").getTextColor(), TextColor::cl_red);
    EXPECT_FALSE(table.cellAtIndex(2)->find("Button_Go").isVisible()) << "nothing reported, nothing offered";

    push(kTableChange,
         Json::parse(R"([{"id": 2, "curnum": 0, "curvalue": 5}, {"id": 3, "curnum": 1, "curvalue": 2}])"));
    EXPECT_EQ(prizeAt(0), "300") << "the last prize of id 2 has gone";
    // Id 3 now stands first, so the request carries its place counted from 1, not its id.
    tap(table.cellAtIndex(0)->find("Button_Go"));
    EXPECT_EQ(lastSent("MODULE_ID_ACTIVITY_OPENSERVER_YBREWARD FUN_GO"), Json::parse(R"({"idx": 1})"));
}

// All rows have a prize left, so each shows its button, while the prize grows from one figure to
// five.
TEST_F(OpenServerTable, APrizeOfManyFiguresEndsAGapShortOfTheGoButton) {
    auto& table = openWith({{1, 8}, {2, 2888}, {3, 88888}}, R"([{"id": 1, "curnum": 1, "curvalue": 0},
        {"id": 2, "curnum": 1, "curvalue": 0}, {"id": 3, "curnum": 1, "curvalue": 0}])");
    for (int index = 0; index < 3; ++index) {
        const Node& cell = *table.cellAtIndex(index);
        const Rect prize = cell.find("Text_PrizeNum").getWorldBox();
        const Rect go = cell.find("Button_Go").getWorldBox();
        // A hidden button would make the distance below meaningless.
        ASSERT_TRUE(cell.find("Button_Go").isVisible());
        EXPECT_LE(prize.right(), go.left() - 8) << cell.find<Label>("Text_PrizeNum").getString();
    }
}

}  // namespace
