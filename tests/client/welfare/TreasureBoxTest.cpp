/*
 * Exercises the dialogs that a treasure box push opens, playing the server with pushed JSON and
 * the player with taps. The push for type 1 opens a grid where a prize is chosen and confirmed;
 * the other types tried open face-down cards, where the server's reply decides the prize. Both end
 * with a reply whose continueflag says whether another box is offered. Tests check the nodes on
 * screen and the requests recorded as sent, so the order of pushes, taps and waits matters.
 */
#include "engine/widgets/Button.h"
#include "tests/client/Fixtures.h"
#include "tests/harness/tour/Room.h"

#include <fmt/core.h>

namespace {

constexpr const char* kInfo = "MODULE_ID_COMMON_OPEN_TREASUREBOX FUNC_UPDATE_TREASUREBOX_INFO";
constexpr const char* kChoose = "MODULE_ID_COMMON_OPEN_TREASUREBOX FUNC_CHOOSE_BOX_PRIZE_IDX";

class TreasureBox : public InGame {
protected:
    /// Item 999999 has no static record.
    void openBox(int boxType, const char* prizes = R"([
        {"idx": 11, "items": [{"id": 192, "num": 2}]}, {"idx": 12, "items": [{"id": 999999, "num": 1}]},
        {"idx": 13, "items": [{"id": 193, "num": 1}]}, {"idx": 14, "items": []}])") {
        // Type 1 goes with item 197 and every other type with 198, which is why the requests below
        // carry 197 for the grid and 198 for the cards. Doubled braces are fmt's way to write
        // literal ones.
        push(kInfo, fmt::format(R"({{"BoxType": {}, "BoxItemID": {}, "PrizeItemList": {}}})", boxType,
                                boxType == 1 ? 197 : 198, prizes));
    }
    // Starts the deal and picks one card. The first tap comes 0.5 seconds after the start and must
    // send nothing; the same tap 2 seconds later counts.
    void dealAndPick(const char* card) {
        // Without this, a pick from an earlier round of a loop would still be on record and the
        // emptiness check below would fail.
        forgetSent();
        tap("btn_start");
        wait(0.5);
        tap(card);  // face down, but still shuffling: nothing
        EXPECT_TRUE(sent(kChoose).empty());
        wait(2);
        tap(card);
        wait(0.4);
    }
};

TEST_F(TreasureBox, TheBoxTypeChoosesTheDialogAndEachPushOpensOne) {
    // 0 and 3 show that any type tried here other than 1 falls to the card dialog.
    for (const int type : {1, 2, 0, 3}) {
        openBox(type);
        EXPECT_EQ(isShown("btn_ok"), type == 1) << type;
        EXPECT_EQ(isShown("btn_start"), type != 1) << type;
        tap("btn_close");
    }

    // Two pushes stack two dialogs, so closing the upper one must bring back the first with its
    // own button.
    openBox(1);
    openBox(2);
    EXPECT_TRUE(isShown("btn_start"));  // the later above the earlier
    tap("btn_close");
    EXPECT_TRUE(isShown("btn_ok"));
}

TEST_F(TreasureBox, TheBoxesLeftFollowTheBagUntilNoneIsLeft) {
    openBox(1);
    EXPECT_EQ(text("lab_remain"), "(剩余百宝锦盒：3)");
    // The bag starts with three of item 197: taking 1 and then 2 moves the label from 3 to 2 to 0.
    server(R"({"take": [{"item": 197, "count": 1}]})");
    EXPECT_EQ(text("lab_remain"), "(剩余百宝锦盒：2)");
    // The last of them leaves the bag, and the removal names the box.
    server(R"({"take": [{"item": 197, "count": 2}]})");
    EXPECT_EQ(text("lab_remain"), "(剩余百宝锦盒：0)");
}

TEST_F(TreasureBox, ChoosingOneSendsTheHighlightedIdxAfterConfirming) {
    openBox(1);
    // The first prize that can be shown is highlighted before any tap.
    EXPECT_TRUE(isShown("prize_11/highlight"));
    EXPECT_FALSE(isShown("prize_12"));  // no static record: no cell and no gap
    // Its item list is empty, so of the four default prizes only 11 and 13 get a cell.
    EXPECT_FALSE(isShown("prize_14"));
    tap("prize_13");
    EXPECT_TRUE(isShown("prize_13/highlight"));
    EXPECT_FALSE(isShown("prize_11/highlight"));
    answer(kChoose);
    tap("btn_ok");
    tapText("确  定");
    ASSERT_EQ(sent(kChoose).size(), 1u);
    // The idx sent is the prize's own number from the push, not its place: 13 is third in the list
    // and second on screen. The comparison is on text, so key order and spacing count.
    EXPECT_EQ(sent(kChoose)[0].dump(), R"({"boxitemid":197,"idx":13})");

    push(kChoose, R"({"boxtype": 2, "continueflag": true})");  // another kind's: not this dialog's
    EXPECT_TRUE(isShown("btn_ok"));
    push(kChoose, R"({"boxtype": 1, "continueflag": true})");
    EXPECT_TRUE(isShown("btn_continue"));
    EXPECT_FALSE(isShown("btn_ok"));
    tap("btn_continue");
    // Going on returns to the grid with the earlier choice kept, so the player need not pick
    // again.
    EXPECT_TRUE(isShown("prize_13/highlight"));
    // With continueflag false there is no further round, and the choice button goes.
    push(kChoose, R"({"boxtype": 1, "continueflag": false})");
    EXPECT_FALSE(isShown("btn_ok"));
}

// The offer to go on is one line and a button: its frame shrinks to them, and grows back for the grid.
TEST_F(TreasureBox, TheContinueOfferStandsInAFrameOfItsOwnSize) {
    std::string prizes = "[";  // three rows of prizes, a grid as tall as its room
    // Writes the comma before each entry but the first, so that the joined text stays a valid JSON
    // array.
    for (int idx = 1; idx <= 11; ++idx)
        prizes +=
            fmt::format(R"({}{{"idx": {}, "items": [{{"id": 192, "num": 1}}]}})", idx > 1 ? ", " : "", idx);
    openBox(1, (prizes + "]").c_str());
    // Read before the reply shrinks the frame, since it is the measure for both the shrunken and
    // the restored height.
    const float choosing = find("frame_chooseOne").getContentSize().height;
    push(kChoose, R"({"boxtype": 1, "continueflag": true})");
    const Rect frame = find("frame_chooseOne").getWorldBox();
    EXPECT_LT(frame.size.height, choosing * 0.6f);
    EXPECT_FALSE(isShown("lab_choose"));  // nothing to choose from while the grid is hidden
    // A box cut by the frame's box equals itself only when it lies wholly inside.
    for (const char* inside : {"lab_continue", "btn_continue", "lab_remain"})
        EXPECT_EQ(frame.intersection(find(inside).getWorldBox()), find(inside).getWorldBox()) << inside;
    tap("btn_continue");
    EXPECT_EQ(find("frame_chooseOne").getContentSize().height, choosing);
    EXPECT_TRUE(isShown("lab_choose"));
}

TEST_F(TreasureBox, AFirstPrizeWithoutARecordLeavesNothingSelected) {
    openBox(
        1,
        R"([{"idx": 1, "items": [{"id": 999999, "num": 1}]}, {"idx": 2, "items": [{"id": 193, "num": 1}]}])");
    // Prize 1 has no cell, and the highlight does not move on to prize 2 in its place.
    EXPECT_FALSE(isShown("prize_2/highlight"));
    // With nothing selected the button must not even raise the question that precedes a request.
    tap("btn_ok");
    EXPECT_FALSE(showsText("确定选择该物品吗？"));
}

// The cards keep their places 149 apart, five to a row, and the frame holds their rows, its longest in its
// middle: four prizes leave no blank row under them.
TEST_F(TreasureBox, TheFlipCardsStandInTheMiddleOfAFrameAsTallAsTheirRows) {
    // perRow is the length of the longest row: 4 for four cards, but 5 for seven, which stand as
    // five and two.
    struct CardsCase {
        const char* prizes;
        int cards;
        int perRow;
    };
    const CardsCase cases[] = {
        {R"([{"idx": 1, "items": [{"id": 192, "num": 2}]}, {"idx": 2, "items": [{"id": 193, "num": 1}]},
             {"idx": 3, "items": [{"id": 192, "num": 1}]}, {"idx": 4, "items": [{"id": 193, "num": 2}]}])",
         4, 4},
        {R"([{"idx": 1, "items": [{"id": 192, "num": 2}]}, {"idx": 2, "items": [{"id": 193, "num": 1}]},
             {"idx": 3, "items": [{"id": 192, "num": 1}]}, {"idx": 4, "items": [{"id": 193, "num": 2}]},
             {"idx": 5, "items": [{"id": 192, "num": 3}]}, {"idx": 6, "items": [{"id": 193, "num": 3}]},
             {"idx": 7, "items": [{"id": 192, "num": 4}]}])",
         7, 5},
    };
    for (const CardsCase& each : cases) {
        // A fresh start keeps the previous case's dialog from being the one that find meets.
        restart({});
        openBox(2, each.prizes);
        const Rect first = find("card_1").getWorldBox();
        const Rect last = find(fmt::format("card_{}", each.perRow)).getWorldBox();
        // Centres are compared, so the span has one step fewer than cards: 3 x 149 = 447 for four,
        // 4 x 149 = 596 for five.
        EXPECT_NEAR(last.center().x - first.center().x, 149.F * static_cast<float>(each.perRow - 1), 0.5F);
        const Node& frame = *find("panel_cards").getParent();
        const Rect box = frame.getWorldBox();
        // Equal margins left and right of the longest row, within a pixel, mean that it is
        // centred.
        EXPECT_NEAR(first.left() - box.left(), box.right() - last.right(), 1) << each.cards << " cards";
        EXPECT_LT(largestEmptyBand(frame), box.size.height / 3) << each.cards << " cards";
    }
}

TEST_F(TreasureBox, ThePickedCardShowsThePrizeTheServerDrew) {
    openBox(2);
    answer(kChoose);
    dealAndPick("card_1");
    ASSERT_EQ(sent(kChoose).size(), 1u);
    EXPECT_EQ(sent(kChoose)[0].dump(), R"({"boxitemid":198,"idx":0})");
    tap("card_2");  // a second pick counts for nothing
    EXPECT_EQ(sent(kChoose).size(), 1u);

    // A reply of another kind neither reveals nor sets what the continue button does.
    push(kChoose, R"({"boxtype": 1, "continueflag": true})");
    EXPECT_FALSE(isShown("btn_continue"));
    // chooseidx counts places in the pushed list from 1, unlike the idx sent for the grid: 3 is
    // the entry with idx 13, whose item is 193.
    push(kChoose, R"({"boxtype": 2, "chooseidx": 3, "continueflag": false})");
    wait(0.9);
    EXPECT_EQ(find("card_1/img_icon/prize").getTag(), 193);
    EXPECT_EQ(text("lab_result"), "恭喜获得：宝石匣");
    // The flag also picks the button's title and effect: false makes it a plain confirmation that
    // closes the dialog, true leads to another deal.
    EXPECT_EQ(find<Button>("btn_continue").getTitleText(), "确  定");
    tap("btn_continue");
    EXPECT_FALSE(isShown("btn_start"));
}

TEST_F(TreasureBox, ADrawThatCannotBeShownLeavesThePickedCardEmpty) {
    // Each draw fails for its own reason: place 2 holds the item without a record, 9 is past the
    // four entries, and 0 lies before the first.
    const struct {
        int chooseidx;
    } cases[] = {{2}, {9}, {0}};
    for (const auto& [chooseidx] : cases) {
        openBox(2);
        answer(kChoose);
        dealAndPick("card_1");
        push(kChoose, fmt::format(R"({{"boxtype": 2, "chooseidx": {}, "continueflag": true}})", chooseidx));
        wait(0.9);
        EXPECT_FALSE(isShown("card_1/img_icon/prize")) << chooseidx;
        // The label keeps its opening words and simply names no prize.
        EXPECT_EQ(text("lab_result"), "恭喜获得：") << chooseidx;
        EXPECT_EQ(find<Button>("btn_continue").getTitleText(), "继续使用");
        tap("btn_continue");
        EXPECT_TRUE(isShown("btn_start"));
        EXPECT_TRUE(isShown("card_1/img_icon/prize"));  // dealt again face up
        // Leaves no dialog behind for the next round to stack upon.
        tap("btn_close");
    }
}

TEST_F(TreasureBox, AnEmptyPrizeListLeavesTheStartButton) {
    // An empty array and a null list must behave alike: the tap deals nothing and the button
    // stays.
    for (const char* prizes : {"[]", "null"}) {
        openBox(2, prizes);
        tap("btn_start");
        EXPECT_TRUE(isShown("btn_start")) << prizes;
        tap("btn_close");
    }
}

}  // namespace
