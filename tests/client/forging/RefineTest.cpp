/*
 * Checks how refine values are formatted and coloured, then how the armour page treats records the
 * server pushes. The page has position 2 selected; the tests push query or create records for it
 * or for another position, press its buttons, and read both the screen and the requests sent.
 */
#include "app/views/forging/equip/RefineAbilityRows.h"
#include "tests/client/Fixtures.h"

namespace {

using enum AllTAbility;
using Refine = InGame;

constexpr const char* kQuery = "MODULE_ID_EQUIP_RANDOM_ABILITY FUNC_EQUIP_RANDOMAB_QUERY";
constexpr const char* kCreate = "MODULE_ID_EQUIP_RANDOM_ABILITY FUNC_EQUIP_RANDOMAB_CREATE";
constexpr const char* kSave = "MODULE_ID_EQUIP_RANDOM_ABILITY FUNC_EQUIP_RANDOMAB_SAVE";

TEST(RefineValues, PercentagesAreShownInHundredthsAndColoursByTheirBands) {
    // Percent abilities come in hundredths, with trailing zeros dropped: 550 gives 5.5% and 1225
    // gives 12.25%. ABILITY_MAXDC is a plain number and stays 550.
    EXPECT_EQ(RefineAbilityRows::displayValue(ABILITY_CRITRATE, 550), "5.5%");
    EXPECT_EQ(RefineAbilityRows::displayValue(ABILITY_INCREASEDAMAGE, 1225), "12.25%");
    EXPECT_EQ(RefineAbilityRows::displayValue(ABILITY_MAXDC, 550), "550");
    const Json bands = Json::parse(R"([{"maxvalue": 10, "color": 2}, {"maxvalue": 20, "color": 4}])");
    // A band includes its maxvalue: 10 still takes colour 2, while 11 falls to the next band and
    // takes 4. 21 lies beyond the last band and gets 1, the same colour as with no bands at all.
    const std::pair<int64_t, int> cases[] = {{5, 2}, {10, 2}, {11, 4}, {21, 1}};
    for (const auto& [value, colour] : cases)
        EXPECT_EQ(RefineAbilityRows::getTextColorId(bands, value), colour);
    EXPECT_EQ(RefineAbilityRows::getTextColorId(Json(), 3), 1);
}

TEST_F(Refine, ARecordOfAnotherPositionIsNotDrawnOverTheSelectedOne) {
    goTo("forging/refine-armour");
    // The record is for position 0 while the page shows position 2, so neither the give-up button
    // nor the name of the piece may change.
    push(kQuery, Json::parse(R"({"equipPos": 0, "curWashLevel": 1, "createRandomAB": {"id": 0},
        "washInfoList": [{"WashLevel": 1, "CurMaxRandomABNum": 1, "NeedEquipRankLevel": 1}]})"));
    EXPECT_TRUE(isShown("btn_giveUp"));
    EXPECT_EQ(text("node_piece/lab_name"), "紫电重铠");
}

TEST_F(Refine, ABetterCandidateIsSavedOnceForThePositionItWasRolledFor) {
    goTo("forging/refine-armour");
    tap("btn_save");
    wait(1);
    tap("btn_refine");
    // From here a save gets no reply, so the second one is counted without an answer changing the
    // page.
    answer(kSave);
    push(kCreate,
         Json::parse(
             R"({"retCode": 1, "equipPos": 2, "createAbility": {"id": 10, "minvalue": 9, "value": 40}})"));
    tap("btn_save");
    // Leaves time for a repeated save of the same candidate, which would raise the count to three.
    wait(2);
    ASSERT_EQ(sent(kSave).size(), 2u) << "the one before, and one for this candidate";
    EXPECT_EQ(sent(kSave).back(), Json::parse(R"({"equipPos": 2})"));
}

TEST_F(Refine, ALevelMissingFromTheListDrawsWhatItCan) {
    goTo("forging/refine-armour");
    // Level 7 has no entry in washInfoList, which holds level 1 alone. The ability and the content
    // panel must appear even though the limits of that level are unknown.
    push(kQuery, Json::parse(R"({"equipPos": 2, "curWashLevel": 7, "createRandomAB": {"id": 0},
        "curRandomABList": [{"id": 1, "value": 300}],
        "washInfoList": [{"WashLevel": 1, "CurMaxRandomABNum": 3, "NeedEquipRankLevel": 1}]})"));
    EXPECT_TRUE(showsText("生命上限"));
    EXPECT_TRUE(isShown("panel_content"));
}

TEST_F(Refine, GivingUpTheHighestValueAsksFirst) {
    goTo("forging/refine-armour");
    push(kCreate, Json::parse(R"({"retCode": 1, "equipPos": 2, "createAbility": {"id": 1, "value": 1200}})"));
    EXPECT_TRUE(showsText("1200 MAX"));
    wait(2);
    // A value marked MAX makes the button open a question, so no drop request may have gone out
    // yet.
    tap("btn_giveUp");
    EXPECT_TRUE(showsText("当前所洗炼出的属性已达到最高值，是否确定放弃？"));
    EXPECT_TRUE(sent("MODULE_ID_EQUIP_RANDOM_ABILITY FUNC_EQUIP_RANDOMAB_DROP").empty());
}

}  // namespace
