/*
 * Follows two star popups from opening to their effect on the worn pieces: passing stars on, and
 * using a star scroll. Both put a question before the request, so each test presses the popup's
 * button and then confirms.
 */
#include "core/MainPlayerModel.h"
#include "tests/client/Fixtures.h"

namespace {

using StarPopups = InGame;

TEST_F(StarPopups, InheritingSendsTheChosenPieceAfterTheReminder) {
    goTo("forging/star-inherit");
    // Opening the popup has already announced the chosen piece once; the request that passes the
    // stars follows after the reminder is confirmed.
    EXPECT_EQ(sent("MODULE_ID_EQUIP_SHENGXING FUNC_EQUIPSTAR_PASS_CHOOSE").size(), 1u);
    tap("btn_confirm");
    tapText("确  定");
    wait(1);
    EXPECT_EQ(sent("MODULE_ID_EQUIP_SHENGXING FUNC_EQUIPSTAR_PASS_DONE").size(), 1u);
    EXPECT_EQ(MainPlayerModel::getInstance().getWornItem(EquipPos::EQUIPPOS_WEAPON)->getStarNum(), 9);
    EXPECT_FALSE(isShown("btn_confirm"));
}

}  // namespace

namespace {

TEST_F(StarPopups, AScrollIsAppliedOnlyWhileItIsInTheBag) {
    goTo("forging/star-scroll");
    tap("btn_use");
    tapText("确  定");
    wait(1);
    EXPECT_EQ(MainPlayerModel::getInstance().getWornItem(EquipPos::EQUIPPOS_BOOT)->getStarNum(), 8);
    EXPECT_FALSE(isShown("btn_use")) << "the popup closes on success";

    // A scroll that has left the bag since it was opened is not named.
    server(Json::parse(R"({"give": [{"item": 7413}]})"));
    goTo("forging/star-scroll");
    // The scroll is taken away while the popup stays open. Confirming then must send nothing, so
    // the single request counted below is the one from the first use.
    server(Json::parse(R"({"take": [{"item": 7413}]})"));
    tap("btn_use");
    tapText("确  定");
    wait(1);
    EXPECT_EQ(sent("MODULE_ID_EQUIP_SHENGXING FUNC_EQUIPSTAR_USE_SCROLL").size(), 1u);
}

}  // namespace
