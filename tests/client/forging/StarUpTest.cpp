/*
 * Checks the star-up page against the worn pieces, the bag and the server's answers. Opening the
 * page chooses a piece; its costs follow the bag, and the upgrade button sends the position of the
 * chosen row. Results are pushed by hand where their timing matters.
 */
#include "app/Features.h"
#include "app/views/forging/equip/Widget_Equip_shengxing.h"
#include "core/MainPlayerModel.h"
#include "engine/widgets/ListView.h"
#include "tests/client/Fixtures.h"

namespace {

using StarUp = InGame;

constexpr const char* kUpgrade = "MODULE_ID_EQUIP_SHENGXING FUNC_UPGRADE";

TEST_F(StarUp, TheFirstPieceThatCanRiseIsChosenAndTheCountsFollowTheBag) {
    goTo("forging/star-up");
    // The total adds up the stars of the worn pieces, here 14.
    EXPECT_EQ(Widget_Equip_shengxing::getHelperInfo().current, 5 + 3 + 4 + 2);
    EXPECT_TRUE(Widget_Equip_shengxing::hasNewPoint());
    EXPECT_EQ(text("lab_cost"), "3/2");
    EXPECT_EQ(text("lab_nextRate"), "13%");
    // Copies of the worn weapon pay for its upgrade: three are owned and two needed. Taking two
    // and then one must bring the label from 3/2 to 1/2 and 0/2 without reopening the page.
    server(Json::parse(R"({"take": [{"item": "${worn(0).ItemID}", "count": 2}]})"));
    EXPECT_EQ(text("lab_cost"), "1/2") << "the pieces that left the bag are counted";
    server(Json::parse(R"({"take": [{"item": "${worn(0).ItemID}", "count": 1}]})"));
    EXPECT_EQ(text("lab_cost"), "0/2") << "and the last one too";
    // The button still sends its request with nothing left to pay.
    tap("btn_upgrade");
    EXPECT_EQ(lastSent(kUpgrade), Json::parse(R"({"equipPos": 0})"));
}

TEST_F(StarUp, EachAnswerHasItsOwnEnding) {
    goTo("forging/star-up");
    answer(kUpgrade);
    push(kUpgrade, R"({"retcode": 0})");
    EXPECT_ANY_THROW(tap("btn_upgrade")) << "the result plays behind a block";
    wait(3);
    push(kUpgrade, R"({"retcode": -1})");
    tap("btn_upgrade");
    // The tap during the playing result threw before reaching the button, so only the later one
    // counts. That it goes through right after -1 shows that a refusal leaves no block.
    EXPECT_EQ(sent(kUpgrade).size(), 1u) << "a refusal plays nothing";
    push("MODULE_ID_EQUIP_QUICK_INHERIT FUNC_DO_QUICK_INHERIT", R"({"retcode": 1, "inherittype": 2})");
    EXPECT_EQ(text("lab_curStar"), "5星");
}

TEST_F(StarUp, TakingOffTheLastPieceChoosesTheNewLastRow) {
    goTo("forging/star-up");
    // Brings the end of the list into view, since the last row has to be tapped.
    drag("list_equips", {0, 900});
    wait(1);
    tap(*find<ListView>("list_equips").getItem(9));
    EXPECT_EQ(text("lab_curStar"), "2星");
    MainPlayerModel::getInstance().equipTakeOff(
        *MainPlayerModel::getInstance().getEquipInfoWithPos(EquipPos::EQUIPPOS_BOOT));
    wait(1);
    tap("btn_upgrade");
    // The row that was chosen is gone with the boots, so the choice moves to the row that is now
    // last, position 9.
    EXPECT_EQ(lastSent(kUpgrade), Json::parse(R"({"equipPos": 9})"));
}

}  // namespace
