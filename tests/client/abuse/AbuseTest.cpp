#include <gmock/gmock-matchers.h>

#include <csignal>
#include <regex>

#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/hud/MainUIView.h"
#include "app/views/stage/MainView.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/Window.h"
#include "base/Text.h"
#include "engine/layout/Layout.h"
#include "engine/services/Disk.h"
#include "protocol/messages/JsonFunction.h"
#include "tests/client/Fixtures.h"
#include "tests/harness/abuse/Copy.h"
#include "tests/harness/abuse/DamagedReplies.h"
#include "tests/harness/abuse/Monkey.h"
#include "tests/harness/abuse/RandomHand.h"
#include "tests/harness/tour/Steps.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr int kShares = 4;
constexpr int kRoundsPerSeed = 6;
/// A round follows from its seed and number alone, so a seed's rounds run a few to a test, side by side.
constexpr int kRoundsInATest = 2;
/// For each share of the tour, however long that grows.
constexpr int kDamagedStops = 6;
constexpr int kDamagesPerStop = 30;

using ShortPass = testing::TestWithParam<int>;

/// A seed, where the rounds begin, and the first of the test's rounds.
using RandomPass = testing::TestWithParam<std::tuple<int, Monkey::Start, int>>;

TEST_P(RandomPass, TheRandomPlayerBreaksNothing) {
    const auto [seed, start, first] = GetParam();
    Monkey monkey(Tour::project().matching(), seed, start);
    const std::string_view option = start == Monkey::Start::AtStops ? "--at-stops " : "";
    for (int round = first; round < first + kRoundsInATest; ++round) {
        EXPECT_EQ(join(monkey.playRound(round), "\n"), "")
            << "scripts/monkey " << option << "--seed " << seed << " --round " << round;
    }
}

std::string nameOfPass(const testing::TestParamInfo<RandomPass::ParamType>& info) {
    const auto [seed, start, first] = info.param;
    return fmt::format("seed{}_{}_rounds{}to{}", seed,
                       start == Monkey::Start::AtStops ? "atStops" : "fromWorld", first,
                       first + kRoundsInATest - 1);
}

INSTANTIATE_TEST_SUITE_P(Abuse, RandomPass,
                         testing::Combine(testing::Range(1, kShares + 1),
                                          testing::Values(Monkey::Start::InWorld, Monkey::Start::AtStops),
                                          testing::Range(0, kRoundsPerSeed, kRoundsInATest)),
                         nameOfPass);

TEST_P(ShortPass, DamagedRepliesBreakNothing) {
    const std::vector<const Stop*> stops = Tour::project().matching();
    DamageRun run;
    for (int turn = 0; turn < kDamagedStops; ++turn) {
        const Stop& stop = *stops[(turn * kShares + GetParam()) * stops.size() / (kDamagedStops * kShares)];
        EXPECT_EQ(join(run.damage(stop, {.most = kDamagesPerStop}).defects, "\n"), "")
            << "scripts/damage --most " << kDamagesPerStop << " " << stop.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Abuse, ShortPass, testing::Range(0, kShares));

/// A window that fails on its button, and on a reply whose first row counts -1.
class Brittle : public Window {
    void onOpen() override {
        addChild(parseLayout(R"(<node touch="true"><button name="btn_trap" text="陷阱"/></node>)"));
        doLayout();
        find("btn_trap").onClick([] { throw Error("the trap"); });
        onReply(ModuleID::MODULE_ID_SIGN, 99, &Brittle::show);
    }
    void show(const Json& reply) {
        if (reply["rows"][0]["count"] == -1) reportError("a negative count");
    }
};

TOUR_CALL(brittle) {
    UIRootView::addGeneralView(make<Brittle>());
}

TOUR_CALL(maskForGood) {
    MainView::getInstance()->addLayout("common/MaskView", std::numeric_limits<int>::max());
}

/// Touches since the trial's stop, and the last of them that makes a view: every touch does while it is 0,
/// and none while it is -1.
int touches = 0;
int lastMakingAView = 0;

/// As a world screen would that starts a timer at each touch and never ends it, or, with a last touch, one
/// that makes a view once and keeps it hidden for each touch up to there.
TOUR_CALL(viewOnTouching) {
    touches = 0;
    Director::getInstance().touchStarted.connect(*MainView::getInstance(), [] {
        if (++touches > lastMakingAView && lastMakingAView != 0) return;
        const Ref<Node> kept = make<Node>();
        kept->setVisible(false);
        MainView::getInstance()->addChild(kept);
        kept->every(60, [](double) {});
    });
}

TEST(AbuseChecks, FindATimerLeftAtEachTouchButNotViewsThatLaterRepeatsMakeOnce) {
    const Tour tour({{"trial", Json::parse(R"({"touch": [{"call": "viewOnTouching"}]})")}});
    const auto play = [&](int last) {
        lastMakingAView = last;
        return Monkey(tour.matching("trial/touch"), 1, Monkey::Start::AtStops).playRound(0);
    };
    ASSERT_EQ(join(play(-1), "\n"), "");
    // Made at every touch, views leak at every repeat, so the monkey repeats as often as it ever does.
    const std::vector<std::string> leak = play(0);
    const int ofEveryRepeat = touches;
    ASSERT_THAT(leak, Contains(HasSubstr("listeners or timers behind")));
    std::smatch each;
    ASSERT_TRUE(std::regex_search(leak.back(), each, std::regex("leaves ([0-9]+) listeners")));
    // Views made up to the middle of the second last repeat: the last grows nothing, so no leak is told.
    // (Counted from the end: what a first round leaves once may cost it a repeat of its own.)
    EXPECT_EQ(join(play(ofEveryRepeat - std::stoi(each[1]) * 3 / 2), "\n"), "");
    lastMakingAView = 0;
}

TEST(AbuseChecks, FindAFailingButtonAFragileReaderAndAMaskThatStays) {
    const Tour tour({{"trial", Json::parse(R"({
        "brittle": [{"call": "brittle"}, {"push": "MODULE_ID_SIGN 99", "data": {"rows": [{"count": 2}]}}],
        "masked": [{"call": "maskForGood"}]})")}});
    EXPECT_THAT(Monkey(tour.matching("trial/brittle"), 1, Monkey::Start::AtStops).playRound(0),
                Contains(HasSubstr("the trap")));
    EXPECT_THAT(Monkey(tour.matching("trial/masked"), 1, Monkey::Start::AtStops).playRound(0),
                Contains(HasSubstr("for good")));
    EXPECT_THAT(damageReplies(tour.stop("trial/brittle")).defects,
                Contains(HasSubstr("rows.0.count: -1: a negative count")));
}

/// As a window would that takes the HUD's top rows out of sight and never gives them back, at the first
/// touch.
TOUR_CALL(topRowsGoForGood) {
    Director::getInstance().touchStarted.connect(*MainView::getInstance(), [] {
        MainUIView::getInstance()->mainUIViewRootLayer().find("panel_role").setOpacity(0);
    });
}

TEST(AbuseChecks, FindAHudThatDoesNotComeBack) {
    const Tour tour({{"trial", Json::parse(R"({"stuck": [{"call": "topRowsGoForGood"}]})")}});
    EXPECT_THAT(Monkey(tour.matching("trial/stuck"), 1, Monkey::Start::AtStops).playRound(0),
                Contains(HasSubstr("the HUD's panel_role no longer shows")));
}

/// What the boxes' buttons did, in order.
std::string answers;

void note(const char* answer) {
    answers += answers.empty() ? answer : std::string(" ") + answer;
}

bool showsAMessageBox() {
    return std::ranges::any_of(Driver::shownBelow(*Director::getInstance().getRunningScene()),
                               [](const Ref<Node>& node) { return bool(node.as<MessageBoxView>()); });
}

using ClosingPass = InGame;

/// A player who is done answers what asks, and says no where there is a choice: a confirmation that came
/// late, such as deleting a friend, must not go through because the pass tapped at random.
TEST_F(ClosingPass, AnswersAMessageBoxByItsCancelButtonElseItsOnlyOneAndClosesWhatOpensAfter) {
    const auto noting = [](const char* answer) { return unowned([answer] { note(answer); }); };
    const struct {
        std::string_view kind;
        MessageBoxStyle style;
        std::vector<ButtonInfo> buttons;
        std::string_view answers;
    } table[] = {
        {"a question", MessageBoxStyle::Standard, cancelAndConfirm(noting("yes"), noting("no")), "no"},
        {"a notice", MessageBoxStyle::Standard, {{"知道了", noting("seen")}}, "seen"},
        {"a banner, which leaves the world free", MessageBoxStyle::Banner,
         cancelAndConfirm(noting("yes"), noting("no")), "no"},
        {"a question that asks again", MessageBoxStyle::Standard,
         cancelAndConfirm(noting("yes"), unowned([] {
                              note("no");
                              MessageBoxView::showMessageBoxView(
                                  {.text = "真的不要吗？",
                                   .buttonsInfo = cancelAndConfirm(unowned([] { note("yes"); }),
                                                                   unowned([] { note("no"); }))});
                          })),
         "no no"},
    };
    for (const auto& [kind, style, buttons, expected] : table) {
        answers.clear();
        MessageBoxView::showMessageBoxView(
            {.style = style, .text = "是否删除好友？", .buttonsInfo = buttons});
        settle();
        ASSERT_TRUE(showsAMessageBox()) << kind;
        Random random(1);
        EXPECT_EQ(RandomHand(*this, random).findLastingBlock(), std::nullopt) << kind;
        EXPECT_EQ(answers, expected) << kind;
        EXPECT_FALSE(showsAMessageBox()) << kind;
    }
}

TEST(AbuseChecks, ACopyOfTheProcessTellsWhatItFoundAndHowItEndedAndLeavesTheFolderAsItWas) {
    const Disk::TemporaryFolder folder;
    ASSERT_TRUE(Disk::writeAtomically(folder.path() + "/kept", "before"));
    const CopyEnded killed = inCopy(
        [&](Teller& teller) {
            Disk::writeAtomically(folder.path() + "/kept", "after");
            Disk::writeAtomically(folder.path() + "/new", "made");
            teller.tell('x', "a finding");
            teller.tell('y');
            std::raise(SIGKILL);
        },
        folder.path());
    ASSERT_EQ(killed.told.size(), 2U);
    EXPECT_EQ(killed.told[0].kind, 'x');
    EXPECT_EQ(killed.told[0].text, "a finding");
    EXPECT_EQ(killed.told[1].text, "");
    EXPECT_EQ(killed.fault, "signal 9");
    EXPECT_EQ(Disk::read(folder.path() + "/kept"), "before");
    EXPECT_EQ(Disk::read(folder.path() + "/new"), std::nullopt);

    const CopyEnded threw = inCopy([](Teller&) { throw Error("thrown"); });
    ASSERT_EQ(threw.told.size(), 1U);
    EXPECT_EQ(threw.told[0].kind, '!');
    EXPECT_EQ(threw.told[0].text, "thrown");
    EXPECT_EQ(threw.fault, std::nullopt);
}

}  // namespace
