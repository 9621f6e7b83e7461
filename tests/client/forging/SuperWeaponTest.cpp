/*
 * Checks the super weapon page: the line about the next form, the ability lists of the current and
 * next level, and the switch that hides the weapon's look. Most cases push a whole state record
 * with kState and read the page straight afterwards, so one open page runs through several states.
 * levelBonusRows() is tested without a page, as a fixed table.
 */
#include "app/views/common/items/AbilityRows.h"
#include "engine/widgets/CheckBox.h"
#include "protocol/ItemEnums.h"
#include "tests/client/Fixtures.h"

namespace {

using SuperWeapon = InGame;

constexpr const char* kState = "MODULE_ID_WEAPON_SUPER_POWER FUNC_ID_SEND_CURR_INFO";
constexpr const char* kSwitch = "MODULE_ID_WEAPON_SUPER_POWER FUNC_ID_CHG_SHOW_FLAG";

TEST(LevelBonusRows, AreTheTwentyTwoCommonRows) {
    const auto rows = levelBonusRows();
    ASSERT_EQ(rows.size(), 22u);
    // The order of the rows matters as well as their number, so both ends are pinned.
    EXPECT_EQ(rows.front().key, "killMonDamage");
    EXPECT_EQ(rows.back().key, "hp");
}

TEST_F(SuperWeapon, TheNextLevelLineFollowsTheFormsAndTheTop) {
    goTo("forging/super-weapon");
    // Each case holds the level, the next level, the level of the next form and the expected line.
    // At 12 the form at 20 is still ahead and is named. At 20 that form is reached, although level
    // 21 follows. At 50 the next level equals the current one, and the line for the highest level
    // wins over the one for the final form.
    const std::tuple<int, int, int, const char*> cases[] = {{12, 13, 20, "注灵至20级 即可炼成"},
                                                            {20, 21, 20, "当前神兵已成终极形态"},
                                                            {50, 50, 50, "当前注灵已达到最高等级"}};
    for (const auto& [level, next, change, line] : cases) {
        push(kState, Json::object({{"CurLv", level},
                                   {"NextLv", next},
                                   {"NextChangeLevel", change},
                                   {"CurUIIcon", 2},
                                   {"NextUIIcon", 3},
                                   {"UpgradeNeedItemID", 8013},
                                   {"UpgradeNeedItemNum", 500},
                                   {"CurLvAbility",
                                    Json::parse(R"([{"id": 68, "value": 250}, {"id": 16, "value": -2}])")},
                                   {"NextLvAbility", Json::array()}}));
        EXPECT_EQ(text("lab_nextLevel"), line);
    }
    // Read after the loop, so these checks concern its last case, level 50.
    EXPECT_FALSE(isShown("btn_upgrade")) << "the material panel goes at the top";
    EXPECT_TRUE(showsText("当前无属性加成"));
    // The ability value 250 is in hundredths of a percent and shows as 2.5%.
    EXPECT_TRUE(showsText("2.5%"));
}

// Only a level without abilities says that it has none; a lone maximum shows no row at all.
TEST_F(SuperWeapon, TheNoBonusRowStandsOnlyForALevelWithoutAbilities) {
    goTo("forging/super-weapon");
    const Json loneMaximum =
        Json::array({Json::object({{"id", static_cast<int>(AllTAbility::ABILITY_MAXDC)}, {"value", 20}})});
    // The last two numbers are the rows expected in each list. A null list and an empty array both
    // count as having no abilities and get the one row that says so. A lone maximum is an ability,
    // so its list stays empty without that row.
    const std::tuple<Json, Json, int, int> cases[] = {{loneMaximum, Json(), 0, 1},
                                                      {Json::array(), loneMaximum, 1, 0}};
    for (const auto& [current, next, currentRows, nextRows] : cases) {
        push(kState, Json::object({{"CurLv", 3},
                                   {"NextLv", 4},
                                   {"NextChangeLevel", 10},
                                   {"CurUIIcon", 2},
                                   {"NextUIIcon", 3},
                                   {"CurLvAbility", current},
                                   {"NextLvAbility", next}}));
        EXPECT_EQ(find("list_cur").getChildrenCount(), currentRows);
        EXPECT_EQ(find("list_next").getChildrenCount(), nextRows);
    }
    // The second case left the empty array as the current level, so its list holds the message.
    EXPECT_EQ(text("list_cur"), "当前无属性加成");
}

TEST_F(SuperWeapon, RowAndBoxEachSwitchTheLookOnceAndTheBoxFollows) {
    goTo("forging/super-weapon");
    const auto& box = find<CheckBox>("check_hideLook");
    EXPECT_FALSE(box.isSelected());
    tapText("隐藏神兵外观");
    // The label and the box lie in the same row; a tap on the label must tick the box without the
    // box sending a switch of its own.
    EXPECT_EQ(sent(kSwitch).size(), 1u);
    EXPECT_TRUE(box.isSelected());
    tap("check_hideLook");
    // Tapping the box itself must likewise send one request, not one for the box and one for the
    // row.
    EXPECT_EQ(sent(kSwitch).size(), 2u);
    EXPECT_FALSE(find<CheckBox>("check_hideLook").isSelected());
}

}  // namespace
