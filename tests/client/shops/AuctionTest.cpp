#include <fmt/core.h>

#include "app/models/Resources.h"
#include "app/views/shops/auction/Model_Auction.h"
#include "app/views/stage/HotPoints.h"
#include "core/MainPlayerModel.h"
#include "core/MsgCenter.h"
#include "engine/widgets/Button.h"
#include "protocol/ItemID.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kOwn = "SM_ACK_QUERY_OWN_TRADING";
constexpr const char* kSearch = "SM_ACK_SEARCH_TRADING";
constexpr const char* kUpdate = "SM_ACK_UPDATE_TRADING";

// The price is 100 times the index, so a price read from a row tells which deal it is: 500 is deal
// 5. A status above zero is the seconds left, and -2 shows as sold on the shelf.
Json deal(int64_t idx, int status, const std::string& seller = "踏雪", const std::string& buyer = "") {
    return Json::object(
        {{"DealIdx", idx},
         {"SellerName", seller},
         {"BuyerName", buyer},
         {"YbPrice", 100 * idx},
         {"ItemInfo", Json::object({{"ItemID", 27406}, {"Name", "啸月扳指"}, {"PileCount", 1}})},
         {"TradingStatus", status}});
}

Json deals(std::initializer_list<Json> list) {
    Json all = Json::array();
    for (const Json& each : list) all.push(each);
    return all;
}

/// Hears what the model hands to the screens.
class Listener : public Node, public AuctionWidget {
public:
    // Kinds pile up over the calls, while shown holds just the rows of the latest one.
    void onNotifyMsg(int kind, const std::vector<AuctionRow>& rows) override {
        kinds.push_back(kind);
        shown = rows;
    }
    // The three values are stored as one array so that a test can compare a whole call at once.
    void onAction(int action, int64_t code, int64_t deal) override {
        actions.push_back({action, code, deal});
    }
    void onQueryResult(const std::vector<AuctionRow>& rows) override { found = rows; }

    std::vector<int> kinds;
    std::vector<AuctionRow> shown, found;
    std::vector<std::array<int64_t, 3>> actions;
};

class Auction : public InGame {
protected:
    static Model_Auction& model() { return Model_Auction::getInstance(); }
    static MainPlayerModel& player() { return MainPlayerModel::getInstance(); }

    // The listener is added twice, yet the tests expect each notice once. If the model kept
    // duplicates, the counts of kinds and actions would double.
    Ref<Listener> listen() {
        const Ref<Listener> listener = make<Listener>();
        model().addNotifyWidget(listener);
        model().addNotifyWidget(listener);
        return listener;
    }
    // PackParam tells the lists apart: 1 is the shelf, 2 the offers and 3 the history. For the
    // first two it is the same number as the QueryType that asks for them.
    void shelf(const Json& list) {
        push(kOwn, Json::object({{"PackParam", 1}, {"ConsignTradingList", list}}));
    }
    void offers(const Json& list) {
        push(kOwn, Json::object({{"PackParam", 2}, {"ConsignTradingList", list}}));
    }
    // The tests use operation 2 for a sale and 4 for a deal that is gone. Any result other than 0
    // stands for a failure.
    void update(int oper, int64_t idx, int result = 0) {
        push(kUpdate, Json::object({{"ResultCode", result}, {"OperCode", oper}, {"DealIdx", idx}}));
    }
    /// The price cell of each row in sight, from the top.
    std::vector<std::string> prices() {
        // Hidden and blank rows are skipped without leaving a gap, so an index into the result is
        // a cell's number only while no such row stands above it. No more than five rows are
        // looked at.
        std::vector<std::string> shown;
        for (int row = 0; row < 5; ++row) {
            const std::string path = fmt::format("ListView_body/cell_{}/lab_price", row);
            if (isShown(path) && !text(path).empty()) shown.push_back(text(path));
        }
        return shown;
    }
};

TEST_F(Auction, EnteringAsksForTheShelfAndTheOffersOnceEach) {
    restart({});
    const std::vector<Json> asked = sent("CM_QUERY_OWN_TRADING");
    // Exactly two queries, the shelf before the offers; the ASSERT guards the two indexes below.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0]["QueryType"], 1);
    EXPECT_EQ(asked[1]["QueryType"], 2);
}

TEST_F(Auction, TheFirstRepliesMarkWhatWaitsAndLaterOnesMeanItWasSeen) {
    // A new model, whose first replies are these.
    answer("CM_QUERY_OWN_TRADING");
    // The replies were silenced before this exit, so on the new entry no list from the server can
    // come ahead of the two pushed below.
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_EXIT_GAME);
    settle();
    enterGame();
    shelf(deals({deal(1, -2), deal(2, -2), deal(3, 600)}));
    offers(deals({deal(4, 0), deal(5, 900)}));
    // The numbers are those of the tabs: 3 for the shelf, lit by the two sold deals, 4 for the
    // offers, lit by the open one, and 5 for the history, which stays dark.
    EXPECT_TRUE(Model_Auction::hasNew(3));
    EXPECT_TRUE(Model_Auction::hasNew(4));
    EXPECT_FALSE(Model_Auction::hasNew(5));
    // These lists still hold a sold deal and an open offer, yet both marks go out. What counts is
    // that this is no longer the first reply, not what is in it.
    shelf(deals({deal(1, -2)}));
    offers(deals({deal(5, 900)}));
    EXPECT_FALSE(Model_Auction::hasNew(3));
    EXPECT_FALSE(Model_Auction::hasNew(4));

    // A sale lights the dot until the deal is gone; a failed update changes nothing and reaches no screen.
    const Ref<Listener> listener = listen();
    update(2, 77, 1);
    EXPECT_FALSE(Model_Auction::hasNew(3));
    EXPECT_TRUE(listener->actions.empty());
    update(2, 77);
    EXPECT_TRUE(Model_Auction::hasNew(3));
    // The wait gives HotPoints time to pick up the model's change before its status is read.
    wait(2.5);
    EXPECT_TRUE(HotPoints::getInstance().hasChangeModuleStatus(PanelID::AuctionPanel_ToOther));
    update(4, 77);
    EXPECT_FALSE(Model_Auction::hasNew(3));
    // The sale and the removal make two actions; the update that failed left none.
    ASSERT_EQ(listener->actions.size(), 2u);
    EXPECT_EQ(listener->actions[1], (std::array<int64_t, 3>{Model_Auction::DealTradingMode_Update, 4, 77}));
}

TEST_F(Auction, RowsNameTheOtherPartyAndTheShelfComesInItsOrder) {
    const Ref<Listener> listener = listen();
    shelf(deals({deal(1, 3600, "云中客", "秦川"), deal(2, -5), deal(3, 0), deal(4, -2), deal(5, 120)}));
    std::vector<int> order;
    for (const AuctionRow& row : listener->shown) order.push_back(row.leaveTime);
    // Deals that are over come first, by rising status: -5, -2, 0. The open ones follow in the
    // order they arrived, 3600 before 120, so they are not sorted by the time left.
    EXPECT_EQ(order, (std::vector<int>{-5, -2, 0, 3600, 120}));
    // Row 3 is deal 1, moved behind the three finished ones. On the shelf the other party is the
    // buyer, not the seller.
    EXPECT_EQ(listener->shown[3].playerName, "秦川");

    // In the history the side is told by the buyer's name. Deal 6 was bought by the player's
    // character, so its action is 1 and the row names the seller; deal 7 has another buyer, so its
    // action is 0 and the row names that buyer.
    Json history = deal(6, 0, "落雁", Player::kCharacterName);
    history.set("DealTime", 1750000000);
    push(kOwn, Json::object({{"PackParam", 3},
                             {"ConsignTradingList", deals({history, deal(7, 0, "云中客", "夜行客")})}}));
    ASSERT_EQ(listener->shown.size(), 2u);
    EXPECT_EQ(listener->shown[0].action, 1);
    EXPECT_EQ(listener->shown[0].playerName, "落雁");
    EXPECT_EQ(listener->shown[0].dealTime, 1750000000);
    EXPECT_EQ(listener->shown[1].action, 0);
    EXPECT_EQ(listener->shown[1].playerName, "夜行客");
    // One notice for the shelf and one for the history, though the listener was added twice.
    EXPECT_EQ(listener->kinds, (std::vector<int>{1, 3}));
}

TEST_F(Auction, ARowShowsTheLevelThatItsItemNeedsAndNoneWhereItNeedsNone) {
    goTo("auction/shelf");
    Json staff = deal(1, 3600);
    staff.set("ItemInfo", Json::object({{"ItemID", 27406}, {"Name", "紫电法杖"}, {"NeedLv", 60}}));
    Json stone = deal(2, 120);
    // The stone's item carries no NeedLv, and the row must then say so in words instead of showing
    // a number.
    stone.set("ItemInfo", Json::object({{"ItemID", static_cast<int>(CommonItemID::CI_ID_STONE)},
                                        {"Name", "强化石"},
                                        {"PileCount", 30}}));
    shelf(deals({staff, stone}));
    EXPECT_EQ(text("ListView_body/cell_0/lab_lv"), "60");
    EXPECT_EQ(text("ListView_body/cell_1/lab_lv"), "无");
}

TEST_F(Auction, AFeeQueryReachesTheScreensOnlyWhenItSucceeds) {
    const Ref<Listener> listener = listen();
    const auto fee = [this](int result) {
        push("SM_ACK_SUBMIT_TRADING",
             Json::object({{"OperCode", 1}, {"ResultCode", result}, {"Param1", 0}, {"Param2", 5}}));
    };
    fee(3);
    EXPECT_TRUE(listener->actions.empty());
    fee(0);
    ASSERT_EQ(listener->actions.size(), 1u);
    // The action carries Param1 as its code and Param2 as its deal, here 0 and 5. The earlier
    // reply with result 3 added nothing.
    EXPECT_EQ(listener->actions[0],
              (std::array<int64_t, 3>{Model_Auction::DealTradingMode_SubmitQuery, 0, 5}));

    forgetSent();
    Model_Auction::onCancelAuction({17});
    // An empty list sends no message, so the two calls leave only the one for deal 17.
    Model_Auction::onCancelAuction({});
    ASSERT_EQ(sent("CM_CANCEL_TRADING").size(), 1u);
    EXPECT_EQ(sent("CM_CANCEL_TRADING")[0]["DealIdxVec"], Json::parse("[17]"));
}

TEST_F(Auction, BuyingTakesTheIngotsGivesThePieceAndChoosesTheNeighbour) {
    goTo("auction/buy");
    // Both amounts are read before the purchase, so the checks below measure the change and do not
    // depend on what the account starts with.
    const int64_t ingots = player_getResCount(CommonItemID::CI_ID_YB);
    const int rings = player().getBagItemTotalCnt(27401);
    tap("btn_pay");
    tapText("确  定");
    EXPECT_EQ(player().getBagItemTotalCnt(27401), rings + 1);
    EXPECT_EQ(player_getResCount(CommonItemID::CI_ID_YB), ingots - 1880);
    // The row bought cost 1880. The next one, at 1660, has moved up into its place and is now the
    // chosen one.
    EXPECT_EQ(prices().front(), "1660");
    EXPECT_TRUE(isShown("ListView_body/cell_0/img_selected"));

    // The list's neighbours: the middle of three bought leaves the one that moved up chosen, the last the new
    // last one, the only one nothing.
    push(kSearch, Json::object({{"ConsignTradingList", deals({deal(1, 900), deal(2, 900), deal(3, 900)})}}));
    tap("ListView_body/cell_1");
    // No purchase was sent for these three; the DealIdx in the reply is enough to take the row
    // out. The prices go from 100, 200, 300 to 100, 300, and cell_1, now deal 3, is chosen.
    push("SM_ACK_ACCEPT_TRADING", R"({"ResultCode": 0, "DealIdx": 2})");
    EXPECT_EQ(prices(), (std::vector<std::string>{"100", "300"}));
    EXPECT_TRUE(isShown("ListView_body/cell_1/img_selected"));
    push("SM_ACK_ACCEPT_TRADING", R"({"ResultCode": 0, "DealIdx": 3})");
    EXPECT_TRUE(isShown("ListView_body/cell_0/img_selected"));
    push("SM_ACK_ACCEPT_TRADING", R"({"ResultCode": 0, "DealIdx": 1})");
    EXPECT_TRUE(prices().empty());
    // With no row left nothing is chosen, and the pay button goes off.
    EXPECT_FALSE(find<Button>("btn_pay").isEnabled());
}

TEST_F(Auction, TheBoxBuysTheDealItNamedAndOnlyWhileItIsListed) {
    goTo("auction/buy");
    push(kSearch, Json::object({{"ConsignTradingList", deals({deal(1, 900), deal(2, 900)})}}));
    // This is deal 2, the one the box must still buy after the list below has moved the choice.
    tap("ListView_body/cell_1");
    tap("btn_pay");
    forgetSent();
    // A reply under the box chooses another row.
    push(kSearch, Json::object({{"ConsignTradingList", deals({deal(1, 900), deal(2, 900)})}}));
    tapText("确  定");
    ASSERT_EQ(sent("CM_ACCEPT_TRADING").size(), 1u);
    EXPECT_EQ(sent("CM_ACCEPT_TRADING")[0]["DealIdx"], 2);

    tap("btn_pay");
    // The new list no longer holds deal 1, so confirming sends nothing. The box remembers its deal
    // from when it opened, but whether that deal is still listed is decided on confirming.
    push(kSearch, Json::object({{"ConsignTradingList", deals({deal(2, 900)})}}));
    forgetSent();
    tapText("确  定");
    EXPECT_TRUE(sent("CM_ACCEPT_TRADING").empty());
}

TEST_F(Auction, SearchesAndListsKeepOnlyOpenDealsOfOthersToBuy) {
    goTo("auction/buy");
    forgetSent();
    // A main sort searches at once with sub race 0 and opens its nine sub sorts. Choosing one
    // searches again within the same race.
    tap("sort_3");
    EXPECT_EQ(lastSent("CM_SEARCH_TRADING")["ItemRace"], 3);
    EXPECT_EQ(lastSent("CM_SEARCH_TRADING")["ItemSubRace"], 0);
    for (int sub = 1; sub <= 9; ++sub) EXPECT_TRUE(isShown(fmt::format("subSort_{}", sub)));
    tap("subSort_4");
    EXPECT_EQ(lastSent("CM_SEARCH_TRADING")["ItemSubRace"], 4);
    // The sub sorts need a moment to fold away after the choice, so they are checked only after
    // this wait.
    wait(0.2);
    EXPECT_FALSE(isShown("subSort_4"));
    tap("sort_4");
    EXPECT_FALSE(isShown("subSort_1"));
    EXPECT_EQ(lastSent("CM_SEARCH_TRADING")["ItemRace"], 4);
    tap("btn_search");
    // The search button drops the chosen sort and searches every race, sent as 0.
    EXPECT_EQ(lastSent("CM_SEARCH_TRADING")["ItemRace"], 0);

    push(kSearch, Json::object({{"ConsignTradingList",
                                 deals({deal(1, 0), deal(2, -2), deal(3, -5), deal(4, 900, ""),
                                        deal(5, 900, Player::kCharacterName), deal(6, 86400)})}}));
    // Deals 1 to 3 are not open and deal 4 has no seller's name, so they are left out. Deal 5
    // stays in the list although its seller is the player's own character.
    EXPECT_EQ(prices(), (std::vector<std::string>{"500", "600"}));
    EXPECT_FALSE(find<Button>("btn_pay").isEnabled());
    tap("ListView_body/cell_1");
    EXPECT_TRUE(find<Button>("btn_pay").isEnabled());
    // Exactly 86400 seconds still reads as more than 24 hours. One second later 86399 are left and
    // the clock form begins.
    EXPECT_EQ(text("ListView_body/cell_1/lab_time"), "大于24小时");
    wait(1);
    EXPECT_EQ(text("ListView_body/cell_1/lab_time"), "23:59:59");
}

TEST_F(Auction, PricesSortUpDownUpAndTheTimeThenSortsUp) {
    goTo("auction/buy");
    // Index and time run in different orders here, so a sort by price and a sort by time cannot
    // give the same result.
    push(kSearch, Json::object({{"ConsignTradingList", deals({deal(2, 300), deal(1, 100), deal(3, 200)})}}));
    tap("head_2");
    EXPECT_EQ(prices(), (std::vector<std::string>{"100", "200", "300"}));
    tap("head_2");
    EXPECT_EQ(prices(), (std::vector<std::string>{"300", "200", "100"}));
    // A third tap turns the order up again; the header does not go back to an unsorted state.
    tap("head_2");
    EXPECT_EQ(prices(), (std::vector<std::string>{"100", "200", "300"}));
    tap("head_1");
    // By time left the order is 100, 200 and 300 seconds, which are deals 1, 3 and 2, so the
    // prices read 100, 300, 200.
    EXPECT_EQ(prices(), (std::vector<std::string>{"100", "300", "200"}));
    EXPECT_FALSE(isShown("head_2/img_up"));
}

TEST_F(Auction, OnTheShelfADealRunsOutWhileABoughtOneLeavesTheBuyList) {
    goTo("auction/shelf");
    shelf(deals({deal(1, 2), deal(2, -2)}));
    // The sold deal was pushed second but stands first, because finished deals go ahead of open
    // ones. Its row is also the chosen one, so the button offers the claim.
    EXPECT_EQ(text("ListView_body/cell_0/lab_time"), "已成交");
    EXPECT_EQ(text("btn_action"), "领  取");
    wait(2.1);
    // A deal that runs out on the shelf stays in its row and only its label changes.
    EXPECT_EQ(text("ListView_body/cell_1/lab_time"), "已过期");
    tap("ListView_body/cell_1");
    EXPECT_EQ(text("btn_action"), "下  架");
    tap("btn_action");
    // Opening the box is left out of the count, so the one message below comes from the
    // confirmation.
    forgetSent();
    tapText("确  定");
    EXPECT_EQ(sent("CM_CANCEL_TRADING").size(), 1u);

    tap("tab_1");
    push(kSearch, Json::object({{"ConsignTradingList", deals({deal(1, 1), deal(2, 900)})}}));
    // On the buy page the deal with one second left disappears once its time is up, and only deal
    // 2, at 200, remains.
    wait(1.1);
    EXPECT_EQ(prices(), (std::vector<std::string>{"200"}));
}

TEST_F(Auction, APublicListingSellsLaterAndItsClaimPaysThePriceLessTheTax) {
    give(27405);
    const Ref<ItemInfo> piece = player().getBagItemInfoWithItemID(27405);
    // The arguments are the piece, its count, its price and the buyer; an empty buyer makes the
    // listing open to everyone.
    Model_Auction::onSellProps(piece->getRecogID(), 1, 1000, "");
    settle();
    EXPECT_FALSE(player().getBagItemInfoWithRecogID(piece->getRecogID()));
    wait(31);
    EXPECT_TRUE(Model_Auction::hasNew(3));

    goTo("auction/shelf");
    const int64_t ingots = player_getResCount(CommonItemID::CI_ID_YB);
    const std::vector<std::string> listed = prices();
    const auto sold = std::ranges::find(listed, "1000");
    ASSERT_NE(sold, listed.end());
    // The position in the list of prices serves as the cell's number, since the shelf's rows in
    // sight have no gaps between them.
    const std::string row = fmt::format("ListView_body/cell_{}", sold - listed.begin());
    EXPECT_EQ(text(row + "/lab_time"), "已成交");
    tap(row);
    tap("btn_action");
    // The price of 1000 less the tax of five percent pays out 950.
    EXPECT_EQ(player_getResCount(CommonItemID::CI_ID_YB), ingots + 950);
    EXPECT_EQ(std::ranges::count(prices(), "1000"), 0);
    EXPECT_FALSE(Model_Auction::hasNew(3));
}

// Three deals wait from the first entry on, each refused in turn, and a fourth comes a minute later.
TEST_F(Auction, AnOfferIsBoughtOrRefusedAndAnotherComesLater) {
    goTo("auction/offers");
    ASSERT_EQ(prices(), (std::vector<std::string>{"888", "280", "520"}));
    for (int refused = 1; refused <= 3; ++refused) {
        tap("btn_cancel");
        tapText("确  定");
        // The lengths run 2, 1, 0. The subtraction is unsigned and would wrap below zero, which it
        // never reaches because refused stops at 3.
        EXPECT_EQ(prices().size(), 3u - refused);
    }
    EXPECT_FALSE(find<Button>("btn_pay").isEnabled());
    wait(61);
    EXPECT_TRUE(Model_Auction::hasNew(4));
    // The new offer came while this page stood open, so the list is read again only after leaving
    // the tab and coming back.
    tap("tab_5");
    tap("tab_4");
    EXPECT_EQ(prices(), (std::vector<std::string>{"166"}));
}

}  // namespace
