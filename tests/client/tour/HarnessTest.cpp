/*
 * Follows a gift of items from the sandbox servers to the player's bag, first with the reply held
 * back and then after a relaunch.
 */
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "tests/client/Fixtures.h"

namespace {

TEST_F(InGame, TheClientHoldsWhatTheSandboxGivesEvenWhenRepliesAreLate) {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    EXPECT_EQ(player.getName(), kCharacterName);
    EXPECT_TRUE(player.getEquipList().getItemInfoWithPos(EquipPos::EQUIPPOS_WEAPON));
    const int64_t stones = player.getBagItemTotalCnt(406);

    answer("MODULE_ID_SIGN 99", R"({"give": {"item": 406, "count": "${req.stones}"}})");
    // While replies are held the request still goes out and is recorded, but the bag must stay
    // unchanged until they are released.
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

}  // namespace
