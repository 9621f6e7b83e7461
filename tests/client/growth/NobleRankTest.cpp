/*
 * Drives the rank window inside a running game, once against the harness's own server and
 * otherwise with hand-made replies. The first test sets the rank on the server and lets a whole
 * run of steps play out; the others register requests with answer() and push states in the order
 * they want to check. That registration comes before openWindow(), so that the pushed states
 * decide what the window shows.
 */
#include <fmt/core.h>

#include "engine/widgets/Button.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"
#include "tests/harness/tour/Contrast.h"

namespace {

constexpr const char* kState = "MODULE_ID_RANKING FUNC_SHOW_RANKING_INFO";
constexpr const char* kStep = "MODULE_ID_RANKING FUNC_TRY_UPGRADE_RANKING";

// Builds a full state reply: state(2, 3) holds rank 2 with 3 stars and offers rank 3. Doubled
// braces are literal JSON braces to fmt, while {0}, {1} and {2} take the arguments, so a brace
// added to the JSON must be doubled too.
Json state(int rank, int stars) {
    return Json::parse(fmt::format(R"({{
        "MaxRankingLv": 15,
        "CurRankingInfo": {{"RankingLv": {0}, "RankingStar": {1}, "RankingName": "爵{0}",
                            "AddAbility": [{{"id": 3, "value": 10}}, {{"id": 4, "value": 20}}, {{"id": 5, "value": 30}}],
                            "AddAbilityRatio": 0}},
        "NextRankingInfo": {{"RankingLv": {2}, "RankingName": "爵{2}", "AddAbility": [{{"id": 1, "value": 400}}],
                             "AddAbilityRatio": 5, "NeedGoldNum": 10, "NeedItemNum": 1}}}})",
                                   rank, stars, rank + 1));
}

class NobleRank : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        give(6033, 50);
    }
    void openWindow() { open(PanelID::GuideIDRankingPanel); }
};

TEST_F(NobleRank, AOneKeyRunGoesOnFromEachAnimationAndStopsOneShortOfTheStopRank) {
    server(R"({"set": {"rank": 2, "rankStars": 0, "rankStarChance": 100}})", "growth");
    openWindow();
    EXPECT_EQ(text("text_setLv"), "【百户】") << "the rank after the current one";
    tap("btn_yjsg");
    EXPECT_FALSE(find<Button>("btn_sg").isEnabled());
    EXPECT_TRUE(isShown("btn_tzsg"));
    wait(8);
    EXPECT_EQ(sent(kStep).size(), 5u) << "one step for each animation, up to five stars";
    EXPECT_TRUE(isShown("btn_tsjw")) << "raising the rank is left to the player";
    EXPECT_FALSE(isShown("btn_yjsg"));
}

TEST_F(NobleRank, AStateThatEndsARunGivesPromotionBackAndARefusedStepLeavesTheChooserUsable) {
    for (const char* request : {kState, kStep}) answer(request);
    openWindow();
    push(kState, state(2, 3));
    tap("btn_yjsg");
    ASSERT_FALSE(find<Button>("btn_sg").isEnabled());
    // Five stars fill the rank, so this state alone has to stop the run; no step reply has been
    // pushed yet. The step button is enabled again with the state after it, rank 3 without stars.
    push(kState, state(2, 5));
    EXPECT_TRUE(isShown("btn_tsjw")) << "the state ended the run before its step reply came";
    push(kState, state(3, 0));
    EXPECT_TRUE(find<Button>("btn_sg").isEnabled());

    push(kStep, R"({"ackCode": 3, "operType": 2})");
    tap("btn_zk");
    EXPECT_TRUE(isShown("btn_15")) << "a refused step shows nothing and leaves the chooser usable";
    EXPECT_FALSE(find<Button>("btn_3").isEnabled()) << "a rank already held";
    EXPECT_TRUE(find<Button>("btn_4").isEnabled());
}

TEST_F(NobleRank, TheChoosersRanksStandOutInTheirTierColoursFromTheirButtons) {
    // The red of the top three ranks read at 2.6 on the brown of a plain button.
    answer(kState);
    openWindow();
    push(kState, state(3, 0));
    tap("btn_zk");
    // With rank 3 held, 4 to 15 are the ranks left to choose, 15 being the MaxRankingLv that
    // state() sends.
    for (int rank = 4; rank <= 15; ++rank) {
        auto& button = find<Button>(fmt::format("btn_{}", rank));
        const std::optional<double> ratio = brightnessContrast(button.getTitleLabel());
        ASSERT_TRUE(ratio.has_value()) << button.getTitleText();
        EXPECT_GE(*ratio, 3.5) << button.getTitleText();
    }
}

TEST_F(NobleRank, WithoutARankBothSidesSayNoneAndTheRowsFollowTheCareer) {
    for (const char* request : {kState, kStep}) answer(request);
    openWindow();
    push(kState, state(0, 0));
    EXPECT_EQ(text("cur_name"), "无");
    EXPECT_TRUE(isShown("lab_none"));
    EXPECT_EQ(find("panel_cur_info").getChildrenCount(), 0);

    // Abilities 3 and 4 join in one attack row, 5 is not a warrior's, and a ratio of 0 adds no
    // row. The next rank has ability 1 and a ratio of 5, hence two rows.
    push(kState, state(3, 2));
    EXPECT_FALSE(isShown("lab_none"));
    EXPECT_EQ(find("panel_cur_info").getChildrenCount(), 1) << "a warrior's attack alone, no base row at 0";
    EXPECT_EQ(text("panel_next_info/row_1"), "生命：400");
    EXPECT_EQ(find("panel_next_info").getChildrenCount(), 2) << "the base bonus of 5%";
}

}  // namespace
