/*
 * Tests how counts are typed, stepped and confirmed. Typed text passes through two stages: the
 * typing rule turns it into a number or rejects it, and then the stepper's range limits what is
 * left. The dialog tests build on this and add the total price, its colour and the handlers that
 * receive the final count. Those handlers push into copies of a Json array that share its
 * contents, so the test can read them from its own variable.
 */
#include "app/ConstColors.h"
#include "app/views/common/CountStepper.h"
#include "app/views/common/boxes/CountDialog.h"
#include "app/views/stage/UIRootView.h"
#include "engine/layout/Layout.h"
#include "tests/client/Fixtures.h"

namespace {

using Typing = CountStepper::Typing;
using Counts = InGame;

TEST(CountStepperTyping, EachRuleTakesWholeNumbersAndTreatsTheRestItsWay) {
    // No value means that the text is rejected and the old count stays. Fractions are cut off, so
    // 12.7 gives 12. Capped stops at 999, and Positive limits 1e30 to 999,999,999, since a plain
    // conversion could not hold it in an int.
    const struct {
        Typing typing;
        const char* text;
        std::optional<int> count;
    } cases[] = {
        {Typing::Keep, "12.7", 12},
        {Typing::Keep, "-5", -5},
        {Typing::Keep, "abc", std::nullopt},
        {Typing::Keep, "", std::nullopt},
        {Typing::Keep, "100000", 100000},
        {Typing::ShowZero, "abc", 0},
        {Typing::ShowZero, "7.9", 7},
        {Typing::Capped, "5000", 999},
        {Typing::Capped, "0", std::nullopt},
        {Typing::Capped, "2.9", 2},
        {Typing::Capped, "x1", std::nullopt},
        {Typing::Positive, "0", std::nullopt},
        {Typing::Positive, "1e30", 999'999'999},
    };
    for (const auto& [typing, text, count] : cases) {
        EXPECT_EQ(CountStepper::typedCount(typing, text), count) << text;
    }
    // The last argument lets Positive accept a zero that it rejects by default.
    EXPECT_EQ(CountStepper::typedCount(Typing::Positive, "0", true), 0);
}

TEST_F(Counts, AnOpenRangeHasNoUpperBoundAndTheRangeStillHoldsTypedCounts) {
    const Ref<Node> host =
        parseLayout(R"(<node><text name="value" at="200 200"/><text name="capped" at="400 200"/></node>)");
    UIRootView::addDialog(host);
    CountStepper& open = CountStepper::over(host->find<Label>("value"), 0, CountStepper::kUnbounded);
    open.setTyping(Typing::Keep);
    type("value_edit", "100000");
    EXPECT_EQ(open.getCount(), 100000);
    EXPECT_EQ(text("value"), "100000");

    CountStepper& capped = CountStepper::over(host->find<Label>("capped"), 1, 12);
    capped.setTyping(Typing::Capped);
    type("capped_edit", "5000");
    // The rule cuts 5000 to 999 and the range then cuts that to 12.
    EXPECT_EQ(capped.getCount(), 12);
    type("capped_edit", "0");
    // The rule rejects 0 before the range sees it, so the count stays at 12 and does not drop to
    // the least, 1.
    EXPECT_EQ(capped.getCount(), 12);
}

TEST_F(Counts, TheDialogStepsColoursItsTotalAndConfirmsOnce) {
    Json bought = Json::array();
    CountDialog& dialog = CountDialog::open(
        nullptr, {.itemID = 407,
                  .unitPrice = 30,
                  .owned = 100,
                  .start = 3,
                  .confirmed = unowned([bought](int count) mutable { bought.push(count); }),
                  .unaffordable = unowned([bought](int count) mutable { bought.push(-count); })});
    EXPECT_EQ(text("Text_ItemPrice"), "90");
    EXPECT_EQ(find<Label>("Text_ItemPrice").getTextColor(), TextColor::cl_white);
    tap("Button_AddOne");
    EXPECT_EQ(text("Text_ItemPrice"), "120");
    // Four cost 120 against the 100 owned, while three cost 90 and can be paid.
    EXPECT_EQ(find<Label>("Text_ItemPrice").getTextColor(), TextColor::cl_red);
    tap("Button_SubOne");
    EXPECT_EQ(text("Text_ItemPrice"), "90");
    EXPECT_EQ(find<Label>("Text_ItemPrice").getTextColor(), TextColor::cl_white);

    // Ten less than 3 stops at 0, and one less again stays there.
    for (const char* button : {"Button_SubTen", "Button_SubOne"}) tap(button);
    EXPECT_EQ(dialog.getCount(), 0);
    // Confirming a count of 0 does nothing and leaves the dialog open.
    tap("Button_Buy");
    EXPECT_TRUE(isShown("dlg"));
    // From 0, 101 steps of ten would make 1010, so the limit of 999 is surely reached.
    for (int i = 0; i < 101; ++i) tap("Button_AddTen");
    EXPECT_EQ(dialog.getCount(), 999);
    type("Text_Num_edit", "4");
    tap("Button_Buy");
    EXPECT_FALSE(isShown("dlg"));
    // Only the handler for an unpayable count ran, and the dialog closed all the same.
    EXPECT_EQ(bought, Json::array({-4}));
}

TEST_F(Counts, AHandInFitsWhatIsHeldAndABackdropTapCloses) {
    Json handed = Json::array();
    // Holding 25 of what one exchange needs 10 of: two at most, and at least one. The reward is unknown, so
    // only the count and the total show.
    CountDialog::open(nullptr, {.itemID = 99999,
                                .priceID = 406,
                                .unitPrice = 10,
                                .owned = 25,
                                .least = 1,
                                .most = 2,
                                .start = 2,
                                .typing = Typing::Keep,
                                .confirmed = unowned([handed](int count) mutable { handed.push(count); })});
    EXPECT_FALSE(isShown("Panel_Item"));
    type("Text_Num_edit", "7");
    EXPECT_EQ(text("Text_Num"), "2");
    // Unlike Capped, this rule accepts 0 as a number, and the range then lifts it to 1.
    type("Text_Num_edit", "0");
    EXPECT_EQ(text("Text_Num"), "1");
    EXPECT_EQ(text("Text_ItemPrice"), "10");
    tapAt({8, 8});
    EXPECT_FALSE(isShown("dlg"));
    EXPECT_EQ(handed, Json::array());
}

}  // namespace
