/*
 * Plays the server's side of the tower defence dialogs and checks what each button sends back. A
 * test fills the purse, pushes the message that opens a dialog, then taps, and expects either a
 * request or the offer to get more ingots. The order matters: the recall dialog keeps the verdict
 * it reached on opening, so the purse has to be set before the push. Prices arrive in the pushed
 * message.
 */
#include <fmt/core.h>

#include "app/ConstColors.h"
#include "engine/text/Label.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kModule = "MODULE_ID_TOWER_DEFENCE";

/// The player's purse for these tests: ingots and bound ingots of its own.
class Defence : public InGame {
protected:
    void purse(int64_t ingots, int64_t bound) {
        server(Json::object(
            {{"attr", Json::object({{"INTVALUE_GAMEGOLD", ingots}, {"INTVALUE_BINDGAMEGOLD", bound}})}}));
        settle();
    }
    void push(std::string_view function, const std::string& data) {
        // The qualified call is needed because this push hides the one in InGame; without it the
        // method would call itself without end.
        InGame::push(fmt::format("{} {}", kModule, function), data);
        settle();
    }
    size_t sentOf(std::string_view function) const {
        return sent(fmt::format("{} {}", kModule, function)).size();
    }
    bool offersIngots() const { return showsText("您的元宝不足，是否前往获取？"); }
};

TEST_F(Defence, TheCommonTowerTakesBoundIngotsAndTheSuperNever) {
    purse(99, 1000);
    // The outcome does not follow the IsBindYB flags here. The common tower is paid from 99 + 1000
    // although its flag is 0, and the super tower counts 99 alone although its flag is 1, which
    // leaves it one short of 100.
    push("FUNC_ID_SEND_RECALL_DIALOG", R"({"RecogID": 7, "CommonTowerInfo": {"NeedYB": 100, "IsBindYB": 0},
                                          "SuperTowerInfo": {"NeedYB": 100, "IsBindYB": 1}})");
    EXPECT_EQ(find<Label>("panel_tower_2/txt_price").getColor(), TextColor::cl_red);
    tap("panel_tower_2/btn_up");
    EXPECT_TRUE(offersIngots());
    EXPECT_EQ(sentOf("FUNC_ID_RECALL_TOWER"), 0u);
    tapText("取  消");
    ASSERT_TRUE(isShown("callDefendView")) << "the dialog stays behind the offer";

    // Ingots that come now change neither the colour nor the test.
    purse(5000, 1000);
    tap("panel_tower_2/btn_up");
    EXPECT_EQ(sentOf("FUNC_ID_RECALL_TOWER"), 0u);
    // A refusal leaves the offer lying over the dialog, so it is cancelled before the next button
    // is tapped.
    tapText("取  消");
    tap("panel_tower_1/btn_up");
    EXPECT_EQ(sent("MODULE_ID_TOWER_DEFENCE FUNC_ID_RECALL_TOWER").back(),
              Json::parse(R"({"recogid": 7, "towertype": 1})"));
    EXPECT_FALSE(isShown("callDefendView"));
}

TEST_F(Defence, AFreeTowerShowsNoPriceAndTheRunsEndClosesEveryDialog) {
    purse(0, 0);
    push("FUNC_ID_SEND_RECALL_DIALOG",
         R"({"RecogID": 7, "CommonTowerInfo": {"NeedYB": 0}, "SuperTowerInfo": {"NeedYB": 5}})");
    EXPECT_TRUE(isShown("panel_tower_1/txt_free"));
    EXPECT_FALSE(isShown("panel_tower_1/txt_price"));
    EXPECT_FALSE(isShown("panel_tower_2/txt_free"));
    // The recall dialog is still open when this one appears, so the single leave message has two
    // dialogs to close, and closing them this way must not choose a reward.
    push("FUNC_ID_SHOW_REWARD_EXP_INFO",
         R"({"TotalKillNum": 3, "TotalExp": 10, "DoubleExp": 20, "DoubleNeedYB": 1})");
    push("FUNC_ID_LEAVE_FUBEN", "{}");
    EXPECT_FALSE(isShown("callDefendView"));
    EXPECT_FALSE(isShown("resultDefendView"));
    EXPECT_EQ(sentOf("FUNC_ID_CHOOSE_REWARD"), 0u);
}

TEST_F(Defence, TheUpgradeCountsBoundIngotsOnlyWhenAllowedAndShowsWhatThePowerTextsHold) {
    // The power texts come in an earlier message of their own and are read by level, counted from
    // 1: level 2 shows the second, and level 3 has none.
    push("FUNC_ID_SEND_TOWER_BASEINFO",
         R"({"SuperTowerInfo": {"Name": "乙塔", "PowerDesc": ["一级", "二级"]}})");
    // The price of 100 meets a purse of 50 + 50. With flag 0 only 50 count and the offer appears;
    // with flag 1 the sum reaches the price exactly and the one request goes out.
    for (const int bound : {0, 1}) {
        purse(50, 50);
        push("FUNC_ID_SEND_UPGRADE_DIALOG",
             fmt::format(
                 R"({{"RecogID": 9, "TowerType": 2, "TowerLv": 2, "UpgradeNeedYB": 100, "IsBindYB": {}}})",
                 bound));
        EXPECT_EQ(text("txt_power_now"), "二级");
        EXPECT_EQ(text("txt_power_next"), "") << "no text for level 3";
        tap("btn_up");
        EXPECT_EQ(offersIngots(), bound == 0) << bound;
        if (bound == 0) {
            // Both the offer and the dialog are closed, so that the second round reads a freshly
            // opened one.
            tapText("取  消");
            tap("upgradeDefendView/Button_Close");
        }
    }
    EXPECT_EQ(sentOf("FUNC_ID_UPGRADE_TOWER"), 1u);
}

TEST_F(Defence, TheDoubleRewardIsPaidInIngotsAloneAndTheSingleAlwaysGoes) {
    purse(49, 1000);
    push("FUNC_ID_SHOW_REWARD_EXP_INFO",
         R"({"TotalKillNum": 60, "TotalExp": 300000, "DoubleExp": 600000, "DoubleNeedYB": 50})");
    // Comparing the two labels checks that they agree without fixing how the number is written.
    EXPECT_EQ(text("txt_single_exp"), text("txt_exp"));
    tap("btn_double");
    EXPECT_TRUE(offersIngots());
    tapText("取  消");
    tap("btn_single");
    EXPECT_EQ(sent("MODULE_ID_TOWER_DEFENCE FUNC_ID_CHOOSE_REWARD").back(),
              Json::parse(R"({"isdouble": false})"));
    purse(50, 0);
    push("FUNC_ID_SHOW_REWARD_EXP_INFO",
         R"({"TotalKillNum": 1, "TotalExp": 1, "DoubleExp": 2, "DoubleNeedYB": 50})");
    tap("btn_double");
    EXPECT_EQ(sent("MODULE_ID_TOWER_DEFENCE FUNC_ID_CHOOSE_REWARD").back(),
              Json::parse(R"({"isdouble": true})"))
        << "a price equal to the pool is paid";
}

}  // namespace
