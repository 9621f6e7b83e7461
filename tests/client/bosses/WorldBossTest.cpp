/*
 * Gives the client a boss list and refresh times through canned answers, then reads the boss pages
 * as a player would see them. The fixture sets the list of common bosses before each test, while
 * the test supplies the times before it opens the page, since the page takes its data from those
 * answers. Status texts are then followed through waiting, scrolling and changes of tab. One test
 * calls the formatting function directly on a bare label, without a page.
 */
#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/bosses/BossRows.h"
#include "app/views/bosses/allBoss/AllBossView.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TableView.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kList = "MODULE_ID_ACTIVITY_BOSSTIMER COMMON_WORLDBOSS_LIST";
constexpr const char* kChanges = "MODULE_ID_ACTIVITY_BOSSTIMER COMMON_WORLDBOSS_CHGINFO";
constexpr const char* kHumanChanges = "MODULE_ID_ACTIVITY_BOSSTIMER HUMAN_WORLDBOSS_CHGINFO";

/// Twelve common bosses, 1 to 12, whose seconds left the test gives.
class WorldBoss : public InGame {
protected:
    // The list is set up here, before a test can open the page that needs it. Boss 2 alone gets a
    // text as its picture key, which the picture test relies on; the others use their number.
    void SetUp() override {
        InGame::SetUp();
        Json rows = Json::array();
        for (int id = 1; id <= 12; ++id) {
            rows.push(Json::object({{"ID", id},
                                    {"ShowName", fmt::format("首领{}", id)},
                                    {"NeedLv", 10 * id},
                                    {"MapDesc", "苍松岭"},
                                    {"BossPic", id == 2 ? Json("../x") : Json(id)}}));
        }
        answer(kList, Json::object({{"send", Json::array({kList, rows})}}));
    }
    // The place in the list decides the boss: times[0] goes to ID 1, times[1] to ID 2. Bosses past
    // the end of the list get no record at all, which is different from a record with 0 or -1.
    void answerTimes(const std::vector<int64_t>& times) {
        Json records = Json::array();
        for (size_t i = 0; i < times.size(); ++i)
            records.push(Json::object({{"ID", static_cast<int>(i) + 1}, {"LeftTime", times[i]}}));
        answer(kChanges, Json::object({{"send", Json::array({kChanges, records})}}));
    }
    // The frame ID is also the number in the node names: 4 opens page_4 with the common bosses, 5
    // opens page_5 with the human ones.
    void openPage(int tab = 4) { open(PanelID::BossActivityComposePanel, Json::object({{"frameID", tab}})); }
    std::string status(int row) const { return text(fmt::format("page_4/row_{}/lab_status", row)); }
};

TEST_F(WorldBoss, TheStatusReadsDaysOnlyPastADay) {
    // Days appear from 25 hours on, not from 24: 86400 still reads 24:00:00 and 89999 reads
    // 24:59:59, while 90000 = 86400 + 3600 turns into one day and one hour. Zero and -1 are states
    // with words of their own, not times.
    const std::pair<int64_t, std::string> cases[] = {{59, "00:00:59"},
                                                     {86400, "24:00:00"},
                                                     {89999, "24:59:59"},
                                                     {90000, "1天:01:00:00"},
                                                     {10 * 86400 + 5 * 3600, "10天:05:00:00"},
                                                     {0, "已刷新"},
                                                     {-1, "今日已刷完"}};
    const Ref<Label> label = make<Label>();
    for (const auto& [seconds, shown] : cases) {
        showRefreshStatus(*label, seconds);
        EXPECT_EQ(label->getString(), shown) << seconds;
        // Green is for zero alone; running countdowns and the -1 state are both red.
        EXPECT_EQ(label->getColor(), Color(seconds == 0 ? TextColor::cl_green_1 : TextColor::cl_red))
            << seconds;
    }
}

TEST_F(WorldBoss, ACountdownEndsInRefreshedWithoutAskingAgain) {
    answerTimes({2, 0, -1});
    openPage();
    EXPECT_EQ(status(1), "00:00:02");
    EXPECT_EQ(status(2), "已刷新");
    EXPECT_EQ(status(3), "今日已刷完");
    EXPECT_EQ(status(4), "") << "a row without a record";
    // Opening the page sends requests of its own. Dropping them here leaves the last check with
    // only what the countdown might send.
    forgetSent();
    wait(1);
    EXPECT_EQ(status(1), "00:00:01");
    wait(1);
    EXPECT_EQ(status(1), "已刷新");
    EXPECT_TRUE(sent(kChanges).empty());
}

TEST_F(WorldBoss, ARowOutOfSightKeepsCountingAndShowsItsTimeWhenItComesBack) {
    answerTimes({600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600});
    openPage();
    auto& rows = find<TableView>("page_4/list_rows");
    // A cell that is not on screen does not exist, so the row's time cannot be kept in the cell.
    // Without this check the test could pass on a row that was visible all along.
    ASSERT_EQ(rows.cellAtIndex(11), nullptr) << "the last row starts out of sight";
    wait(10);
    rows.scrollToCell(11);
    settle();
    // 600 less the 10 waited would read 00:09:50. One more second has been counted by the time the
    // row is scrolled in and read, so the value also depends on how long opening and settling
    // take.
    EXPECT_EQ(status(12), "00:09:49");
}

TEST_F(WorldBoss, APictureKeyThatIsNoPlainWordShowsNoPicture) {
    answerTimes({1, 1});
    openPage();
    // No row has been tapped yet: the page opens on boss 1, whose key 1 becomes part of the file
    // name.
    EXPECT_EQ(find<Sprite>("page_4/img_boss").getPictureName(),
              "image/textures/campaignBOSS/ui_campaignBOSS_1.png");
    tap("page_4/row_2");
    // The picture of boss 1 must go as well, or boss 2 would appear under it.
    EXPECT_FALSE(isShown("page_4/img_boss"));
}

TEST_F(WorldBoss, GoSendsTheChosenBossAndClosesTheFrame) {
    answerTimes({0, 0, 0});
    openPage();
    tap("page_4/row_3");
    EXPECT_EQ(text("page_4/lab_name"), "首领3");
    tap("page_4/btn_go");
    EXPECT_EQ(lastSent("MODULE_ID_ACTIVITY_BOSSTIMER ENTER_ACTIVITY"), Json::object({{"ID", 3}}));
    EXPECT_EQ(AllBossView::getInstance(), nullptr);
}

TEST_F(WorldBoss, AHumanBossThatIsUpShowsItsLookWithTheWeaponOfItsOwn) {
    // The player's own super weapon must not reach the boss's hand.
    push("MODULE_ID_WEAPON_SUPER_POWER FUNC_ID_SEND_CURR_INFO", R"({"AvatarIcon": 3})");
    // The record holds no name, so the names expected below are found by the client from the ID
    // and FinalBossID.
    const auto answerHuman = [this](int64_t boss) {
        answer(kHumanChanges,
               Json::object(
                   {{"send", Json::array({kHumanChanges,
                                          Json::array({Json::object(
                                              {{"ID", 201}, {"LeftTime", 0}, {"FinalBossID", boss}})})})}}));
    };
    answerHuman(0);
    openPage(5);
    EXPECT_EQ(text("page_5/row_1/lab_name"), "神秘刀客");
    EXPECT_TRUE(isShown("page_5/node_figure/img_placeholder"));
    EXPECT_FALSE(isShown("page_5/node_figure/figure/body"));

    answerHuman(9001);
    // Leaving the tab and coming back makes the page take up the new answer.
    tap("tab_4");
    tap("tab_5");
    EXPECT_EQ(text("page_5/row_1/lab_name"), "血刀客·厉寒");
    EXPECT_EQ(text("page_5/lab_name"), "血刀客·厉寒");
    EXPECT_FALSE(isShown("page_5/node_figure/img_placeholder"));
    EXPECT_EQ(find<Sprite>("page_5/node_figure/figure/weapon").getPictureName(), "equip3101.png");
    EXPECT_EQ(find<Sprite>("page_5/node_figure/figure/body").getPictureName(), "equip3102.png");

    answerHuman(4242);
    tap("tab_4");
    tap("tab_5");
    EXPECT_EQ(text("page_5/row_1/lab_name"), "神秘刀客") << "a boss that the look table lacks";
    // An unknown boss shares its name with the 0 case but not its placeholder: 0 shows the
    // placeholder, 4242 shows neither placeholder nor body.
    EXPECT_FALSE(isShown("page_5/node_figure/img_placeholder"));
    EXPECT_FALSE(isShown("page_5/node_figure/figure/body"));
}

}  // namespace
