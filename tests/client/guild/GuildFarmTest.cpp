#include "app/models/Resources.h"
#include "app/views/guild/guildActivity/GuildFarmView.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "protocol/functions/Guild.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr int kGreenSeed = 1061, kGreenCrop = 1064, kRedCrop = 1065;

// The advanced character's guild farm: 1 growing, 2 ripe (another member's), 3 and 4 free, 6 to 8 locked.
// He brings seeds of one kind.
class GuildFarm : public InGame {
protected:
    GuildFarm() {
        wait(1);
        // The seed list below needs one kind that he owns and one that he lacks, to show both of
        // its buttons.
        give(kGreenSeed, 5);
        tap("btn_op_switch");
        tap("Button_Guild");
        wait(0.5);
        tap("tab_5");
        wait(0.5);
        tap("btn_go#4");
        wait(1);
    }

    // Fields count from 1, as in the server's `idx`: field(3, "lab_tip") reads "field_3/lab_tip".
    std::string field(int idx, std::string_view part) { return text(fmt::format("field_{}/{}", idx, part)); }
    void pushField(std::string_view record) {
        push("MODULE_ID_GUILD_FARM FUN_CHG_INFO", Json::parse(record));
    }
};

TEST_F(GuildFarm, FieldsShowTheirStateAndCountDown) {
    EXPECT_EQ(field(1, "lab_tip"), "点击浇水");
    EXPECT_EQ(field(1, "lab_plantInfo_1"), "醉卧沙场");
    EXPECT_EQ(field(2, "lab_tip"), "点击采集");
    EXPECT_EQ(field(2, "lab_info"), "可采集(3)");
    EXPECT_EQ(field(3, "lab_tip"), "点击种植");
    EXPECT_FALSE(isShown("field_3/lab_info"));
    EXPECT_FALSE(isShown("field_3/btn_weed"));
    EXPECT_TRUE(isShown("field_1/btn_weed"));
    EXPECT_EQ(text("lab_plant_count"), "今日还能采集别人: 5 次");

    answer(
        "MODULE_ID_GUILD_FARM FUN_CHG_INFO");  // the server stays quiet, so the count-down shows to its end
    pushField(R"({"idx": 6, "status": 0, "lefttime": 3})");
    EXPECT_EQ(field(6, "lab_info"), "00:00:03后解锁");
    forgetSent();
    wait(1);
    EXPECT_EQ(field(6, "lab_info"), "00:00:02后解锁");
    wait(1);
    EXPECT_EQ(field(6, "lab_info"), "00:00:01后解锁");
    // By the time the label reads one second, the page has already asked for the field's new
    // state.
    EXPECT_EQ(lastSent("MODULE_ID_GUILD_FARM FUN_CHG_INFO")["idx"], 6);
    // Neither a number beyond the last field nor a record without a number may upset the page;
    // getting past both lines is the check.
    pushField(R"({"idx": 9, "status": 1})");
    pushField(R"({"status": 1})");
}

TEST_F(GuildFarm, ALongPlantersNameKeepsClearOfTheRemoveButton) {
    pushField(R"({"idx": 1, "status": 2, "lefttime": 60, "rolename": "风雪夜归人不问归期"})");
    // World boxes are compared because positions of nodes under different parents cannot be set
    // against each other directly.
    const Rect name = find("field_1/lab_plantInfo_1").getWorldBox();
    const Rect remove = find("field_1/btn_weed").getWorldBox();
    EXPECT_LT(name.right(), remove.left());
    EXPECT_GT(name.left(), find("field_1").getWorldBox().left());
}

TEST(GuildFarmSeeds, TheHarvestPeriodReadsInWholeHours) {
    // Hours are cut and not rounded: 7199 seconds are one short of two hours and read as 1. A
    // negative period reads as 0.
    for (const auto& [seconds, shown] : {std::pair<int64_t, const char*>{5400, "1小时"},
                                         {7199, "1小时"},
                                         {7200, "2小时"},
                                         {120, "0小时"},
                                         {-5, "0小时"}})
        EXPECT_EQ(GuildFarmView::harvestPeriod(seconds), shown) << seconds;
}

// A server that keeps saying no time is left is asked once at once, and then at most once a second.
TEST_F(GuildFarm, AFieldWithoutTimeLeftIsNotAskedForAgainAndAgain) {
    // Each request is answered with the same exhausted record, which would make a page that asks
    // on every such record loop without end.
    answer("MODULE_ID_GUILD_FARM FUN_CHG_INFO",
           Json::parse(
               R"({"send": ["MODULE_ID_GUILD_FARM FUN_CHG_INFO", {"idx": 1, "status": 2, "lefttime": 0}]})"));
    forgetSent();
    pushField(R"({"idx": 1, "status": 2, "lefttime": 0})");
    EXPECT_EQ(field(1, "lab_info"), "00:00:00后采集");
    EXPECT_EQ(sent("MODULE_ID_GUILD_FARM FUN_CHG_INFO").size(), 1u);
    wait(3);
    const size_t asked = sent("MODULE_ID_GUILD_FARM FUN_CHG_INFO").size();
    // One request went out at once and about one a second follows over 3 seconds; the range leaves
    // room for where the ticks fall.
    EXPECT_GE(asked, 3u);
    EXPECT_LE(asked, 5u);
}

TEST_F(GuildFarm, PlantingWateringCollectingAndRemoving) {
    // Counts are taken before acting and compared as differences, so what the character already
    // carries does not matter.
    const int64_t seeds = player_getResCount(kGreenSeed);
    tap("field_3");
    wait(0.5);
    EXPECT_TRUE(showsText("请选择要种植的种子："));
    EXPECT_EQ(text("row_1/btn_action"), "种  植");
    EXPECT_EQ(text("row_2/btn_action"), "获  取");
    EXPECT_EQ(text("row_1/lab_info"), "收获周期：1小时");
    tap("row_1/btn_action");
    wait(0.5);
    EXPECT_EQ(player_getResCount(kGreenSeed), seeds - 1);
    EXPECT_EQ(field(3, "lab_tip"), "点击浇水");
    EXPECT_EQ(field(3, "lab_info"), "01:00:00后采集");

    tap("field_3");
    wait(0.5);
    // From 01:00:00 to 00:58:59 are 61 seconds. The two waits make up one of them, and the
    // watering took off the other 60.
    EXPECT_EQ(field(3, "lab_tip"), "已浇水");
    EXPECT_EQ(field(3, "lab_info"), "00:58:59后采集");

    const int64_t crops = player_getResCount(kGreenCrop);
    tap("field_2");
    wait(0.5);
    // Another member's field yields one crop and uses up one of the day's five pickings.
    EXPECT_EQ(player_getResCount(kGreenCrop), crops + 1);
    EXPECT_EQ(field(2, "lab_tip"), "已采集");
    EXPECT_EQ(text("lab_plant_count"), "今日还能采集别人: 4 次");

    tap("field_1/btn_weed");
    EXPECT_TRUE(showsText("确定铲除该作物吗？"));
    tapText("确  定");
    wait(0.5);
    EXPECT_EQ(field(1, "lab_tip"), "点击种植");
    // Removing the plant clears the field but brings no crop.
    EXPECT_EQ(player_getResCount(kRedCrop), 0);

    // Our own ripe crop comes whole into the bag, and the field is free again.
    servers().servers().advance(3600);
    // Only the servers' clock was moved, so the page learns that the crop is ripe by asking for
    // the field again.
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_GUILD_FARM, GUILD_FARM_FUNCID::FUN_CHG_INFO,
                             Json::object({{"idx", 3}}));
    settle();
    EXPECT_EQ(field(3, "lab_tip"), "点击采集");
    tap("btn_cj");
    wait(0.5);
    // One crop from field 2 and three from his own field make 4.
    EXPECT_EQ(player_getResCount(kGreenCrop), crops + 4);
    EXPECT_EQ(field(3, "lab_tip"), "点击种植");
}

TEST_F(GuildFarm, TheDrawerShowsTheGuildsHistoryAndThenTheOwn) {
    forgetSent();
    tap("btn_switch");
    wait(1);
    // Opening the drawer asks for the guild's log once.
    EXPECT_EQ(sent("MODULE_ID_GUILD_FARM FUN_LOOK_GUILDLOG").size(), 1u);
    EXPECT_TRUE(showsText("在5号农田种下了紫芝种子"));
    tap("subTab_myHistory");
    wait(0.5);
    EXPECT_FALSE(showsText("在5号农田种下了紫芝种子"));
    // A guild log that arrives while his own history is open must not be drawn into it.
    push("MODULE_ID_GUILD_FARM FUN_LOOK_GUILDLOG", Json::parse(R"([{"createtime": 1, "log": "别的记录"}])"));
    EXPECT_FALSE(showsText("别的记录"));
}

}  // namespace
