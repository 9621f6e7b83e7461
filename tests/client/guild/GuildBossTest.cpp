#include "app/models/Resources.h"
#include "app/views/guild/guildActivity/GuildBossView.h"
#include "app/views/guild/roleRelated/GuildView.h"
#include "engine/text/Label.h"
#include "engine/widgets/PageView.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kChange = "MODULE_ID_GUILD_BOSS FUN_CHG_INFO";
constexpr const char* kBoss = "MODULE_ID_GUILD_BOSS FUN_MON_INFO";

// The advanced character's guild boss page, on the stand-in's three stages.
class GuildBoss : public InGame {
protected:
    GuildBoss() {
        wait(1);
        openPage();
    }

    // Kept apart from the constructor because the late configuration test closes the window and
    // walks the same way a second time.
    void openPage() {
        // On that second walk the menu may already be unfolded, so the switch is tapped only while
        // the guild button is hidden.
        if (!isShown("Button_Guild")) tap("btn_op_switch");
        tap("Button_Guild");
        wait(0.5);
        tap("tab_5");
        wait(0.5);
        tap("btn_go#2");
        wait(1);
    }

    // `idx` counts from 1 like the server's `curmon` and `idx`, so stage(2, "lab_state") reads the
    // node "stage_2/lab_state".
    std::string stage(int idx, std::string_view part) { return text(fmt::format("stage_{}/{}", idx, part)); }
    void pushChange(std::string_view change) { push(kChange, Json::parse(change)); }
};

TEST_F(GuildBoss, TheCountdownEnablesGoAndANewChangeReplacesIt) {
    // 75 seconds read as 01:15. The record carries no `maxtimes`, yet the label still shows a
    // total of 3.
    pushChange(R"({"curmon": 2, "waitmonsec": 75, "canenter": false, "lefttimes": 2})");
    EXPECT_EQ(stage(2, "lab_state"), "01:15后刷新");
    EXPECT_FALSE(isShown("stage_2/img_stateBg"));
    EXPECT_EQ(text("lab_times"), "2/3");
    EXPECT_FALSE(find("btn_go").isTouchEnabled());
    wait(1);
    EXPECT_EQ(stage(2, "lab_state"), "01:14后刷新");

    // Arrives while the first countdown stands at 74 seconds; the text must restart from 3, and
    // `maxtimes` now replaces the total, giving 2/5.
    pushChange(R"({"curmon": 2, "waitmonsec": 3, "lefttimes": 2, "maxtimes": 5})");
    EXPECT_EQ(stage(2, "lab_state"), "00:03后刷新");
    EXPECT_EQ(text("lab_times"), "2/5");
    // A little more than the 3 seconds, so that the last tick has surely passed.
    wait(3.1);
    EXPECT_EQ(stage(2, "lab_state"), "boss已刷新，请尽快前往讨伐");
    EXPECT_TRUE(isShown("stage_2/img_stateBg"));
    EXPECT_TRUE(find("btn_go").isTouchEnabled());
    // A first countdown still running would by now have written its own time over the finished
    // text.
    wait(2);
    EXPECT_EQ(stage(2, "lab_state"), "boss已刷新，请尽快前往讨伐");
}

TEST_F(GuildBoss, StagesFollowTheirBossInformation) {
    answer(kBoss);
    pushChange(R"({"curmon": 2, "waitmonsec": 0, "canenter": true, "lefttimes": 3})");
    // `hp` decides the state of a stage that is not the current one: 0 is killed, -1 is not yet
    // there.
    push(kBoss,
         Json::parse(R"({"idx": 1, "hp": 0, "sortinfo": [{"name": "听风", "score": 10, "percent": 875}]})"));
    EXPECT_EQ(stage(1, "lab_state"), "BOSS已击杀");
    EXPECT_TRUE(isShown("stage_1/img_killed"));
    EXPECT_EQ(text("list_rank"), "听风");
    // This record has no `sortinfo`, so the ranking falls back to its empty notice and the full
    // list cannot be opened.
    push(kBoss, Json::parse(R"({"idx": 3, "hp": -1})"));
    EXPECT_EQ(stage(3, "lab_state"), "BOSS尚未刷新");
    EXPECT_TRUE(isShown("lab_noRank"));
    EXPECT_FALSE(find("btn_viewAll").isTouchEnabled());
    // The current stage's text stays the change information's; an absent boss shows a full bar.
    push(kBoss, Json::parse(R"({"idx": 2, "hp": -1})"));
    // Not the wording that a finished countdown leaves: here the change said at once that the
    // player can enter.
    EXPECT_EQ(stage(2, "lab_state"), "boss已刷新，请尽快讨伐");
    EXPECT_EQ(text("lab_hp"), "100%");
    // For the current stage `hp` 0 raises the killed picture but leaves the text alone.
    push(kBoss, Json::parse(R"({"idx": 2, "hp": 0})"));
    EXPECT_EQ(stage(2, "lab_state"), "boss已刷新，请尽快讨伐");
    EXPECT_TRUE(isShown("stage_2/img_killed"));
}

// The stand-in ranks ten members and rewards the first three places.
TEST_F(GuildBoss, TheLeaderboardShowsARewardOnlyWhereTheRankHasOne) {
    tap("btn_viewAll");
    wait(0.5);
    const std::vector<Ref<Node>> rows = find<ListView>("list_lead").getItems();
    ASSERT_EQ(rows.size(), 10u);
    int rewarded = 0;
    // A row without a reward keeps its `node_award` node and leaves it empty, so the children are
    // counted and not the node.
    for (const Ref<Node>& row : rows) rewarded += row->find("node_award").getChildren().empty() ? 0 : 1;
    EXPECT_EQ(rewarded, 3);
    EXPECT_EQ(rows[0]->find<Label>("lab_percent").getString(), "(15%)");
}

TEST_F(GuildBoss, ALateConfigurationDrawsTheStagesAndTheLastChange) {
    tap("btn_close");
    wait(0.5);
    // The empty record takes away the configuration received at the first opening; otherwise the
    // reopened page would have stages to draw.
    push("MODULE_ID_GUILD_BOSS FUN_BASE_INFO", Json());
    answer("MODULE_ID_GUILD_BOSS FUN_BASE_INFO");
    answer(kChange);
    // Drops the requests of the first opening, so the single request counted below belongs to the
    // second.
    forgetSent();
    openPage();
    EXPECT_EQ(sent("MODULE_ID_GUILD_BOSS FUN_BASE_INFO").size(), 1u);
    EXPECT_FALSE(isShown("stage_1"));
    // Comes before there are stages to draw it on, so it has to be kept until the configuration
    // arrives.
    pushChange(R"({"curmon": 2, "waitmonsec": 30, "lefttimes": 1})");
    push(
        "MODULE_ID_GUILD_BOSS FUN_BASE_INFO",
        Json::parse(
            R"({"monlist": [{"idx": 1, "name": "石魈", "feature": 1}, {"idx": 2, "name": "赤蝎", "feature": 2}]})"));
    EXPECT_EQ(stage(2, "lab_name"), "赤蝎");
    EXPECT_EQ(stage(2, "lab_state"), "00:30后刷新");
    // Pages count from 0, so stage 2 is page 1.
    EXPECT_EQ(find<PageView>("pv_stage").getCurrentPageIndex(), 1);
}

TEST_F(GuildBoss, GoEntersTheCopyAndClosesItsOwnWindow) {
    pushChange(R"({"curmon": 2, "waitmonsec": 0, "canenter": true, "lefttimes": 3})");
    tap("btn_go");
    wait(0.5);
    EXPECT_EQ(sent("MODULE_ID_GUILD_BOSS FUN_ENTER_COPY").size(), 1u);
    EXPECT_EQ(GuildView::getInstance(), nullptr);
    EXPECT_FALSE(isShown("pv_stage"));
}

TEST_F(GuildBoss, BoxesOpenOnlyOnTheServersWord) {
    answer("MODULE_ID_GUILD_BOSS FUN_OPEN_BOX");
    pushChange(R"({"curmon": 3, "status": 2})");
    // Box 1 already has an opener, box 9 has an `itemidx` without known contents, and the others
    // are closed.
    Json boxes = Json::array();
    for (int i = 1; i <= 9; ++i)
        boxes.push(
            Json::object({{"idx", i}, {"itemidx", i == 9 ? 99 : 2}, {"rolename", i == 1 ? "听风" : ""}}));
    push("MODULE_ID_GUILD_BOSS FUN_GET_BOX_INFO", boxes);
    EXPECT_TRUE(isShown("panel_reward"));
    EXPECT_FALSE(isShown("panel_boss"));
    EXPECT_EQ(find<PageView>("pv_box").getItems().size(), 2u);
    EXPECT_TRUE(isShown("btn_next"));
    EXPECT_FALSE(isShown("btn_prev"));
    EXPECT_EQ(text("box_1"), "20 听风");

    forgetSent();
    tap("box_2");
    wait(0.5);
    EXPECT_EQ(lastSent("MODULE_ID_GUILD_BOSS FUN_OPEN_BOX")["idx"], 2);
    // The tap only sends the request; the box stays blank until the update names its opener.
    EXPECT_EQ(text("box_2"), "");
    push("MODULE_ID_GUILD_BOSS FUN_UPDATE_BOX", Json::parse(R"({"idx": 2, "rolename": "墨染"})"));
    EXPECT_EQ(text("box_2"), "20 墨染");
    // Unknown contents leave a box closed; an update for a box that is not closed is ignored.
    push("MODULE_ID_GUILD_BOSS FUN_UPDATE_BOX", Json::parse(R"({"idx": 9, "rolename": "孤城"})"));
    push("MODULE_ID_GUILD_BOSS FUN_UPDATE_BOX", Json::parse(R"({"idx": 1, "rolename": "孤城"})"));
    EXPECT_EQ(text("box_1"), "20 听风");
    tap("btn_next");
    wait(1);
    // Still blank although an update named an opener for it, because its contents are unknown.
    EXPECT_EQ(text("box_9"), "");
    EXPECT_TRUE(isShown("btn_prev"));
}

using GuildBossResult = InGame;

TEST_F(GuildBossResult, TenRewardsAtMostAndItClosesByItself) {
    wait(1);
    Json rewards = Json::array();
    for (int i = 0; i < 12; ++i)
        rewards.push(Json::object({{"itemid", i % 2 == 0 ? 143 : 406}, {"itemnum", i + 1}}));
    push("MODULE_ID_GUILD_BOSS FUN_SHOW_SORT", rewards);
    wait(0.5);
    EXPECT_EQ(find("layout/reward/panel").getChildren().size(), 10u);
    EXPECT_FALSE(isShown("lab_AutoExitTip"));
    wait(5);
    EXPECT_FALSE(isShown("btn_Exit"));
    // Closing by itself leads nowhere, whereas the exit button tapped below opens the guild
    // window.
    EXPECT_EQ(GuildView::getInstance(), nullptr);

    push("MODULE_ID_GUILD_BOSS FUN_SHOW_SORT",
         Json::parse(R"([{"itemid": 143, "itemnum": 5}, {"itemid": 99999, "itemnum": 1}])"));
    wait(0.5);
    // The item 99999 is unknown and gets no cell, so one of the two rewards remains.
    EXPECT_EQ(find("layout/reward/panel").getChildren().size(), 1u);
    tap("btn_Exit");
    wait(1);
    EXPECT_NE(GuildView::getInstance(), nullptr);
}

}  // namespace
