/*
 * Drives the world store page: pieces go in for score, come out against it, and are filtered by
 * what the player can afford and use. The fixture reaches the page for the recog IDs it keeps in
 * view and can push a new score as the server would. The tests compare these kept IDs, the
 * player's score and the requests sent. The filter settings must be stored before the page opens,
 * because it reads them just once.
 */
#include "app/Game_UserDefault.h"
#include "app/views/shops/auction/WorldStoreView.h"
#include "core/MainPlayerModel.h"
#include "protocol/SocialEnums.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr STORAGE_TYPE kStore = STORAGE_TYPE::WORLDSTORE;

class WorldStore : public InGame {
protected:
    static MainPlayerModel& player() { return MainPlayerModel::getInstance(); }
    // The page is found through its root panel's parent; the cast to a reference throws when
    // another view stands there.
    WorldStoreView& page() { return dynamic_cast<WorldStoreView&>(*find("panel_root").getParent()); }
    // Pushes the change under the player's own ObjID, which addresses the new score to this
    // player.
    void score(int64_t value) {
        push("SM_INTVALUE_CHANGED",
             Json::object({{"ObjID", player().getObjID()},
                           {"Type", static_cast<int>(IntValueType::INTVALUE_WORLDSTORE_SCORE)},
                           {"Value", value}}));
    }
};

TEST_F(WorldStore, ADoubleTapDepositsForTheScoreAndTakesOutAgainstIt) {
    goTo("auction/world-store");
    ASSERT_TRUE(player().getBagItemInfoWithPos(0));
    const int64_t before = player().getWorldStoreScore();
    const std::vector<int64_t> kept = page().keptStoreItems();
    forgetSent();
    tap("sv/cell_0");
    tap("sv/cell_0");
    wait(0.7);
    ASSERT_EQ(sent("CM_REQ_WORLDSTORE_PUT").size(), 1u);
    EXPECT_FALSE(isShown("item_detail"));
    // The ID is read from the request rather than from cell 0, which no longer holds the piece
    // once it has been deposited.
    const int64_t deposited = sent("CM_REQ_WORLDSTORE_PUT")[0]["RecogIDVec"][0].asInt64();
    const Ref<ItemInfo> stored = player().getGroupItemInfoWithRecogID(kStore, deposited);
    ASSERT_TRUE(stored);
    // The deposit adds the piece's own score to the player's, and the label has to follow.
    EXPECT_EQ(player().getWorldStoreScore(), before + stored->getGuildStoreScore());
    EXPECT_TRUE(showsText("仓库积分：" + std::to_string(player().getWorldStoreScore())));

    // Taking out what the score does not cover is asked all the same, and the server says no.
    server(R"({"attr": {"INTVALUE_WORLDSTORE_SCORE": 0}})");
    const std::vector<int64_t> shown = page().keptStoreItems();
    // The index among the kept IDs is also the cell's number, since the grid draws the kept pieces
    // in that order.
    const int pos = static_cast<int>(std::ranges::find(shown, deposited) - shown.begin());
    tap("tabStore/cell_" + std::to_string(pos));
    tap("tabStore/cell_" + std::to_string(pos));
    wait(1);
    EXPECT_EQ(sent("CM_REQ_WORLDSTORE_DRAW").size(), 1u);
    EXPECT_TRUE(player().getGroupItemInfoWithRecogID(kStore, deposited));
    EXPECT_TRUE(showsText("仓库积分不足"));
    EXPECT_GT(kept.size(), 0u);

    // The guild's results are not the world store's concern.
    forgetSent();
    // A guild result must not make this page ask for the guild's list.
    push("SM_GUILD_OP_RESULT", Json::object({{"OpID", static_cast<int>(GuildOpCode::GOP_GET_RESOURCE_LOG)}}));
    EXPECT_TRUE(sent("CM_REQ_GUILDSTORE_LIST").empty());
}

TEST_F(WorldStore, TheFiltersAreReadOnceAndTheScoreRedrawsTheAffordableOnes) {
    // Affordable pieces only, with the job filter off, set before the page opens.
    Game_UserDefault::set("GuildStoreShowOption1", 1);
    Game_UserDefault::set("GuildStoreShowOption2", 0);
    goTo("auction/world-store");
    score(0);
    EXPECT_TRUE(page().keptStoreItems().empty());
    // A score of 0 kept nothing; with 1000 the pieces within reach appear without reopening the
    // page.
    score(1000);
    const size_t affordable = page().keptStoreItems().size();
    EXPECT_GT(affordable, 0u);
    // Another job's pieces are kept while the job filter is off; turning it on keeps fewer.
    tap("panel_showCanExchargeJobItem");
    EXPECT_LT(page().keptStoreItems().size(), affordable);
    EXPECT_EQ(Game_UserDefault::get("GuildStoreShowOption2").asInt(), 1);
    // The box, not the setting, decides from now on.
    Game_UserDefault::set("GuildStoreShowOption1", 0);
    // The setting was just changed to 0, but the box is still on, so a score of 0 hides the pieces
    // again.
    score(0);
    EXPECT_TRUE(page().keptStoreItems().empty());
}

}  // namespace
