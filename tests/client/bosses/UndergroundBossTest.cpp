/*
 * Tests the rules that match level brackets to a level, first alone and then through the
 * underground boss page built on them. The fixture lays three floors around the player's level and
 * registers templates that the server fills for the requested floor. Opening the page chooses the
 * player's floor and fetches its bosses, while replies for other floors are kept until they are
 * tapped. The numbers in the prepared data differ on purpose, so that a label tells which reply it
 * was drawn from.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/ConstColors.h"
#include "app/views/bosses/BossFloors.h"
#include "app/views/common/items/PrizeStrip.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/TableView.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kConfig = "MODULE_ID_UNDERGROUND_BOSS FUNC_BASE_CONFIG";
constexpr const char* kFloor = "MODULE_ID_UNDERGROUND_BOSS FUNC_SINGLE_BASE_INFO";
constexpr const char* kChanges = "MODULE_ID_UNDERGROUND_BOSS FUNC_SINGLE_CHG_INFO";

// IDs are one-based positions, whereas the index that markBrackets returns counts from 0.
Json floorsFrom(const std::vector<std::pair<int, int>>& brackets) {
    Json rows = Json::array();
    for (const auto& [low, high] : brackets)
        rows.push(
            Json::object({{"ID", static_cast<int>(rows.size()) + 1}, {"NeedLv", low}, {"NeedMaxLv", high}}));
    return rows;
}

TEST(Brackets, TheLastBracketHoldingTheLevelIsChosenAndTheListStartsNearIt) {
    const BracketRule rule;
    const struct {
        int level;
        std::vector<std::pair<int, int>> brackets;
        int chosen;
        int passed;
    } cases[] = {{85, {{80, 89}, {90, 99}}, 0, 0},
                 {100, {{80, 89}, {90, 99}, {100, 109}}, 2, 2},
                 {70, {{80, 89}, {90, 99}}, -1, 0}};
    // Chosen is the index of the bracket holding the level, or -1. Level 100 has passed 80 to 89
    // and 90 to 99, so two rows are marked and index 2 is chosen.
    for (const auto& c : cases) {
        const Json rows = floorsFrom(c.brackets);
        // The marks isLevelPass and canEnter are written into the rows themselves, which the
        // checks below then read.
        EXPECT_EQ(markBrackets(rows, c.level, rule), c.chosen) << c.level;
        int passed = 0;
        for (const Json row : rows) passed += row["isLevelPass"].asBool() ? 1 : 0;
        EXPECT_EQ(passed, c.passed) << c.level;
        // With no bracket chosen the first row stands in as the sample, and it must not be open.
        EXPECT_EQ(rows[c.chosen < 0 ? 0 : c.chosen]["canEnter"].asBool(), c.chosen >= 0) << c.level;
    }

    std::vector<std::pair<int, int>> twenty;
    // The brackets are 0 to 9, 10 to 19 and so on up to 190 to 199, so level 115 falls at index
    // 11.
    for (int i = 0; i < 20; ++i) twenty.emplace_back(10 * i, 10 * i + 9);
    // Twenty rows of 48 are 960 high, so the top of the list is at 425 - 960 = -535. Moving down
    // nine rows leaves two above index 11: -535 + 432 = -103, the same as 425 - 528.
    EXPECT_EQ(bracketOffset(floorsFrom(twenty), 115, rule), 425 - 48 * 11)
        << "the 12th floor third from the top";
    // Index 19 would come to -535 + 17 * 48 = 281, past the end, and is clamped to 0.
    EXPECT_EQ(bracketOffset(floorsFrom(twenty), 199, rule), 0) << "the last floor at the bottom edge";
    twenty.resize(9);
    EXPECT_EQ(bracketOffset(floorsFrom(twenty), 85, rule), 425 - 48 * 9) << "nine floors start at the top";
    // Nine rows are more than an alwaysTop of 8, so the list moves: 414 - 432 + 6 * 48 = 270,
    // which is clamped to 0.
    EXPECT_EQ(bracketOffset(floorsFrom(twenty), 85, {.visibleHeight = 414, .alwaysTop = 8}), 0)
        << "nine rows and the level in the ninth: clamped to the bottom";
}

/// Three floors around the player's level: passed, his, and one above; the first two floors' bosses.
class Underground : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // At level 60 the floors span 40 to 49, 55 to 64 and 65 to 74.
        const int level = MainPlayerModel::getInstance().getLevel();
        config_ = Json::object(
            {{"RuleInfo", "地宫规则"},
             {"ListInfo", Json::array({floorRow(1, level - 20, level - 11), floorRow(2, level - 5, level + 4),
                                       floorRow(3, level + 5, level + 14)})}});
        answer(kConfig, Json::object({{"send", Json::array({kConfig, config_})}}));
        // Floor 3 gets three bosses and the others four, with MonID from 21 upward. The raw string
        // needs the delimiter j because its text contains a bracket followed by a quote, which
        // would end a plain one.
        const Json bossList =
            Json::parse(R"j({"$each": "range(1, req.ID == 3 ? 3 : 4)", "do": {"MonID": "${20 + it}",
            "BossName": "${'首领' + text(it)}", "QualityLv": "${it}", "BossLevel": 80, "PrizeList": [{"ItemID": 406}]}})j");
        // NeedLv is ten times the floor's ID, so the label 20级 identifies floor 2. The information
        // is followed by a change that sets boss 21 to 2.
        answer(kFloor,
               Json::object(
                   {{"send", Json::array({Json::array({kFloor, Json::object({{"ID", "${req.ID}"},
                                                                             {"NeedLv", "${req.ID * 10}"},
                                                                             {"BossList", bossList}})}),
                                          Json::parse(fmt::format(
                                              R"(["{}", [{{"MonID": 21, "BossNum": 2}}]])", kChanges))})}}));
        // A request for the changes alone sets boss 21 to 0, unlike the 2 that comes with a
        // floor's information.
        answer(kChanges,
               Json::parse(fmt::format(R"({{"send": ["{}", [{{"MonID": 21, "BossNum": 0}}]]}})", kChanges)));
    }
    static Json floorRow(int id, int low, int high) {
        return Json::object({{"ID", id},
                             {"ShowName", fmt::format("第{}层", id)},
                             {"NeedLv", low},
                             {"NeedMaxLv", high},
                             {"LeftBossNum", 3}});
    }
    // Builds bosses of the same shape as the template, for replies that a test pushes itself.
    static Json bosses(int count) {
        Json list = Json::array();
        for (int i = 1; i <= count; ++i)
            list.push(Json::object({{"MonID", 20 + i},
                                    {"BossName", fmt::format("首领{}", i)},
                                    {"QualityLv", i},
                                    {"BossLevel", 80},
                                    {"PrizeList", Json::array({Json::object({{"ItemID", 406}})})}}));
        return list;
    }
    void openPage() { open(PanelID::BossActivityComposePanel, Json::object({{"frameID", 1}})); }

    Json config_;
};

TEST_F(Underground, TheFloorOfTheLevelIsChosenAndOnlyItsOwnInformationIsShown) {
    openPage();
    EXPECT_TRUE(isShown("page_1/floor_1/lab_passed"));
    EXPECT_EQ(text("page_1/floor_2/lab_count"), "剩余3");
    EXPECT_EQ(text("page_1/lab_needLv"), "20级");
    EXPECT_EQ(text("page_1/boss_21/lab_num"), "2");
    EXPECT_TRUE(isShown("page_1/btn_go"));

    // A reply for another floor is kept for later, and the chosen floor stays on show.
    push(kFloor, Json::object({{"ID", 3}, {"NeedLv", 99}, {"BossList", bosses(3)}}));
    EXPECT_EQ(text("page_1/lab_needLv"), "20级");
    // Clearing the record lets the next checks prove that the tap asks for the changes once and
    // for no floor information.
    forgetSent();
    tap("page_1/floor_3");
    EXPECT_TRUE(sent(kFloor).empty()) << "floor 3 was kept";
    EXPECT_EQ(sent(kChanges).size(), 1u);
    // The pushed reply said 99, while the template would have given 30 for floor 3, so the label
    // comes from the kept reply.
    EXPECT_EQ(text("page_1/lab_needLv"), "99级");
    EXPECT_FALSE(isShown("page_1/btn_go")) << "the floor lies above the level";
    EXPECT_TRUE(isShown("page_1/lab_notReached"));
    EXPECT_EQ(find<Label>("page_1/lab_needLv").getColor(), Color(TextColor::cl_red));

    tap("page_1/floor_1");
    EXPECT_EQ(text("page_1/lab_needLv"), "99级") << "a passed floor takes no touch";
}

TEST_F(Underground, ASecondConfigurationInARowKeepsTheMarksOfTheRows) {
    openPage();
    // A clone shares no contents with config_, so the second configuration arrives with row
    // objects apart from the member's.
    push(kConfig, config_.clone());
    EXPECT_TRUE(isShown("page_1/btn_go"));
    EXPECT_EQ(find<Label>("page_1/lab_needLv").getColor(), Color(TextColor::cl_green));
    // The cells are drawn again from the rows, so marks lost with the new configuration would show
    // here and not only after scrolling.
    find<TableView>("page_1/list_floors").updateVisibleCells();
    EXPECT_TRUE(isShown("page_1/floor_1/lab_passed"));
    EXPECT_EQ(text("page_1/floor_2/lab_count"), "剩余3");
}

TEST_F(Underground, ArrowsShowOnlyWhileTheCardsDoNotFit) {
    openPage();
    // The reference outlives the change of floor below, so the strip has to be refilled in place.
    auto& cards = find<PrizeStrip>("page_1/cards");
    EXPECT_TRUE(isShown("page_1/cards/btn_right")) << "four cards overflow";
    tap("page_1/floor_3");
    EXPECT_FALSE(isShown("page_1/cards/btn_right")) << "three just fit";
    EXPECT_FALSE(isShown("page_1/cards/btn_left"));
    // With every card in view a step has nowhere to go, and the offset must stay exactly as it
    // was.
    const float before = cards.list().getScrollOffset().x;
    cards.step(1);
    settle();
    EXPECT_EQ(cards.list().getScrollOffset().x, before);

    tap("page_1/boss_23");
    EXPECT_TRUE(isShown("page_1/boss_23/img_select"));
    EXPECT_FALSE(isShown("page_1/boss_21/img_select"));
    // Floor 3 lies above the level and offers no go button, so the test returns to floor 2. The
    // request carries the floor's ID alone and names no boss.
    tap("page_1/floor_2");
    tap("page_1/btn_go");
    EXPECT_EQ(lastSent("MODULE_ID_UNDERGROUND_BOSS FUN_GO"), Json::object({{"ID", 2}}));
}

}  // namespace
