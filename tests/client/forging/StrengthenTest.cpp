/*
 * Tests the strengthening page and the walk of the selection that plays after a one-key run.
 * animationQueue() is checked on its own as a function of the former position, the next one and
 * the number of successes; the page tests then watch the same walk on the tiles. Positions skip 4,
 * so position 3 is tile_4 while position 5 is tile_5.
 */
#include "app/views/forging/equip/Widget_Equip_Strength.h"
#include "tests/client/Fixtures.h"

namespace {

using enum EquipPos;
using Strengthen = InGame;

constexpr const char* kOneKey = "MODULE_EQUIP_STRENGTH FUNC_START_ONE_STRENGTH";

TEST(StrengthenWalk, GoesRoundTheEndAndOnceMoreForTenSuccesses) {
    // The walk starts at the former position and stops before the next one, wrapping from
    // EQUIPPOS_DRESS to EQUIPPOS_NECKLACE. In the second case five successes still give six steps:
    // the two ends set the length, not the count. The third has equal ends and becomes a full
    // round of ten because of its ten successes.
    const std::tuple<EquipPos, EquipPos, int, std::vector<EquipPos>> cases[] = {
        {EQUIPPOS_NECKLACE, EQUIPPOS_L_ARMRING, 1, {EQUIPPOS_NECKLACE}},
        {EQUIPPOS_L_RING,
         EQUIPPOS_DRESS,
         5,
         {EQUIPPOS_L_RING, EQUIPPOS_R_RING, EQUIPPOS_BELT, EQUIPPOS_BOOT, EQUIPPOS_HELMET, EQUIPPOS_WEAPON}},
        {EQUIPPOS_NECKLACE,
         EQUIPPOS_NECKLACE,
         10,
         {EQUIPPOS_NECKLACE, EQUIPPOS_L_ARMRING, EQUIPPOS_R_ARMRING, EQUIPPOS_L_RING, EQUIPPOS_R_RING,
          EQUIPPOS_BELT, EQUIPPOS_BOOT, EQUIPPOS_HELMET, EQUIPPOS_WEAPON, EQUIPPOS_DRESS}},
    };
    for (const auto& [former, next, successes, walk] : cases) {
        EXPECT_EQ(Widget_Equip_Strength::animationQueue(former, next, successes), walk) << successes;
    }
    EXPECT_EQ(Widget_Equip_Strength::animationQueue(EQUIPPOS_NECKLACE, EQUIPPOS_NECKLACE, 25).size(), 10u)
        << "one more round at most";
    // Five steps lead from EQUIPPOS_L_RING to just before EQUIPPOS_WEAPON, and fourteen successes
    // add one round of ten: 15.
    EXPECT_EQ(Widget_Equip_Strength::animationQueue(EQUIPPOS_L_RING, EQUIPPOS_WEAPON, 14).size(), 15u);
}

TEST_F(Strengthen, TheTabAsksForTheNextPositionAndBothButtonsWork) {
    goTo("forging/strengthen");
    EXPECT_EQ(lastSent("MODULE_EQUIP_STRENGTH FUNC_QUERY_STRENGTH"), Json::parse(R"({"pos": 3})"));
    EXPECT_TRUE(isShown("tile_4/img_selected"));
    tap("btn_strengthen");
    wait(1);
    EXPECT_EQ(text("tile_4/lab_level"), "+13");
    EXPECT_TRUE(isShown("tile_5/img_selected"));
    EXPECT_EQ(text("lab_curLevel"), "+12");

    // Stones for one round of ten, at three a level.
    server(Json::parse(R"({"take": [{"item": 406, "count": "${count(406) - 30}"}]})"));
    tap("btn_oneKey");
    wait(0.1);
    EXPECT_TRUE(isShown("tile_5/img_selected")) << "the walk starts at the former next position";
    wait(10);
    EXPECT_TRUE(isShown("tile_5/img_selected")) << "a full round ends where it began";
    EXPECT_EQ(text("tile_1/lab_level"), "+14");
}

TEST_F(Strengthen, ALaterOneKeyResultEndsTheWalkOfAnEarlierOne) {
    goTo("forging/strengthen");
    Json all = Json::array();
    for (const int pos : {3, 5, 6, 7, 8, 9, 10, 0, 1, 2})
        all.push(Json::object({{"pos", pos}, {"level", 13}}));
    // Ten successes from position 3 back to 3 start a full round, which is still playing when the
    // next result arrives 0.2 seconds later.
    push(kOneKey, Json::object({{"successlist", all}, {"nextpos", 3}, {"cursuitlv", 10}}));
    wait(0.2);
    push(kOneKey,
         Json::parse(R"({"successlist": [{"pos": 3, "level": 14}], "nextpos": 5, "cursuitlv": 10})"));
    wait(1.5);
    EXPECT_TRUE(isShown("tile_5/img_selected"));
    // Had the earlier walk gone on, the selection would have moved past tile_5 by now.
    EXPECT_FALSE(isShown("tile_6/img_selected"));
    EXPECT_EQ(text("tile_4/lab_level"), "+14");
}

TEST_F(Strengthen, TheLastStoneLeavingTheBagTakesTheRedDotAway) {
    goTo("forging/strengthen");
    EXPECT_TRUE(isShown("tile_4/img_redDot"));
    // Takes exactly the number owned, and the dot must vanish with the page still open.
    server(Json::parse(R"({"take": [{"item": 406, "count": "${count(406)}"}]})"));
    EXPECT_FALSE(isShown("tile_4/img_redDot"));
    EXPECT_FALSE(Widget_Equip_Strength::hasNewPoint());
}

TEST_F(Strengthen, TheSetPopupShowsTheTierReachedAndTheNext) {
    goTo("forging/suit-bonus");
    EXPECT_TRUE(showsText("全身强化+20（未激活）"));
    tapAt({10, 10});
    // The HUD has a panel of that name too, so the popup is known by its text.
    EXPECT_FALSE(showsText("全身强化+20（未激活）"));
}

}  // namespace
