/*
 * Plays the lucky wheel's dialog from opening to claim and reads the result from its widgets, from
 * the requests sent and from the bag. Three tests let the fixture's server answer, with the draw
 * pinned to one slot; the last two silence the start request and push replies by hand, to bring in
 * a slot or a prize list that the pinned server would not give. Waits are cut so that a test looks
 * both while the wheel turns and after it has stopped.
 */
#include <fmt/core.h>

#include "app/Game_UserDefault.h"
#include "app/views/events/turnTable/Dlg_TurnTable.h"
#include "core/MainPlayerModel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

// The name of a request is also the name of its reply: tests count it with sent() and push a
// made-up answer under the same string.
constexpr const char* kStart = "MODULE_ID_TURNTABLE FUN_START_TURN";
constexpr const char* kClaim = "MODULE_ID_TURNTABLE FUN_DRAW_ITEMS";
// Both numbers are spelled again inside rule and reply texts below (6040 in setCoins, 193 in a
// pushed start), so a change here has to be made there too.
constexpr int kCoin = 6040, kGemBox = 193;

int owned(int itemID) {
    return MainPlayerModel::getInstance().getBagItemTotalCnt(itemID);
}

/// The wheel's server draws the gem box, slot 8, every time.
class LuckyWheel : public InGame {
protected:
    // With 8 as the single entry of the weights, the outcome is fixed, and tests may name slot_8
    // and count gem boxes without allowing for chance.
    void SetUp() override {
        InGame::SetUp();
        server(R"({"set": {"wheelWeights": [8], "wheelSpun": 1}})", "wheels");
    }
    // Leaves exactly this many coins whatever the bag held: with 5 in the bag, setCoins(2) takes 5
    // and gives 2. A count of zero skips the gift.
    void setCoins(int count) {
        server(R"({"take": [{"item": 6040, "count": "${count(6040)}"}]})");
        if (count > 0) give(kCoin, count);
        settle();
    }
    // Looked up anew at each call, so no reference outlives a dialog that a test closes.
    Dlg_TurnTable& dialog() { return find<Dlg_TurnTable>("Dlg_TurnTable"); }
};

}  // namespace

// Looks at three moments of one spin: at 1.2 s the wheel still turns and nothing is claimed, 2 s
// later the prize is out and claimed, and after 2.5 s more it is hidden. The countdown is compared
// without its last digit, so 07:59:50 to 07:59:59 all pass.
TEST_F(LuckyWheel, TheFreeSpinLandsOnItsPrizeAndPutsItInTheBag) {
    goTo("wheels/lucky-wheel");
    // The bag may hold gem boxes already, so the gain is measured against this count.
    const int before = owned(kGemBox);
    EXPECT_TRUE(isShown("lab_free"));
    const Rect free = find("lab_free").getWorldBox(), box = find("lab_free").getParent()->getWorldBox();
    EXPECT_NEAR(free.center().y, box.center().y, 2) << "alone in its box, it stands in the middle";
    tap("btn_once");
    settle();
    EXPECT_EQ(sent(kStart).size(), 1u);
    tap("btn_once");  // a spin under way takes no second start
    wait(1.2);
    EXPECT_FALSE(isShown("cell_won"));
    EXPECT_TRUE(sent(kClaim).empty());
    wait(2);
    EXPECT_TRUE(isShown("panel_ani/slot_8/highlight"));
    EXPECT_TRUE(isShown("cell_won"));
    EXPECT_EQ(sent(kClaim).size(), 1u);
    EXPECT_EQ(owned(kGemBox), before + 1);
    EXPECT_EQ(dialog().status(), Dlg_TurnTable::Idle);
    // The next free spin is eight hours away; the won prize stays in sight a while.
    EXPECT_EQ(text("lab_free_info").substr(0, 7), "07:59:5");
    EXPECT_FALSE(isShown("lab_free"));
    wait(2.5);
    EXPECT_FALSE(isShown("cell_won"));
    // Still one start after the whole run: neither the second tap nor the end of the spin sent
    // another.
    EXPECT_EQ(sent(kStart).size(), 1u);
}

TEST_F(LuckyWheel, AnAutoSpinOnCoinsStopsWhenTheyRunOutAndOneOnIngotsGoesOn) {
    // Puts the free spin in the future, so that the coming spins have to be paid for.
    server(R"({"set": {"wheelFreeAt": "${now + 600}"}})", "wheels");
    setCoins(2);
    open(PanelID::TurnTablePanel);
    settle();
    EXPECT_EQ(text("panel_cost/lab_cost"), "1");
    // Skipping lets two spins with their claims fit into the three seconds below; in the test
    // above a single turn was still running after 1.2 s.
    tap("touchPanel");  // skipping, saved while idle
    EXPECT_TRUE(Game_UserDefault::get(Dlg_TurnTable::kSkipKey).asBool());
    tap("btn_auto");
    EXPECT_EQ(text("btn_auto"), "停止");
    wait(3);
    // Two coins at a price of 1 pay for two spins. The third is not started with ingots unasked: a
    // notice offers them and the button goes back to its idle label.
    EXPECT_EQ(sent(kStart).size(), 2u);
    EXPECT_EQ(owned(kCoin), 0);
    EXPECT_EQ(owned(kGemBox) > 0, true);
    EXPECT_TRUE(showsText("您可以使用元宝继续进行转盘操作"));
    EXPECT_EQ(text("btn_auto"), "自动转");
    tapText("知道了");

    // Ingots go on until asked to stop; the running spin still finishes and claims.
    forgetSent();
    tap("btn_auto");
    wait(0.2);
    tap("btn_auto");
    EXPECT_EQ(text("btn_auto"), "自动转");
    wait(2);
    // Two seconds would leave room for another skipped spin, so a count of one shows that the
    // second tap took hold.
    EXPECT_EQ(sent(kStart).size(), 1u);
    EXPECT_EQ(sent(kClaim).size(), 1u);
    EXPECT_EQ(dialog().status(), Dlg_TurnTable::Idle);
}

TEST_F(LuckyWheel, WithNothingToPayTheStartIsRefusedAndClosingMidSpinClaimsOnce) {
    // No free spin, no ingots and, after the next line, no coins: each way to pay is shut.
    server(R"({"set": {"wheelFreeAt": "${now + 600}"}, "attr": {"INTVALUE_GAMEGOLD": 0}})", "wheels");
    setCoins(0);
    open(PanelID::TurnTablePanel);
    settle();
    tap("btn_auto");
    EXPECT_TRUE(sent(kStart).empty());
    EXPECT_EQ(text("btn_auto"), "自动转");
    EXPECT_EQ(dialog().status(), Dlg_TurnTable::Idle);
    EXPECT_TRUE(showsText("元宝不足"));
    tapText("取  消");
    closeAll();
    settle();

    setCoins(1);
    forgetSent();
    open(PanelID::TurnTablePanel);
    settle();
    tap("btn_once");
    wait(0.5);
    // Without a start there would be nothing to claim and the checks below would mean nothing,
    // hence the assertion.
    ASSERT_EQ(sent(kStart).size(), 1u);
    tap("btn_close");
    settle();
    // The close sends the claim that the wheel's stop would have sent, and it goes out once.
    EXPECT_EQ(sent(kClaim).size(), 1u);
    EXPECT_EQ(owned(kGemBox) > 0, true);
}

TEST_F(LuckyWheel, AStartReplyWithoutASlotShowsThePrizeAtOnce) {
    // Keeps the server from answering the tap, so the pushed reply is the one the dialog gets.
    answer(kStart);
    open(PanelID::TurnTablePanel);
    settle();
    tap("btn_once");
    // The wheel has no slot 99 to stop at, so the prize is shown without a turn and still claimed.
    push(kStart, R"({"idx": 99, "itemid": 193, "num": 1})");
    settle();
    EXPECT_TRUE(isShown("cell_won"));
    wait(0.3);
    EXPECT_FALSE(sent(kClaim).empty());
}

TEST_F(LuckyWheel, ASpinRunsRoundTheEntriesOfTheLastPrizeList) {
    answer(kStart);
    open(PanelID::TurnTablePanel);
    settle();
    Json drawlist = Json::array();
    for (int tag = 1; tag <= 8; ++tag)
        drawlist.push(Json::object({{"itemid", kGemBox}, {"num", tag}, {"tagid", tag}, {"effect", 0}}));
    // The list has to be in place before the start reply, since the spin runs round its eight
    // entries.
    push("MODULE_ID_TURNTABLE FUN_CHG_INFO", Json::object({{"leftsec", 0}, {"drawlist", drawlist}}));
    tap("btn_once");
    push(kStart, Json::object({{"idx", 3}, {"itemid", kGemBox}, {"num", 3}}));
    wait(4);
    EXPECT_TRUE(isShown("panel_ani/slot_3/highlight"));
    EXPECT_TRUE(isShown("cell_won"));
    for (int slot = 9; slot <= 12; ++slot) {
        // The slots beyond the list stay in the layout, as find needs them there. A null child
        // says that the highlight was never made, which is more than being hidden.
        EXPECT_EQ(find(fmt::format("panel_ani/slot_{}", slot)).getChildByName("highlight"), nullptr)
            << "a marker beyond the list never lights: " << slot;
    }
}
