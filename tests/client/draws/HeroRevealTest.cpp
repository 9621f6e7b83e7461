/*
 * The tests play the screen that shows newly given heroes, with the server's side pushed in by
 * hand. Gifts line up in one queue, and the card on show is accepted by a tap or by itself after
 * five seconds. A hero that would improve the line-up is then offered to the server, and the queue
 * stands still until the go-ahead arrives, while any other hero lets the next card come up at
 * once. Activations use the same card but make no offer.
 */
#include "app/views/draws/lottery/HeroOnboardCheck.h"
#include "app/views/draws/lottery/HeroRevealCard.h"
#include "app/views/draws/lottery/HeroSkillTable.h"
#include "app/views/draws/lottery/ShowSingleHeroView.h"
#include "app/views/stage/UIRootView.h"
#include "core/data/SkillInfo.h"
#include "engine/widgets/ListView.h"
#include "tests/client/Fixtures.h"

namespace {

// Each name is a module and a function, the form in which push and sent address a JSON message.
// kOffer goes from the client to the server, and the other three come from the server.
constexpr const char* kGive = "MODULE_ID_UI FUN_SEND_GIVE_HERO_UI";
constexpr const char* kActivate = "MODULE_ID_UI FUN_SEND_ACTIVATE_HERO_UI";
constexpr const char* kOffer = "MODULE_ID_UI FUN_CHECK_REST_HERO_TO_READY";
constexpr const char* kGoOn = "MODULE_ID_UI FUN_CONTINUE_LUCK_DRAW_HERO";

/// Heroes of the test's own: a purple warrior on board, and three more that nobody stands for.
class HeroReveal : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        answer(kOffer);
        push("SM_HEROCARDS_INFO", R"({"Cards": [
            {"HeroID": 901, "HeroName": "甲", "Job": "JOB_WARRIOR", "Quality": 4, "Status": "onboard", "ReadyIdx": 1},
            {"HeroID": 902, "HeroName": "乙", "Job": "JOB_WARRIOR", "Quality": 5, "Status": "notRecruited"},
            {"HeroID": 903, "HeroName": "丙", "Job": "JOB_WARRIOR", "Quality": 3, "Status": "notRecruited"},
            {"HeroID": 904, "HeroName": "丁", "Job": "JOB_WIZARD", "Quality": 2, "Status": "notRecruited"}]})");
    }
    // Gives null when no hero view is open, so a test can take that as the end of the queue.
    ShowSingleHeroView* queue() const {
        return dynamic_cast<ShowSingleHeroView*>(UIRootView::getHeroShowView());
    }
    // Gives 0 both when no view is open and when an open one holds no card, as happens while the
    // server decides. The card is found by its child tag, 100.
    int cardOnShow() const {
        const ShowSingleHeroView* open = queue();
        const auto* card = open ? dynamic_cast<const HeroRevealCard*>(open->getChildByTag(100)) : nullptr;
        return card ? card->heroID() : 0;
    }
};

TEST_F(HeroReveal, AHeroIsOfferedForTheLineUpOnlyWhenItsJobHasNoBetterOneThere) {
    EXPECT_TRUE(isNeedExchange(902)) << "gold over purple";
    EXPECT_FALSE(isNeedExchange(903)) << "blue under purple";
    EXPECT_TRUE(isNeedExchange(904)) << "no wizard stands";
    EXPECT_FALSE(isNeedExchange(999)) << "an unknown hero";
    // Taking the only warrior off the line-up turns the answer for 903 round: its quality of 3
    // lost to the 4 that stood there, and now it has nothing to beat.
    push("SM_HEROCARD_UPDATE",
         R"({"HeroID": 901, "Job": "JOB_WARRIOR", "Quality": 4, "Status": "recruited"})");
    EXPECT_TRUE(isNeedExchange(903)) << "the line-up is empty";
}

TEST_F(HeroReveal, GivenHeroesQueueAndOnlyTheAwaitedGoAheadMovesThemOn) {
    push(kGive, R"({"heroid": 903})");
    push(kGive, R"({"heroid": 999})");
    push(kGive, R"({"heroid": 902})");
    EXPECT_EQ(cardOnShow(), 903);
    EXPECT_EQ(text("Text_time"), "（5秒后自动纳入）");
    push(kGoOn);
    EXPECT_EQ(cardOnShow(), 903) << "nothing was offered, so another screen's go-ahead is not this one's";
    // 903 needs no offer, so accepting it moves straight on, past 999, to 902.
    tap("btn_ok");
    EXPECT_TRUE(sent(kOffer).empty()) << "a blue warrior does not beat the purple one";
    EXPECT_EQ(cardOnShow(), 902) << "the unknown hero is passed over";
    wait(5.1);
    ASSERT_EQ(sent(kOffer).size(), 1u) << "the card accepts itself after five seconds";
    EXPECT_EQ(sent(kOffer)[0]["heroid"], Json(902));
    EXPECT_EQ(cardOnShow(), 0) << "nothing shows while the server decides";
    push(kGive, R"({"heroid": 904})");
    EXPECT_EQ(cardOnShow(), 0) << "a gift meanwhile waits its turn";
    push(kGoOn);
    EXPECT_EQ(cardOnShow(), 904);
    // No wizard stands in the line-up, so 904 is offered as well and the queue ends with the
    // go-ahead, not with the tap.
    tap("btn_ok");
    push(kGoOn);
    EXPECT_FALSE(queue()) << "the queue is done";
}

TEST_F(HeroReveal, AnEmptyGiftClosesAtOnceAndAnActivationClosesOnAccepting) {
    push(kGive, R"({})");
    EXPECT_FALSE(queue());
    push(kActivate, R"({"heroid": 999})");
    EXPECT_FALSE(isShown("btn_ok")) << "an unknown hero shows nothing";
    push(kActivate, R"({"heroid": 904})");
    push(kActivate, R"({"heroid": 902})");
    EXPECT_FALSE(isShown("Button_Auto"));
    wait(5.1);
    EXPECT_FALSE(isShown("btn_ok")) << "both counted down at once";
    // Both heroes would be worth an offer by the rule of the first test, so the lack of one comes
    // from the activation itself.
    EXPECT_TRUE(sent(kOffer).empty());
}

TEST_F(HeroReveal, TheSkillsAreHeadedByTheOneStruckWithThePlayersJob) {
    const auto names = [](int heroID, Job hero, Job player) {
        std::vector<std::string> shown;
        for (const Ref<SkillInfo>& skill : make<HeroSkillTable>()->skillsOf(heroID, hero, player))
            shown.push_back(skill->getName());
        return shown;
    };
    // The same hero gets one more skill at the head when the player has a job. With JOB_NONE there
    // is no such pairing, and the hero's own skills are left.
    EXPECT_EQ(names(2, Job::JOB_WIZARD, Job::JOB_TAOIST),
              (std::vector<std::string>{"星符天降", "飞星", "雷网"}));
    EXPECT_EQ(names(2, Job::JOB_WIZARD, Job::JOB_NONE), (std::vector<std::string>{"飞星", "雷网"}));
    EXPECT_TRUE(names(999, Job::JOB_WIZARD, Job::JOB_WIZARD).empty());
    // Hero 904 is known but has no entry among the skills, so the card opens with an empty list
    // and without the arrow.
    push(kActivate, R"({"heroid": 904})");
    EXPECT_EQ(find<ListView>("ListView_SkillDesc").getItemCount(), 0) << "no row for this hero";
    EXPECT_FALSE(isShown("Image_Arrow"));
}

}  // namespace
