/*
 * Checks the cart strip first as plain arithmetic and then inside the dialog that spins it.
 * `CartStrip` works out where the heads stand and how far the chosen one is from the middle, and
 * the dialog plays that distance when the server names a cart. The page tests therefore wait out
 * the spin before they tap, as the challenge button is dead while it runs.
 */
#include "app/ConstColors.h"
#include "app/models/Resources.h"
#include "app/views/guild/guildActivity/CartStrip.h"
#include "app/views/guild/guildActivity/Dlg_SelectBiaoche.h"
#include "engine/text/Label.h"
#include "tests/client/Fixtures.h"

namespace {

TEST(GuildCartStrip, HeadsWrapAndTheChosenCartComesToTheMiddle) {
    // Four heads 100 wide in a frame 300 wide.
    const auto centred = [](int cart) {
        CartStrip strip(4, 100, 300);
        // The distance is how far the strip must run to the left, hence the minus sign.
        strip.moveBy(-*strip.distanceTo(cart));
        std::vector<float> heads;
        for (int id = 1; id <= 4; ++id) heads.push_back(strip.headX(id));
        return heads;
    };
    // Heads start at 0, 100, 200 and 300 and the middle is 150, so head 3 is 50 away.
    EXPECT_EQ(*CartStrip(4, 100, 300).distanceTo(3), 50);
    EXPECT_EQ(centred(3), (std::vector<float>{-50, 50, 150, 250}));
    // Head 1 stands 150 left of the middle; the strip runs on instead of back, so it needs -150 +
    // 400 = 250.
    EXPECT_EQ(*CartStrip(4, 100, 300).distanceTo(1), 250);
    EXPECT_EQ(centred(1), (std::vector<float>{150, 250, -50, 50}));
    EXPECT_FALSE(CartStrip(4, 100, 300).distanceTo(5));

    CartStrip strip(4, 100, 300);
    // Three full turns of 400 drop out: -1250 + 1200 = -50.
    strip.moveBy(-1250);
    EXPECT_EQ(strip.offset(), -50);
    // Without carts nothing moves and nothing is chosen.
    CartStrip none(0, 100, 300);
    none.moveBy(-120);
    EXPECT_EQ(none.offset(), 0);
    EXPECT_FALSE(none.distanceTo(1));

    // The curve mirrors itself about one half, so the values at 0.25 and 0.75 add up to 1; input
    // outside 0 to 1 is clamped.
    EXPECT_NEAR(CartStrip::ease(0.25), 0.1142, 1e-4);
    EXPECT_EQ(CartStrip::ease(0.5), 0.5);
    EXPECT_NEAR(CartStrip::ease(0.75), 0.8858, 1e-4);
    EXPECT_EQ(CartStrip::ease(-1), 0);
    EXPECT_EQ(CartStrip::ease(2), 1);
}

// The advanced character leads his guild; its cart's page asks the server, which opens the choice.
class GuildCart : public InGame {
protected:
    GuildCart() {
        wait(1);
        tap("btn_op_switch");
        tap("Button_Guild");
        wait(0.5);
        tap("tab_5");
        wait(0.5);
        tap("btn_go#3");
        wait(0.5);
    }

    Dlg_SelectBiaoche& dialog() {
        return dynamic_cast<Dlg_SelectBiaoche&>(*find("biaocheSelView").getParent());
    }
    // Signed distance of the head from the frame's middle, 0 once the cart is centred.
    float middleOfChosen(int cart) {
        return dialog().strip().headX(cart) - find("panel_kuang").getContentSize().width / 2;
    }
};

TEST_F(GuildCart, TheChoiceSpinsToTheServersCartAndStartingClosesEveryWindow) {
    EXPECT_TRUE(showsText("行会押镖规则"));
    tap("btn_submit");
    wait(0.2);
    ASSERT_TRUE(isShown("btn_challenge"));
    EXPECT_FALSE(dialog().isSpinning());
    push("MODULE_ID_GUILD_BIAOCHE FUNC_ID_SEND_CHGINFO", R"({"refreshNeedYB": 0, "currChooseID": 4})");
    EXPECT_TRUE(dialog().isSpinning());
    EXPECT_TRUE(isShown("txt_free"));
    EXPECT_FALSE(isShown("txt_price"));
    EXPECT_FALSE(find("Image_BG/btn_challenge").isTouchEnabled());
    // One second falls within the spin and 2.2 seconds lie beyond its end.
    wait(1);
    EXPECT_NE(middleOfChosen(4), 0);
    wait(1.2);
    EXPECT_FALSE(dialog().isSpinning());
    EXPECT_EQ(middleOfChosen(4), 0);
    EXPECT_TRUE(find("Image_BG/btn_challenge").isTouchEnabled());

    forgetSent();
    tap("btn_again");
    EXPECT_EQ(sent("MODULE_ID_GUILD_BIAOCHE FUNC_RANDOM_CHOOSE").size(), 1u);
    // The new choice spins as well, and the challenge button takes no tap before it stops.
    wait(2.5);
    tap("btn_challenge");
    wait(0.5);
    EXPECT_FALSE(isShown("btn_challenge"));
    EXPECT_FALSE(isShown("tab_5"));
}

TEST_F(GuildCart, ARefreshBeyondTheIngotsOffersThemAndThePriceFollowsThePurse) {
    // The expression takes all but 30 of item 142, so the price of 50 pushed below is out of
    // reach.
    server(R"({"take": [{"item": 142, "count": "${count(142) - 30}"}]})");
    tap("btn_submit");
    wait(2.5);
    push("MODULE_ID_GUILD_BIAOCHE FUNC_ID_SEND_CHGINFO", R"({"refreshNeedYB": 50})");
    wait(2.5);
    EXPECT_EQ(middleOfChosen(1), 0);  // no choice counts as the first cart
    EXPECT_EQ(text("txt_price"), "50");
    EXPECT_EQ(find<Label>("txt_price").getTextColor(), TextColor::cl_red);
    forgetSent();
    tap("btn_again");
    EXPECT_TRUE(sent("MODULE_ID_GUILD_BIAOCHE FUNC_RANDOM_CHOOSE").empty());
    EXPECT_TRUE(showsText("您的元宝不足，是否前往获取？"));
    // 30 + 20 is exactly the price, which is enough; the colour changes without a new message from
    // the server.
    give(142, 20);
    wait(0.5);
    EXPECT_EQ(find<Label>("txt_price").getTextColor(), Color::White);
}

}  // namespace
