/*
 * Checks the spirit window, its rules and its HUD panel against pushed records. Two records feed
 * the window: the base one lists the levels with their targets and prizes, and the change one
 * gives the current level, the next one and how far the targets are. The fixture silences the
 * requests and pushes the base record before it opens the window; most of its tests then push a
 * change record and tap. The last two tests use the plain game fixture, without silenced requests.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/models/Resources.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/growth/magicSpirit/MagicSpiritRules.h"
#include "app/views/growth/magicSpirit/MagicSpiritView.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kBase = "MODULE_ID_MAGIC_SPIRIT FUNC_ID_SEND_BASE_INFO";
constexpr const char* kChange = "MODULE_ID_MAGIC_SPIRIT FUNC_ID_SEND_CHG_INFO";
constexpr const char* kUpgrade = "MODULE_ID_MAGIC_SPIRIT FUNC_ID_DO_UPGRADE";
constexpr const char* kDraw = "MODULE_ID_MAGIC_SPIRIT FUNC_ID_DRAW_PRIZE";
constexpr const char* kFinish = "MODULE_ID_MAGIC_SPIRIT FUNC_ID_DO_FINISH_TARG";
constexpr const char* kGoTo = "MODULE_ID_MAGIC_SPIRIT FUNC_ID_DO_GOTO";

/// Three levels (or `count`) of three targets for every career and one each for warriors (id 4, prize 407)
/// and wizards (the same cell, prize 408, listed last).
Json configuration(int current, int next, int count = 3) {
    Json levels = Json::array();
    for (int level = 1; level <= count; ++level) {
        // fmt puts the level wherever {0} stands and halves the doubled braces. A text on the
        // screen thus tells which level it came from, as 攻3 tells level 3.
        levels.push(Json::parse(fmt::format(R"({{
            "level": {0}, "name": "灵{0}",
            "targlist": [
              {{"id": 1, "desp": "等级", "maxvalue": 100000, "prizelist": [{{"id": 141, "num": 5}}]}},
              {{"id": 2, "desp": "VIP", "maxvalue": 3, "prizelist": [{{"id": 143, "num": 5}}]}},
              {{"id": 3, "html": 1, "desp": "<font color='#ff0000'>战力</font>", "maxvalue": 9,
                "prizelist": [{{"id": 406, "num": 1}}]}},
              {{"id": 4, "job": 1, "desp": "战士", "maxvalue": 9, "prizelist": [{{"id": 407, "num": 1}}]}},
              {{"id": 4, "job": 2, "desp": "法师", "maxvalue": 9, "prizelist": [{{"id": 408, "num": 1}}]}}
            ],
            "abilitydesc": {{"1": ["攻{0}", "命{0}", "防{0}", "魔{0}"]}},
            "powerabilitydesc": "能{0}",
            "finishprizelist": [{{"id": 6033, "num": {0}}}]}})",
                                            level)));
    }
    return Json::object({{"currLv", current}, {"nextLv", next}, {"config", levels}});
}

// The entries of the targets carry no ids: the first belongs to the career's first target, and so
// on. An equal current and next level mean that the last level is reached.
Json change(int current, int next, const char* targets, const char* prizes = "[]") {
    return Json::object({{"currLv", current},
                         {"nextLv", next},
                         {"targDetail", Json::parse(targets)},
                         {"levelPrizeStatus", Json::parse(prizes)}});
}

class MagicSpirit : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        for (const char* request : {kBase, kChange, kUpgrade, kDraw, kFinish, kGoTo}) answer(request);
        push(kBase, configuration(1, 2));
        open(PanelID::MolingPanel);
    }
    int slotItem(int cell) {
        // Answers 0 both for an empty slot and for a first child that is no PrizeCell.
        const auto children = find(fmt::format("target_{}/node_item", cell)).getChildren();
        const auto* prize = children.empty() ? nullptr : dynamic_cast<const PrizeCell*>(children[0].get());
        return prize ? prize->prize().id : 0;
    }
};

TEST_F(MagicSpirit, TheNextLevelsTargetsShowTheirStateAndOnlyTheCareersOwnPrize) {
    // A finishstatus of 0 is unmet and offers the way to the target, 1 is met and waits for the
    // finish button, 2 is finished. The fourth target has no entry here and counts as unmet.
    push(kChange, change(1, 2,
                         R"([{"curvalue": 120000, "finishstatus": 1}, {"curvalue": 1, "finishstatus": 0},
                             {"curvalue": 9, "finishstatus": 2}])"));
    EXPECT_EQ(text("lab_taskCaption"), "灵2任务：");
    // Large numbers are shortened to ten thousands, 120000 to 12万, and a value above the maximum
    // is not cut down to it.
    EXPECT_EQ(text("target_1/lab_progress"), "(12万/10万)");
    EXPECT_TRUE(isShown("target_1/btn_finish"));
    EXPECT_TRUE(isShown("target_2/btn_goto"));
    EXPECT_TRUE(isShown("target_3/img_done"));
    EXPECT_TRUE(isShown("target_4/btn_goto")) << "a missing entry is not met";
    EXPECT_EQ(text("target_4/lab_desc"), "战士");
    EXPECT_EQ(slotItem(4), 407) << "the wizard's target shares the cell but is not shown";
    // One finished of the warrior's four: the target that is met but not confirmed is not counted,
    // and the total takes in the fourth, though the record gave three.
    EXPECT_EQ(text("lab_count"), "1/4");
    EXPECT_FALSE(isShown("btn_activate"));
    EXPECT_TRUE(isShown("level_2/img_hasNew_1")) << "a met target waits";

    tap("target_1/btn_finish");
    EXPECT_EQ(lastSent(kFinish), Json::parse(R"({"id": 1})"));
    tap("target_2/btn_goto");
    EXPECT_EQ(lastSent(kGoTo), Json::parse(R"({"id": 2})"));
    EXPECT_EQ(MagicSpiritView::getInstance(), nullptr) << "a go-to closes the window";
}

TEST_F(MagicSpirit, AllFinishedActivatesTheNextLevelAndALockedLevelShowsOnlyItsOwnPrivileges) {
    const char* finished =
        R"([{"finishstatus": 2}, {"finishstatus": 2}, {"finishstatus": 2}, {"finishstatus": 2}])";
    push(kChange,
         change(1, 2, finished, R"([{"level": 1, "drawstatus": 2}, {"level": 3, "drawstatus": 0}])"));
    EXPECT_TRUE(find("level_3/img_tab").isGrey());
    EXPECT_FALSE(find("level_2/img_tab").isGrey());
    tap("btn_activate");
    EXPECT_EQ(sent(kUpgrade).size(), 1u);
    // Activating sends two requests, the upgrade and at once the drawing of level 2's prize,
    // without waiting for the upgrade's answer.
    EXPECT_EQ(lastSent(kDraw), Json::parse(R"({"level": 2})"));

    tap("level_3/btn_tab");
    EXPECT_EQ(text("lab_privilegeCaption"), "灵3特权：");
    EXPECT_EQ(text("privilege_1/lab_upper"), "攻3");
    EXPECT_EQ(text("lab_taskCaption"), "灵2任务：") << "the targets stay the next level's";
    EXPECT_FALSE(isShown("btn_activate"));
    EXPECT_FALSE(isShown("img_activated"));

    push(kChange, change(1, 2, finished));
    EXPECT_EQ(MagicSpiritView::getInstance()->selectedLevel(), 2) << "a change record selects the next level";
    EXPECT_TRUE(isShown("level_2/img_select"));
    EXPECT_FALSE(isShown("level_3/img_select"));
}

TEST_F(MagicSpirit, AtTheLastLevelEveryTargetIsDoneAndNothingWaits) {
    // The current and the next level agree, so the targets count as done whatever the record says:
    // a curvalue of 0 still reads 10万/10万.
    push(kChange, change(3, 3, R"([{"curvalue": 0, "finishstatus": 0}])"));
    for (int id = 1; id <= 4; ++id) EXPECT_TRUE(isShown(fmt::format("target_{}/img_done", id)));
    EXPECT_EQ(text("target_1/lab_progress"), "(10万/10万)");
    EXPECT_TRUE(isShown("img_activated"));
    EXPECT_FALSE(isShown("btn_activate"));
    EXPECT_FALSE(isShown("level_3/img_hasNew_1"));
}

// An arrow moves the row of levels by one tab as the tabs stand, so their gaps are never widened to end a
// screen at a tab's edge: eight of twelve show, the eighth at the row's edge.
TEST_F(MagicSpirit, TheLevelsStandTabAfterTabAndAnArrowMovesOne) {
    push(kBase, configuration(1, 2, 12));
    const ListView& row = find<ListView>("list_strip");
    // The pitch is a tab's width and a gap of 8; one tap on the arrow must scroll by just this
    // much.
    const float pitch = find("level_2").getPosition().x - find("level_1").getPosition().x;
    EXPECT_FLOAT_EQ(pitch, find("level_1").getContentSize().width + 8);
    int whole = 0;
    // Each comparison adds 1 or 0, so this counts the tabs whose right edge fits into the row.
    for (const Ref<Node>& tab : row.getItems())
        whole += tab->getBoundingBox().right() <= row.getContentSize().width;
    EXPECT_EQ(whole, 7);
    EXPECT_LT(find("level_8").getBoundingBox().left(), row.getContentSize().width)
        << "the eighth begins in view";
    tap("btn_right");
    wait(0.3);
    EXPECT_FLOAT_EQ(row.getScrollOffset().x, pitch);
}

TEST_F(MagicSpirit, TheOpenerReplacesAnOpenWindow) {
    // A weak reference, for a strong one would keep the old window alive and the check for its end
    // would fail.
    const Weak<MagicSpiritView> first = MagicSpiritView::getInstance();
    ASSERT_NE(first.lock(), nullptr);
    open(PanelID::MolingPanel);
    settle();
    EXPECT_EQ(first.lock(), nullptr);
    EXPECT_NE(MagicSpiritView::getInstance(), nullptr);
}

TEST(MagicSpiritRules, TheDotAndTheProgressReadTheChangeRecord) {
    struct Case {
        const char* change;
        bool dot;
        std::pair<int, int> progress;
    };
    // The dot shows when a met target waits, when all are finished and the level can be activated,
    // or when a prize waits with drawstatus 1. An entry without a status is unfinished. At the
    // last level the targets count as done, 2 of 2, and a status of 1 raises no dot, but a waiting
    // prize still does; an empty list gives 0 of 0.
    const Case cases[] = {
        {R"({"currLv": 1, "nextLv": 2, "targDetail": [{"finishstatus": 0}, {"finishstatus": 2}]})",
         false,
         {1, 2}},
        {R"({"currLv": 1, "nextLv": 2, "targDetail": [{"finishstatus": 1}, {"finishstatus": 0}]})",
         true,
         {0, 2}},
        {R"({"currLv": 1, "nextLv": 2, "targDetail": [{"finishstatus": 2}, {"finishstatus": 2}]})",
         true,
         {2, 2}},
        {R"({"currLv": 1, "nextLv": 2, "targDetail": [{"finishstatus": 2}, {}]})", false, {1, 2}},
        {R"({"currLv": 3, "nextLv": 3, "targDetail": [{"finishstatus": 1}, {"finishstatus": 0}]})",
         false,
         {2, 2}},
        {R"({"currLv": 3, "nextLv": 3, "targDetail": [], "levelPrizeStatus": [{"level": 2, "drawstatus": 1}]})",
         true,
         {0, 0}},
    };
    for (const Case& test : cases) {
        const Json record = Json::parse(test.change);
        EXPECT_EQ(MagicSpiritRules::redPoint(record), test.dot) << test.change;
        EXPECT_EQ(MagicSpiritRules::progress(record), test.progress) << test.change;
    }
}

using MagicSpiritPanel = InGame;

TEST_F(MagicSpiritPanel, TheHudPanelCountsTheNextLevelAndItsActivationFillsTheBag) {
    // Puts the server's own state just before the third level, with its four targets done and its
    // prize not drawn, so that the activation gets a real answer.
    server(
        R"({"set": {"spiritLv": 2, "spiritKills": 1000, "spiritDone": [1, 2, 3, 4], "spiritDrawn[3]": 0}})",
        "growth");
    // The panel takes its total from the record: two entries, one finished, read 1/2. After the
    // activation the server's own record gives 0/4.
    push(kChange, R"({"currLv": 2, "nextLv": 3, "targDetail": [{"finishstatus": 2}, {"finishstatus": 0}]})");
    EXPECT_EQ(text("node_member/lab_spiritProgress"), "进度 1/2");
    tap("node_member/btn_open");
    // Counted beforehand, as the bag may hold some already; the difference is what the activation
    // gave.
    const int64_t before = player_getResCount(6033);
    tap("btn_activate");
    settle();
    EXPECT_EQ(player_getResCount(6033), before + 9) << "the third level's reward";
    EXPECT_EQ(text("lab_taskCaption"), "化形任务：");
    EXPECT_EQ(text("node_member/lab_spiritProgress"), "进度 0/4");
}

// The server's privilege text wraps in two lines, the last of which keeps company with more than one letter.
TEST_F(MagicSpiritPanel, ThePrivilegeTextLeavesNoLetterAloneOnItsLastLine) {
    goTo("growth/moling-locked");
    const auto& text = dynamic_cast<const Label&>(*find<ListView>("list_powers").getItem(0));
    const std::vector<Label::ShownLetter> letters = text.getShownLetters();
    ASSERT_FALSE(letters.empty());
    ASSERT_EQ(text.getLineCount(), 2);
    // Letters whose tops lie within 1 of the last letter's stand on its line. Calling back()
    // relies on the check above that there are letters.
    const auto onLastLine = std::ranges::count_if(letters, [&](const Label::ShownLetter& letter) {
        return std::abs(letter.square.top() - letters.back().square.top()) < 1;
    });
    EXPECT_GE(onLastLine, 2);
}

}  // namespace
