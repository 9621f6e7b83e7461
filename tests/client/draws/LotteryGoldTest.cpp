/*
 * Checks the gold-draw panel from the outside: a test pushes the server's messages, then reads
 * labels, buttons and the requests that sent() recorded. SetUp opens the panel with no ingots in
 * the bag and no counters, so what a test sees follows from its own change() and give() calls. The
 * tests cover the hint and the colours, the free draw's countdown, the ingot draw's refusals and
 * the VIP gate.
 */
#include <fmt/core.h>

#include "app/ConstColors.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kBase = "MODULE_ID_DRAW_GOLD Require_BaseConfig";
constexpr const char* kChange = "MODULE_ID_DRAW_GOLD Return_ChangeData";
constexpr const char* kFree = "MODULE_ID_DRAW_GOLD Free_Lottery_Gold";
constexpr const char* kIngot = "MODULE_ID_DRAW_GOLD YB_Lottery_Gold";

/// The draw's server answers nothing by itself; the test sends the counters and owns the ingots.
class LotteryGold : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        for (const char* request : {kBase, kChange, kFree, kIngot}) answer(request);
        // Both ingot items are emptied, since the panel adds them up. The count is an expression
        // that takes whatever is held; the doubled braces are fmt's escapes, so 142 yields
        // "count": "${count(142)}".
        for (const int currency : {142, 143}) {
            server(Json::parse(
                fmt::format(R"({{"take": [{{"item": {0}, "count": "${{count({0})}}"}}]}})", currency)));
        }
        open(PanelID::LotteryGoldPanel);
    }
    void change(int64_t critLeft, int64_t freeTimes, int64_t freeSec, int64_t ybTimes = 5,
                int64_t needYB = 50) {
        push(kChange, Json::object({{"critleft", critLeft},
                                    {"freetimes", freeTimes},
                                    {"freesec", freeSec},
                                    {"ybtimes", ybTimes},
                                    {"needyb", needYB}}));
    }
    bool freeEnabled() const { return find<Button>("free_btn").isEnabled(); }
};

TEST_F(LotteryGold, TheCritHintAndTheCountersFollowEachChange) {
    change(5, 2, 0);
    EXPECT_EQ(text("txt_tips"), "5次后必定暴击");
    change(0, 0, 0, 0);
    EXPECT_EQ(text("txt_tips"), "本次必定暴击");
    EXPECT_EQ(find<Label>("free_times").getTextColor(), GameColorDefine::Red);
    EXPECT_EQ(find<Label>("yb_times").getTextColor(), GameColorDefine::Red);
    change(-1, 3, 0, 4);
    EXPECT_EQ(text("txt_tips"), "本次必定暴击") << "no guarantee leaves the hint as it was";
    EXPECT_EQ(text("free_times"), "3");
    EXPECT_EQ(find<Label>("free_times").getTextColor(), GameColorDefine::Green_3);
    EXPECT_EQ(find<Label>("yb_num").getTextColor(), TextColor::cl_red) << "no ingots for 50";
    give(143, 50);
    EXPECT_EQ(sent(kChange).size(), 1u) << "ingots alone ask for nothing";
    change(-1, 3, 0, 4);
    EXPECT_EQ(find<Label>("yb_num").getTextColor(), TextColor::cl_white) << "bound ingots count";
    give(140, 1000);
    EXPECT_EQ(sent(kChange).size(), 2u) << "gold asks for the counters again";
}

TEST_F(LotteryGold, TheFreeDrawWaitsForItsCountdownAndOnlyOneRuns) {
    change(3, 0, 120);
    EXPECT_FALSE(freeEnabled());
    EXPECT_FALSE(isShown("time")) << "no free draw is left to count down to";
    // 3725 is 3600 + 2 * 60 + 5, hence 01:02:05.
    change(3, 1, 3725);
    EXPECT_FALSE(freeEnabled());
    EXPECT_EQ(text("time"), "01:02:05 后可招财");
    wait(3);
    // Three seconds into the old count about 3722 would be left; the label has to drop to 2
    // instead.
    change(3, 1, 2);
    EXPECT_EQ(text("time"), "00:00:02 后可招财") << "the new change restarts the count";
    // The extra tenth carries the clock past the end of the second second, so the check does not
    // sit on the edge.
    wait(2.1);
    EXPECT_TRUE(freeEnabled());
    EXPECT_FALSE(isShown("time"));
    tap("free_btn");
    EXPECT_EQ(sent(kFree).size(), 1u);
    change(3, 1, 0);
    EXPECT_TRUE(freeEnabled()) << "due at once";
    EXPECT_FALSE(isShown("time"));
}

TEST_F(LotteryGold, AnIngotDrawWaitsForTheCountersAndOffersIngotsOnlyWhileDrawsAreLeft) {
    tap("yb_btn");
    EXPECT_TRUE(sent(kIngot).empty()) << "before the first counters";
    change(3, 0, 0, 2, 50);
    tap("yb_btn");
    EXPECT_TRUE(sent(kIngot).empty());
    EXPECT_TRUE(showsText("您的元宝不足，是否前往获取？"));
    tapText("取  消");
    change(3, 0, 0, 0, 50);
    tap("yb_btn");
    EXPECT_EQ(sent(kIngot).size(), 1u) << "with no draw left the server answers";
    // 30 + 20 reaches the price of 50 exactly: the two kinds are summed and equality is enough.
    give(142, 30);
    give(143, 20);
    // Two draws left bring back the purse check, which the push with none left had bypassed.
    change(3, 0, 0, 2, 50);
    tap("yb_btn");
    EXPECT_EQ(sent(kIngot).size(), 2u);
}

TEST_F(LotteryGold, TheVipGateIsJudgedOnTheConfigurationAlone) {
    push(kBase, R"({"MinVip": 30})");
    EXPECT_TRUE(isShown("Node_2"));
    EXPECT_EQ(text("minVipLv"), "30");
    EXPECT_FALSE(isShown("img_di"));
    // Reaching level 30 does not move the gate by itself; the same configuration pushed again
    // judges the new level.
    server(R"({"attr": {"INTVALUE_VIP_LEVEL": 30}})");
    EXPECT_TRUE(isShown("Node_2")) << "until the next opening";
    push(kBase, R"({"MinVip": 30})");
    EXPECT_TRUE(isShown("Node_1"));
    EXPECT_TRUE(isShown("img_di"));
}

}  // namespace
