/*
 * Drives the auction's sell page as a player would: the fixture fills the bag by server commands,
 * and the tests tap and type, then read the labels and the messages sent. The rules for amounts
 * are also checked directly on AuctionSellPage's static functions, without the fixture. A listing
 * takes two CM_SUBMIT_TRADING messages: a query for the fee with OperCode 1 and, once the box is
 * confirmed, the listing itself with OperCode 0. Counts of sent messages therefore depend on where
 * forgetSent was last called.
 */
#include <fmt/core.h>

#include <limits>

#include "app/views/common/items/ItemGrid.h"
#include "app/views/shops/auction/AuctionSellPage.h"
#include "core/MainPlayerModel.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kPrice = "img_input_price/input";
constexpr const char* kCount = "img_input_count/input";
constexpr const char* kBuyer = "img_input_playerName/input";
constexpr int kOil = 137, kRing = 27405;

class AuctionSell : public InGame {
protected:
    static MainPlayerModel& player() { return MainPlayerModel::getInstance(); }

    /// The sell page, nothing chosen, over a bag of a ring, ten oils, a bound ring and a ring that may not be
    /// dealt.
    void openSell() {
        // The bag is emptied first so that the cell numbers depend only on the pieces given below.
        // The count goes out as an expression, ${count(27405)} for a ring, so the server works out
        // how many to take.
        for (const Ref<ItemInfo>& item : player().getBagItemList().getAllItemInfoVec()) {
            server(fmt::format(R"({{"take": [{{"item": {0}, "count": "${{count({0})}}"}}]}})",
                               item->getItemID()));
        }
        // Only the plain ring, cell_0, and the pile of oils, cell_1, show up in the grid. The
        // rings with CtrlFlags 1 and 512 are the ones the page must leave out.
        server(fmt::format(R"({{"give": [{{"item": {0}}}, {{"item": {1}, "count": 10}},
                                          {{"item": {0}, "fields": {{"CtrlFlags": 1}}}},
                                          {{"item": {0}, "fields": {{"CtrlFlags": 512}}}},
                                          {{"item": 140, "count": 100000}}]}})",
                           kRing, kOil));
        goTo("auction/sell");
        // The stop has chosen a piece; choosing the tab again starts afresh.
        tap("tab_1");
        tap("tab_2");
    }
    // The cast is to a reference, so a first child of another type throws std::bad_cast instead of
    // giving a null to work with.
    ItemGrid& grid() { return dynamic_cast<ItemGrid&>(*find("bag").getChildren().front()); }
    /// Whether a row of the shelf in sight asks that price.
    bool shelfShows(const std::string& price) {
        // The price is read only from a row in sight, because the && stops at a hidden one.
        for (int row = 0; row < 6; ++row) {
            const std::string path = fmt::format("ListView_body/cell_{}/lab_price", row);
            if (isShown(path) && text(path) == price) return true;
        }
        return false;
    }
};

TEST(AuctionSellAmounts, OnlyWholeNumbersThatFitAreReadAndZeroIsOne) {
    constexpr int64_t kInt = std::numeric_limits<int>::max();
    // An empty optional means refused, while zero is read as 1. The limit itself is still
    // accepted: 2147483647 is read and 2147483648 is not. The last text has twenty digits, more
    // than int64_t holds, so it must be refused and not wrap round to some smaller number.
    const struct {
        const char* text;
        std::optional<int64_t> read;
    } reads[] = {{"", {}},
                 {"12a", {}},
                 {" 5", {}},
                 {"0", 1},
                 {"00", 1},
                 {"250", 250},
                 {"2147483647", kInt},
                 {"2147483648", {}},
                 {"99999999999999999999", {}}};
    for (const auto& [text, read] : reads) EXPECT_EQ(AuctionSellPage::readAmount(text, kInt), read) << text;

    // Where readAmount refuses a bad text whole, filterAmount repairs it: characters other than
    // digits and leading zeros go, and 1 stands in when nothing is left. So 1a0 becomes 10 and 007
    // becomes 7.
    const struct {
        const char* typed;
        const char* kept;
    } filters[] = {{"a", "1"}, {"0", "1"}, {"00", "1"}, {"1a0", "10"}, {"007", "7"}};
    for (const auto& [typed, kept] : filters) EXPECT_EQ(AuctionSellPage::filterAmount(typed), kept) << typed;
}

TEST_F(AuctionSell, OnlyFreePiecesAreOfferedAndTheFieldsKeepACountThePileHolds) {
    openSell();
    EXPECT_EQ(grid().getCellCount(), 2);
    EXPECT_TRUE(isShown("lab_noProp"));
    EXPECT_FALSE(isShown("hasProp"));

    tap("bag/cell_1");
    EXPECT_EQ(text("lab_name"), "祝福油");
    EXPECT_EQ(text(kCount), "10");
    type(kPrice, "100");
    // The third value is the price of one piece, 100 divided by the count kept. Typing 12 is cut
    // to the pile's 10 and gives 10.00; 3 gives 33.33. An emptied field stays empty and blanks the
    // unit price instead of turning into 1.
    const struct {
        const char* typed;
        const char* kept;
        const char* unit;
    } typing[] = {{"a", "1", "100.00"},  {"0", "1", "100.00"}, {"00", "1", "100.00"},
                  {"12", "10", "10.00"}, {"", "", ""},         {"3", "3", "33.33"}};
    for (const auto& [typed, kept, unit] : typing) {
        type(kCount, typed);
        EXPECT_EQ(text(kCount), kept) << typed;
        EXPECT_EQ(text("lab_totalPrice"), unit) << typed;
    }

    // Another piece starts afresh.
    type(kBuyer, "秦川");
    tap("bag/cell_0");
    EXPECT_EQ(text(kPrice), "");
    EXPECT_EQ(text(kBuyer), "");
    EXPECT_EQ(text(kCount), "1");
}

TEST_F(AuctionSell, AListingAsksTheFeeShowsTheBuyerAsTypedAndTurnsToTheShelf) {
    openSell();
    tap("bag/cell_0");
    type(kPrice, "500");
    type(kBuyer, "</font>秦川");
    forgetSent();
    tap("btn_action");
    // ASSERT stops the test here if no query went out, so the indexing below has an element to
    // read.
    ASSERT_EQ(sent("CM_SUBMIT_TRADING").size(), 1u);
    EXPECT_EQ(sent("CM_SUBMIT_TRADING")[0]["OperCode"], 1);
    EXPECT_EQ(sent("CM_SUBMIT_TRADING")[0]["SellPrice"], 500);
    // The stand-in server asks 1000 gold and ten for each ingot, and keeps five percent.
    EXPECT_TRUE(showsText("上架需要支付：金币X 6000"));
    // At a price of 500 the fee is 1000 + 10 * 500 = 6000 and the tax is 5 percent of 500, which
    // is 25.
    EXPECT_TRUE(showsText("物品成交后将收取税费：25元宝"));
    // The typed name holds a closing tag, which must appear letter for letter and not be taken as
    // markup.
    EXPECT_TRUE(showsText("指定买家：</font>秦川"));

    tapText("确  定");
    ASSERT_EQ(sent("CM_SUBMIT_TRADING").size(), 2u);
    EXPECT_EQ(sent("CM_SUBMIT_TRADING")[1]["OperCode"], 0);
    // Three rings were given and one is now listed, which leaves the two that cannot be offered.
    EXPECT_EQ(player().getBagItemTotalCnt(kRing), 2);
    EXPECT_TRUE(shelfShows("500"));
}

TEST_F(AuctionSell, AFreeListingStillAsksAndAFailedOneComesBackToThePieceWithItsValues) {
    openSell();
    answer("CM_SUBMIT_TRADING");
    tap("bag/cell_1");
    type(kPrice, "90");
    type(kCount, "4");
    // The pushed reply opens the box by itself, with no tap on btn_action before it. Param1 is the
    // fee shown, and a fee of 0 does not skip the confirmation.
    push("SM_ACK_SUBMIT_TRADING", R"({"OperCode": 1, "ResultCode": 0, "Param1": 0, "Param2": 5})");
    EXPECT_TRUE(showsText("上架需要支付：金币X 0"));
    EXPECT_FALSE(showsText("指定买家："));
    forgetSent();
    tapText("确  定");
    ASSERT_EQ(sent("CM_SUBMIT_TRADING").size(), 1u);
    EXPECT_EQ(sent("CM_SUBMIT_TRADING")[0]["SellCount"], 4);
    push("SM_ACK_SUBMIT_TRADING", R"({"OperCode": 0, "ResultCode": 3})");
    EXPECT_EQ(text("lab_name"), "祝福油");
    EXPECT_EQ(text(kPrice), "90");
    EXPECT_EQ(text(kCount), "4");

    // The player's own name names no buyer; a count beyond any number is refused.
    type(kBuyer, player().getName());
    forgetSent();
    tap("btn_action");
    // The player's own name is no error: the query still goes out, with BuyerName empty, and the
    // field is cleared.
    ASSERT_EQ(sent("CM_SUBMIT_TRADING").size(), 1u);
    EXPECT_EQ(sent("CM_SUBMIT_TRADING")[0]["BuyerName"], "");
    EXPECT_EQ(text(kBuyer), "");
    // This is not cut down to the pile as 12 was: it counts as no number at all, so the page asks
    // for a count and sends nothing.
    type(kCount, "9999999999999999");
    EXPECT_EQ(text("lab_totalPrice"), "");
    forgetSent();
    tap("btn_action");
    EXPECT_TRUE(showsText("请输入数量"));
    EXPECT_TRUE(sent("CM_SUBMIT_TRADING").empty());
}

}  // namespace
