/*
 * Checks how a count of cents is written as yuan, and that pushes from the server pile up red bag
 * pop-ups which are closed from the top down.
 */
#include "app/views/welfare/reward/CashRedBagView.h"
#include "tests/client/Fixtures.h"

namespace {

using CashRedBag = InGame;

TEST(CashRedBagMoney, YuanWithoutTrailingZeros) {
    // The amounts are in cents: 150 loses one trailing zero and gives 1.5, while 200 loses the
    // decimals altogether.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "￥0元"},     {1, "￥0.01元"}, {5, "￥0.05元"},   {99, "￥0.99元"},
        {150, "￥1.5元"}, {200, "￥2元"},  {888, "￥8.88元"},
    };
    for (const auto& [cents, text] : cases) EXPECT_EQ(CashRedBagView::moneyText(cents), text) << cents;
}

TEST_F(CashRedBag, EachPushStacksAPopUpThatATouchCloses) {
    // A push without num shows zero, which tells this pop-up from the one of 250 cents laid over
    // it.
    push("MODULE_ID_UI FUNC_OPEN_CASH_REDBAG", R"({})");
    EXPECT_EQ(text("lab_money"), "￥0元");
    push("MODULE_ID_UI FUNC_OPEN_CASH_REDBAG", R"({"num": 250})");
    EXPECT_EQ(text("lab_money"), "￥2.5元");
    tap("panel_touch");
    EXPECT_EQ(text("lab_money"), "￥0元");
    tap("panel_touch");
    EXPECT_FALSE(isShown("lab_money"));
}

}  // namespace
