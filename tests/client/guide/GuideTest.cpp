/*
 * Runs the forced and quick guides against the test server, mostly by tapping where the guide's
 * arrow points, and checks what the player gained and which guides were reported finished. A guide
 * is started by a server tip, by a level change or from a script written in the test. Most tests
 * of lessons on a fresh character first follow the welcome guide to its end, since it starts by
 * itself and would stand in the way. Reports add up over a test until the sent messages are
 * forgotten, so the expected lists include that welcome unless the test clears them.
 */
#include "app/NotifyCenter.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/guide/GuideOperations.h"
#include "app/views/guide/GuideView.h"
#include "app/views/guide/Model_Guide.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/Window.h"
#include "core/MainPlayerModel.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Panel.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

using namespace guideOp;
using Script = std::vector<GuideStep>;

// Guides are started here in two ways: start goes through the server's message as in play, while
// run hands a script straight to the guide view. Tests that call start also depend on its two
// frames, which give the guide time to open.
class Guide : public InGame {
protected:
    void start(int id) {
        push("SM_MOBILE_CLIENT_TIP",
             Json::object({{"TipType", "execGuilde"}, {"Params", Json::array({id})}}));
        step(2);
    }
    // Takes a plain function pointer, so a script's outer lambda can capture nothing. The tag
    // "test" is what the tests' widgets and events answer to as "guide_test".
    static void run(Script (*steps)()) {
        dynamic_cast<GuideView&>(*View_Guide::getInstance())
            .openGuide({.id = 2, .tag = "test", .steps = steps});
    }
    // The ids in the order they were sent, with repeats kept, so a guide reported twice shows
    // twice.
    Json reported() const {
        Json ids = Json::array();
        for (const Json& report : sent("MODULE_ID_CLIENT_GUIDE 1")) ids.push(report["guideID"]);
        return ids;
    }
    /// Taps wherever the arrow points until the guide ends, as a player who follows it does. Gives the taps.
    int follow() {
        int taps = 0;
        for (int waited = 0; View_Guide::isGuide(); ++waited) {
            // Gives up at half the frames a step may last. A guide that times out ends and is
            // reported like a finished one, so without this limit a stuck lesson could pass for a
            // followed one.
            if (waited > ForcedGuide::kMaxStepFrames / 2)
                throw Error("the guide is stuck at tap " + std::to_string(taps));
            step();
            if (!isShown("marker")) continue;
            // The marker's place is read after this wait, so the tap goes to where the arrow
            // stands by then.
            Driver::wait(0.6);
            tapAt(find("marker").getWorldBox().center());
            ++taps;
            // Each tap starts the count afresh, so the limit holds for one stretch without a
            // marker and not for the whole guide.
            waited = 0;
        }
        return taps;
    }
};

TEST_F(Guide, RecordsAreInOrderAndTheirIconsExist) {
    std::vector<int> forced;
    int id = 0, banners = 0;
    for (const GuideRecord& record : Action_guide()) {
        // Counting along with the records proves that the ids run from 1 without gaps or repeats,
        // so the last value of id is also the number of records.
        EXPECT_EQ(record.id, ++id);
        if (record.isForce()) forced.push_back(record.id);
        if (!record.banner) continue;
        ++banners;
        EXPECT_TRUE(Theme::getInstance().hasPicture(record.banner->icon)) << record.tag;
    }
    EXPECT_EQ(id, 65);
    EXPECT_EQ(banners, 48);
    EXPECT_EQ(forced, (std::vector{1, 2, 8, 9, 12, 20, 46, 50, 51, 52, 61, 65}));
}

TEST_F(Guide, ANewCharacterIsWelcomedOnce) {
    restart({.fresh = true, .tutorial = true});
    step(2);
    EXPECT_EQ(follow(), 1);
    EXPECT_EQ(reported(), Json::array({1}));
    // Starts the client again on the same character: the finished status has to outlive the
    // launch, or the welcome would open a second time.
    relaunch(StartAt::Game);
    step(2);
    EXPECT_FALSE(View_Guide::isGuide());
    EXPECT_EQ(Model_Guide::getInstance().getGuideStatusByTag("welcome"), GuideStatus::Finished);
}

TEST_F(Guide, TheFreshServersLessonsArePlayedToTheirEnds) {
    restart({.fresh = true, .tutorial = true});
    step(2);
    follow();
    // Raises the level through the server, as the lessons start from the level change, and gives
    // them two frames to open.
    const auto reach = [this](int level) {
        server(Json::object({{"attr", Json::object({{"INTVALUE_LEVEL", level}})}}));
        step(2);
    };
    reach(2);
    // Level 2 brings no lesson to follow; the wait lets whatever it shows run out before the next
    // level.
    Driver::wait(10);

    reach(3);
    EXPECT_EQ(follow(), 4);
    EXPECT_EQ(MainPlayerModel::getInstance().getMagicInfoWithID(11)->getLevel(), 2);

    reach(4);
    // Read before the lesson, because the gain is measured against it; the amount itself is left
    // open.
    const int64_t experience = MainPlayerModel::getInstance().getExp();
    EXPECT_EQ(follow(), 4);
    EXPECT_GT(MainPlayerModel::getInstance().getExp(), experience);

    start(61);
    EXPECT_EQ(follow(), 3);
    EXPECT_EQ(MainPlayerModel::getInstance().getAttackMode(), AttackMode::ATTACKMODE_PK);
    EXPECT_TRUE(MainPlayerModel::getInstance().getIsAutomatic());
}

TEST_F(Guide, StrengtheningIsTaughtThroughTheForgeWindow) {
    restart({.fresh = true, .tutorial = true});
    step(2);
    follow();
    // Marks the other lessons as finished before the level is raised. In the other order the jump
    // to level 11 could start one of them in place of the strengthening guide.
    server(Json::parse(R"({"set": {"finishedGuides": [60, 9, 52, 11, 7, 61, 29, 34, 35]}})"), "base");
    server(Json::object({{"attr", Json::object({{"INTVALUE_LEVEL", 11}})}}));
    step(2);
    EXPECT_EQ(follow(), 4);
    EXPECT_EQ(sent("MODULE_EQUIP_STRENGTH FUNC_START_ONE_STRENGTH").size(), 1u);
    EXPECT_FALSE(isShown("btn_oneKey")) << "the guide ends on the forge window's close button";
    // Guide 1 is the welcome followed above, and 2 is the lesson under test.
    EXPECT_EQ(reported(), Json::array({1, 2}));
}

TEST_F(Guide, TheBlessButtonLeavesTheGuideWithTheForge) {
    restart({.fresh = true, .tutorial = true});
    step(2);
    follow();
    open(PanelID::BlessPanel);
    const View_Guide& guide = *View_Guide::getInstance();
    // Proves that the button was registered, without which the check after the notification would
    // pass for the wrong reason.
    ASSERT_TRUE(guide.getGuideHitWidget("bless", "btn_bless"));
    NotifyCenter::getInstance().postNotify(NotifyTag::GOTO_MAINSCENE);
    // The window lives on to the end of the frame, but its button leaves the guide with it.
    EXPECT_FALSE(guide.getGuideHitWidget("bless", "btn_bless"));
}

TEST_F(Guide, WearingEquipmentIsTaughtFromTheHudsBagButton) {
    restart({.fresh = true, .tutorial = true});
    step(2);
    follow();
    give(12000);
    start(50);
    EXPECT_EQ(follow(), 4);
    // The one item given has left the bag, which shows that the last taps did put it on.
    EXPECT_EQ(MainPlayerModel::getInstance().getBagItemTotalCnt(12000), 0);
}

TEST_F(Guide, TheWeaponSoulsAreTaughtFromTheFreeDrawToTheFirstUpgrade) {
    start(46);
    EXPECT_EQ(follow(), 7);
    EXPECT_EQ(sent("MODULE_ID_LOTTERYWEAPONSOUL FUN_ONE_YBDRAW").size(), 1u);
    EXPECT_EQ(sent("MODULE_ID_POWER_SOUL FUNC_UPGRADE_POWERSOUL_ARTIFACT").size(), 1u);
    EXPECT_FALSE(isShown("btn_jinjie")) << "the guide ends on the window's close button";
    EXPECT_EQ(reported(), Json::array({46}));
}

TEST_F(Guide, TheArtifactsAreTaughtFromTheHudButtonToTheFirstActivation) {
    // Takes the artifacts away first, so that the lesson has a first one to activate.
    server(R"({"clear": "artifactOn"})", "growth");
    start(65);
    EXPECT_EQ(follow(), 3);
    EXPECT_EQ(sent("MODULE_ID_ARTIFACT FUNC_ID_ACTIVE"), std::vector{Json::parse(R"({"Idx": 1})")})
        << "the first artifact is free, so no question stands over the close button";
    EXPECT_FALSE(isShown("btn_jh")) << "the guide ends on the window's close button";
    EXPECT_EQ(reported(), Json::array({65}));
}

TEST_F(Guide, SkippingAndTimingOutBothCountAsFinishedAndGiveAutoFightBack) {
    // Auto-fight is switched on by hand, so that the guide has something to suspend and to give
    // back.
    MainPlayerModel::getInstance().clickAutoSwitchButton();
    start(2);
    EXPECT_FALSE(MainPlayerModel::getInstance().getIsAutomatic());
    tap("btn_skip");
    step();
    EXPECT_EQ(reported(), Json::array({2}));
    EXPECT_TRUE(MainPlayerModel::getInstance().getIsAutomatic());

    start(8);
    // The start has already run two frames, so this reaches eight short of the limit and the guide
    // must still be open; the ten after it go two past the limit and end it.
    step(ForcedGuide::kMaxStepFrames - 10);
    EXPECT_TRUE(View_Guide::isGuide());
    step(10);
    EXPECT_EQ(reported(), Json::array({2, 8}));
}

TEST_F(Guide, OnlyTheTargetTakesTouchesEvenWhenItClosesItsOwnWindow) {
    // Two steps: one that waits for a tap on the widget tagged "ok", then one that sleeps 0.3
    // seconds with nothing to tap before the guide ends.
    run([] { return Script{{moveHitPos("ok", HitDir::Up)}, {guideOp::sleep(0.3), nextStep()}}; });
    // The copy that the button's callback captures shares its array with this one, which is how
    // the press is seen outside it.
    Json pressed = Json::array();
    const auto box = MessageBoxView::showMessageBoxView(
        {.text = "？",
         .buttonsInfo = {
             {"取  消"},
             {"确  定", unowned([pressed]() mutable { pressed.push(1); }), {"guide_test", "ok"}}}});
    // A smaller button makes the target differ from its unscaled size, so the taps near its edge
    // test the box as drawn.
    box->find("Button_3").setScale(0.5);
    step();
    const Rect target = box->find("Button_3").getWorldBox();
    // Neither the other button nor a point eight points past the target's right edge may get
    // through; a touch on the first would have closed the box.
    tapAt(box->find("Button_2").getWorldBox().center());
    tapAt({target.right() + 8, target.center().y});
    EXPECT_TRUE(box->isRunning());

    tapAt({target.right() - 2, target.center().y});
    EXPECT_EQ(pressed.size(), 1);
    // The sleep outlasts the first twelve frames and is over within the next twelve, though the
    // target's window has already closed.
    step(12);
    EXPECT_TRUE(View_Guide::isGuide());
    step(12);
    EXPECT_FALSE(View_Guide::isGuide());
}

TEST_F(Guide, TheShadeDimsAllButTheTarget) {
    // True if a visible panel of the guide whose name starts with "shade" covers the point. Other
    // nodes with such a name do not count, as only panels are taken.
    const auto shaded = [](Vec2 point) {
        for (const Ref<Node>& node : Driver::shownBelow(*View_Guide::getInstance())) {
            if (node->getName().starts_with("shade") && dynamic_cast<const Panel*>(node.get()) &&
                node->getWorldBox().contains(point))
                return true;
        }
        return false;
    };
    run([] { return Script{{moveHitPos("ok", HitDir::Up)}, {guideOp::sleep(0.3), nextStep()}}; });
    const auto box = MessageBoxView::showMessageBoxView(
        {.text = "？", .buttonsInfo = {{"取  消"}, {"确  定", {}, {"guide_test", "ok"}}}});
    step();
    const Rect target = box->find("Button_3").getWorldBox();
    EXPECT_FALSE(shaded(target.center()));
    // One point inside the target's corner: the shades have to stop at its edges and not merely
    // leave its middle open.
    EXPECT_FALSE(shaded({target.left() + 1, target.top() - 1}));
    EXPECT_TRUE(shaded(box->find("Button_2").getWorldBox().center()));
    EXPECT_TRUE(shaded({target.center().x, target.top() + 8}));
    EXPECT_TRUE(shaded({target.right() + 8, target.center().y}));

    tapAt(target.center());
    EXPECT_TRUE(View_Guide::isGuide());
    EXPECT_TRUE(shaded(target.center())) << "with nothing to tap, all of it";
}

TEST_F(Guide, StepsBranchOnEventsChecksAndFlights) {
    // The first two steps have conditions that fail, so the guide passes them without a tap. The
    // third waits for the event, reports the guide and sends an icon flying to playerInfo; the
    // fourth holds the guide open until that flight is over.
    run([] {
        const auto never = [] { return false; };
        return Script{
            {checked(never, moveHitPos("playerInfo", HitDir::Up))},
            {tapOnlyIf(never), moveHitPos("playerInfo", HitDir::Up)},
            {guideOp::wait([](ForcedGuide& guide) { return guide.view().checkEvent("go"); }), finishGuide(),
             gainModule("ui_mainView_btn_hero.png", {"playerInfo", 0.5, 0.5})},
            {guideOp::wait([](ForcedGuide& guide) { return !guide.checkWidget_isMove("playerInfo"); }),
             nextStep()}};
    });
    // An event posted for another guide must not wake this one, although its name is the same.
    View_Guide::postGuideEvent("guide_other", "go");
    step(10);
    EXPECT_TRUE(reported().empty());
    View_Guide::postGuideEvent("guide_test", "go");
    step(30);
    // The report goes out in the third step, while the guide is still open for the flight.
    EXPECT_EQ(reported().size(), 1);
    EXPECT_TRUE(View_Guide::isGuide());
    step(45);
    EXPECT_FALSE(View_Guide::isGuide());
}

TEST_F(Guide, WindowsCloseUnlessTheGuideLeadsThroughThem) {
    struct Plain : Window {
        using Window::Window;
        void onOpen() override {}
    };
    // Tells whether a window is still on the stage right after it was added; one that the guide
    // turns away is no longer running by then.
    const auto opens = [](WindowOptions options) {
        const auto window = make<Plain>(std::move(options));
        UIRootView::addGeneralView(window);
        return window->isRunning();
    };
    start(9);
    // While guide 9 runs, a window stays only if "guide_skill" is among its guides or it asks to
    // stay. Naming just another guide's tag is not enough.
    EXPECT_FALSE(opens({}));
    EXPECT_FALSE(opens({.guides = {"guide_hero"}}));
    EXPECT_TRUE(opens({.guides = {"guide_hero", "guide_skill"}}));
    EXPECT_TRUE(opens({.underGuide = UnderGuide::Stay}));
    EXPECT_FALSE(MessageBoxView::showMessageBoxView({.text = "？"}, nullptr, {}, true)->isRunning());
}

TEST_F(Guide, AQuickGuideIsReportedTwiceAndItsHintOpensThePanelInGuideMode) {
    // Shared with the opener's copy below, which overwrites "with" on each call, so it holds the
    // last request.
    Json opened = Json::object();
    Features::getInstance().addOpener(
        PanelID::ActivityPanel, unowned([opened](const PanelRequest& request) mutable {
            opened.set("with", Json::array({request.frameID, request.extParam, request.guideMode}));
        }));
    start(4);
    start(5);
    start(6);  // another waits already, so this one is never shown
    Driver::wait(2);
    tap("guideBindButton");
    EXPECT_EQ(opened["with"], Json::array({101, 1, 1}));
    // Long enough for the first hint and the one waiting behind it to have their turns and go.
    Driver::wait(10);
    // All three are reported first, then 4 and 5 once more; 6 keeps its single report, as it was
    // not shown.
    EXPECT_EQ(reported(), Json::array({4, 5, 6, 4, 5}));
    EXPECT_FALSE(isShown("guideBindButton"));
}

}  // namespace

namespace {

TEST_F(Guide, TheHeroRecruitIsTaughtFromTheTreasureMenuToTheShortCardOfANewHero) {
    restart({.fresh = true, .tutorial = true});
    step(2);
    follow();
    // The lessons of the lower levels are behind the character.
    server(R"({"set": {"base.finishedGuides": [1, 60, 9, 52, 11, 7, 61, 29, 34, 35, 2]}})");
    // Drops the welcome's report, which is why the list at the end holds 12 alone.
    forgetSent();
    server(R"({"attr": {"INTVALUE_LEVEL": 13}})");
    step(2);
    follow();
    // Stops here if no draw was sent, as the hero looked up next comes from that draw.
    ASSERT_EQ(sent("MODULE_ID_LUCK_DRAW FUN_DRAW").size(), 1u);
    EXPECT_TRUE(sent("MODULE_ID_UI FUN_CHECK_REST_HERO_TO_READY").empty()) << "no offer under the guide";
    const Ref<HeroCardInfo> hero =
        MainPlayerModel::getInstance().getHeroManager()->getHeroCardInfoWithHeroID(4);
    EXPECT_NE(hero->getStatus(), HeroCardStatus::notRecruited) << "the first draw's blue hero";
    EXPECT_FALSE(isShown("pool_gold")) << "the guide ends on the window's close button";
    EXPECT_EQ(reported(), Json::array({12}));
}

TEST_F(Guide, TheLuckyWheelIsTaughtFromTheTreasureMenuToTheGemWindow) {
    // The character may own gems already, so the spin is measured as one more than this count.
    const int gems = MainPlayerModel::getInstance().getBagItemTotalCnt(501);
    start(20);
    follow();
    EXPECT_EQ(sent("MODULE_ID_TURNTABLE FUN_START_TURN").size(), 1u);
    EXPECT_EQ(sent("MODULE_ID_TURNTABLE FUN_DRAW_ITEMS").size(), 1u);
    EXPECT_EQ(MainPlayerModel::getInstance().getBagItemTotalCnt(501), gems + 1)
        << "the first spin finds a gem";
    EXPECT_FALSE(isShown("Dlg_TurnTable"));
    EXPECT_EQ(reported(), Json::array({20}));
}

}  // namespace
