/*
 * Covers the promise fight in three parts: the pure sorting of pairings, the page with its voting,
 * countdown and challenge list, and the prize window. The page is driven by pushed records, in
 * which the fight's status together with the seconds left decides what can be pressed. A status is
 * followed by another within one test, so the page has to drop what the earlier record switched
 * on.
 */
#include "app/views/guild/guildActivity/GuildPromiseFightView.h"
#include "app/views/guild/roleRelated/GuildView.h"
#include "engine/widgets/Button.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kFighting = "MODULE_ID_GUILD_PROMISEFIGHT FUNC_SEND_FIGHTING_INFO";
constexpr const char* kWaiting = "MODULE_ID_GUILD_PROMISEFIGHT FUNC_SEND_WAITING_CHALLENGE_INFO";

// The defaults describe a guild that nobody has supported yet and that has no score, so a test
// names only what it is about.
Json side(std::string_view name, bool voted = false, int score = 0) {
    return Json::object({{"GuildName", name},
                         {"MasterName", "掌印"},
                         {"VoteNum", 3},
                         {"Score", score},
                         {"IsVotedByMe", voted}});
}

Json pairing(Json one, Json two) {
    return Json::object({{"FightingGuild1", std::move(one)}, {"FightingGuild2", std::move(two)}});
}

TEST(PromiseFightPairings, TheFirstPairingOfTheOwnGuildIsMarkedAndTurned) {
    // The own guild stands second in the middle pairing and first in the last one, which tells
    // turning apart from marking.
    const Json list =
        Json::array({pairing(side("铁血盟"), side("青云门")), pairing(side("落霞山庄"), side("听雪楼")),
                     pairing(side("听雪楼"), side("北冥宫"))});
    const auto pairings = GuildPromiseFightView::pairingsOf(list, "听雪楼");
    ASSERT_EQ(pairings.size(), 3u);
    EXPECT_FALSE(pairings[0].mine);
    // The own guild moves to the left whichever side the server gave it.
    EXPECT_TRUE(pairings[1].mine);
    EXPECT_EQ(pairings[1].left.name, "听雪楼");
    EXPECT_EQ(pairings[1].right.name, "落霞山庄");
    // It takes part here too, but only its first pairing is marked.
    EXPECT_FALSE(pairings[2].mine);
    // A player without a guild has an empty name, which must match no pairing.
    EXPECT_FALSE(GuildPromiseFightView::pairingsOf(list, "")[1].mine);
}

// The promise fight's page, opened as the HUD opens it, on states that the test pushes.
class PromiseFight : public InGame {
protected:
    PromiseFight() {
        wait(1);
        open(PanelID::GuildFightingPanel);
        wait(1);
    }

    // One vote of three is used in these records, so the page shows what is left: 3 - 1 gives
    // "2/3".
    void pushFighting(int status, int seconds, Json list) {
        push(kFighting, Json::object({{"FightingStatus", status},
                                      {"VoteTimes", 1},
                                      {"MaxVoteTimes", 3},
                                      {"FightingLeftSeconds", seconds},
                                      {"FightingInfoList", std::move(list)}}));
    }
    bool enterEnabled() { return find<Button>("btn_enter").isEnabled(); }
};

TEST_F(PromiseFight, TheEnterButtonWaitsForTheCountdownOfTheFightOnly) {
    const Json list = Json::array({pairing(side("铁血盟"), side("青云门"))});
    // 90000 / 3600 = 25: the hours run on past 24 and are not turned into days.
    pushFighting(2, 90000, list);
    EXPECT_EQ(text("lab_countdown"), "25:00:00后开始战斗");
    EXPECT_FALSE(enterEnabled());
    wait(1);
    EXPECT_EQ(text("lab_countdown"), "24:59:59后开始战斗");
    // With status 2 no time left means that the fight is open; the same zero with status 1 or 0
    // leaves the button dead.
    pushFighting(2, 0, list);
    EXPECT_FALSE(isShown("lab_countdown"));
    EXPECT_TRUE(enterEnabled());
    pushFighting(1, 0, list);
    EXPECT_FALSE(enterEnabled());
    pushFighting(0, 0, list);
    EXPECT_FALSE(enterEnabled());
    // No further message follows, so the page itself must enable the button when its countdown
    // ends.
    pushFighting(2, 2, list);
    wait(2.1);
    EXPECT_TRUE(enterEnabled());

    // A `retcode` of 0 is a refusal and leaves the window open; 1 closes it.
    push("MODULE_ID_GUILD_PROMISEFIGHT FUNC_DO_ENTER_COPY", Json::object({{"retcode", 0}}));
    EXPECT_NE(GuildView::getInstance(), nullptr);
    push("MODULE_ID_GUILD_PROMISEFIGHT FUNC_DO_ENTER_COPY", Json::object({{"retcode", 1}}));
    wait(0.5);
    EXPECT_EQ(GuildView::getInstance(), nullptr);
}

TEST_F(PromiseFight, ASupportedSideStopsItsPairingAndLeavesTheOthersActive) {
    pushFighting(1, 600,
                 Json::array({pairing(side("铁血盟", true), side("青云门")),
                              pairing(side("烟雨楼"), side("北冥宫"))}));
    auto& chosen = find<Button>("pair_1/side_1/btn_like");
    auto& other = find<Button>("pair_1/side_2/btn_like");
    // Touch and look are separate here: neither button of the pairing takes a tap, but the
    // supported one keeps its normal look and only the other turns grey.
    EXPECT_FALSE(chosen.isTouchEnabled());
    EXPECT_FALSE(other.isTouchEnabled());
    EXPECT_TRUE(chosen.isEnabled());
    EXPECT_FALSE(other.isEnabled());
    EXPECT_TRUE(isShown("pair_1/side_1/btn_like/img_sel"));
    EXPECT_TRUE(find("pair_2/side_2/btn_like").isTouchEnabled());
    EXPECT_FALSE(isShown("pair_1/node_score"));
    EXPECT_EQ(text("lab_voteTimes"), "2/3");
    forgetSent();
    tap("pair_2/side_2/btn_like");
    // The vote is sent by guild name, so the button must know its own side: second pairing, second
    // side.
    EXPECT_EQ(lastSent("MODULE_ID_GUILD_PROMISEFIGHT FUNC_DO_VOTE_GUILD")["targguildname"], "北冥宫");

    // A closed fight with equal scores has no winner.
    pushFighting(0, 0, Json::array({pairing(side("铁血盟", false, 500), side("青云门", false, 500))}));
    EXPECT_FALSE(isShown("pair_1/side_1/img_win"));
    EXPECT_FALSE(isShown("pair_1/side_2/img_win"));
    EXPECT_TRUE(isShown("pair_1/node_score"));
    // An empty list reads differently by status: closed, it gives the daily times; during the
    // fight, it says that there are no pairings.
    pushFighting(0, 0, Json::array());
    EXPECT_EQ(text("lab_tipHead"), "行会约战时间每日：");
    EXPECT_TRUE(isShown("lab_tipBody"));
    pushFighting(2, 0, Json::array());
    EXPECT_EQ(text("lab_tipHead"), "没有约战的行会信息！");
    EXPECT_FALSE(isShown("lab_tipBody"));
}

TEST_F(PromiseFight, AShortGuildListFillsThePageWithEmptyRows) {
    push(kWaiting, Json::object({{"GuildInfoList", Json::array()}}));
    EXPECT_TRUE(isShown("lab_emptyTip"));
    // Only guild 1 has a `ReqStatus` of 11; the others have 10.
    Json guilds = Json::array();
    for (int i = 0; i < 5; ++i)
        guilds.push(Json::object({{"GuildName", "行会" + std::to_string(i)},
                                  {"MasterName", "掌印"},
                                  {"MemberCount", 20},
                                  {"ReqStatus", i == 1 ? 11 : 10}}));
    push(kWaiting, Json::object({{"GuildInfoList", guilds}}));
    EXPECT_FALSE(isShown("lab_emptyTip"));
    EXPECT_TRUE(isShown("btn_accept#1"));
    EXPECT_EQ(text("btn_accept#1"), "接  受");
    forgetSent();
    tap("btn_accept#1");
    // The first accept button belongs to the second guild of the list, so the rows with 10 offer
    // no such button, and the request names the row's own guild.
    EXPECT_EQ(lastSent("MODULE_ID_GUILD_PROMISEFIGHT FUNC_DO_CHALLENGE_GUILD")["targguildname"], "行会1");
    EXPECT_FALSE(enterEnabled());
}

using PromiseFightPrizes = InGame;

TEST_F(PromiseFightPrizes, AtMostFiveCentredAndItClosesByItself) {
    wait(1);
    // Entries are parted by bars and their fields by colons, item first. The closing bar must not
    // count as a third, empty prize.
    push("MODULE_ID_GUILD_PROMISEFIGHT FUNC_ID_SHOW_PRIZE_LIST",
         Json::object({{"prizelist", "143:100:1|406:2:0|"}}));
    wait(0.5);
    Node& panel = find("layout/reward/panel");
    ASSERT_EQ(panel.getChildren().size(), 2u);
    const float left = panel.getChildren()[0]->getPosition().x,
                right = panel.getChildren()[1]->getPosition().x;
    // Neighbours stand 100 apart, and their mean is half the panel's width, so the row is centred
    // whatever its length.
    EXPECT_EQ(right - left, 100);
    EXPECT_EQ((left + right) / 2, panel.getContentSize().width / 2);
    wait(5);
    EXPECT_FALSE(isShown("btn_Exit"));
    // The list is cut to five first and unknown items drop out after that: of 143, 406, 141, 99999
    // and 101 four remain. Dropping 99999 first would let 1060 move up and show five.
    push("MODULE_ID_GUILD_PROMISEFIGHT FUNC_ID_SHOW_PRIZE_LIST",
         Json::object({{"prizelist", "143:1|406:2|141:3|99999:1|101:5|1060:6|1061:7"}}));
    wait(0.5);
    EXPECT_EQ(find("layout/reward/panel").getChildren().size(), 4u);
}

}  // namespace
