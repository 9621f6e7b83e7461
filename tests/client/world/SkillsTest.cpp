/*
 * Covers the skill wheel of the main screen and the skill panel: turning and filling slots,
 * cooling down, the combo skill, upgrades and dragging skills into slots. Taps and touches go in,
 * and the outcome is read from the visible buttons, the requests sent or the shortcut slots of
 * MainPlayerModel. Slots are numbered from 1, and an empty one reads as 0.
 */
#include <numbers>

#include "app/views/world/roleSkill/ComboButton.h"
#include "app/views/world/roleSkill/SkillInfoView.h"
#include "core/MainPlayerModel.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ScrollView.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

class Skills : public InGame {
protected:
    static int skillIn(int slot) { return MainPlayerModel::getInstance().getMagicIDWithShortCutIndex(slot); }

    // Lists the visible slots in rising order, not in their order around the wheel: "1238" is the
    // wheel showing 8, 1, 2, 3.
    std::string shownSlots() const {
        std::string shown;
        for (const char slot : std::string("12345678")) {
            if (isShown(std::string("SkillButtonBG_") + slot)) shown += slot;
        }
        return shown;
    }
    /// Sweeps a finger about the wheel's hub, clockwise.
    void turnWheel(double degrees) {
        const Vec2 hub = find("Button_normalSkill").getWorldBox().center();
        const auto at = [hub](double turned) {
            // The finger starts at 160 degrees, up and left of the hub. Subtracting makes positive
            // sweeps clockwise, as y grows upward: a sweep of 34 ends at 126 degrees.
            const double angle = (160 - turned) * std::numbers::pi / 180;
            return hub + Vec2{std::cos(angle), std::sin(angle)} * 120;
        };
        // One move covers the whole sweep, and the release at the same point lets the wheel settle
        // on a slot.
        Director::getInstance().touch(TouchPhase::Began, 0, at(0));
        Director::getInstance().touch(TouchPhase::Moved, 0, at(degrees));
        Director::getInstance().touch(TouchPhase::Ended, 0, at(degrees));
        step();
    }
};

TEST_F(Skills, TheWheelTurnsBackMoreReadilyThanOn) {
    // The sweeps run on from one another. Forward, 33 degrees springs back and 34 moves one slot;
    // backward, 11 is too little and 12 is enough. The last one passes slot 1 and wraps round to
    // 8.
    const std::pair<double, const char*> sweeps[] = {
        {33, "1234"}, {-11, "1234"}, {34, "2345"}, {-12, "1234"}, {-12, "1238"}};
    for (const auto& [degrees, shown] : sweeps) {
        turnWheel(degrees);
        EXPECT_EQ(shownSlots(), shown) << degrees;
    }
    // Filling a slot turns the wheel without a finger, here from 8, 1, 2, 3 to 6, 7, 8, 1.
    MainPlayerModel::getInstance().setShortCut(8, 12);
    EXPECT_EQ(shownSlots(), "1678");
}

TEST_F(Skills, ADrugIsNotUsedAgainWhileItCoolsDown) {
    tap("btn_drug");
    // The second tap falls in the cooling time and must send nothing; after 10 seconds the drug
    // can be used again.
    tap("btn_drug");
    EXPECT_EQ(sent("CM_USEITEM").size(), 1u);
    wait(10);
    tap("btn_drug");
    EXPECT_EQ(sent("CM_USEITEM").size(), 2u);
}

TEST_F(Skills, TheComboFiresByItselfOnlyWhenTheAngerIsUp) {
    // The called warrior has learnt the combo skill of the player's career, on automatic use.
    EXPECT_TRUE(isShown("SkillButtonBG_9"));
    push("SM_ANGER_UPDATE", R"({"AngerStatus": "normal", "AngerValue": 40})");
    EXPECT_TRUE(sent("CM_OPEN_UNION_SKILL").empty());
    push("SM_ANGER_UPDATE", R"({"AngerStatus": "up", "AngerValue": 100})");
    EXPECT_EQ(sent("CM_OPEN_UNION_SKILL").size(), 1u);

    // Turns automatic use off, so the same full anger that fired before adds no second request.
    push("SM_HERO_MAGICSTATUS", R"({"HeroID": 4, "MagicID": 201, "IsOpen": false})");
    push("SM_ANGER_UPDATE", R"({"AngerStatus": "up", "AngerValue": 100})");
    EXPECT_EQ(sent("CM_OPEN_UNION_SKILL").size(), 1u) << "on manual use it waits for a tap";
    // Hero 0 means that no warrior is called, and the combo button goes with him.
    server(R"({"attr": {"INTVALUE_SELECTED_HEROID": 0}})");
    settle();
    EXPECT_FALSE(isShown("SkillButtonBG_9"));
}

TEST_F(Skills, ASkillIsUpgradedTwiceThenAdvancedToItsLastLevel) {
    open(PanelID::MainPlayerSkillPanel);
    tap("btn_xiulian");
    tap("btn_xiulian");
    EXPECT_EQ(lastSent("CM_REQ_ADDSKILLEXP")["Param"], 10);
    // After two upgrades the skill is due for advancing, which has a button of its own and takes
    // it to the last level.
    EXPECT_TRUE(isShown("skill_11/img_jinjie"));
    EXPECT_FALSE(isShown("skill_11/m_redPoint"));
    tap("btn_jinjie");
    EXPECT_EQ(text("btn_jinjie"), "已满级");
    EXPECT_EQ(text("lab_caption"), "已至最高等级");
}

TEST_F(Skills, ALateLevelReplyChangesItsOwnRowAndNotTheDetail) {
    open(PanelID::MainPlayerSkillPanel);
    // Holding the reply leaves time to select skill 12 while the upgrade of 11 is still under way.
    // When it arrives, 11 must become level 2 while the detail, now about 12, stays at level 1.
    servers().holdReplies();
    tap("btn_xiulian");
    tap("skill_12");
    servers().holdReplies(false);
    settle();
    EXPECT_EQ(text("skill_11/level"), "2级");
    EXPECT_EQ(text("skill_12/level"), "1级");
    EXPECT_EQ(text("current/level"), "1级");
}

TEST_F(Skills, WithoutPagesNothingIsRaisableAndHelpIsAskedFor) {
    EXPECT_TRUE(SkillInfoView::showRedPoint());
    // Takes all but four of item 242, which is too few to raise any skill.
    server(R"({"take": [{"item": 242, "count": "${count(242) - 4}"}]})");
    EXPECT_FALSE(SkillInfoView::showRedPoint());
    open(PanelID::MainPlayerSkillPanel);
    tap("btn_xiulian");
    EXPECT_TRUE(sent("CM_REQ_ADDSKILLEXP").empty());
    EXPECT_EQ(lastSent("MODULE_ID_QUICK_HELP FUNC_ID_REQ_ITEMID")["itemid"], 242);
}

TEST_F(Skills, OnlyAnUnplacedSkillCanBeDraggedAndTheSlotsLast) {
    open(PanelID::MainPlayerSkillPanel);
    tap("tab_2");
    // Drags from the centre of the skill's icon to that of slot 5; dragFrom wants the offset, not
    // the end point.
    const auto dragToSlot5 = [this](const std::string& cell) {
        const Vec2 from = find(cell + "/icon").getWorldBox().center();
        dragFrom(from, find("Button_5").getWorldBox().center() - from);
    };
    // This skill already sits in slot 1, so the drag must leave slot 5 empty.
    dragToSlot5("skill_" + std::to_string(skillIn(1)));
    EXPECT_EQ(skillIn(5), 0);
    dragToSlot5("skill_12");
    EXPECT_EQ(skillIn(5), 12);
    closeAll();
    // A relaunch shows that the slot was stored and did not just live in memory.
    relaunch(StartAt::Game);
    EXPECT_EQ(skillIn(5), 12);
}

// Cells stand 130 apart both ways, three to a row, the first 20 below the title, and three rows fit the list.
TEST_F(Skills, TheShortcutListStandsItsSkillsInRowsOfThreeBelowTheTitle) {
    restart({.job = Job::JOB_WIZARD});
    open(PanelID::MainPlayerSkillPanel);
    tap("tab_2");
    const auto& list = find<ScrollView>("scroll");
    const Node& cells = find("Node_9");
    ASSERT_EQ(cells.getChildrenCount(), 7);
    // Equal sizes mean that there is nothing to scroll.
    EXPECT_EQ(list.getInnerContainerSize(), list.getContentSize());
    const Rect title = find("img_title_normal").getBoundingBox();
    EXPECT_EQ(title.top(), list.getInnerContainerSize().height);
    // A box's origin is its lower left corner; adding the cell's height of 110 gives the upper
    // left one.
    const Vec2 first = cells.getChildren()[0]->getBoundingBox().origin + Vec2{0, 110};
    EXPECT_EQ(first.y, title.bottom() - 20);
    EXPECT_EQ(first.x, 0);
    for (int i = 1; i < 7; ++i) {
        const Rect cell = cells.getChildren()[i]->getBoundingBox();
        EXPECT_EQ(cell.left(), static_cast<float>(i % 3) * 130) << i;
        // The integer division comes before the cast and yields the row: cell 4 is in row 1,
        // column 1, so 130 down and 130 across.
        EXPECT_EQ(cell.top(), first.y - static_cast<float>(i / 3) * 130) << i;
    }
    const Rect last = cells.getChildren()[6]->getWorldBox();
    EXPECT_GE(last.bottom(), list.getWorldBox().bottom()) << "the third row is in the room";
}

TEST_F(Skills, ANewSkillTakesTheFirstEmptySlotWhenItsPopupGoes) {
    restart({.fresh = true});
    server(R"({"attr": {"INTVALUE_LEVEL": 7}})");
    EXPECT_TRUE(showsText("学得技能"));
    // The slot stays empty while the popup is up, and is filled once it has gone by itself, about
    // five seconds later.
    EXPECT_EQ(skillIn(1), 0);
    wait(5.1);
    EXPECT_EQ(skillIn(1), 12);
}

}  // namespace
