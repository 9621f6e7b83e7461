/*
 * Exercises the auction page and its bid dialog. The purse is set before the tab opens, and pushes
 * then change the first lot's status and price and the phase of the whole batch. The status picks
 * the lot's button and caption, while the purse, read at the press, decides between the bid dialog
 * and the question about getting more. The dialog corrects what is typed and caps it, and sends a
 * bid only on confirmation.
 */
#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/events/limitActivity/AuctionBidDialog.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kChange = "MODULE_ID_ALLAREA_AUCTION FUNC_ID_SEND_CHANGEINFO";
constexpr const char* kBid = "MODULE_ID_ALLAREA_AUCTION FUNC_ID_DO_ACUTION";

/// The sandbox's auction (tab 27) with its six lots, and a purse that the test sets.
class CrossAuction : public InGame {
protected:
    void openWith(int64_t ingots) {
        setIngots(ingots);
        open(PanelID::LimitActivityPanel, Json::object({{"frameID", 27}}));
        settle();
    }
    void setIngots(int64_t ingots) {
        // Takes away the whole count held before giving, so the argument is the resulting purse
        // and not an addition to it. With 0 nothing is given and the purse stays empty.
        server(R"({"take": [{"item": 142, "count": "${count(142)}"}]})");
        if (ingots > 0) give(142, ingots);
    }
    /// A change of the first batch whose first lot is in that status at that price.
    void pushLot(int status, int64_t price, int phase = 1, const char* left = "") {
        // Two statuses travel in one message: CurrStatus is the phase of the batch, status that of
        // the lot. `left` is pasted in as raw JSON and has to bring its own trailing comma, as in
        // "LeftSeconds": 3, while the default leaves the field out.
        push(kChange, Json::parse(fmt::format(
                          R"({{"CurrStatus": {}, {} "CurrAuctionID": 1, "AuctionInfo": [
                              {{"ownername": "甲", "curryb": {}, "status": {}}}]}})",
                          phase, left, price, status)));
    }
    int64_t amount() { return find<AuctionBidDialog>("AuctionBidDialog").amount(); }
};

TEST_F(CrossAuction, EachStatusShowsItsButtonAndAShortRecordLeavesTheOtherLotsAsTheyWere) {
    openWith(1000);
    struct Case {
        int status;
        const char* button;
        bool enabled;
        const char* ownerCaption;
    };
    for (const Case& c : {Case{1, "竞  价", true, "最高叫价者："}, Case{2, "已竞价", false, "最高叫价者："},
                          Case{4, "加价购买", true, "购买者："}, Case{5, "已购买", false, "购买者："}}) {
        pushLot(c.status, 500);
        auto& button = find<Button>("lot_1/btn_bid");
        EXPECT_EQ(button.getTitleText(), c.button) << c.status;
        EXPECT_EQ(button.isEnabled(), c.enabled) << c.status;
        EXPECT_EQ(text("lot_1/lab_ownerCaption"), c.ownerCaption) << c.status;
    }
    EXPECT_EQ(find<ListView>("list_lots").getItemCount(), 6) << "every lot of the batch, one record or not";
    EXPECT_EQ(text("lot_1/lab_owner"), "甲");
    // This follows status 5, whose caption named the buyer. The expected caption is the highest
    // bidder's, so it does not linger from the push before.
    pushLot(3, 500);
    EXPECT_EQ(text("lot_1/lab_ownerCaption"), "最高叫价者：") << "being settled keeps the row's captions";

    const char* base = "MODULE_ID_ALLAREA_AUCTION FUNC_ID_SEND_BASECONFIG";
    push(base, R"({"TimeDesc": "今日", "AuctionItemList": [{"auctionID": 1, "itemList": [{"id": 1}]}]})");
    push(base, R"({"TimeDesc": "今日", "AuctionItemList": [{"auctionID": 1, "itemList": [{"id": 1}]}]})");
    EXPECT_EQ(find("panel_time").getChildrenCount(), 1) << "a repeated base replaces its texts";
    // One more than the purse of 1000, which is enough to turn the price red.
    pushLot(1, 1001);
    EXPECT_EQ(find<Label>("lot_1/lab_price").getTextColor(), TextColor::cl_red);
    push(kChange, R"({"CurrStatus": 1, "CurrAuctionID": 99, "AuctionInfo": []})");
    EXPECT_EQ(find<ListView>("list_lots").getItemCount(), 0) << "a batch that the base lacks";
}

TEST_F(CrossAuction, TheButtonReadsThePurseWhenPressed) {
    openWith(0);
    pushLot(1, 500);
    tap("lot_1/btn_bid");
    EXPECT_TRUE(showsText("您的元宝不足，是否前往获取？"));
    tapText("取  消");
    // No push follows the gift, so the lot is still the one drawn for an empty purse and only the
    // press can notice the 500. The dialog opens although its first offer, the price plus 10, is
    // 510: the purse is held against the price.
    give(142, 500);
    tap("lot_1/btn_bid");
    EXPECT_EQ(amount(), 510) << "a recharge since the list was drawn counts";
    tap("btn_cancel");

    // In phase 3 with status 4 the same button buys without asking for an amount.
    pushLot(4, 500, 3);
    tap("lot_1/btn_bid");
    EXPECT_EQ(lastSent("MODULE_ID_ALLAREA_AUCTION FUNC_ID_DO_ADVANCE_BUY")["id"], 1) << "bought at once";
}

TEST_F(CrossAuction, TheBidIsTypedInTensUpToTheLimitAndNotBelowTheLeast) {
    openWith(150);
    pushLot(1, 100);
    tap("lot_1/btn_bid");
    EXPECT_EQ(amount(), 110);
    // 100 is a multiple of ten but lower than the least bid of 110, the price of 100 plus 10.
    // Typing it is accepted; the refusal comes at confirmation, and nothing is sent.
    type("edit_amount", "100");
    tap("btn_ok");
    wait(0.5);
    EXPECT_TRUE(showsText("叫价失败，有人叫了更高价格。"));
    EXPECT_TRUE(isShown("AuctionBidDialog")) << "below the least it stays";
    EXPECT_TRUE(sent(kBid).empty());

    // An amount between two tens is raised to the next, 15 to 20, even though that is lower than
    // the least bid.
    type("edit_amount", "15");
    wait(0.5);
    EXPECT_TRUE(showsText("叫价金额必须是10的整数倍！"));
    EXPECT_EQ(amount(), 20);
    type("edit_amount", "150.8");
    EXPECT_EQ(amount(), 150) << "a decimal counts its whole part";
    type("edit_amount", "0");
    EXPECT_EQ(amount(), 150) << "nothing above 0 changes nothing";
    // 150 and 10 make 160 against a purse of 150. The amount is still taken, and only its colour
    // warns.
    tap("btn_add10");
    EXPECT_EQ(find<Label>("lab_amount").getTextColor(), TextColor::cl_red) << "beyond the purse";

    type("edit_amount", "99999999999");
    EXPECT_EQ(amount(), AuctionBidDialog::kMostBid);
    // Three steps of 10 lead to 9999999980, still under the limit; the step of 100 would give
    // 10000000080 and stops at kMostBid instead. Amounts of this size do not fit in 32 bits.
    type("edit_amount", "9999999950");
    tap("btn_add10");
    tap("btn_add10");
    tap("btn_add10");
    EXPECT_EQ(amount(), 9999999980);
    tap("btn_add100");
    EXPECT_EQ(amount(), AuctionBidDialog::kMostBid);

    type("edit_amount", "150");
    tap("btn_ok");
    EXPECT_EQ(lastSent(kBid), Json::parse(R"({"id": 1, "bidyb": 150})")) << "the whole purse may be bid";
    EXPECT_FALSE(isShown("AuctionBidDialog"));
}

TEST_F(CrossAuction, ThePhaseShowsItsCountdownWhichEachChangeStartsAgain) {
    openWith(0);
    pushLot(1, 100, 1, R"("LeftSeconds": 3,)");
    EXPECT_EQ(text("lab_tip"), "距离竞价结束还有：");
    EXPECT_EQ(text("lab_countdown"), "00:00:03");
    wait(1);
    EXPECT_EQ(text("lab_countdown"), "00:00:02");
    // 3661 seconds are one hour, one minute and one second. The new push replaces the countdown
    // that was running from 3.
    pushLot(4, 100, 3, R"("LeftSeconds": 3661,)");
    EXPECT_EQ(text("lab_tip"), "距离追加购买结束还有：");
    EXPECT_EQ(text("lab_countdown"), "01:01:01");
    // Without LeftSeconds the countdown falls to zero and does not run on from the push before.
    pushLot(4, 100, 7);
    EXPECT_EQ(text("lab_tip"), "距离追加购买结束还有：") << "another phase keeps the tip";
    EXPECT_EQ(text("lab_countdown"), "00:00:00") << "no time left";
    // Phase 0 puts the phase panel in the place of the lots.
    pushLot(4, 100, 0);
    EXPECT_TRUE(isShown("panel_phase"));
    EXPECT_FALSE(isShown("list_lots"));
}

}  // namespace
