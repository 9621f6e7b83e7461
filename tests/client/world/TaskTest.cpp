/*
 * Follows tasks from the list on the main screen to the talk windows and back: rows are added,
 * sorted and reused, a newcomer plays a whole task through, and dialogues answer the server. Most
 * tests push the server's messages themselves, while the newcomer's tests walk, fight and talk in
 * the running world and poll with waitUntil. Rows are found by task id, and requests are read back
 * from what was sent.
 */
#include "core/MainPlayerModel.h"
#include "core/world/MapModel.h"
#include "engine/text/RichText.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "tests/client/Fixtures.h"

namespace {

using enum TaskState;

class Tasks : public InGame {
protected:
    // Both tasks are already in the list of the character these tests start with, so they take
    // part in every expected order.
    static constexpr int kFirstTask = 1, kSideTask = 11;

    // The same message adds a task or changes one already listed. A lower priority number stands
    // higher.
    void pushTask(int id, TaskState state, int priority, const Json& dialogs = {}) {
        push("SM_TASK_DATA", Json::object({{"TaskID", id},
                                           {"TaskState", state},
                                           {"TaskPriority", priority},
                                           {"TaskName", "差事"},
                                           {"Dialogs", dialogs}}));
    }
    // The TransID of 5 comes back in the request that ends the talk.
    void openTaskWindow(int id) {
        push("SM_OPENWINDOW", Json::object({{"WinType", "cwTaskPanel"}, {"Param", id}, {"TransID", 5}}));
    }
    // Rows carry their task's id as tag. The result is dereferenced unchecked, so the task must
    // have a row.
    Node& row(int id) { return *find("taskList").getChildByTag(id); }
    // Gives the ids of the visible rows from top to bottom. Sorting by minus y puts the highest
    // first, and the vector is a copy, so the list's own children keep their order.
    std::vector<int64_t> order() {
        std::vector<Ref<Node>> rows = find("taskList").getChildren();
        std::ranges::sort(rows, {}, [](const Ref<Node>& each) { return -each->getPosition().y; });
        std::vector<int64_t> ids;
        for (const Ref<Node>& each : rows) {
            if (each->isVisible()) ids.push_back(each->getTag());
        }
        return ids;
    }
    /// False when it has not happened after half a minute.
    template <class F>
    bool waitUntil(F happened) {
        // The condition is checked before each wait, up to 300 times 0.1 seconds, and once more
        // for the result. A condition that acts, such as one that taps, therefore runs again after
        // it has held.
        for (int i = 0; i < 300 && !happened(); ++i) wait(0.1);
        return happened();
    }
};

// Each of a newcomer's first tasks takes him, from its row, to the villager who gives it, or speaks to him
// from where he stands when he is a few steps off, and opens his offer, on the shortest and the tallest
// screen.
TEST_F(Tasks, EachFirstTasksRowReachesItsVillagerAndOpensHisOffer) {
    const struct {
        int task;
        const char* offer;
    } kFirstTasks[] = {{kFirstTask, "少侠来得正好"}, {kSideTask, "新打的刀还没见过血"}};
    for (const Size size : {Size{960, 640}, Size{1024, 768}}) {
        for (const auto& [task, offer] : kFirstTasks) {
            restart({.fresh = true, .size = size});
            tap(row(task).find("touch_layout"));
            EXPECT_TRUE(waitUntil([&] { return showsText(offer); })) << task << " at " << size.height;
        }
    }
}

TEST_F(Tasks, ANewcomerTakesATaskFightsHandsItInAndFindsTheRewardInTheBag) {
    constexpr int kPotion = 101;
    restart({.fresh = true, .job = Job::JOB_WIZARD});
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    // Level and potions are noted before the task, as the reward is checked by the difference.
    const int level = player.getLevel();
    const int64_t potions = player.getBagItemTotalCnt(kPotion);
    const auto followTask = [this] { tap(row(kFirstTask).find("touch_layout")); };

    followTask();
    ASSERT_TRUE(waitUntil([this] { return showsText("少侠来得正好"); }));
    tapText("继续");
    EXPECT_EQ(text("bg_1/Text_1"), kCharacterName);
    tapText("继续");
    tapText("接受任务");
    EXPECT_TRUE(showsText("击败偷粮鼠 0/2"));

    // One round for each of the two rats, ending with the text the row shows after that kill.
    for (const char* progress : {"击败偷粮鼠 1/2", "回复村长云伯"}) {
        followTask();
        // The walk must be over before looking for a rat, since the search reaches only 8 cells.
        ASSERT_TRUE(waitUntil([&] { return player.getFindPathType() == FindPathType::None; }));
        if (isShown("Button_Close")) tap("Button_Close");
        // Holding a Ref keeps the rat alive, so its isDead can still be read if the map lets go of
        // it.
        const Ref<Actor> rat = MapModel::getInstance().findNearest(UnitKind::Monster, 8, "偷粮鼠");
        ASSERT_TRUE(rat);
        // Subtracting the view's origin turns the map position into a screen position; 24 higher
        // hits the body instead of the spot it stands on.
        tapAt(rat->getPixelPos() - MapModel::getInstance().getView().origin + Vec2{0, 24});
        EXPECT_EQ(text("Node_ObjBriefInfo/Text_Name"), "偷粮鼠");
        // The condition does the fighting: every poll uses the first skill until the rat is dead,
        // then only waits for the row to change.
        ASSERT_TRUE(waitUntil([&] {
            if (!rat->isDead) tap("SkillButtonBG_1");
            return showsText(progress);
        }));
        EXPECT_TRUE(waitUntil([this] { return showsText("经验"); }));
    }
    EXPECT_FALSE(sent("CM_SPELL").empty());
    EXPECT_TRUE(isShown("completeEffect"));

    followTask();
    ASSERT_TRUE(waitUntil([this] { return showsText("好身手"); }));
    tapText("跳过");
    tapText("完成任务");
    EXPECT_TRUE(showsText("[主]问药"));
    EXPECT_GT(player.getLevel(), level);
    EXPECT_EQ(player.getBagItemTotalCnt(kPotion), potions + 10);
    tap("btn_bag");
    EXPECT_TRUE(showsText(std::to_string(potions + 10)));
}

TEST_F(Tasks, CompleteTasksComeFirstAndRowsAreReused) {
    pushTask(20, TASK_STATE_ACCEPTED, 9);
    pushTask(21, TASK_STATE_COMPLETE, 5);
    // Without a name, priority or dialogs this task gets no row, as the order below shows.
    push("SM_TASK_DATA", R"({"TaskID": 22, "TaskState": "TASK_STATE_ACCEPTED"})");
    EXPECT_EQ(order(), (std::vector<int64_t>{21, kFirstTask, kSideTask, 20}));

    // Row 20 is last, so pointing at it has to scroll the list down. Completing the task moves it
    // up, removes the pointer and scrolls back to the top.
    push("SM_MOBILE_CLIENT_TIP", R"({"TipType": "pickTask", "Params": [20]})");
    EXPECT_TRUE(isShown("clickGuide"));
    EXPECT_GT(find<ScrollView>("taskList").getScrollOffset().y, 0);
    pushTask(20, TASK_STATE_COMPLETE, 9);
    EXPECT_EQ(order(), (std::vector<int64_t>{21, 20, kFirstTask, kSideTask}));
    EXPECT_FALSE(isShown("clickGuide"));
    EXPECT_EQ(find<ScrollView>("taskList").getScrollOffset().y, 0);

    for (const int id : {21, 20, kFirstTask, kSideTask}) pushTask(id, TASK_STATE_PASSED, 0);
    EXPECT_TRUE(isShown("txtNoTask"));
    pushTask(23, TASK_STATE_ACCEPT, 1);
    EXPECT_FALSE(isShown("txtNoTask"));
    // Four rows were hidden when their tasks passed, and task 23 takes one of them over, so no
    // fifth is made.
    EXPECT_EQ(find("taskList").getChildrenCount(), 4);
}

TEST_F(Tasks, RowsInViewStayPutWhenATaskIsAddedAboveOrBelowThem) {
    // The priority equals the id, so 30 with priority 0 lands above row 22 and 31 with 99 below
    // it; neither may shift the row on screen.
    for (int id = 20; id < 26; ++id) pushTask(id, TASK_STATE_ACCEPTED, id);
    find<ScrollView>("taskList").scrollToPercent(60);
    const Rect before = row(22).getWorldBox();
    pushTask(30, TASK_STATE_ACCEPTED, 0);
    pushTask(31, TASK_STATE_ACCEPTED, 99);
    EXPECT_NEAR(row(22).getWorldBox().top(), before.top(), 0.5);
}

TEST_F(Tasks, AnEmptyFirstPageSkipsTheTalkAndANewWindowReplacesTheOldWithoutAStep) {
    // The only page has a portrait but no words, so the window goes straight to its end.
    pushTask(20, TASK_STATE_COMPLETE, 1, Json::parse(R"([{"TalkerIcon": 102}])"));
    openTaskWindow(kFirstTask);
    openTaskWindow(20);
    EXPECT_FALSE(isShown("Button_2"));
    // Replacing the first window must not count as answering it.
    EXPECT_TRUE(sent("CM_TASK_CLICK").empty());
    tapAt({480, 400});
    EXPECT_EQ(lastSent("CM_TASK_CLICK"), Json::parse(R"({"TaskID": 20, "TransID": 5})"));
    // An id that no task has leaves no talk on screen.
    openTaskWindow(999);
    EXPECT_FALSE(isShown("portrait"));
}

// The speaker's portrait is its picture at its own size, from its lower right corner, and rises over the
// talk's frame no higher than the texts of the HUD's hero panel on the left, which its shade dims but does
// not hide (a text that the frame covers is hidden): the player's portrait and an NPC's, on the shortest and
// the tallest screen.
TEST_F(Tasks, ThePortraitStandsUnderTheTextsOfTheHudsHeroPanel) {
    // Talker 0 is the player himself and 102 an NPC; each is tried on both screen sizes.
    for (const auto& [size, talker] : {std::pair{Size{960, 640}, 0}, std::pair{Size{1024, 768}, 0},
                                       std::pair{Size{960, 640}, 102}, std::pair{Size{1024, 768}, 102}}) {
        restart({.size = size});
        pushTask(20, TASK_STATE_COMPLETE, 1, Json::array({Json::object({{"TalkerIcon", talker}})}));
        openTaskWindow(20);
        const auto& shown = find<Sprite>("bg_3/portrait");
        const Picture* picture = optionalPicture(shown.getPictureName());
        ASSERT_NE(picture, nullptr) << talker;
        EXPECT_EQ(shown.getContentSize(), picture->size) << talker;
        EXPECT_EQ(shown.getAnchorPoint(), Vec2(1, 0)) << talker;
        const Rect portrait = shown.getWorldBox();
        const float frameTop = find("bg_3").getWorldBox().top();
        int beside = 0;
        for (const Ref<Node>& node : shownBelow(find("panel_hero"))) {
            if (!textOf(*node) || textOf(*node)->empty()) continue;
            const Rect text = node->getWorldBox();
            // Only texts that share some width with the portrait and have their centre above the
            // frame matter; the others cannot collide with it or are hidden anyway.
            if (text.right() <= portrait.left() || text.left() >= portrait.right() ||
                text.center().y <= frameTop)
                continue;
            EXPECT_LE(portrait.top(), text.bottom())
                << *textOf(*node) << " at " << size.height << ", " << talker;
            ++beside;
        }
        // Without this the test would also pass if no text had been compared at all.
        EXPECT_GT(beside, 0) << size.height << ", " << talker;
    }
}

TEST_F(Tasks, AStoryDropsPagesWithAColonOutlastsOtherWindowsAndAnswersOnce) {
    // Bars separate pages and colons their three fields, the words being last. The second page's
    // words hold a colon, which makes four fields, so it is dropped and the talk goes from the
    // first page to the third.
    push("SM_ADD_TRAN", R"({"TranID": 7, "Flag": 2, "Hint": "甲:x:起|乙:1:坏:页|0:0:止"})");
    closeAll();
    EXPECT_EQ(text("bg_1/Panel_1"), "起");
    tapAt({480, 400});
    EXPECT_EQ(text("bg_1/Panel_1"), "止");
    // Reaching the last page commits nothing yet; the tap that leaves it does, once.
    EXPECT_TRUE(sent("CM_TRAN_COMMIT").empty());
    tapAt({480, 400});
    EXPECT_EQ(sent("CM_TRAN_COMMIT").size(), 1u);
    EXPECT_FALSE(isShown("bg_1"));
}

TEST_F(Tasks, AnNpcsLinkRunsForThatNpcAndClosesTheDialogue) {
    goTo("tasks/npc");
    // Read before the link is tapped, as that tap sends another CM_CLICKNPC and would replace it
    // as the last.
    const int64_t npc = lastSent("CM_CLICKNPC")["ObjID"].asInt64();
    tapAt({900, 30});
    RichText& words = find<RichText>("Panel_1/text");
    // The link's box is in the text's own coordinates, while tapAt needs a point on the screen.
    tapAt(words.convertToWorldSpace(words.getLinkBox(0).center()));
    EXPECT_EQ(lastSent("CM_CLICKNPC"), Json::object({{"ObjID", npc}, {"Script", "Npc.Heal"}}));
    EXPECT_FALSE(isShown("bg_1"));
}

}  // namespace
