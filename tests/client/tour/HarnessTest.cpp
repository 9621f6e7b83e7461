#include "app/views/stage/MainView.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/services/FileUtils.h"
#include "tests/client/Fixtures.h"

namespace {

TEST_F(InGame, TheClientHoldsWhatTheSandboxGivesEvenWhenRepliesAreLate) {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    EXPECT_EQ(player.getName(), kCharacterName);
    EXPECT_TRUE(player.getEquipList().getItemInfoWithPos(EquipPos::EQUIPPOS_WEAPON));
    const int64_t stones = player.getBagItemTotalCnt(406);

    answer("MODULE_ID_SIGN 99", R"({"give": {"item": 406, "count": "${req.stones}"}})");
    servers().holdReplies();
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_SIGN, 99, Json::object({{"stones", 5}}));
    wait(1);
    EXPECT_EQ(lastSent("MODULE_ID_SIGN 99")["stones"], 5);
    EXPECT_EQ(player.getBagItemTotalCnt(406), stones);
    servers().holdReplies(false);
    settle();
    EXPECT_EQ(player.getBagItemTotalCnt(406), stones + 5);

    relaunch(StartAt::Game);
    EXPECT_EQ(MainPlayerModel::getInstance().getBagItemTotalCnt(406), stones + 5);
}

TEST_F(BeforeStart, TheSandboxsPatchArrivesAfterAFailedDownload) {
    servers().web().publish({"1.0.1001", {{"data/news.txt", "fresh"}}});
    servers().web().interfere("patch.zip");
    showUpdateScreen();
    wait(1);
    tapText("重试");
    for (int second = 0; second < 600 && !MainView::getInstance(); ++second) wait(1);
    EXPECT_EQ(FileUtils::getInstance().read("data/news.txt"), "fresh");
}

}  // namespace
