/*
 * Checks the panel of worn equipment, from the rules for sets and bonuses to what the pages, tabs
 * and locked slots show. The set and bonus tests build lists of worn pieces by hand and call the
 * rule functions directly. The others let the fixture's server change items or attributes and then
 * read the panel. Two fixtures are used: a player already in the game, and a fresh one for the
 * slots that are still closed.
 */
#include "app/models/GameServerInfo.h"
#include "app/views/common/doll/ActivationPanels.h"
#include "app/views/common/doll/DollSlots.h"
#include "core/MainPlayerModel.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ListView.h"
#include "engine/window/ScreenFit.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

#include <fmt/format.h>

#include <string>

namespace {

using enum EquipPos;
using Doll = InGame;
using NewcomersDoll = InFreshGame;

/// Wears a piece at each of the positions from `first` on, with `set` given the next of `values`.
Ref<EquipList> wearing(EquipPos first, void (*set)(ItemInfo&, int), const std::vector<int>& values) {
    const auto worn = EquipList::create();
    for (const int value : values) {
        const auto piece = ItemInfo::create();
        set(*piece, value);
        // std::exchange hands out the current position and moves on to the next, so value i lands
        // at first + i. The positions after the first must therefore follow one another in the
        // enum.
        worn->put(std::exchange(first, first + 1), piece);
    }
    return worn;
}

TEST_F(Doll, PiecesGlowOnceTheyCompleteASet) {
    // What makes a set depends on the position. Hats and zodiacs need different suits in any
    // order, so 1001 twice gives nothing and a 0 in the fourth place breaks the zodiac four. From
    // the helmet on, equal suits count: four of 1001 glow, while three of 1002 are too few.
    const struct {
        EquipPos first;
        std::vector<int> suits;
        size_t glowing;
    } cases[] = {
        {EQUIPPOS_HAT, {1003, 1001, 1002}, 3},
        {EQUIPPOS_HAT, {1001, 1001}, 0},
        {EQUIPPOS_ZODIAC_1, {1001, 1002, 1003, 1004}, 4},
        {EQUIPPOS_ZODIAC_1, {1001, 1002, 1003, 0}, 0},
        {EQUIPPOS_HELMET, {1001, 1001, 1001, 1001, 1002, 1002, 1002}, 4},
        {EQUIPPOS_SUIT_L_ARMRING, {1001, 1002, 1003, 1004}, 4},
    };
    for (const auto& [first, suits, glowing] : cases) {
        const auto worn = wearing(
            first, [](ItemInfo& piece, int suit) { piece.setSuitID(suit); }, suits);
        EXPECT_EQ(glowingPositions(*worn).size(), glowing) << Json(first).dump();
    }
}

TEST_F(Doll, AStageNeedsTenPiecesAndAZodiacBandAllTwelve) {
    // Ten pieces of rank 5 activate stage 5 and show 5 and 6, the current and the next. With nine
    // nothing is active, so the count is 0 and the stages shown are 1 and 2.
    for (const auto& [pieces, active, shown] : {std::tuple{10, 5, 5}, {9, 0, 1}}) {
        const auto worn = wearing(
            EQUIPPOS_HELMET, [](ItemInfo& piece, int rank) { piece.setEquipRank(rank); },
            std::vector(pieces, 5));
        const ActivateInfo info = equipStageBonuses(*worn, Job::JOB_WIZARD);
        EXPECT_EQ(info.activateCount, active);
        EXPECT_EQ(info.activateInfos[0]["GemLevel"], shown);
        EXPECT_EQ(info.activateInfos[1]["GemLevel"], shown + 1);
    }
    // Twelve pieces at level 7 reach the band named 6; with one missing, the header falls back to
    // the first band however strong the others are.
    for (const auto& [pieces, header] : {std::pair{12, "全身6阶"}, {11, "全身1阶"}}) {
        const auto worn = wearing(
            EQUIPPOS_ZODIAC_1, [](ItemInfo& piece, int level) { piece.setStrengthLv(level); },
            std::vector(pieces, 7));
        EXPECT_NE(zodiacSetBonuses(*worn, Job::JOB_WIZARD).texts().at(0).find(header), std::string::npos);
    }
}

TEST_F(Doll, ItTurnsToThePageOfAPieceThatIsPutOn) {
    open(PanelID::MainPlayerInfoPanel);
    server(R"({"give": [{"item": 8911, "to": "body"}]})");
    // No page button has been tapped, so wearing the piece while the panel is open must have
    // turned the page itself.
    EXPECT_TRUE(isShown("bg_13/piece"));
    tap("bg_13/piece");
    EXPECT_FALSE(showsText("卸  下"));
}

TEST_F(Doll, TheZodiacBonusesStandOverThePageButtons) {
    server(
        R"({"give": [{"item": 8911, "to": "body"}, {"item": 8912, "to": "body"}, {"item": 8913, "to": "body"}]})");
    wait(1);
    open(PanelID::MainPlayerInfoPanel);
    // These pieces were worn before the panel opened, so here the page has to be turned by hand.
    tap("btn_page");
    tap("Button_Zodiac");
    tap("btn_zodiacInfo");
    ASSERT_TRUE(showsText("已穿戴生肖激活属性"));
    // tap throws when it cannot reach the node, which is the proof that the popup covers the
    // button.
    EXPECT_ANY_THROW(tap("Button_Zodiac")) << "the page's buttons lie under the popup, not over it";
}

// The suit list ends above the suit its foot would cut and its frame closes up under it, the list keeping
// its room under the title and above the frame's foot, as the window grows and shrinks again.
TEST_F(Doll, TheSuitListsFrameClosesUpUnderItsWholeSuits) {
    restart({.size = {960, 640}});
    goTo("role/suit-list");
    // The first size comes again at the end, so the frame is also checked after shrinking back.
    for (const Size size :
         {Size{960, 640}, Size{2048, 1536}, Size{1024, 768}, Size{1386, 640}, Size{960, 640}}) {
        const std::string trace = fmt::format("{}x{}", size.width, size.height);
        Director::getInstance().setVisibleSize(
            ScreenFit::of(static_cast<int>(size.width), static_cast<int>(size.height)).visibleSize);
        const Rect frame = find("panel_frame").getWorldBox();
        const auto& suits = find<ListView>("list_suits");
        const Rect list = suits.getWorldBox();
        // World points per point of the panel's own size. The margins of 56 and 16 are in the
        // panel's points and need this factor on scaled screens.
        const float unit = frame.size.width / find("panel_frame").getContentSize().width;
        EXPECT_LE(list.top(), find("lab_title").getWorldBox().bottom()) << trace;
        EXPECT_NEAR(frame.top() - list.top(), 56 * unit, 1) << trace;
        EXPECT_NEAR(list.bottom() - frame.bottom(), 16 * unit, 1) << trace;
        int whole = 0;
        for (const Ref<Node>& suit : suits.getItems()) {
            const Rect box = suit->getWorldBox();
            // Suits that start below the list's foot are skipped; the rest must end above it. The
            // half point allows for rounding.
            if (box.top() <= list.bottom() + 0.5f) continue;
            EXPECT_GE(box.bottom(), list.bottom() - 0.5f) << trace << ": a suit cut at the list's foot";
            ++whole;
        }
        // Keeps an empty or nearly empty list from passing, since the loop alone would find
        // nothing wrong with it.
        EXPECT_GE(whole, 2) << trace;
    }
}

TEST_F(Doll, NothingComesOffIntoAFullBag) {
    // Setting the bag space to the number of items it holds leaves no free cell, whatever the
    // starting bag contains.
    const int filled = MainPlayerModel::getInstance().getBagItemList().getItemCount();
    server(Json::object({{"attr", Json::object({{"INTVALUE_BAG_SPACE", filled}})}}));
    goTo("bag/take-off");
    tapText("卸  下");
    wait(1);
    EXPECT_TRUE(showsText("背包空间已满"));
    // The client refuses by itself: the message appears without a request having gone to the
    // server.
    EXPECT_TRUE(sent("CM_TAKEOFF").empty());
}

TEST_F(NewcomersDoll, ClosedPagesAndSlotsSayWhatTheyWaitFor) {
    open(PanelID::MainPlayerInfoPanel);
    // The tip counts from this day: the suit page opens on day 5, so 5 - 3 = 2 days remain.
    GameServerInfo::getInstance().openDays = 3;
    for (const auto& [module, day] : {std::pair{Module_Switch_ID::MODULE_SWITCH_EQUIP_SUIT, 5},
                                      {Module_Switch_ID::MODULE_SWITCH_ZODIAC, 7}}) {
        push("MODULE_ID_MODULE_MANAGER FUNC_ID_QUERY_MODULE_OPEN_LEVEL",
             Json::object({{"moduleid", module}, {"level", 40}, {"openday", day}}));
    }
    tap("btn_page");
    tap("bg_25");
    wait(1.2);
    EXPECT_TRUE(showsText("2天后开放副装！"));
    EXPECT_TRUE(showsText("50级解锁奇物！"));
    EXPECT_EQ(text("bg_25/lock"), "50级\n解锁");
}

TEST_F(Doll, AGuidedRequestPointsAtItsTabFromTheAttributes) {
    open(PanelID::HPMPStrengthPanel, Json::object({{"guideMode", 1}}));
    // The request marks tab 4 but does not switch to it: the attributes stay on screen until the
    // player taps the tab.
    EXPECT_TRUE(isShown("item_Lucky"));
    EXPECT_TRUE(isShown("tab_4/guideBindButton"));
    tap("tab_4");
    EXPECT_FALSE(isShown("item_Lucky"));
}

TEST_F(Doll, TheAttributesFollowTheServer) {
    // The worn sword's refined values and the super weapon would add to the critical rate.
    server(R"({"change": {"RecogID": "${worn(1).RecogID}", "WashAbilities": {"Values": []}}})");
    server(R"({"attr": {"ABILITY_CRITRATE": 0}})", "forging");
    open(PanelID::MainPlayerInfoPanel);
    // Other files of the start may give a critical rate of their own: this one's share adds to theirs.
    server(R"({"attr": {"ABILITY_CRITRATE": 0}})");
    // Measured with this share at 0, so the last check needs only the difference.
    const double others = std::stod(text("item_hit/labValue"));
    server(R"({"attr": {"ABILITY_LUCK": -3, "ABILITY_CRITRATE": 50}})");
    // One signed value feeds two rows: -3 shows as luck 0 and curse 3.
    EXPECT_EQ(text("item_Lucky/labValue"), "0");
    EXPECT_EQ(text("item_Curse/labValue"), "3");
    // The rate is sent in hundredths of a percent, so 50 adds 0.50%.
    EXPECT_EQ(text("item_hit/labValue"), fmt::format("{:.2f}%", others + 0.5));
}

}  // namespace
