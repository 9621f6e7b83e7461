/*
 * Drives two wheels in the limited events' frame: the ingot wheel, fed by pushed changes of level,
 * price and sectors, and the lottery wheel, which counts the spins left. The tests follow when the
 * button is held and released, when the claim goes out and what leaving the frame sends. Where a
 * moment matters, the server's own answer is silenced first and the reply pushed at the chosen
 * time.
 */
#include "app/ConstColors.h"
#include "app/views/events/wheelTabs/goldDrawView.h"
#include "app/views/events/wheelTabs/zhanlingTurnTableView.h"
#include "core/MainPlayerModel.h"
#include "engine/services/UserDefault.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

// The two modules share their function names and differ in the module part, so a mix-up of
// constants would listen to the other wheel and find no request.
constexpr const char* kGoldChange = "MODULE_ID_ACTIVITY_YUANBAO_DRAW FUN_CHG_INFO";
constexpr const char* kGoldStart = "MODULE_ID_ACTIVITY_YUANBAO_DRAW FUN_START_TURN";
constexpr const char* kGoldPay = "MODULE_ID_ACTIVITY_YUANBAO_DRAW FUN_DRAW_ITEMS";
constexpr const char* kLotChange = "MODULE_ID_ACTIVITY_LOTTERY_DRAW_EX FUN_CHG_INFO";
constexpr const char* kLotStart = "MODULE_ID_ACTIVITY_LOTTERY_DRAW_EX FUN_START_TURN";
constexpr const char* kLotClaim = "MODULE_ID_ACTIVITY_LOTTERY_DRAW_EX FUN_DRAW_ITEMS";

/// The limited events' frame on one of its wheels; the wheel's server answers only what the test lets it.
class WheelTab : public InGame {
protected:
    // The list ID picks the tab: 32 is the ingot wheel and 33 the lottery wheel.
    void openTab(int listID) {
        open(PanelID::LimitActivityPanel, Json::object({{"frameID", listID}}));
        settle();
    }
    // Sector n pays n * 100, so a label tells which entry it was drawn from: sector 4 reads 400.
    // The quality runs 1, 2, 3, 4, 0, 1, 2. Seven sectors are sent, one more than the wheel has
    // room for.
    static Json goldChange(int level, int price) {
        Json sectors = Json::array();
        for (int sector = 1; sector <= 7; ++sector) {
            sectors.push(Json::object({{"ybnum", sector * 100}, {"qualitylv", sector % 5}}));
        }
        return Json::object({{"drawlv", level}, {"needyb", price}, {"drawlist", sectors}});
    }
    Button& button(std::string_view path) { return find<Button>(path); }
};

}  // namespace

TEST_F(WheelTab, TheIngotWheelHoldsItsButtonUntilThePayoutEvenWhenAChangeArrivesMidTurn) {
    // Neither the start nor the payout is answered, so the turn begins with the pushed reply
    // below.
    for (const char* request : {kGoldStart, kGoldPay}) answer(request);
    openTab(32);
    const int level = MainPlayerModel::getInstance().getLevel();
    push(kGoldChange, goldChange(level, 100));
    settle();
    EXPECT_EQ(text("panel_item_4/lab_num"), "400");
    EXPECT_TRUE(isShown("lab_price"));
    tap("btn_draw");
    EXPECT_FALSE(button("btn_draw").isEnabled()) << "no second paid turn before the first pays out";
    push(kGoldStart, R"({"idx": 4})");
    wait(1);
    // The level is met, so this change by itself would turn the button on; the turn under way has
    // to keep it off.
    push(kGoldChange, goldChange(level, 200));
    settle();
    EXPECT_FALSE(button("btn_draw").isEnabled());
    wait(2.5);
    // 1620 is four full turns, 1440, plus 180, which is three steps of 60 degrees from sector 1 to
    // sector 4.
    EXPECT_FLOAT_EQ(find("panel_point").getRotation(), 1620);
    EXPECT_EQ(sent(kGoldPay).size(), 1u);
    // The button returns once the payout has been asked for, though no answer to that request
    // comes.
    EXPECT_TRUE(button("btn_draw").isEnabled());
    // A change after the turn puts the pointer back.
    push(kGoldChange, goldChange(level, 200));
    settle();
    EXPECT_FLOAT_EQ(find("panel_point").getRotation(), 0);
}

TEST_F(WheelTab, TheIngotWheelsLevelGateAndItsEnd) {
    openTab(32);
    const int level = MainPlayerModel::getInstance().getLevel();
    // Bound and unbound ingots count together towards the price.
    const int64_t ingots =
        MainPlayerModel::getInstance().getYBNum() + MainPlayerModel::getInstance().getBindYBNum();
    // One level short, with a price that is just covered: the level holds the button and the price
    // keeps its normal colour.
    push(kGoldChange, goldChange(level + 1, static_cast<int>(ingots)));
    settle();
    EXPECT_FALSE(button("btn_draw").isEnabled());
    EXPECT_EQ(text("lab_condition"), std::to_string(level + 1) + "级可转动");
    EXPECT_EQ(find<Label>("lab_price").getTextColor(), GameColorDefine::Price);
    // The reverse case: the level is met and the price is one ingot too high. The price turns red
    // but does not hold the button.
    push(kGoldChange, goldChange(level, static_cast<int>(ingots) + 1));
    settle();
    EXPECT_TRUE(button("btn_draw").isEnabled());
    EXPECT_FALSE(isShown("lab_condition"));
    EXPECT_EQ(find<Label>("lab_price").getTextColor(), (Color{255, 0, 0}));
    // A level of -1 marks the end of the event: the draw panel gives way to a notice.
    push(kGoldChange, goldChange(-1, 0));
    settle();
    EXPECT_TRUE(isShown("txt_no"));
    EXPECT_FALSE(isShown("panel_draw"));
    EXPECT_EQ(text("panel_item_6/lab_num"), "600") << "the sectors are still drawn; a seventh has none";
    forgetSent();
    closeAll();
    settle();
    // Leaving asks for the payout even though no turn was started in this test.
    EXPECT_EQ(sent(kGoldPay).size(), 1u);
}

TEST_F(WheelTab, TheLotteryWheelSpinsWhileSpinsAreLeftAndClaimsASecondAfterThePrize) {
    openTab(33);
    EXPECT_EQ(text("lab_left"), "10");
    const int before = MainPlayerModel::getInstance().getBagItemTotalCnt(193);
    // Cuts the day's spins to one after the ten were read, so the next spin is the last, and fixes
    // the prize to the gem box.
    server(R"({"set": {"wheelWeights": [8], "lotPerDay": 1}})", "wheels");
    tap("checkPanel");
    tap("btn_start");
    settle();
    EXPECT_TRUE(isShown("cell_won")) << "skipping shows the prize at once";
    EXPECT_FALSE(button("btn_start").isEnabled()) << "the last spin of the day";
    EXPECT_TRUE(sent(kLotClaim).empty());
    // The prize is shown first and claimed about a second later, so the claim is looked for on
    // both sides of this wait.
    wait(1.1);
    EXPECT_EQ(sent(kLotClaim).size(), 1u);
    EXPECT_EQ(MainPlayerModel::getInstance().getBagItemTotalCnt(193), before + 1);
    EXPECT_EQ(find<Label>("lab_left").getTextColor(), GameColorDefine::Red);
    // New spins bring the button back, even with an empty prize list.
    push(kLotChange, R"({"lefttimes": 2, "drawlist": []})");
    settle();
    EXPECT_TRUE(button("btn_start").isEnabled());
    forgetSent();
    closeAll();
    settle();
    EXPECT_EQ(sent(kLotClaim).size(), 1u) << "leaving claims whether or not a spin ran";
    // This wheel keeps its skip choice in UserDefault, while the lucky wheel's dialog keeps its
    // own in Game_UserDefault.
    EXPECT_TRUE(UserDefault::getInstance().getBoolForKey(zhanlingTurnTableView::kSkipKey));
}

TEST_F(WheelTab, ALotteryStartBeforeItsPrizesIsPassedOver) {
    // Has to come before the tab opens, so that no prize list reaches the wheel.
    answer(kLotChange);
    openTab(33);
    push(kLotStart, R"({"idx": 3, "itemid": 193, "num": 1})");
    // Longer than the 1.1 s after which a skipped spin had claimed above, so a late claim would be
    // seen.
    wait(1.5);
    EXPECT_FALSE(isShown("cell_won"));
    EXPECT_TRUE(sent(kLotClaim).empty());
}
