/*
 * Checks that table lookups give a fallback for the out-of-range numbers tried here, and that no
 * ability lacks a name.
 */
#include "app/Const.h"

#include <gtest/gtest.h>

#include "protocol/Members.h"

namespace {

TEST(Const, NumbersFromAServerNeverReadPastATable) {
    EXPECT_EQ(EquipHexColor(5), "0xFFE50D40");
    EXPECT_EQ(EquipHexColor(6), "0xFFFFFFFF");
    EXPECT_EQ(EquipColor(-1), Color::White);
    EXPECT_STRNE(ITEM_EFFECT(7), "");
    EXPECT_STREQ(ITEM_EFFECT(8), "");
    EXPECT_STREQ(ITEM_EFFECT(0), "");
    EXPECT_STREQ(rankingLvName(99), "公爵");
    EXPECT_STREQ(rankingLvName(-1), "");
}

TEST(Const, EveryAbilityHasAName) {
    // Walks the enum's own member table, so an ability added without a name fails here.
    for (const protocol::NamedValue& ability : protocol::membersOf(nameTable(AllTAbility{}))) {
        EXPECT_STRNE(AllTAbilityName(AllTAbility{ability.value}), "") << ability.name;
    }
}

}  // namespace
