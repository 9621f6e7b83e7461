/*
 * Covers the single-player dungeon from its controller to its screens: where an opening lands,
 * what locks a stage, sweeps and star boxes, the abyss tab, the boss banner and the result
 * dialogs. The controller tests listen through RecordingScreen, which stands in for the real view;
 * the others drive the running client by node names. In both, state comes in as server messages,
 * and their order counts: chapters are configured first, then the current stage and the progress
 * records are read against them. Several fixture names are plain aliases of InGame that only group
 * the tests.
 */
#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/models/Resources.h"
#include "app/models/SingleCopy_Controller.h"
#include "app/views/dungeons/singleCopy/ScShowAni.h"
#include "app/views/dungeons/singleCopy/View_SingleCopy.h"
#include "app/views/login/root/Phases.h"
#include "app/views/stage/View_Guide.h"
#include "core/MainPlayerModel.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Dungeons.h"
#include "tests/client/Fixtures.h"
#include "tests/client/PastTheWelcome.h"
#include "tests/client/Recipes.h"

namespace {

using enum SINGLECOPY_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_SINGLECOPY;

/// Hears the controller as the dungeon screen would, and says where it would open.
struct RecordingScreen : SingleCopyWidget {
    void createItem_mainCopy_baseinfo() override { ++built; }
    void onRefresh_mainCopy_info(int) override {}
    void onRefresh_subCopy_info(int, bool) override {}
    // Keeps each refreshed stage in order and with repeats, so that a record the controller
    // dropped can be told from one it passed on.
    void onRefresh_subCopy_info_inMainCopy(int, int copyid) override { refreshed.push_back(copyid); }
    void onRefresh_mainCopy_hardInfo(const Json&) override {}
    void onRecv_allcopyStarInfo(const Json&) override {}
    void doAction_showHotPoint(const Json&) override {}
    void doAction_showBoxItems(const Json&, const Json&) override {}
    // Written as chapter:stage, with "-" when only a chapter is named. The value "none" remains
    // when the controller opens nothing.
    void doAction_autoOpen(int chapter, std::optional<int> copyid) override {
        opened = fmt::format("{}:{}", chapter, copyid ? std::to_string(*copyid) : "-");
    }
    void doAction_autoOpenHard(int, bool) override {}
    // With the four hero levels at zero, a hero requirement above 0 is unmet in the label test and
    // one of 0 is met.
    int getMyHeroLevel() const override { return 0; }
    int getMyHeroTrainLevel() const override { return 0; }
    int getMyHeroTotalLevel() const override { return 0; }
    int getMyHeroTotalTrainLevel() const override { return 0; }
    // The controller asks its widget for these two when it decides where to open: an empty request
    // means that nothing was asked for, and a last target of 0 that there was none.
    std::optional<int> willOpenFrameID() const override { return requested; }
    bool willOpenFrameModel() const override { return false; }
    int lastTargetID() const override { return last; }

    std::optional<int> requested;
    int last = 0;
    int built = 0;
    std::string opened = "none";
    std::vector<int> refreshed;
};

// The defaults ask for level 1 of kind 1, which the player meets, so a stage is within reach
// unless a caller says otherwise.
Json stage(int copyid, int needlv = 1, int kind = 1) {
    return Json::object({{"copyid", copyid}, {"needlvtype", kind}, {"needlv", needlv}, {"maxstar", 3}});
}

/// Chapters 2 and 4 of two stages, chapter 3 of eight; 303 and chapter 4's first stage are out of reach,
/// 307 has a requirement of no known kind.
Json chapter(int idx) {
    Json stages = Json::array();
    const int count = idx == 3 ? 8 : 2;
    for (int p = 1; p <= count; ++p) {
        // The id is the chapter times 100 plus the place, so chapter 3 runs from 301 to 308 and
        // the expected values can be read without a table. Level 500 stands for out of reach.
        const int copyid = idx * 100 + p;
        stages.push(copyid == 303 || copyid == 401 ? stage(copyid, 500)
                    : copyid == 307                ? stage(copyid, 500, 9)
                                                   : stage(copyid));
    }
    return Json::object(
        {{"idx", idx}, {"total", 4}, {"needlvtype", 1}, {"needlv", 1}, {"copyinfos", stages}});
}

class SingleCopyControl : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        ctrl = &SingleCopy_Controller::getInstance();
        ctrl->addNotifyWidget(&screen);
        // Each message names a total of 4, and the screen's lists are built when the fourth
        // chapter is in, not once per message.
        for (int idx = 1; idx <= 4; ++idx) push(kModule, FUNC_CONFIGINFO, chapter(idx));
    }
    void TearDown() override {
        // The controller was handed the address of screen, a member of this fixture, so it is
        // released while that member still lives and before the game goes down.
        SingleCopy_Controller::releaseInstance();
        InGame::TearDown();
    }
    // Sets what the widget will answer, then pushes the current stage, which is what makes the
    // controller choose. Resetting opened first keeps the choice of an earlier call from passing
    // for this one.
    std::string openOn(std::optional<int> requested, int last, int curphase = 3, int curcopyid = 302) {
        screen.requested = requested;
        screen.last = last;
        screen.opened = "none";
        push(kModule, FUNC_CURSTAGE,
             Json::object({{"curphase", curphase}, {"curpitphase", 2}, {"curcopyid", curcopyid}}));
        return screen.opened;
    }

    SingleCopy_Controller* ctrl = nullptr;
    RecordingScreen screen;
};

TEST_F(SingleCopyControl, TheOpeningStepKeepsARequestWithinOneStageOfTheLastTarget) {
    EXPECT_EQ(screen.built, 1) << "the lists are built once, on the last chapter";
    struct Case {
        std::optional<int> requested;
        int last;
        const char* opens;
    };
    // With 305 as the last target, 401 is too far ahead and becomes 306, while 201 and 304 lie
    // behind it and are kept. A last target of 300 names no stage but still leads to the next one,
    // 301. With no last target the request stands by itself: 303 needs level 500, so only its
    // chapter opens, and 999 belongs to no chapter, so nothing does.
    const Case cases[] = {
        {401, 305, "3:306"},  // further ahead: the stage after the last target
        {201, 305, "2:201"}, {304, 305, "3:304"},
        {201, 308, "3:308"},                   // the chapter's last stage, whatever was asked
        {401, 300, "3:301"}, {303, 0, "3:-"},  // out of reach: the chapter alone
        {307, 0, "3:307"},                     // a kind of no known measure counts as met here
        {999, 0, "none"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(openOn(c.requested, c.last), c.opens) << c.requested.value_or(0) << " after " << c.last;
    }
}

TEST_F(SingleCopyControl, WithoutARequestTheCurrentStageOrTheNextReachableOneIsChosen) {
    EXPECT_EQ(openOn({}, 0, 3, 301), "3:302");
    EXPECT_EQ(openOn({}, 0, 3, 302), "3:302") << "303 is out of reach";
    EXPECT_EQ(openOn({}, 0, 3, 306), "3:306") << "307's unknown kind counts as unmet here";
    EXPECT_EQ(openOn({}, 0, 3, 308), "3:308");
    // Chapter 4 is pushed as current, but its first stage, 401, needs level 500. The choice falls
    // back to the stage just finished, and curMainCopyID gives 3 and not the pushed 4. Chapter 2
    // has no such bar, so the last push lands on its first stage although 308 is named as current.
    EXPECT_EQ(openOn({}, 0, 4, 308), "3:308") << "chapter 4 cannot be begun yet";
    EXPECT_EQ(ctrl->curMainCopyID(), 3);
    EXPECT_EQ(openOn({}, 0, 2, 308), "2:201");

    // The last push left both curphase and curpitphase at 2, so abyss chapter 2 is unlocked and
    // chapter 3 is not.
    EXPECT_FALSE(ctrl->isLockMainCopyHard(2));
    EXPECT_TRUE(ctrl->isLockMainCopyHard(3));
}

TEST_F(SingleCopyControl, StageRecordsWaitForTheirChapterAndAllEndWithTheGame) {
    EXPECT_TRUE(ctrl->isLockMainCopyHard(1)) << "every abyss chapter is locked before the current stage";
    openOn({}, 0, 2, 201);
    // Integer division takes the chapter from the id: 201 / 100 is 2.
    const auto progress = [this](int copyid, int stars, int status) {
        push(kModule, FUNC_COPYCHANGEINFO,
             Json::object(
                 {{"phaseidx", copyid / 100}, {"copyid", copyid}, {"starcount", stars}, {"status", status}}));
    };
    progress(201, 3, 1);
    EXPECT_TRUE(ctrl->getUserSubCopyInfo(2, 201).absent()) << "it came before its chapter";
    // The chapter's own record makes later stage records count, but it does not bring back the one
    // that came too early.
    push(kModule, FUNC_PHASECHANGEINFO, Json::object({{"idx", 2}, {"starcount", 3}}));
    EXPECT_TRUE(ctrl->getUserSubCopyInfo(2, 201).absent());
    EXPECT_TRUE(ctrl->isLockSubCopy(2, 201)) << "no record";
    progress(201, 0, 0);
    EXPECT_TRUE(ctrl->isLockSubCopy(2, 201));
    // Both records carry 0 stars, so it is the status alone that opens the stage.
    progress(201, 0, 1);
    EXPECT_FALSE(ctrl->isLockSubCopy(2, 201));
    // Three records were pushed for 201 and two refreshes heard: the dropped one told the screen
    // nothing.
    EXPECT_EQ(screen.refreshed, std::vector<int>({201, 201}));
    EXPECT_TRUE(ctrl->isLockSubCopyBySubCopyID(301)) << "chapter 3 lies above the current one";

    // From here on ctrl still points at the released instance, so the rest of the test goes
    // through next. TearDown releases that one in turn.
    SingleCopy_Controller::releaseInstance();
    Phases::returnToLogin({});
    step(2);
    enterGame("青衫");
    SingleCopy_Controller& next = SingleCopy_Controller::getInstance();
    EXPECT_TRUE(next.getUserMainCopyInfo(2).absent()) << "the next character starts from nothing";
    EXPECT_FALSE(SingleCopy_Controller::hasConfiguration());
}

TEST_F(SingleCopyControl, RequirementLabelsNameWhatIsMissing) {
    // The level is read from the player, so the first two cases stay one above and exactly at it
    // whatever character the game starts with.
    const int level = MainPlayerModel::getInstance().getLevel();
    struct Case {
        int kind;
        int needlv;
        bool chapter;
        const char* lockLv;
        const char* lockLv2;
    };
    // An empty first label means that the requirement is met. The second label then names the
    // other condition, the previous chapter or the previous stage, depending on the chapter flag.
    // Where it holds braces, needlv is put in: kind 2 with 5 gives 达到5级. An unknown kind counts as
    // met and leaves both labels empty.
    const Case cases[] = {
        {1, level + 1, true, "角色等级", "升至{}级"},
        {1, level, true, "", "需通关上章节"},
        {2, 5, false, "任一上阵英雄", "达到{}级"},
        {3, 5, false, "任一上阵英雄", "培养至{}级"},
        {4, 5, false, "上阵英雄总等级", "达到{}级"},
        {5, 5, false, "上阵英雄总培养", "等级达到{}级"},
        {5, 0, false, "", "需通过上一关"},
        {9, 99, false, "", ""},
    };
    // One card serves all the cases, so each call has to overwrite or clear what the one before it
    // wrote.
    const Ref<Node> card = loadLayout("singleCopy/SC_Item_SubCopy");
    for (const Case& c : cases) {
        const Json record = Json::object({{"needlvtype", c.kind}, {"needlv", c.needlv}});
        const bool met = View_SingleCopy::fillRequirement(*card, record, c.chapter, *ctrl);
        EXPECT_EQ(met, std::string_view(c.lockLv).empty()) << c.kind;
        EXPECT_EQ(card->find<Label>("lockLv").getString(), c.lockLv);
        EXPECT_EQ(card->find<Label>("lockLv2").getString(), fmt::format(fmt::runtime(c.lockLv2), c.needlv));
    }
}

using DungeonScreen = InGame;

/// The ten chapters' cards, each a picture that the theme draws and no other card shares.
void expectScenesOfTheirOwn(const Recipes& recipes, std::string_view card) {
    std::set<std::string> shown;
    for (int k = 1; k <= 10; ++k) {
        // Recipes are compared instead of file names, so two pictures with different names but the
        // same drawing still count as shared. The insertion reports false for a recipe already
        // seen.
        const Node& screen = *Director::getInstance().getRunningScene();
        const std::string recipe =
            recipes.of(screen.find<Sprite>(fmt::format("{}_{}/img_scene", card, k)).getPictureName());
        EXPECT_NE(recipe, "") << k;
        EXPECT_TRUE(shown.insert(recipe).second) << card << " " << k << " shares its picture";
    }
}

TEST_F(DungeonScreen, AStageIsFoughtAndItsGainsAndStarsFollowFromTheServer) {
    goTo("dungeons/dungeon");
    // The hand points at the stage to fight next, which is open, and not at the locked one after it.
    EXPECT_TRUE(isShown("stage_403/tapHint"));
    EXPECT_FALSE(isShown("stage_404/tapHint"));
    EXPECT_EQ(text("res_count"), "120/120");
    const int64_t gold = player_getResCount(141);

    tap("stage_405");
    EXPECT_TRUE(isShown("listview_copy")) << "a locked stage does nothing";
    tap("stage_402");
    EXPECT_TRUE(isShown("panel_subCopy"));
    EXPECT_FALSE(isShown("listview_copy"));
    EXPECT_TRUE(find<Button>("btn_quick_1").isEnabled());
    // This is noted before the push because the check after it is that the mark stays as it was,
    // not that it has a certain value.
    EXPECT_TRUE(isShown("info_copy/star_3"));
    // A newer record redraws the sweep buttons; the VIP mark waits until another stage is shown.
    const bool marked = isShown("lab_vip");
    push(kModule, FUNC_COPYCHANGEINFO,
         Json::parse(R"({"phaseidx": 4, "copyid": 402, "starcount": 1, "status": 1, "maxtimes": 10,
                         "curtimes": 10, "needvip": 99})"));
    EXPECT_FALSE(find<Button>("btn_quick_10").isEnabled());
    EXPECT_TRUE(find<Button>("btn_quick_1").isEnabled());
    EXPECT_EQ(isShown("lab_vip"), marked);
    // Ten runs used out of ten leave none.
    EXPECT_EQ(text("stageCard/unlockInfo/info"), "0");

    forgetSent();
    tap("btn_play");
    EXPECT_EQ(lastSent("MODULE_ID_SINGLECOPY FUNC_ENTERCOPY"), Json::parse(R"({"copyid": 402})"));
    EXPECT_FALSE(isShown("listview_copy")) << "the screen closes for the fight";
    // Entering has cost 6 of the 120 stamina points.
    EXPECT_EQ(MainPlayerModel::getInstance().getPhysicalPoint(), 114);

    server(R"({"run": "@lastKill", "with": {"instance": 402}})", "dungeons");
    EXPECT_TRUE(isShown("btn_Exit"));
    // The result dialog leaves by itself after five seconds and must send the exit request only
    // once.
    wait(5.5);
    EXPECT_EQ(sent("MODULE_ID_SINGLECOPY FUNC_EXITCOPY").size(), 1u);
    EXPECT_FALSE(isShown("btn_Exit"));
    EXPECT_EQ(player_getResCount(141), gold + 2600);

    // The push above had put stage 402 at one star, so a lit third star on its card comes from the
    // record that followed the fight.
    tap("Button_singleChallenge");
    wait(0.5);
    tap("Button_SingleCopy");
    wait(1);
    EXPECT_EQ(find<Sprite>("stage_402/img_star_3").getPictureName(), "ui_common_star.png");
}

TEST_F(DungeonScreen, TheHandPointsAtTheStageToFightNextNeverAtALockedOne) {
    goTo("dungeons/dungeon");
    // A current stage whose next one the player has the level for, but which the server has not opened.
    push(kModule, FUNC_CURSTAGE, Json::parse(R"({"curphase": 4, "curpitphase": 3, "curcopyid": 403})"));
    EXPECT_TRUE(isShown("stage_403/tapHint"));
    EXPECT_FALSE(isShown("stage_404/tapHint"));
    // Once it opens, the hand moves on to it.
    push(kModule, FUNC_COPYCHANGEINFO,
         Json::parse(R"({"phaseidx": 4, "copyid": 404, "starcount": 0, "status": 1, "maxtimes": 10,
                         "curtimes": 0, "needvip": 3})"));
    EXPECT_TRUE(isShown("stage_404/tapHint"));
    EXPECT_FALSE(isShown("stage_403/tapHint"));
}

TEST_F(DungeonScreen, EachChapterAndStageShowsASceneOfItsOwnAndNoItemsIcon) {
    goTo("dungeons/dungeon");
    const Recipes recipes;
    // Collected once as the set that no stage picture may draw from, since each picture can be
    // made of several icons.
    const std::set<std::string> itemIcons = recipes.itemIcons();
    expectScenesOfTheirOwn(recipes, "chapter");
    std::set<std::string> stages;
    for (int copyid = 401; copyid <= 406; ++copyid) {
        const std::string picture = find<Sprite>(fmt::format("stage_{}/img_fg", copyid)).getPictureName();
        EXPECT_TRUE(stages.insert(recipes.of(picture)).second) << copyid << " shares its picture";
        for (const std::string& icon : recipes.icons(picture))
            EXPECT_FALSE(itemIcons.contains(icon)) << copyid << " is drawn with the item icon " << icon;
    }
}

TEST_F(DungeonScreen, ChaptersUnfoldOneAtATimeAndFoldBack) {
    goTo("dungeons/dungeon");
    tap("chapter_1");
    wait(1);
    EXPECT_TRUE(isShown("stage_101"));
    EXPECT_FALSE(isShown("stage_401"));
    // A folded row stays in the list, hidden and at the folded width, so the places of the other
    // items do not shift when chapters open and close.
    const Node& row = *find<ListView>("listview_copy").getItem(7);
    EXPECT_FALSE(row.isVisible());
    EXPECT_FLOAT_EQ(row.getContentSize().width, View_SingleCopy::kFoldedWidth);
    const float width = find("stages_1").getContentSize().width;
    // Six stages, each followed by a gap of 6, the last one too.
    EXPECT_FLOAT_EQ(width, 6 * (find("stage_101").getContentSize().width + 6));

    tap("chapter_1");
    wait(1);
    EXPECT_FALSE(isShown("stage_101"));
    // The list has to take touches again when the folding is over, or it could no longer be
    // scrolled.
    EXPECT_TRUE(find<ListView>("listview_copy").isTouchEnabled());
}

// Once a chapter has unfolded and the list rests with its card at the left edge, the list's edge cuts no
// stage card, at any size of the window.
TEST_F(DungeonScreen, AnUnfoldedChapterRestsWithItsStagesWhole) {
    for (const Size size : {Size{960, 640}, Size{1024, 768}, Size{1280, 720}, Size{2048, 1536}}) {
        // The window's size is given at the start, so each size needs a game of its own.
        restart({.size = size});
        goTo("dungeons/dungeon");
        wait(1);
        const std::string at = fmt::format("{}x{}", size.width, size.height);
        const Rect view = find<ListView>("listview_copy").getWorldBox();
        const Node& row = find("stages_4");
        ASSERT_TRUE(row.isVisible()) << at;
        for (const Ref<Node>& card : row.getChildren()) {
            const Rect box = card->getWorldBox();
            // A card passes when it lies wholly outside the list's view or wholly inside it; in
            // the second case the shared part is the card itself.
            EXPECT_TRUE(!view.intersects(box) || view.intersection(box) == box)
                << at << " " << card->getName();
        }
    }
}

// The first opening of a session does not ask for the chapters' star totals, so no star stands there without
// its count; an opening after that shows them.
TEST_F(DungeonScreen, AChaptersStarShowsOnlyWithItsTotal) {
    goTo("dungeons/dungeon");
    EXPECT_EQ(sent("MODULE_ID_SINGLECOPY FUNC_UPDATE_ALL_PHASE_STARINFO").size(), 0u);
    EXPECT_FALSE(isShown("chapter_4/starInfo"));
    closeAll();
    step(2);
    open(PanelID::SingleCopyPanel);
    wait(1);
    EXPECT_TRUE(isShown("chapter_4/starInfo"));
    EXPECT_EQ(text("chapter_4/txtStar"), "4/18");
}

// The first visit's hint beside the last star box stands clear of the stage cards above it and of the box.
TEST_F(DungeonScreen, TheStarBoxHintCoversNoStageCardAndNoBox) {
    for (const Size size : {Size{960, 640}, Size{1386, 640}, Size{2048, 1536}}) {
        restart({.size = size});
        goTo("dungeons/dungeon");
        wait(1);
        const std::string at = fmt::format("{}x{}", size.width, size.height);
        const Rect hint = find("touch_star_3/node_root").getWorldBox();
        EXPECT_FALSE(hint.intersects(find("touch_star_3/m_box").getWorldBox())) << at;
        for (const Ref<Node>& card : find("stages_4").getChildren())
            EXPECT_FALSE(hint.intersects(card->getWorldBox())) << at << " " << card->getName();
    }
}

TEST_F(DungeonScreen, ChapterOnesFirstStageIsTheGuidesTargetOnceItUnfolds) {
    restartPastTheWelcome(*this);
    const View_Guide& guide = *View_Guide::getInstance();
    open(PanelID::SingleCopyPanel);
    wait(1);
    ASSERT_TRUE(isShown("stage_101"));
    // The address is kept so that the guide's answer is compared with this very node and not with
    // one of the same name. After the screen closes it may point at nothing, so the last check
    // only asks whether there is a target.
    const Node* first = &find("stage_101");
    EXPECT_EQ(guide.getGuideWidget("btn_singleCopy1", "singleCopy").get(), first);

    tap("chapter_2");
    wait(1);
    ASSERT_TRUE(isShown("stage_201"));
    EXPECT_EQ(guide.getGuideWidget("btn_singleCopy1", "singleCopy").get(), first)
        << "another chapter names no target";

    closeAll();
    step(2);
    EXPECT_FALSE(guide.getGuideWidget("btn_singleCopy1", "singleCopy")) << "the target goes with the screen";
}

TEST_F(DungeonScreen, ASweepShowsItsGainsAndSpendsStamina) {
    goTo("dungeons/dungeon-stage");
    const int64_t gold = player_getResCount(141);
    tap("btn_quick_1");
    EXPECT_TRUE(showsText("奖 励"));
    // One sweep yields the same 2600 as the fight above, costs 6 stamina and leaves 9 of the 10
    // runs.
    EXPECT_EQ(player_getResCount(141), gold + 2600);
    EXPECT_EQ(text("res_count"), "114/120");
    EXPECT_EQ(text("stageCard/unlockInfo/info"), "9");
}

/// Boxes listed out of order, each matched by its number: 4 stars reach box 1 only, box 2 is claimed.
constexpr const char* kBoxChapter = R"({"idx": 1, "total": 1, "needlvtype": 1, "needlv": 1,
    "copyinfos": [{"copyid": 101, "needlvtype": 1, "needlv": 1, "maxstar": 3},
                  {"copyid": 102, "needlvtype": 1, "needlv": 1, "maxstar": 3},
                  {"copyid": 103, "needlvtype": 1, "needlv": 1, "maxstar": 2}],
    "awards": [{"idx": 3, "starcount": 8, "items": [{"id": 141, "num": 3}]},
               {"idx": 1, "starcount": 4, "items": [{"id": 141, "num": 1}, {"id": 406, "num": 2}]},
               {"idx": 2, "starcount": 6, "items": [{"id": 141, "num": 2}]}]})";

TEST_F(DungeonScreen, StarBoxesAreDrawnAndTappedByTheirNumbers) {
    answer("MODULE_ID_SINGLECOPY FUNC_CONFIGINFO",
           Json::parse(R"({"send": [["MODULE_ID_SINGLECOPY FUNC_CONFIGINFO", )" + std::string(kBoxChapter) +
                       "]]}"));
    answer("MODULE_ID_SINGLECOPY FUNC_CURSTAGE",
           Json::parse(
               R"({"send": ["MODULE_ID_SINGLECOPY FUNC_CURSTAGE", {"curphase": 1, "curcopyid": 101}]})"));
    // The flags are listed as 2, 3, 1 and the awards as 3, 1, 2, so matching them by position
    // would give a box another box's state or items.
    answer("MODULE_ID_SINGLECOPY FUNC_PHASECHANGEINFO",
           Json::parse(R"({"send": ["MODULE_ID_SINGLECOPY FUNC_PHASECHANGEINFO",
        {"idx": 1, "starcount": 4, "btnflags": [{"idx": 2, "flag": 2}, {"idx": 3, "flag": 0}, {"idx": 1, "flag": 1}]}]})"));
    tap("Button_singleChallenge");
    wait(0.5);
    tap("Button_SingleCopy");
    wait(1);
    // The total is the sum of maxstar, 3 + 3 + 2 = 8, so four stars fill half the bar.
    EXPECT_EQ(text("ani_star/lab_star"), "4/8");
    EXPECT_FLOAT_EQ(find<ProgressBar>("star_bar").getPercent(), 50);
    // Box 1, with flag 1, shows the effect in place of its picture. Flag 2 draws the picture
    // ending in _3 and flag 0 the one ending in _2.
    EXPECT_TRUE(isShown("touch_star_1/effect_boxBg"));
    EXPECT_FALSE(isShown("touch_star_1/m_box"));
    EXPECT_EQ(find<Sprite>("touch_star_2/m_box").getPictureName(), "ui_single_case02_3.png");
    EXPECT_EQ(find<Sprite>("touch_star_3/m_box").getPictureName(), "ui_single_case03_2.png");
    EXPECT_EQ(text("lab_3"), "8");

    forgetSent();
    tap("touch_star_2");
    EXPECT_FALSE(showsText("领  取")) << "a claimed box does nothing";
    tap("touch_star_3");
    EXPECT_FALSE(find<Button>("btn").isEnabled());
    // Tapping the corner, away from the dialog, puts it aside so that box 1 can be reached.
    tapAt({10, 10});
    tap("touch_star_1");
    // Cells are tagged with their item's id, and 406 is among box 1's items only, so finding it
    // shows whose reward is open.
    EXPECT_NE(find("context").getChildByTag(406), nullptr);
    tap("btn");
    EXPECT_EQ(lastSent("MODULE_ID_SINGLECOPY FUNC_DRAWBOX"), Json::parse(R"({"phaseidx": 1, "idx": 1})"));
}

TEST_F(DungeonScreen, AChapterWithoutStarsShowsAnEmptyBar) {
    answer("MODULE_ID_SINGLECOPY FUNC_CONFIGINFO",
           Json::parse(R"({"send": ["MODULE_ID_SINGLECOPY FUNC_CONFIGINFO",
        {"idx": 1, "total": 1, "needlvtype": 1, "needlv": 1,
         "copyinfos": [{"copyid": 101, "needlvtype": 1, "needlv": 1, "maxstar": 0}],
         "awards": [{"idx": 1, "starcount": 0, "items": [{"id": 141, "num": 1}]}]}]})"));
    answer("MODULE_ID_SINGLECOPY FUNC_PHASECHANGEINFO",
           Json::parse(R"({"send": ["MODULE_ID_SINGLECOPY FUNC_PHASECHANGEINFO",
        {"idx": 1, "starcount": 0, "btnflags": [{"idx": 1, "flag": 0}]}]})"));
    answer("MODULE_ID_SINGLECOPY FUNC_CURSTAGE",
           Json::parse(
               R"({"send": ["MODULE_ID_SINGLECOPY FUNC_CURSTAGE", {"curphase": 1, "curcopyid": 101}]})"));
    open(PanelID::SingleCopyPanel);
    wait(1);
    // The only stage has no stars to win, so the percentage would divide by zero. The bar must
    // stand at 0, and a result that is not a number would fail the comparison.
    EXPECT_EQ(text("ani_star/lab_star"), "0/0");
    EXPECT_FLOAT_EQ(find<ProgressBar>("star_bar").getPercent(), 0);
}

using AbyssTab = InGame;

// A line of text ends its dialog a gap above the cost row, and leaves no empty band between them.
TEST_F(AbyssTab, TheEntryDialogEndsBelowItsText) {
    goTo("dungeons/abyss");
    tap("abyss_3/btn_open");
    const Rect text = find("richLab_desc").getWorldBox();
    const Rect cost = find("panel_cost").getWorldBox();
    // The y axis points up, so the text's bottom less the cost row's top is the gap between them,
    // which must lie between 8 and 32.
    EXPECT_LT(text.bottom() - cost.top(), 32.f);
    EXPECT_GT(text.bottom() - cost.top(), 8.f);
    const Rect frame = find("hardDialog/panel_content").getWorldBox();
    // The part shared with the frame equals the text itself only if the text lies wholly inside
    // the frame.
    EXPECT_EQ(frame.intersection(text), text);
}

TEST_F(AbyssTab, TheKeyCounterFollowsEveryBagMessageAndShortagesLeadToTheirDialogs) {
    goTo("dungeons/abyss");
    EXPECT_EQ(text("img_res_key/res_count"), "5");
    server(R"({"take": [{"item": 474, "count": 4}]})");
    EXPECT_EQ(text("img_res_key/res_count"), "1") << "a spent key is counted at once";
    give(474, 2);
    EXPECT_EQ(text("img_res_key/res_count"), "3");

    // Short of stamina only.
    server(R"({"attr": {"INTVALUE_PHYSICALPOINT": 5}})");
    tap("abyss_3/btn_open");
    // Three keys cover the cost of one, so it is the stamina of 5 that stops this run.
    EXPECT_EQ(text("count_res1"), "X 1");
    forgetSent();
    tap("btn_goto");
    EXPECT_FALSE(isShown("hardDialog"));
    tapText("确  定");
    // Agreeing asks the server for a price and buys nothing yet.
    EXPECT_EQ(sent("MODULE_ID_QUICK_BUY FUN_QUERY_PRICE").size(), 1u);
    tapText("取消");  // the server's offer

    // Both short: the store comes first.
    server(R"({"take": [{"item": 474, "count": 3}]})");
    // No key is left after 3 - 3, and the stamina is still 5 from before, so two things are
    // missing and the order of the tests in the dialog shows.
    tap("abyss_3/btn_open");
    EXPECT_EQ(find<Label>("count_res1").getColor(), Color(TextColor::cl_red));
    tap("btn_goto");
    EXPECT_TRUE(showsText("\"深渊邀请函\"数量不足, 是否前往商城购买"));
}

TEST_F(AbyssTab, EveryChapterShowsAPictureOfItsOwn) {
    goTo("dungeons/abyss");
    expectScenesOfTheirOwn(Recipes(), "abyss");
}

TEST_F(AbyssTab, TheRulesStandUnderTheChaptersLineByLine) {
    goTo("dungeons/abyss");
    EXPECT_TRUE(isShown("lab_hard_desc"));
    const std::string rules = text("lab_hard_desc");
    EXPECT_TRUE(rules.starts_with("1.只有通关本章节全部关卡才能解锁当前章节的深渊模式。\n2.")) << rules;
    EXPECT_TRUE(rules.ends_with("3.深渊模式副本中可以使用道具，挑战时间延长至30分钟。")) << rules;
}

TEST_F(AbyssTab, ARunWithoutEntriesLeftGivesAHintAndAStageRunChecksItsStage) {
    goTo("dungeons/abyss");
    // Three entries used out of three leave 0 for chapter 2. The tap then opens no dialog and
    // shows a hint.
    push(kModule, FUNC_ALLPITCOPY_CHANGEINFO,
         Json::parse(R"([{"idx": 2, "pitmaxtimes": 3, "pitcurtimes": 3}])"));
    EXPECT_EQ(text("abyss_2/lab_cnt"), "0");
    tap("abyss_2/btn_open");
    wait(1.5);
    EXPECT_FALSE(isShown("hardDialog"));
    EXPECT_TRUE(showsText("今日进入次数不足，请选择其他关卡。"));

    // The single stage's run, which nothing in the screen offers.
    auto& screen = find<View_SingleCopy>("View_SingleCopy");
    screen.open_subHardCopyDialog(403);
    wait(1.5);
    EXPECT_FALSE(isShown("hardDialog"));
    EXPECT_TRUE(showsText("需要通关一次才能开启深渊模式！"));
    // Stage 402 has been cleared and 403 has not, which is all that separates these two calls. The
    // request sent below carries entermode 1 and the stage's id, and the screen closes after it,
    // so the reference is not used again.
    screen.open_subHardCopyDialog(402);
    EXPECT_EQ(text("hardDialog/panel_content/title"), "") << "a stage's run has no title";
    forgetSent();
    tap("btn_goto");
    EXPECT_EQ(lastSent("MODULE_ID_SINGLECOPY FUNC_ENTERCOPY"),
              Json::parse(R"({"entermode": 1, "copyid": 402})"));
    EXPECT_FALSE(isShown("View_SingleCopy"));
}

TEST_F(AbyssTab, APanelRequestOpensTheAskedChaptersRunWithoutALockTest) {
    open(PanelID::SingleCopyPitPanel, Json::parse(R"({"frameID": 2})"));
    wait(1);
    EXPECT_TRUE(isShown("panel_content_hard"));
    EXPECT_EQ(text("hardDialog/panel_content/title"), "青石寨");
}

// The chapters' strip shows whole cards at rest, from its start and where a chapter asked for is brought to
// its right edge; a card beyond its edge shows nothing.
TEST_F(AbyssTab, TheCardsInViewStandWhole) {
    // The list is looked up on each call because the screen is closed and opened in between. The
    // full path is needed, as the other tab has a listview_copy too. A failed assertion in here
    // leaves only this helper, and the test goes on.
    const auto expectWhole = [this](const char* when) {
        const auto& list = find<ListView>("panel_content_hard/panel_mainCopy/listview_copy");
        const Rect view = list.getWorldBox();
        ASSERT_GT(list.getItemCount(), 1) << when;
        for (const Ref<Node>& card : list.getItems()) {
            const Rect box = card->getWorldBox();
            EXPECT_TRUE(!view.intersects(box) || view.intersection(box) == box)
                << "chapter " << card->getTag() << " " << when;
        }
    };
    goTo("dungeons/abyss");
    expectWhole("from the start");
    closeAll();
    open(PanelID::SingleCopyPitPanel, Json::parse(R"({"frameID": 6})"));
    wait(1);
    expectWhole("with the sixth chapter asked for");
}

using BossBanner = InGame;

TEST_F(BossBanner, TheEffectPicksTheBannerAndItsDifficultyAndItLeavesByItself) {
    push(kModule, FUNC_PIT_BOSS_TIPSHOW, Json::parse(R"({"effectid": 2})"));
    EXPECT_EQ(text("ScShowAni/node_ani/Text_1"), "困难");
    EXPECT_EQ(find<Label>("ScShowAni/node_ani/Text_1").getColor(), Color(GameColorDefine::Red_1));
    EXPECT_TRUE(isShown("ScShowAni/Panel_1"));
    // Still there at 3.5 seconds and gone at 4.5, which leaves room on both sides of the four
    // seconds.
    wait(3.5);
    EXPECT_TRUE(isShown("ScShowAni"));
    wait(1);
    EXPECT_FALSE(isShown("ScShowAni")) << "gone after about four seconds";

    push(kModule, FUNC_PIT_BOSS_TIPSHOW, Json::parse(R"({"effectid": 7})"));
    EXPECT_EQ(text("ScShowAni/node_ani/Text_1"), "普通");
    EXPECT_FALSE(isShown("ScShowAni/Panel_1")) << "the abyss boss does not dim the screen";
    // A message without an effect and one with effect 4 both use the first animation.
    EXPECT_EQ(ScShowAni::animationOf(Json()), "csb/Animation/Boss_ChuXian_Tips/Tips_1.csb");
    EXPECT_EQ(ScShowAni::animationOf(4), "csb/Animation/Boss_ChuXian_Tips/Tips_1.csb");
}

using DungeonResult = InGame;

// The cells exist before they are revealed, so counting the children would not tell how many the
// player can see.
int shownCells(const Node& panel) {
    int shown = 0;
    for (const Ref<Node>& cell : panel.getChildren()) shown += cell->isVisible() ? 1 : 0;
    return shown;
}

/// How far the lone exit stands from the middle of the result's layout, across.
float exitOffCentre(const InGame& game) {
    return game.find("btn_Exit").getWorldBox().center().x - game.find("layout").getWorldBox().center().x;
}

TEST_F(DungeonResult, EveryGiftIsRevealedByItsPlaceASecondOfTheSameItemToo) {
    forgetSent();
    // Item 141 comes twice, at the first and second place, so revealing cells by item id would
    // leave one of them hidden. Six gifts are sent and five cells are made.
    push(kModule, FUNC_FIGHT_END, Json::parse(R"({"success": true, "starcount": 2, "gifts": [
        {"id": 141, "num": 5}, {"id": 141, "num": 7}, {"id": 406, "num": 1}, {"id": 143, "num": 1},
        {"id": 156, "num": 1}, {"id": 191, "num": 1}]})"));
    EXPECT_FALSE(isShown("reward/panel")) << "the gains wait for the stars";
    wait(4);
    const Node& panel = find("reward/panel");
    EXPECT_EQ(panel.getChildrenCount(), 5) << "five at most";
    EXPECT_EQ(shownCells(panel), 5);
    EXPECT_TRUE(isShown("star/stars/star_2"));
    EXPECT_FALSE(isShown("star/stars/star_3"));
    EXPECT_NEAR(exitOffCentre(*this), 0, 0.5) << "the hidden re-challenge keeps no place beside it";
    tap("btn_Exit");
    // By now 4 + 2 = 6 seconds have passed, beyond the automatic exit at five, and the tap must
    // still be the only request.
    wait(2);
    EXPECT_EQ(sent("MODULE_ID_SINGLECOPY FUNC_EXITCOPY").size(), 1u);
    EXPECT_FALSE(isShown("btn_Exit"));
}

TEST_F(DungeonResult, ALossShowsNoGainsAndLeavesAfterFiveSeconds) {
    forgetSent();
    push(kModule, FUNC_FIGHT_END,
         Json::parse(R"({"success": false, "starcount": 0, "gifts": [{"id": 141, "num": 5}]})"));
    // Four of the five seconds are gone, so the text counts 1 and nothing has been sent; 1.5
    // seconds later the dialog has left by itself. The gift in the message is ignored because the
    // fight was lost.
    wait(4);
    EXPECT_TRUE(isShown("ui_failed_bg"));
    EXPECT_FALSE(isShown("reward"));
    EXPECT_NEAR(exitOffCentre(*this), 0, 0.5);
    EXPECT_EQ(text("lab_AutoExitTip"), "1秒后自动退出");
    EXPECT_TRUE(sent("MODULE_ID_SINGLECOPY FUNC_EXITCOPY").empty());
    wait(1.5);
    EXPECT_EQ(sent("MODULE_ID_SINGLECOPY FUNC_EXITCOPY").size(), 1u);
}

TEST_F(DungeonResult, TheAbyssFormLaysItsGainsInRowsOfFiveAndClosesWithoutARequest) {
    forgetSent();
    push(kModule, FUNC_FIGHT_HARD_END, Json::parse(R"({"gifts": []})"));
    EXPECT_FALSE(isShown("btn_Exit")) << "nothing to show";
    push(kModule, FUNC_FIGHT_HARD_END, Json::parse(R"({"gifts": [{"id": 141, "num": 1, "bind": 1},
        {"id": 406, "num": 2}, {"id": 143, "num": 3}, {"id": 156, "num": 4}, {"id": 191, "num": 5},
        {"id": 242, "num": 6}]})"));
    EXPECT_EQ(text("lab_AutoExitTip"), "5秒后自动关闭");
    const Node& panel = find("reward/panel");
    // Six gifts at five to a row need two rows, so cells of 100 by 100 make 500 by 200. All six
    // are kept here, unlike the five of the ordinary result.
    EXPECT_EQ(panel.getContentSize(), (Size{500, 200}));
    EXPECT_EQ(panel.getChildrenCount(), 6);
    // Running out the five seconds only closes this dialog, whereas the ordinary result sends an
    // exit request at that point.
    wait(5.5);
    EXPECT_FALSE(isShown("btn_Exit"));
    EXPECT_TRUE(sent("MODULE_ID_SINGLECOPY FUNC_EXITCOPY").empty());
}

}  // namespace
