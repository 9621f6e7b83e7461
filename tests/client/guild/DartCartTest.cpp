/*
 * Drives the cart escort from the choice of a cart to the reward, and checks prize texts, prompts
 * and the messages sent. The screen is fed with change information that the test pushes, or left
 * with what the test server gives. Tapping the start can raise up to two prompts, first for the
 * time and then for the loss against the best cart, and the start message goes out only after
 * those shown are confirmed. Sent messages are cleared with each pushed change, so the counts
 * start from there.
 */
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Resources.h"
#include "app/models/TimedEventCache.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/guild/dartCart/DartCartSelView.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kChange = "MODULE_ID_ACTIVITY_DART_CART FUNC_SEND_CHG_INFO";
constexpr const char* kStart = "MODULE_ID_ACTIVITY_DART_CART FUNC_START_BIAOCHE";
// A prize text is a row of id:count entries, each closed by a bar: here 2000 of item 156 and 2 of
// item 406.
constexpr const char* kBest = "156:2000|406:2|";

TEST(DartCartPrizes, APrizeTextSkipsEmptyAndMalformedEntries) {
    const std::vector<Prize> prizes = Prize::parseText("141:5|abc:3|406||:4|406:x|143:2:1|");
    // Only the first and the last entry survive. Dropped are an id or a count that is no number,
    // an entry without a count, an empty one and one without an id. The third field of 143:2:1
    // marks the prize as bound; without it, as in 141:5, it is not.
    ASSERT_EQ(prizes.size(), 2u);
    EXPECT_EQ(prizes[0].id, 141);
    EXPECT_EQ(prizes[0].num, 5);
    EXPECT_FALSE(prizes[0].bind);
    EXPECT_EQ(prizes[1].id, 143);
    EXPECT_TRUE(prizes[1].bind);
    EXPECT_TRUE(Prize::parseText("").empty());
}

TEST_F(InGame, ACartOfAKindOrPictureThatTheThemeLacksShowsNoPicture) {
    // Pushed before the panel opens, so the screen is built from these values. Cart 2 has a title
    // but a picture number of -1; cart 0 has a picture but no title of its kind.
    push("MODULE_ID_ACTIVITY_DART_CART FUNC_SEND_BASE_INFO",
         R"({"BiaoCheInfo": [{"BiaoCheID": 2, "PicID": -1}, {"BiaoCheID": 0, "PicID": 3}]})");
    open(PanelID::PlayerDartCartPanel, Json::object({{"frameID", 1}}));
    wait(0.5);
    EXPECT_TRUE(isShown("cart_2/imgTitle"));
    EXPECT_FALSE(isShown("cart_2/imgCart"));
    EXPECT_FALSE(isShown("cart_0/imgTitle"));
    EXPECT_TRUE(isShown("cart_0/imgCart"));
}

// The choice screen opened from the panel request, on a change information that the test gives.
class DartCart : public InGame {
protected:
    // Each test starts with the screen already open, so a change it pushes updates a live view.
    DartCart() {
        wait(1);
        open(PanelID::PlayerDartCartPanel, Json::object({{"frameID", 1}}));
        wait(0.5);
    }

    // Sets the offered cart, the double time and the escorts done today. Only carts 5 and 2 get a
    // prize list, with 5 as the best; the offered cart's own prize stays at 500 of item 156
    // whichever is chosen.
    void change(int offered, bool doubled, int done = 0) {
        push(kChange,
             Json::object(
                 {{"currChooseID", offered},
                  {"currBiaoCheTimes", done},
                  {"bIsInDoublePrizeTime", doubled},
                  {"prizeListStr", "156:500|406:2|"},
                  {"allPrizeListStrTab",
                   Json::array({Json::object({{"biaocheid", 5}, {"prizeliststr", kBest}}),
                                Json::object({{"biaocheid", 2}, {"prizeliststr", "156:150000|"}})})}}));
        // Makes the later counts of start messages begin at zero for this change, even if an
        // earlier part of the test already sent one.
        forgetSent();
    }
};

TEST_F(DartCart, TheLossCountsOnlyWhatTheBestCartGivesMoreOf) {
    // 2000 less 500 leaves 1500 of item 156; item 406 is equal in both lists and drops out.
    EXPECT_EQ(
        DartCartSelView::lossText("156:500|406:2|", kBest),
        "<font size='18' color='0xFFFFFFFF'>经验</font>x<font size='18' color='0xFF0cFF00'>1500</font>");
    // The losses follow the order of the chosen cart's list, not the best cart's: 600 less 500 for
    // item 156 comes before 30 less 10 for item 141.
    EXPECT_EQ(
        DartCartSelView::lossText("156:500|141:10|", "141:30|156:600|"),
        "<font size='18' color='0xFFFFFFFF'>经验</font>x<font size='18' color='0xFF0cFF00'>100</font>; "
        "<font size='18' color='0xFFFFFFFF'>绑定金币</font>x<font size='18' color='0xFF0cFF00'>20</font>");
    // Only the best cart's own items, an item that the static data lacks and a missing best cart add nothing.
    EXPECT_EQ(DartCartSelView::lossText("406:2|99999:1|", "406:2|99999:5|1067:3|"), "");
    EXPECT_EQ(DartCartSelView::lossText("156:500|", ""), "");
}

TEST_F(DartCart, CartsShowTheirExperienceAndTheOfferedOneIsMarked) {
    change(2, true);
    EXPECT_TRUE(isShown("cart_2/imgSelect"));
    EXPECT_FALSE(isShown("cart_2/imgLock"));
    EXPECT_TRUE(isShown("cart_1/imgLock"));
    // Counts from the tens of thousands are shortened, so 150000 reads 15万 while 2000 is written
    // out. Cart 1 has no entry in the pushed lists and shows 0.
    EXPECT_EQ(text("cart_2/txtExp"), "15万");
    EXPECT_EQ(text("cart_5/txtExp"), "2000");
    EXPECT_EQ(text("cart_1/txtExp"), "0");
    EXPECT_EQ(text("txtDoubleTime"), "注意：双倍时间到快去护送押镖！");
}

TEST_F(DartCart, NoEscortsLeftGivesTheHintAndNoPrompt) {
    // Three escorts done out of three leave none, so the tap must stop before the first prompt.
    change(2, false, 3);
    EXPECT_EQ(text("txt_leftTimes"), "剩余次数：0/3");
    tap("btnStart");
    wait(0.5);
    EXPECT_FALSE(showsText("当前不是双倍运镖时间"));
    EXPECT_TRUE(sent(kStart).empty());
}

TEST_F(DartCart, TheStartAsksOutsideTheDoubleTimeAndBelowTheBestCart) {
    // The best cart outside the double time: one prompt.
    change(5, false);
    tap("btnStart");
    wait(0.5);
    EXPECT_TRUE(showsText("当前不是双倍运镖时间"));
    tapText("确  定");
    wait(0.5);
    ASSERT_EQ(sent(kStart).size(), 1u);
    EXPECT_EQ(sent(kStart)[0]["insurance"], 0);

    // A lower cart in the double time: only the loss, with insurance as chosen then.
    change(2, true);
    // Ticked after the first escort was sent without insurance, so the message below has to carry
    // the choice as it stands at this start.
    tap("chk_box_buy");
    tap("btnStart");
    wait(0.5);
    EXPECT_FALSE(showsText("当前不是双倍运镖时间"));
    EXPECT_TRUE(showsText("现在押送将会损失"));
    tapText("确  定");
    wait(0.5);
    ASSERT_EQ(sent(kStart).size(), 1u);
    EXPECT_EQ(sent(kStart)[0]["insurance"], 1);
}

TEST_F(DartCart, ATickedBoxMutesItsPromptForTheDayEvenOnCancel) {
    // A lower cart outside the double time would raise both prompts, which lets the test see the
    // first one muted and the second still asked.
    change(2, false);
    tap("btnStart");
    wait(0.5);
    tap("CheckBox_Prompt");
    // Cancelling sends nothing, yet the tick made before it has to count.
    tapText("取  消");
    wait(0.5);
    EXPECT_TRUE(sent(kStart).empty());
    tap("btnStart");
    wait(0.5);
    EXPECT_FALSE(showsText("当前不是双倍运镖时间"));
    EXPECT_TRUE(showsText("现在押送将会损失"));
}

TEST_F(DartCart, TheInsuranceChoiceIsKeptForTheCharacter) {
    EXPECT_FALSE(find<Button>("chk_box_buy").isSelected());
    tap("chk_box_buy");
    // Closing and opening builds the screen anew, so the tick seen afterwards comes from what was
    // kept and not from the old button.
    tap("panel/btn_close");
    wait(0.5);
    open(PanelID::PlayerDartCartPanel, Json::object({{"frameID", 1}}));
    wait(0.5);
    EXPECT_TRUE(find<Button>("chk_box_buy").isSelected());
}

TEST_F(DartCart, AnEscortEndsInTheRewardWithThePrizesInTheBag) {
    // No change is pushed in this test, so the offer and the prizes are the test server's own; the
    // bag is compared with this count from before the escort.
    const int64_t stones = player_getResCount(406);
    tap("btnStart");
    wait(0.5);
    tapText("确  定");  // outside the double time
    wait(0.5);
    tapText("确  定");  // below the best cart
    wait(1);
    EXPECT_EQ(text("txt_leftTimes"), "剩余次数：2/3");
    // Waits out the whole ride until the reward opens.
    wait(90);
    EXPECT_TRUE(showsText("镖车已安全抵达"));
    EXPECT_EQ(text("btnOk"), "继续押镖");
    EXPECT_EQ(player_getResCount(406), stones + 2);
}

using DartCartReward = InGame;

TEST_F(DartCartReward, TheButtonEndsOrGoesOnAndTheListIsCentred) {
    wait(1);
    push("MODULE_ID_ACTIVITY_DART_CART FUNC_SHOW_BIAOCHE_REWARD",
         Json::object({{"havenext", 0}, {"prizestr", "141:100|406:2|"}}));
    wait(0.5);
    EXPECT_EQ(text("btnOk"), "完成押镖");
    // Two prizes put the list at 207. The single valid prize further down puts it at 254, as a
    // shorter list has to start further right to stay centred.
    EXPECT_EQ(find("ListView_Prize").getPosition().x, 207);
    forgetSent();
    tap("btnOk");
    wait(0.5);
    EXPECT_FALSE(isShown("btnOk"));
    EXPECT_TRUE(sent("MODULE_ID_ACTIVITY_DART_CART FUNC_SEND_CHOOSE_BIAOCHE").empty());

    push("MODULE_ID_ACTIVITY_DART_CART FUNC_SHOW_BIAOCHE_REWARD",
         Json::object({{"havenext", 1}, {"prizestr", "141:100|abc|"}}));
    wait(0.5);
    EXPECT_EQ(text("btnOk"), "继续押镖");
    EXPECT_EQ(find("ListView_Prize").getPosition().x, 254);
    tap("btnOk");
    wait(0.5);
    ASSERT_EQ(sent("MODULE_ID_ACTIVITY_DART_CART FUNC_SEND_CHOOSE_BIAOCHE").size(), 1u);
    // The request to go on is sent once and carries the isfly flag.
    EXPECT_EQ(sent("MODULE_ID_ACTIVITY_DART_CART FUNC_SEND_CHOOSE_BIAOCHE")[0]["isfly"], 1);

    // Four prizes widen the list about the dialog's middle, so that the last is not cut by its edge.
    push("MODULE_ID_ACTIVITY_DART_CART FUNC_SHOW_BIAOCHE_REWARD",
         Json::object({{"havenext", 0}, {"prizestr", "156:160000|141:70000|406:6|1067:1:1|"}}));
    wait(0.5);
    const Rect list = find("ListView_Prize").getWorldBox();
    const Rect dialog = find("panel_content").getWorldBox();
    // Compared in world boxes, as the list and the dialog may have different parents; one point of
    // difference is let pass.
    EXPECT_NEAR(list.center().x, dialog.center().x, 1);
    const auto& cells = find<ListView>("ListView_Prize").getItems();
    ASSERT_EQ(cells.size(), 4u);
    for (const Ref<Node>& cell : cells) {
        // Each cell has to lie within the list's sides, give or take half a point, or the list
        // would cut it.
        EXPECT_GE(cell->getWorldBox().left(), list.left() - 0.5F);
        EXPECT_LE(cell->getWorldBox().right(), list.right() + 0.5F);
    }
}

}  // namespace
