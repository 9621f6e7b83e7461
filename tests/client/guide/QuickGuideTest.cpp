/*
 * Checks the HUD's side of the quick guides: the buttons that hints hang on, the panels they lead
 * to, and how they behave under windows and forced guides. A tip pushed from the server starts
 * each hint, and an opener watched beforehand collects the panel requests that the taps cause. The
 * watch therefore has to be set before the tap, and its list is read afterwards.
 */
#include "app/views/guide/GuideRecord.h"
#include "app/views/stage/View_Guide.h"
#include "tests/client/hud/HudTest.h"

namespace {

class QuickGuide : public HudTest {
protected:
    void tip(const char* type, int parameter) {
        push("SM_MOBILE_CLIENT_TIP", Json::object({{"TipType", type}, {"Params", Json::array({parameter})}}));
        step(2);
    }
};

TEST_F(QuickGuide, TheHudNamesTheButtonsThatBannersFlyTo) {
    std::vector<int> withoutButton;
    for (const GuideRecord& record : Action_guide()) {
        // Records without a target have no button to look for and are passed over; guide 59 is the
        // one whose named button the HUD lacks.
        if (!record.target.empty() && !View_Guide::getInstance()->getGuideWidget(record.target, record.tag))
            withoutButton.push_back(record.id);
    }
    EXPECT_EQ(withoutButton, (std::vector{59}));
}

TEST_F(QuickGuide, AHintUnfoldsTheGroupAndLeadsIntoTheFloatingMenu) {
    const Json arena = watchOpener(PanelID::ArenaPanel);
    // Folds the group first, so that the hint has to unfold it to reach its button.
    tap("Button_Fold");
    tip("execGuilde", 15);
    wait(2);
    tap("Button_singleChallenge/guideBindButton");
    wait(1);
    EXPECT_TRUE(isShown("Button_Arena/guideBindButton"));
    tap("Button_Arena");
    EXPECT_EQ(arena.size(), 1);
}

TEST_F(QuickGuide, TheHeroTipChangesTheGuideModeOnce) {
    const Json hero = watchOpener(PanelID::HeroPanel);
    tip("execGuilde", 62);
    EXPECT_TRUE(showsText("当前英雄可以升级了！"));
    tap("Button_hero");
    tap("Button_hero");
    // The first tap carries the guide mode and uses it up, so the second opens the panel with an
    // empty request.
    EXPECT_EQ(hero, Json::parse(R"([{"g": 2}, {}])"));
}

TEST_F(QuickGuide, TheHeroTipGoesOutOfSightUnderAWindowAndComesBackAfterIt) {
    tip("execGuilde", 62);
    ASSERT_TRUE(showsText("当前英雄可以升级了！"));
    tap("btn_bag");
    step();
    EXPECT_FALSE(showsText("当前英雄可以升级了！")) << "the HUD's tip stays bright over the bag";
    tap("btn_close");
    step();
    EXPECT_TRUE(showsText("当前英雄可以升级了！"));
}

TEST_F(QuickGuide, TheServerOpensNoPanelDuringAForcedGuide) {
    const Json bag = watchOpener(PanelID::MainPlayerBagPanel);
    // Guide 2 is a forced one: the same panel request is dropped while it runs and obeyed once it
    // is skipped.
    tip("execGuilde", 2);
    tip("openPanel", static_cast<int>(PanelID::MainPlayerBagPanel));
    EXPECT_EQ(bag.size(), 0);
    tap("btn_skip");
    step();
    tip("openPanel", static_cast<int>(PanelID::MainPlayerBagPanel));
    EXPECT_EQ(bag.size(), 1);
}

}  // namespace

namespace {

TEST_F(QuickGuide, TheRankingsHintLeadsFromTheUpperGroupToTheLeaderboard) {
    const Json board = watchOpener(PanelID::LeaderBoardPanel);
    tip("execGuilde", 30);
    wait(2);
    // The path goes through the button, so the tap fails if the hint hangs anywhere else.
    tap("Button_leaderBoard/guideBindButton");
    EXPECT_EQ(board.size(), 1);
}

}  // namespace
