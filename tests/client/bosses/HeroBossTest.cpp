/*
 * Opens the hero boss page on brackets laid around the player's level and checks rows, costs,
 * countdowns and what the go button sends. The helper offer() registers the configuration, the
 * level's information and the changes first and opens the panel last, since the page asks for them
 * as it opens. Replies pushed afterwards test which data may touch the shown level and which is
 * only kept. The last test leaves the page closed and compares the recipes of the boss portraits.
 */
#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/bosses/BossRows.h"
#include "app/views/bosses/allBoss/AllBossView.h"
#include "core/Listening.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"
#include "engine/widgets/TableView.h"
#include "protocol/PanelID.h"
#include "protocol/messages/Local.h"
#include "tests/client/Fixtures.h"
#include "tests/client/Recipes.h"

namespace {

constexpr const char* kConfig = "MODULE_ID_HERO_BOSS FUNC_BASE_CONFIG";
constexpr const char* kInfo = "MODULE_ID_HERO_BOSS FUNC_SINGLE_BASE_INFO";
constexpr const char* kChanges = "MODULE_ID_HERO_BOSS FUNC_SINGLE_CHG_INFO";
constexpr int kTicket = 7323;

/// Hero bosses in brackets around the player's level, or all holding it; each costs three of a ticket.
class HeroBoss : public InGame {
protected:
    void SetUp() override {
        // The base set-up comes first, because the lines below read the player's bag and change it
        // through the server.
        InGame::SetUp();
        // The lambda holds a copy of tips_, and the test reads the member. This works because
        // copies of a Json array share their contents, so assigning a new array to tips_ would cut
        // the link.
        listener_->onLocal<LM_TipInfo>(
            LocalMsgID::LM_TIP_NORMAL,
            unowned([tips = tips_](const LM_TipInfo& tip) mutable { tips.push(tip.getText()); }));
        // Tickets the player may already hold are taken away, so that the count after the gift is
        // exactly 2, one short of the 3 that a boss costs.
        const int64_t held = MainPlayerModel::getInstance().getBagItemTotalCnt(kTicket);
        if (held > 0)
            server(Json::parse(fmt::format(R"({{"take": [{{"item": {}, "count": {}}}]}})", kTicket, held)));
        give(kTicket, 2);
    }
    void offer(const std::vector<std::pair<int, int>>& brackets, int64_t leftTime) {
        Json rows = Json::array();
        Json statuses = Json::array();
        for (const auto& [low, high] : brackets) {
            // Read before the push, the size gives ids from 1 in the order of the brackets, which
            // are also the numbers in the level_N paths.
            const int id = rows.size() + 1;
            rows.push(Json::object({{"ID", id},
                                    {"ShowName", fmt::format("英雄{}", id)},
                                    {"BossLv", low + 5},
                                    {"NeedLv", low},
                                    {"NeedMaxLv", high}}));
            statuses.push(Json::object({{"BossID", id}, {"LeftTime", leftTime}}));
        }
        answer(kConfig, Json::object({{"send", Json::array({kConfig, Json::object({{"ListInfo", rows}})})}}));
        // The ID is a template filled from each request, so one answer serves every level. Its
        // braces are doubled to come through fmt::format unchanged.
        const Json info =
            Json::parse(fmt::format(R"({{"ID": "${{req.ID}}", "NeedItemID": {}, "NeedItemNum": 3,
            "BossList": [{{"BossPic": 4, "PrizeList": [{{"ItemID": 406}}]}}]}})",
                                    kTicket));
        // One request for a level brings two packets, the information and then the statuses with
        // their times.
        answer(kInfo,
               Json::object(
                   {{"send", Json::array({Json::array({kInfo, info}), Json::array({kChanges, statuses})})}}));
        answer(kChanges, Json::object({{"send", Json::array({kChanges, statuses})}}));
        open(PanelID::BossActivityComposePanel, Json::object({{"frameID", 7}}));
    }
    static int level() { return MainPlayerModel::getInstance().getLevel(); }
    std::string status(int row) const { return text(fmt::format("page_7/level_{}/lab_status", row)); }

    Ref<Model> listener_ = make<Model>();
    Json tips_ = Json::array();
};

TEST_F(HeroBoss, RowsTellTheirLevelsAndGoChecksTheLevelBeforeItSends) {
    // For a player of level 60 the brackets are 45 to 54, 55 to 64 and 65 to 74: conquered, open,
    // and locked until 65.
    offer({{level() - 15, level() - 6}, {level() - 5, level() + 4}, {level() + 5, level() + 14}}, 0);
    EXPECT_EQ(status(1), "已征服");
    EXPECT_EQ(status(2), "已刷新");
    EXPECT_EQ(status(3), fmt::format("{}级开启", level() + 5));
    EXPECT_EQ(find<Label>("page_7/level_3/lab_status").getColor(), Color(TextColor::cl_red));
    EXPECT_EQ(text("page_7/lab_cost"), "X 3");
    EXPECT_EQ(find<Label>("page_7/lab_cost").getColor(), Color(TextColor::cl_red)) << "two held";
    EXPECT_EQ(text("page_7/lab_stock"), "(剩余将魂：2)");

    tap("page_7/level_1");
    EXPECT_EQ(text("page_7/lab_name"), "英雄2") << "a conquered bracket takes no touch";
    tap("page_7/level_3");
    // Requests sent so far are dropped, so the check after the tap sees only what the go button
    // causes.
    forgetSent();
    tap("page_7/btn_go");
    EXPECT_EQ(tips_[tips_.size() - 1].asText(), "等级不足，请去练级！");
    EXPECT_TRUE(sent("MODULE_ID_HERO_BOSS FUN_GO").empty());
    // With the level in the bracket the request goes out and the panel closes, though only two of
    // the three tickets are held: the client does not stop it for the cost.
    tap("page_7/level_2");
    tap("page_7/btn_go");
    EXPECT_EQ(lastSent("MODULE_ID_HERO_BOSS FUN_GO"), Json::object({{"ID", 2}}));
    EXPECT_EQ(AllBossView::getInstance(), nullptr);
}

TEST_F(HeroBoss, ALateReplyForAnotherLevelDoesNotTakeThePage) {
    offer({{1, 999}, {1000, 1999}}, 0);
    // The pushed reply for level 2 carries no cost, so node_cost would not stay if that reply were
    // drawn over level 1.
    push(kInfo, Json::object({{"ID", 2}, {"BossList", Json::array({Json::object({{"BossPic", 5}})})}}));
    push(kChanges, Json::array({Json::object({{"BossID", 1}, {"LeftTime", 0}})}));
    EXPECT_TRUE(isShown("page_7/node_cost")) << "level 1's cost stays";
    forgetSent();
    tap("page_7/level_2");
    EXPECT_TRUE(sent(kInfo).empty()) << "level 2's reply was kept";
}

TEST_F(HeroBoss, ARowOutOfSightKeepsCounting) {
    // All twelve brackets hold the level and start at 600 seconds.
    offer(std::vector<std::pair<int, int>>(12, {1, 999}), 600);
    auto& rows = find<TableView>("page_7/list_levels");
    rows.scrollToCell(0);
    settle();
    // The last row must have no cell during the wait; otherwise a countdown kept in the cell would
    // pass the test as well.
    ASSERT_EQ(rows.cellAtIndex(11), nullptr);
    wait(10);
    rows.scrollToCell(11);
    settle();
    // 589 of the 600 seconds are left, so the time runs in the row's data and a cell built later
    // picks it up.
    EXPECT_EQ(status(12), "00:09:49");
}

}  // namespace

TEST_F(HeroBoss, EveryBossPortraitIsAFigureOfItsOwnNeitherAnIconNorAnItemsPicture) {
    const Recipes recipes;
    std::set<std::string> portraits;
    for (int number = 1; number <= 83; ++number) {
        const std::string picture = bossPicture(number, "image/textures/campaignBOSS/");
        // A missing recipe ends the test here, before its empty text could enter the set and be
        // reported as a shared portrait.
        ASSERT_NE(recipes.of(picture), "") << number << " has no portrait";
        EXPECT_TRUE(portraits.insert(recipes.of(picture)).second) << number << " shares its portrait";
        EXPECT_EQ(recipes.icons(picture), std::set<std::string>()) << number << " is an icon blown up";
        EXPECT_TRUE(recipes.record(picture)["svg"].asText().starts_with("art/bosses/"))
            << number << " is not drawn as a figure";
    }
}
