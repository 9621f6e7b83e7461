/*
 * Checks the tables that translate between enum names and numbers, and the "module function" texts
 * built on them. valueOf and functionOf go from text to value and return nothing when there is no
 * match, while nameOf goes back and falls back to digits. Several tests walk whole tables, so a
 * new enum member or module is covered without a change here. The last test covers the display
 * order of equipment positions.
 */
#include "protocol/Names.h"

#include <gtest/gtest.h>

#include <set>

#include "protocol/EquipPos.h"
#include "protocol/ItemID.h"
#include "protocol/Registry.h"
#include "protocol/functions/Welfare.h"

namespace {

using namespace protocol;

TEST(Names, AgreeWithTheCompiler) {
    EXPECT_EQ(valueOf("CommonItemID", "CI_ID_Pig_Taoist"), CommonItemID::CI_ID_Pig_Taoist);
    EXPECT_EQ(valueOf<EquipPos>("EQUIPPOS_NONE"), EquipPos::EQUIPPOS_NONE);
    // Bounds are aliases of real positions. They can be looked up by name, but going back from the
    // number gives the piece's name, as the next line shows for the lower bound.
    EXPECT_EQ(valueOf<EquipPos>("EQUIPPOS_SUIT_MAX"), EquipPos::EQUIPPOS_SUIT_BOOT);
    EXPECT_EQ(nameOf(EquipPos::EQUIPPOS_MIN), "EQUIPPOS_HELMET");
    EXPECT_EQ(nameOf(EquipPos{77}), "77");
    EXPECT_FALSE(valueOf("EquipPos", "EQUIPPOS_TAIL"));
    EXPECT_FALSE(valueOf("Nothing", "EQUIPPOS_MIN"));
}

TEST(Names, OnlyBoundsShareANumber) {
    // These tables may hold two names for one number; in any other table a repeat would make
    // nameOf ambiguous.
    const std::set<std::string_view> withBounds = {"EquipPos", "AllTAbility", "EQUIP_QUICK_INHERIT_TYPE"};
    std::vector<NameTable> tables(sharedTables().begin(), sharedTables().end());
    for (const ModuleTable& row : moduleTables()) tables.push_back(row.functions);
    for (const NameTable& table : tables) {
        std::set<int> seen;
        for (const NamedValue& member : membersOf(table)) {
            EXPECT_TRUE(seen.insert(member.value).second || withBounds.contains(table.name)) << member.name;
        }
    }
}

TEST(Names, AFunctionIsFoundInItsModulesTablesOnly) {
    const ModuleFunction claim{ModuleID::MODULE_ID_SIGN, REWARD_FUNCTION_ID::Get_Reward};
    EXPECT_EQ(functionOf("MODULE_ID_SIGN Get_Reward"), claim);
    EXPECT_EQ(nameOf(claim), "MODULE_ID_SIGN Get_Reward");
    // A number without a name is accepted in the text and survives the way back.
    EXPECT_EQ(nameOf(functionOf("MODULE_ID_SIGN 99").value()), "MODULE_ID_SIGN 99");
    // The refused texts are an empty one, a module alone, a function from another module's table,
    // and a module name without its prefix.
    for (const char* text : {"", "MODULE_ID_SIGN", "MODULE_ID_SIGN FUN_BASE_INFO", "SIGN Get_Reward"}) {
        EXPECT_FALSE(functionOf(text)) << text;
    }
}

TEST(Names, EveryModuleHasFunctionsAndNoNameMeansTwo) {
    std::set<ModuleID> served;
    for (const ModuleTable& row : moduleTables()) {
        served.insert(row.module);
        const std::string module = nameOf(row.module) + " ";
        for (const NamedValue& member : membersOf(row.functions)) {
            const std::string text = module + std::string(member.name);
            EXPECT_EQ(functionOf(text), (ModuleFunction{row.module, member.value})) << text;
        }
    }
    // The set counts a module once however many rows it has, so equal sizes mean that no ModuleID
    // name lacks a row.
    EXPECT_EQ(served.size(), membersOf(nameTable(ModuleID{})).size());
}

TEST(EquipPos, ListsRankTenPiecesAndSkipTheHalosPlace) {
    // The fifth position in each list ranks 0 and the sixth carries on with 5, so the gap uses up
    // no rank.
    const std::vector<int> expected = {1, 2, 3, 4, 0, 5, 6, 7, 8, 9, 10};
    std::vector<int> normal, suit;
    for (const EquipPos position : EquipPos_Normal) normal.push_back(EquipSortId(position));
    for (const EquipPos position : SuitPos) suit.push_back(SuitEquipSortId(position));
    EXPECT_EQ(normal, expected);
    EXPECT_EQ(suit, expected);
}

}  // namespace
