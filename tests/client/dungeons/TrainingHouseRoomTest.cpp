/*
 * Drives the exercise room's panel through the client fixture: the tests open the room, push JSON
 * as the server would, and read back labels, visibility, sent requests or world boxes. A chapter
 * (kPhase) is pushed before the progress (kChange), because the room draws the chapter only once
 * the progress arrives. The gathered amounts (kGathered) travel on their own and decide whether
 * collecting sends a request. Some tests measure layout instead of text and compare boxes in world
 * coordinates, where y grows upwards, so a box's top() is greater than its bottom().
 */
#include <fmt/core.h>

#include "app/views/dungeons/TrainingHouse/TrainingHouseStages.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

// Names of the room's messages, usable in both directions: answer() and sent() take one for what
// the client asks, push() for what the server says. That is how kStage can be counted as a request
// and then pushed as its own reply.
constexpr const char* kBase = "MODULE_ID_EXERCISE_ROOM FUNC_ID_BASECONFIG";
constexpr const char* kChange = "MODULE_ID_EXERCISE_ROOM FUNC_ID_CHGINFO";
constexpr const char* kPhase = "MODULE_ID_EXERCISE_ROOM FUNC_ID_PHASEINFO";
constexpr const char* kGathered = "MODULE_ID_EXERCISE_ROOM FUNC_ID_QUERYGIFT";
constexpr const char* kStage = "MODULE_ID_EXERCISE_ROOM FUNC_ID_QUERYNODEINFO";
constexpr const char* kCollect = "MODULE_ID_EXERCISE_ROOM FUNC_ID_DRAWGIFT";

// Chapters of the first degree; the second's first stage has a box and its second three yields.
constexpr const char* kFirstChapter = R"({"curphase": 1, "nodelist": [
    {"idx": 1, "needlv": 1, "monid": 201, "offlineprize": [{"id": 141, "num": 500}]},
    {"idx": 2, "needlv": 999, "monid": 202, "offlineprize": [{"id": 141, "num": 900}]}]})";
// Stage numbers run on across chapters. This one starts at 11, so a progress of 10 means that the
// chapter before is done and nothing here is cleared. Stage 12 carries offline yields and a
// prizelist with different amounts for item 141, 700 against 8000, so a mix-up of the two lists
// shows in the text.
constexpr const char* kSecondChapter = R"({"curphase": 2, "nodelist": [
    {"idx": 11, "needlv": 1, "nodeprize": [{"id": 407, "num": 2}]},
    {"idx": 12, "needlv": 1, "needtype": 3, "needvalue": 25,
     "offlineprize": [{"id": 141, "num": 700}, {"id": 156, "num": 9000}, {"id": 406, "num": 3}],
     "prizelist": [{"id": 141, "num": 8000}]},
    {"idx": 13, "needlv": 1, "offlineprize": [{"id": 156, "num": 120000}]}]})";

class TrainingHouseRoom : public InGame {
protected:
    // The room draws only what the test pushes.
    void openRoom() {
        // The answers are set before the panel opens, so that they are in place for whatever the
        // room asks on opening.
        for (const char* request : {kBase, kChange, kGathered, kStage}) answer(request);
        // Chapters 1 to 3 are of degree 1 and chapter 4 alone is of degree 2. The map test needs
        // that second degree to be locked, and clearing the last stage of chapter 4 leaves nothing
        // to fight.
        push(kBase, Json::parse(R"({"phaselist": [{"pic": 1, "degree": 1}, {"pic": 2, "degree": 1},
                                    {"pic": 3, "degree": 1}, {"pic": 4, "degree": 2}], "VipRate": [5, 10]})"));
        open(PanelID::ExercisePanel);
    }
    // The yield list as drawn, one string for each row from first to last. The cast is to a
    // reference, so a row that is not a Label throws and fails the test instead of being left out
    // unnoticed.
    std::vector<std::string> yields() {
        std::vector<std::string> rows;
        for (const Ref<Node>& row : find<ListView>("ListView_Res").getItems())
            rows.push_back(dynamic_cast<Label&>(*row).getString());
        return rows;
    }
};

TEST_F(TrainingHouseRoom, ConditionsReadTheirKindAndTheMeridianInTiersOfTen) {
    using TrainingHouseStages::checkIsUnlocked;
    // Kind 3 counts its levels from 1 in tiers of ten: the tier is (value - 1) / 10 + 1 and the
    // level (value - 1) % 10 + 1. 25 gives tier 3 level 5, 30 is still tier 3 at level 10, and 31
    // begins tier 4 at level 1. Dividing without the - 1 would turn 30 into tier 4 level 0.
    const struct {
        int kind, value;
        const char* ask;
        const char* threshold;
    } cases[] = {{3, 25, "继续挑战需要经脉", "3重5级"},
                 {3, 30, "继续挑战需要经脉", "3重10级"},
                 {3, 31, "继续挑战需要经脉", "4重1级"},
                 {1, 999, "继续挑战需要主角等级", "999级"}};
    for (const auto& c : cases) {
        const Unlock unlock = checkIsUnlocked(c.kind, c.value);
        // An ASSERT and not an EXPECT, because the next lines index parts[0] and parts[1] and
        // would read out of range if there were fewer.
        ASSERT_EQ(unlock.parts.size(), 2u) << c.value;
        EXPECT_EQ(unlock.parts[0].text, c.ask);
        EXPECT_EQ(unlock.parts[1].text, c.threshold);
        EXPECT_FALSE(unlock.met) << c.value;
    }
    EXPECT_TRUE(checkIsUnlocked(1, 1).met);
    // An unknown kind has no text and still counts as unmet, so an empty text must not be taken
    // for an open stage.
    EXPECT_TRUE(checkIsUnlocked(9, 1).parts.empty()) << "a kind of no meaning has no text";
    EXPECT_FALSE(checkIsUnlocked(9, 1).met);

    // Only one condition is reported. With needlv 999 the unmet level hides the second condition;
    // with needlv 1 the level is met and the kind 3 condition comes through.
    const Json lacking = Json::parse(R"({"needlv": 999, "needtype": 3, "needvalue": 25})");
    EXPECT_EQ(TrainingHouseStages::conditionOf(lacking).parts[1].text, "999级") << "the level comes first";
    const Json second = Json::parse(R"({"needlv": 1, "needtype": 3, "needvalue": 25})");
    EXPECT_EQ(TrainingHouseStages::conditionOf(second).parts[1].text, "3重5级");
}

TEST_F(TrainingHouseRoom, NothingClearedShowsTheFirstYieldAtZeroAndANewChapterFetchesTheClearedStage) {
    openRoom();
    EXPECT_FALSE(isShown("stage_1")) << "no strip before the chapter";
    push(kPhase, Json::parse(kFirstChapter));
    // idx is the highest stage cleared, 0 for none, and curidx the place within the chapter,
    // counted from 1, of the stage to fight next. With nothing cleared the row names the first
    // stage's item but shows 0, not the 500 that the stage would give.
    push(kChange, R"({"idx": 0, "curidx": 1})");
    EXPECT_EQ(yields(), std::vector<std::string>{"绑定金币：0/小时"});
    EXPECT_FALSE(isShown("stage_1/stage/img_autoFight")) << "no stage is current before one is cleared";
    EXPECT_EQ(text("lab_lv"), "继续挑战需要主角等级1级");
    EXPECT_EQ(text("lab_curStage"), "第1章");

    push(kPhase, Json::parse(kSecondChapter));
    EXPECT_EQ(text("lab_curStage"), "第1章") << "the chapter waits for the change information";
    push(kChange, R"({"idx": 10, "curidx": 2})");
    // Stage 10 is not in the pushed node list, which starts at 11, so the room has to ask for its
    // yields. Until the reply comes the rows stand at zero, and their three items are those of
    // stage 12, the one that curidx 2 points to.
    ASSERT_EQ(sent(kStage).size(), 1u);
    EXPECT_EQ(sent(kStage)[0]["idx"].asInt(), 10);
    EXPECT_EQ(yields(), (std::vector<std::string>{"绑定金币：0/小时", "经验：0/小时", "强化石：0/小时"}));
    // The highest cleared stage lies outside this chapter, so none of its cells may carry the
    // cleared mark or the current one.
    for (const char* cell : {"stage_1", "stage_2", "stage_3"}) {
        EXPECT_FALSE(isShown(std::string(cell) + "/stage/img_get")) << cell;
        EXPECT_FALSE(isShown(std::string(cell) + "/stage/img_autoFight")) << cell;
    }
    EXPECT_TRUE(isShown("stage_1/stage/Image_box"));
    EXPECT_EQ(text("lab_lv"), "继续挑战需要经脉3重5级");
    // The reply replaces all three placeholder rows. 123000 is cut to 12 ten-thousands, and item
    // 999999 makes no row, which leaves one.
    push(kStage, R"({"idx": 10, "offlineprize": [{"id": 141, "num": 123000}, {"id": 999999, "num": 5}]})");
    EXPECT_EQ(yields(), std::vector<std::string>{"绑定金币：12万/小时"}) << "an unknown item is left out";
    EXPECT_EQ(text("lab_curStage"), "第2章");
}

TEST_F(TrainingHouseRoom, TheHighestClearedStageIsCurrentAndTheLastOfTheLastChapterEndsTheFights) {
    openRoom();
    push(kPhase, Json::parse(kSecondChapter));
    // Stage 12 is in the list this time, so its yields come from the pushed chapter without a
    // kStage reply. Stage 11 below it is marked as cleared, 12 itself as current, and 13 has no
    // mark.
    push(kChange, R"({"idx": 12, "curidx": 3})");
    EXPECT_TRUE(isShown("stage_1/stage/img_get"));
    EXPECT_TRUE(isShown("stage_2/stage/img_autoFight"));
    EXPECT_FALSE(isShown("stage_3/stage/img_get"));
    EXPECT_EQ(yields(),
              (std::vector<std::string>{"绑定金币：700/小时", "经验：9000/小时", "强化石：3/小时"}));
    EXPECT_TRUE(find<Button>("btn_fight").isEnabled());

    push(kPhase, R"({"curphase": 4, "nodelist": [{"idx": 21, "needlv": 1}, {"idx": 22, "needlv": 1}]})");
    // Chapter 4 is the last of the phaselist and 22 its last stage, so there is no next condition
    // to show: a closing text takes its place and the fight button is disabled.
    push(kChange, R"({"idx": 22, "curidx": 2})");
    EXPECT_EQ(text("lab_lv"), "已通关全部关卡");
    EXPECT_FALSE(find<Button>("btn_fight").isEnabled());
}

TEST_F(TrainingHouseRoom, GainRowsStayAndCollectingAsksOnlyForSomethingGathered) {
    openRoom();
    // Counted after opening, so that requests made while the room opened do not enter the
    // comparison.
    const size_t asked = sent(kGathered).size();
    // Long enough for one poll and too short for two: the check asks for exactly one more request,
    // so an interval of 1.5 seconds would fail as well.
    wait(3.1);
    EXPECT_EQ(sent(kGathered).size(), asked + 1) << "the poll";

    // The list is not empty here, but its only amount is 0, and that does not count as gathered.
    push(kGathered, R"([{"id": 141, "num": 0}])");
    tap("btn_getReward");
    EXPECT_TRUE(sent(kCollect).empty());
    push(kGathered, R"([{"id": 141, "num": 250000000}, {"id": 156, "num": 123456}])");
    EXPECT_EQ(text("res_141/lab_resNum"), "2亿");
    EXPECT_EQ(text("res_156/lab_resNum"), "12万");
    // A push that lacks item 141 neither removes its row nor sets it to zero. The rows on screen
    // therefore cannot tell whether there is something to collect; the button goes by the latest
    // push alone, which here holds nothing but a 0.
    push(kGathered, R"([{"id": 156, "num": 0}])");
    EXPECT_EQ(text("res_141/lab_resNum"), "2亿") << "a row stays with its last amount";
    tap("btn_getReward");
    EXPECT_TRUE(sent(kCollect).empty()) << "the last poll gathered nothing";
    push(kGathered, R"([{"id": 141, "num": 10}])");
    tap("btn_getReward");
    EXPECT_EQ(sent(kCollect).size(), 1u);
    EXPECT_TRUE(isShown("TrainingHouseView")) << "collecting leaves the room open";
}

TEST_F(TrainingHouseRoom, ThePreviewHidesTheYieldSlotsAStageLacksAndABoxStageShowsItsBox) {
    openRoom();
    push(kPhase, Json::parse(kSecondChapter));
    push(kChange, R"({"idx": 11, "curidx": 2})");
    tap("stage_2");
    // The title is the chapter and the place within it, 2-2, not the running number 12. The third
    // slot takes the third offline yield, 3 of item 406, and the reward list takes the single
    // entry of prizelist.
    EXPECT_EQ(text("TrainingHouseRewardPreView/lab_title"), "2-2");
    EXPECT_EQ(text("Panel_3/lab_resNum"), "3 / 小时");
    EXPECT_EQ(find<ListView>("ListView_Reward").getItems().size(), 1u);
    EXPECT_TRUE(isShown("Text_Condition_1"));
    tapAt({8, 8});  // beside the box
    EXPECT_FALSE(isShown("TrainingHouseRewardPreView"));

    // Stage 13 has one yield where the stage previewed before had three, so slots 2 and 3 have to
    // be hidden again when the preview is reused. It has no prizelist either, and the reward list
    // must end up empty.
    tap("stage_3");
    EXPECT_EQ(text("Panel_1/lab_resNum"), "12万 / 小时");
    EXPECT_FALSE(isShown("TrainingHouseRewardPreView/Panel_2")) << "no yield of the stage seen before";
    EXPECT_FALSE(isShown("TrainingHouseRewardPreView/Panel_3"));
    EXPECT_TRUE(find<ListView>("ListView_Reward").getItems().empty());
    tapAt({8, 8});  // beside the box

    // Stage 11 is the one with a nodeprize: a tap on it opens the box's contents in place of the
    // preview.
    tap("stage_1");
    EXPECT_FALSE(isShown("TrainingHouseRewardPreView"));
    EXPECT_TRUE(showsText("确 定")) << "the box's contents";
}

TEST_F(TrainingHouseRoom, TheMapShowsTheDegreesChaptersAndOnlyHintsAtTheLockedOnes) {
    openRoom();
    push(kPhase, R"({"curphase": 2, "nodelist": [{"idx": 11, "needlv": 1}]})");
    push(kChange, R"({"idx": 10, "curidx": 1})");
    tap("btn_map");
    // curphase 2 splits the degree's chapters in three: 1 is passed, 2 is current and without a
    // lock, 3 is locked. A locked chapter still takes the tap, but answers only with a hint.
    EXPECT_TRUE(isShown("Panel_Content/Panel_1/Image_passed"));
    EXPECT_TRUE(isShown("Panel_Content/Panel_2/ani_current"));
    EXPECT_FALSE(isShown("Panel_Content/Panel_2/img_lcok"));
    EXPECT_TRUE(isShown("Panel_Content/Panel_3/img_lcok"));
    tap("Panel_Content/Panel_3");
    wait(0.5);
    EXPECT_TRUE(showsText("通关上一章节后解锁！"));
    // The second tab is degree 2, whose only chapter is 4. Degree 1 is unfinished, so the tab
    // gives a hint of its own wording.
    tap("tabs/Panel_2");
    wait(0.5);
    EXPECT_TRUE(showsText("通关上一难度后解锁！"));
    tap("btn_back");
    EXPECT_FALSE(isShown("TrainingHouseMapView"));
}

// The map is a dialog of the room: its shade dims all of the room, the money bar over its frame too.
TEST_F(TrainingHouseRoom, TheMapsShadeDimsTheWholeRoomItsMoneyBarIncluded) {
    openRoom();
    push(kPhase, R"({"curphase": 2, "nodelist": [{"idx": 11, "needlv": 1}]})");
    tap("btn_map");
    const Rect shade = find("TrainingHouseMapView/Panel_map").getWorldBox();
    for (const char* part : {"panel_gameMoneyRes", "Button_Close", "Panel_Stage"}) {
        const Rect box = find(part).getWorldBox();
        // The intersection equals the box only if the box lies wholly inside the shade; a part
        // that is merely overlapped gives a smaller rectangle and fails.
        EXPECT_EQ(shade.intersection(box), box) << part;
    }
}

// The bonus box opens over the button that shows it, within the room's frame below its title, clear of the
// money bar over the frame.
TEST_F(TrainingHouseRoom, TheBonusBoxStandsOverItsButtonWithinTheFrame) {
    openRoom();
    tap("btn_vip");
    const Rect box = find("Image_vipDescBg").getWorldBox();
    const Rect frame = find("Panel_Frame").getWorldBox();
    const Rect button = find("btn_vip").getWorldBox();
    EXPECT_FALSE(box.intersects(find("panel_gameMoneyRes").getWorldBox()));
    EXPECT_EQ(frame.intersection(box), box);
    // The 44 units below the frame's top are kept free for the title. The line after it lets the
    // box's foot come down to the button's top edge but no further, and the last two make the box
    // reach at least as far as the button on both sides.
    EXPECT_LE(box.top(), frame.top() - 44);
    EXPECT_GE(box.bottom(), button.top());
    EXPECT_LE(box.left(), button.left());
    EXPECT_GE(box.right(), button.right());
}

// A description of two lines stands between the stage's header row and the yields' heading, clear of both.
TEST_F(TrainingHouseRoom, TheDescriptionStandsClearOfTheMapButtonAndTheYields) {
    openRoom();
    push(kBase, Json::parse(R"({"phaselist": [{"pic": 1, "degree": 1}], "VipRate": [5],
        "shortdesp": "<font color='#ebdecb'>通过的关卡越多，每小时的收益越高；</font><font color='#7ad05a'>在线离线都可累积，最多二十小时。</font>"})"));
    const Rect words = find("desc_rich").getWorldBox();
    const Rect map = find("btn_map").getWorldBox();
    const Rect yields = find("ListView_Res").getWorldBox();
    // Checks the set-up first: were the text to fit on one line, the distances below would prove
    // nothing about a description of two lines.
    EXPECT_GE(words.size.height, 30) << "two lines";
    // Each gap is the lower edge of what stands above minus the upper edge of what stands below,
    // so an overlap comes out negative. The 24 in the next check makes room for the heading, which
    // lies outside the list's own box.
    EXPECT_GE(map.bottom() - words.top(), 2) << "the words run into the button's foot";
    EXPECT_GE(words.bottom() - yields.top(), 24 + 2) << "the yields' heading stands over the list";
}

TEST_F(TrainingHouseRoom, TheIdleFightFliesTheYieldOnceAStageIsClearedAndSwapsOnlyTheMonster) {
    openRoom();
    push(kPhase, Json::parse(kFirstChapter));
    push(kChange, R"({"idx": 0, "curidx": 1})");
    EXPECT_TRUE(isShown("Node_FightAni/Node_Monster_1/monster_201"));
    EXPECT_TRUE(isShown("Node_FightAni/Node_Hero_1"));
    wait(3);
    EXPECT_FALSE(tryFind("Node_FlyRes/GainItemAni_Node_Monster_Res_141"))
        << "nothing flies at the first stage";

    // Kept as a reference and compared by address after the push. A lookup by name would succeed
    // for a rebuilt figure too; only the same address proves that the node itself stayed.
    Node& hero = find("Node_FightAni/Node_Hero_1");
    push(kChange, R"({"idx": 1, "curidx": 2})");
    EXPECT_TRUE(isShown("Node_FightAni/Node_Monster_1/monster_202"));
    EXPECT_FALSE(isShown("Node_FightAni/Node_Monster_1/monster_201"));
    EXPECT_EQ(&find("Node_FightAni/Node_Hero_1"), &hero) << "the player's figure stays";
    EXPECT_FALSE(tryFind("Node_FlyRes/GainItemAni_Node_Monster_Res_141")) << "nor once the room is open";
    closeAll();

    openRoom();
    push(kChange, R"({"idx": 1, "curidx": 2})");
    push(kGathered, R"([{"id": 141, "num": 40}])");
    // The two waits follow one flight: after 1.3 seconds the item is in the air, and after 2.5 in
    // all it has landed and set off the flash on its gain row.
    wait(1.3);
    EXPECT_TRUE(isShown("Node_FlyRes/GainItemAni_Node_Monster_Res_141")) << "opened past the first stage";
    wait(1.2);
    EXPECT_TRUE(tryFind("res_141/Image_Res/flash")) << "the gain icon flashes as the item lands";
}

// The bonus list opens scrolled to one end, and its view holds a whole number of rows, so that the row at the
// other end is never cut in half by the list's edge.
TEST_F(TrainingHouseRoom, TheBonusListOpensOnWholeRowsAtEitherEnd) {
    // The own level is server data and is set before the room opens. Each pass restarts first, so
    // that the room of the pass before does not carry over.
    for (const int own : {5, 9}) {
        restart({});
        server(Json::object({{"attr", Json::object({{"INTVALUE_VIP_LEVEL", own}})}}));
        openRoom();
        push(
            kBase,
            R"({"phaselist": [{"pic": 1, "degree": 1}], "VipRate": [5, 10, 15, 20, 25, 30, 35, 40, 45, 50]})");
        tap("btn_vip");
        wait(0.5);
        const auto& list = find<ListView>("ListView_VipDesc");
        const Rect view = list.getWorldBox();
        for (const Ref<Node>& row : list.getItems()) {
            const Rect box = row->getWorldBox();
            // A row passes if it lies wholly outside the view or wholly inside it. In a view from
            // 0 to 100, a row from 80 to 100 is whole and one from 100 to 120 is outside, but one
            // from 90 to 110 is neither and fails. The half unit of tolerance keeps float rounding
            // from failing a row that is flush with the edge.
            const bool outside = box.bottom() >= view.top() - 0.5f || box.top() <= view.bottom() + 0.5f;
            const bool whole = box.bottom() >= view.bottom() - 0.5f && box.top() <= view.top() + 0.5f;
            EXPECT_TRUE(outside || whole)
                << "own level " << own << ": a row from " << box.bottom() << " to " << box.top()
                << " in a view from " << view.bottom() << " to " << view.top();
        }
    }
}

// The stage strip's view holds a whole number of stages, so that it shows them whole at its start and where
// it scrolls to put two stages after the one to fight next, and each scroll button's step of one stage keeps
// them so.
TEST_F(TrainingHouseRoom, TheStageStripShowsItsStagesWhole) {
    // Looks at each cell that exists, is visible and reaches into the strip's view, and expects it
    // to lie fully between the view's sides. The count of such cells is checked at the end,
    // because a strip that showed nothing would otherwise pass with no comparison made.
    const auto expectWhole = [this](const std::string& when) {
        const Node& strip = find("Panel_Stage/strip");
        const Rect view = strip.getWorldBox();
        int shown = 0;
        for (int stage = 1; stage <= 10; ++stage) {
            const Node* cell = tryFind(fmt::format("strip/stage_{}", stage));
            if (!cell || !cell->isVisible()) continue;
            const Rect box = cell->getWorldBox();
            if (box.left() >= view.right() - 0.5f || box.right() <= view.left() + 0.5f) continue;
            ++shown;
            EXPECT_TRUE(box.left() >= view.left() - 0.5f && box.right() <= view.right() + 0.5f)
                << when << ": stage " << stage << " from " << box.left() << " to " << box.right()
                << " in a view from " << view.left() << " to " << view.right();
        }
        EXPECT_GT(shown, 0) << when;
    };
    std::string stages;
    // In the format strings doubled braces stand for single ones. The comma goes before every
    // stage but the first, since JSON allows none after the last.
    for (int idx = 1; idx <= 10; ++idx)
        stages += fmt::format(R"({}{{"idx": {}, "needlv": 1, "offlineprize": [{{"id": 141, "num": 500}}]}})",
                              idx > 1 ? ", " : "", idx);
    const Json chapter = Json::parse(fmt::format(R"({{"curphase": 1, "nodelist": [{}]}})", stages));
    // Stage 1 opens at the strip's start, where the only useful step is to the right; stage 6
    // opens scrolled, so the step goes left. The progress sent is one lower, as the stages before
    // the current one are the cleared ones.
    for (const int current : {1, 6}) {
        restart({});
        openRoom();
        push(kPhase, chapter);
        push(kChange, Json::parse(fmt::format(R"({{"idx": {}, "curidx": {}}})", current - 1, current)));
        wait(0.5);
        expectWhole(fmt::format("opened at stage {}", current));
        tap(current == 1 ? "btn_right" : "btn_left");
        // Gives the scroll time to come to rest, since stages may well be cut at the edge while it
        // moves.
        wait(1);
        expectWhole(fmt::format("opened at stage {}, then a step", current));
    }
}

}  // namespace
