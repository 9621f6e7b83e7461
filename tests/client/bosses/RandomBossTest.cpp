/*
 * Checks how the random boss page sorts a level into a boss's range, lays out its cells and picks
 * the boss to show first. The configuration and the count of remaining tries are registered before
 * the panel opens on frame 2. Later taps move the choice, which is read back from the width of the
 * drop list, the go button and the state picture.
 */
#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/bosses/allBoss/DemonBossView.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kConfig = "MODULE_ID_NEW_RANDOM_BOSS FUNC_SEND_BASE_CONFIG";
constexpr const char* kChanges = "MODULE_ID_NEW_RANDOM_BOSS FUNC_SEND_CHG_INFO";

TEST(RandomBossStates, BothEndsOfTheRangeAreInIt) {
    using enum RandomBossState;
    // For the range 50 to 59 both limits count as fighting: 49 is still before it and 60 already
    // past it.
    const std::tuple<int, RandomBossState> cases[] = {
        {49, NotBegin}, {50, Fighting}, {59, Fighting}, {60, Passed}};
    for (const auto& [level, state] : cases) EXPECT_EQ(DemonBossView::stateOf(level, 50, 59), state) << level;
}

using RandomBoss = InGame;

TEST_F(RandomBoss, CellsStandByTheirPlaceAndTheLastBossInRangeIsChosen) {
    const int level = MainPlayerModel::getInstance().getLevel();
    const auto boss = [](int idx, int low, int high, int drops) {
        Json list = Json::array();
        for (int i = 0; i < drops; ++i) list.push(Json::object({{"id", 406}, {"num", i + 1}}));
        Json record = Json::object({{"idx", idx},
                                    {"bossname", fmt::format("随机{}", idx)},
                                    {"bosslevel", 60},
                                    {"bosspic", 3},
                                    {"minlv", low},
                                    {"maxlv", high}});
        // Without drops the whole field is left out, and this is what makes boss 1 one that cannot
        // be chosen.
        if (drops > 0) record.set("dropitemlist", list);
        return record;
    };
    // The list is deliberately not in idx order. Bosses 7 and 5 hold the level, and 5 comes later
    // in the list, so it is chosen at first.
    const Json bosses = Json::array({boss(7, level, level, 2), boss(2, 1, level - 1, 1),
                                     boss(5, level, level + 9, 5), boss(1, level + 1, level + 9, 0)});
    answer(kConfig, Json::object({{"send", Json::array({kConfig, Json::object({{"bossInfo", bosses}})})}}));
    answer(kChanges, Json::parse(fmt::format(R"({{"send": ["{}", {{"leftTimes": 0}}]}})", kChanges)));
    open(PanelID::BossActivityComposePanel, Json::object({{"frameID", 2}}));

    EXPECT_EQ(text("page_2/lab_count"), "(剩余次数：0)");
    const auto& seven = find("page_2/boss_7");
    const auto& one = find("page_2/boss_1");
    // Cells stand three to a row by idx: for 7, (7 - 1) / 3 = 2 is the third row and the remainder
    // 0 the left column.
    EXPECT_EQ(seven.getPosition().x, one.getPosition().x) << "7 opens the third row at the left";
    EXPECT_LT(seven.getPosition().y, one.getPosition().y);
    EXPECT_EQ(find<ListView>("page_2/list_drops").getContentSize().width, 300)
        << "the last in range in the list's order, whatever its place: five drops, at most 300";
    EXPECT_TRUE(isShown("page_2/btn_go"));

    tap("page_2/boss_7");
    // Two drops take 150, so 75 each; the five of boss 5 would need 375 and were held at 300.
    EXPECT_EQ(find<ListView>("page_2/list_drops").getContentSize().width, 150);
    tap("page_2/boss_2");
    EXPECT_FALSE(isShown("page_2/btn_go"));
    EXPECT_EQ(find<Sprite>("page_2/img_stateLabel").getPictureName(), "ui_campaignBOSS_word_02.png");
    tap("page_2/boss_1");
    EXPECT_EQ(find<Sprite>("page_2/img_stateLabel").getPictureName(), "ui_campaignBOSS_word_02.png")
        << "a boss without drops cannot be chosen";
}

}  // namespace
