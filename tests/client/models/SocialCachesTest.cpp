/*
 * Exercises the caches for guild, friends, mail and player values, where a reply is not simply
 * stored but counted, timed, merged or compared with earlier state. Each test pushes a short
 * sequence of server messages and then checks the accessors, the red points, the tips and the
 * requests that the sequence caused. The order of the pushes matters throughout, because the rules
 * under test concern what an earlier message leaves behind for a later one.
 */
#include "app/Game_UserDefault.h"
#include "app/models/FriendCache.h"
#include "app/models/GuildCache.h"
#include "app/models/GuildFarmCache.h"
#include "app/models/GuildTreeCache.h"
#include "app/models/MailCache.h"
#include "app/models/PlayerValueCache.h"
#include "app/models/Resources.h"
#include "core/LocalDataManager.h"
#include "protocol/ItemID.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/PlayerEnums.h"
#include "tests/client/models/ModelTest.h"

TEST_F(ModelTest, JoinRequestsAreFetchedByVersionAndNeverCountBelowZero) {
    const GuildCache& guild = model().guild();
    const char* version = R"({"OpID": "GOP_GET_VERSION_INFO", "GuildVersionInfo": {"RecruitVersion": 3}})";
    // Version 3 is not known yet, so the cache asks for the list of applicants. When the same
    // version is announced again after the list has arrived, no second request may follow.
    push("SM_GUILD_OP_RESULT", version);
    EXPECT_EQ(takeSent(), Texts{"CM_GUILD_OP"});
    push("SM_GUILD_OP_RESULT",
         R"({"OpID": "GOP_GET_RECRUIT", "Res": "RES_SUCCESS", "RecruitPlayerInfoVec": [{}],
                                   "GuildVersionInfo": {"RecruitVersion": 3}})");
    // This answer carries no list; the applicant received before must remain, as the red point
    // below shows.
    push("SM_GUILD_OP_RESULT", R"({"OpID": "GOP_GET_RECRUIT", "Res": "RES_SAME_VERSION"})");
    push("SM_GUILD_OP_RESULT", version);
    EXPECT_EQ(takeSent(), Texts{});
    EXPECT_TRUE(guild.ShowGuildRecruitViewRedPoint());
    // The applicant alone does not light the guild view: the player belongs to no guild here.
    EXPECT_FALSE(guild.showGuildViewRedPoint()) << "no guild";

    // Two refusals meet a single applicant. The count goes from 1 to 0 and has to stay there on
    // the second.
    for (int i = 0; i < 2; ++i) push("SM_GUILD_OP_RESULT", R"({"OpID": "GOP_REFUSE_REQ"})");
    EXPECT_FALSE(guild.ShowGuildRecruitViewRedPoint());
}

TEST_F(ModelTest, TheGuildsRedDotFollowsShownActivitiesAndALeadersApplications) {
    const GuildCache& guild = model().guild();
    push("SM_PLAYER_GUILD_INFO",
         R"({"GuildName": "听雨楼", "LevelMemberCount": 60, "PowerLv": "NORMAL_POWER"})");
    // The entry with reqnum 1 does not light the red point for NORMAL_POWER. It comes into play
    // only at the end, when the rank changes.
    push("MODULE_ID_GUILD_STORE FUNC_CURR_GOODS_LIST", R"({"goods": [{"reqnum": 1, "lefttime": 0}]})");
    push("MODULE_ID_GUILD_BOSS FUN_HOT_INFO", R"({"flag": 1})");
    EXPECT_TRUE(model().friends().showSNSRedPoint());
    EXPECT_EQ(guild.getGuildMemeberMaxCount(), 60);

    const Json hidden = Json::object({{"ModuleID", ModuleID::MODULE_ID_GUILD_BOSS}, {"CanShow", false}});
    push("MODULE_ID_GUILD_ACTIVITY_PANEL 1", Json::array({hidden}).dump());
    // The guild boss was what lit the red point; once its activity is hidden, its flag no longer
    // counts.
    EXPECT_FALSE(guild.showGuildViewRedPoint());
    push("SM_PLAYER_GUILD_INFO", R"({"GuildName": "听雨楼", "PowerLv": "MANAGER_POWER"})");
    // With the boss still hidden, the requested goods light the red point now that the player has
    // MANAGER_POWER.
    EXPECT_TRUE(guild.showGuildViewRedPoint());

    push("SM_STRVALUE_CHANGED", R"({"ObjID": 1, "Type": "STRVALUE_GUILDNAME"})");
    push("SM_STRVALUE_CHANGED", R"({"ObjID": 7001, "Type": "STRVALUE_GUILDNAME"})");
    // Nothing was taken from the list earlier in this test, so this one request is all that the
    // whole sequence sent.
    EXPECT_EQ(takeSent(), Texts{request("MODULE_ID_GUILD_ACTIVITY_PANEL 1")});
}

TEST_F(ModelTest, TheCooperativeChallengeIsClaimedOnlyWhenItsTimeHasRunOut) {
    const char* base = "MODULE_ID_COOPERATE_CHALLENGE SEND_CHALLENGE_BASE";
    push(base, R"({"LimitSecond": 2})");
    // A configuration without a time limit cancels the running countdown. The wait of 3 seconds
    // passes the former limit of 2, and no claim may be sent.
    push(base, "{}");
    game_.wait(3);
    push(base, R"({"LimitSecond": 3})");
    game_.wait(2.5);
    // Half a second remains of 3 and is reported as 1, so the countdown rounds up and does not
    // show 0 before the time is over.
    EXPECT_EQ(model().guild().getCooperateTimeCountDown(), 1);
    EXPECT_EQ(takeSent(), Texts{});
    game_.wait(3);
    EXPECT_EQ(takeSent(), Texts{request("MODULE_ID_COOPERATE_CHALLENGE REQ_CHALLENGE_REWARD")});
}

// State that arrives before the configuration is dropped, and a new configuration discards the
// state held so far. The requests listed in a row are those that its configuration triggers.
TEST_F(ModelTest, GuildActivityStateIsKeptOnlyBetweenItsConfigurations) {
    const struct {
        const char *base, *state;
        Json (*read)();
        Texts asks;
    } kCases[] = {
        {"MODULE_ID_GUILD_BIAOCHE FUNC_ID_SEND_BASECONFIG",
         "MODULE_ID_GUILD_BIAOCHE FUNC_ID_SEND_CHGINFO",
         [] { return model().guild().getGuilsBiaocheChangeInfo(); },
         {}},
        {"MODULE_ID_GUILD_TREE FUNC_ID_SEND_BASECONFIG",
         "MODULE_ID_GUILD_TREE FUNC_SEND_DONATION_RANK",
         [] { return model().guildTree().getGuildTree_rank(); },
         {request("MODULE_ID_GUILD_TREE FUNC_ID_SEND_CHGINFO")}},
        {"MODULE_ID_GUILD_FARM FUN_BASE_INFO",
         "MODULE_ID_GUILD_FARM FUN_CHG_INFO",
         [] { return model().guildFarm().getGuildFarm_fieldInfo(2); },
         {request("MODULE_ID_GUILD_FARM FUN_CHG_INFO", R"({"idx":-1})"),
          request("MODULE_ID_GUILD_FARM FUN_COLLECT_INFO")}},
    };
    for (const auto& activity : kCases) {
        SCOPED_TRACE(activity.base);
        // The idx matters to the farm, whose reader asks for field 2.
        push(activity.state, R"({"idx": 2})");
        EXPECT_TRUE(activity.read().absent());
        push(activity.base, "{}");
        EXPECT_EQ(takeSent(), activity.asks);
        push(activity.state, R"({"idx": 2})");
        EXPECT_TRUE(activity.read().present());
        push(activity.base, "{}");
        EXPECT_TRUE(activity.read().absent());
        // The second configuration triggers its requests again; they are removed so that the next
        // row starts with an empty list.
        takeSent();
    }
}

TEST_F(ModelTest, TheTreeListsEachStackThatItTakesAndOffersItsBuff) {
    const GuildTreeCache& tree = model().guildTree();
    push(
        "SM_BAGITEM_LIST",
        R"({"Capacity": 9, "Items": [{"ItemID": 5, "RecogID": 1, "PileCount": 3}, {"ItemID": 6, "RecogID": 2},
                                                  {"ItemID": 5, "RecogID": 3, "PileCount": 8}]})");
    push("MODULE_ID_GUILD_TREE FUNC_ID_SEND_BASECONFIG",
         R"({"DonationInfoList": [{"itemid": 5, "addtreeexp": 20}]})");
    // Item 6 lies in the bag but is not among the configured donations, so nothing is offered.
    push("MODULE_ID_GUILD_TREE FUNC_ID_SEND_CHGINFO", R"({"DonationItemID": 6})");
    EXPECT_TRUE(tree.getGuildTree_DonationItemList().empty());
    push("MODULE_ID_GUILD_TREE FUNC_ID_SEND_CHGINFO", R"({"DonationItemID": 5})");
    const auto stacks = tree.getGuildTree_DonationItemList();
    ASSERT_EQ(stacks.size(), 2u);
    // Both stacks of item 5 are listed separately and not summed: the second is record 3 with 8
    // pieces, worth 20 each according to the configuration.
    EXPECT_EQ(std::tuple(stacks[1].recordID, stacks[1].num, stacks[1].expPer), std::tuple(3, 8, 20));

    push("MODULE_ID_GUILD_TREE FUNC_UPDATE_HAVE_BUFF", R"({"bFlag": 0})");
    EXPECT_FALSE(tree.showGuildTreeRedPoint());
    // The buff state alone is not enough; the red point also needs the module to be switched on.
    openOnly(Module_Switch_ID::MODULE_SWITCH_GUILD_TREE);
    EXPECT_TRUE(tree.showGuildTreeRedPoint());
}

TEST_F(ModelTest, OneAnswerSettlesRepeatedFriendRequests) {
    for (int i = 0; i < 2; ++i) push("SM_FRIEND_OP_RESULT", R"({"OpID": "FOP_REQ_ADD", "TargName": "青岚"})");
    EXPECT_TRUE(model().friends().showFriendViewRedPoint());
    push("SM_FRIEND_OP_RESULT", R"({"OpID": "FOP_ADD_FRIEND", "TargName": "青岚"})");
    EXPECT_FALSE(model().friends().showFriendViewRedPoint());
}

TEST_F(ModelTest, TheBlacklistRefusesRepeatsAndIsFullFromAHundredOn) {
    const char* block = "MODULE_ID_ROLE_INFO FUN_ROLE_BRIEF";
    push(block, R"({"name": "甲"})");
    // Together with the name blocked above, the list now holds one entry more than the maximum, so
    // the limit has to be tested as "at least" and not as "equal".
    for (int i = 0; i < maxBlackListCount; ++i)
        Game_UserDefault::setBlackList(std::to_string(i), Json::object());
    push(block, R"({"name": "甲"})");
    push(block, R"({"name": "乙"})");
    // The repeated name is reported as already blocked although the list is full, so the check for
    // repeats comes before the check for space.
    EXPECT_EQ(takeTips(), (Texts{"该玩家已被拉黑！", "黑名单列表已满！"}));
    EXPECT_TRUE(Game_UserDefault::getBlackList("乙").absent());
}

TEST_F(ModelTest, OnlyTheOwnGainOfFriendshipPointsIsAnnounced) {
    for (const int points : {50, 80, 60}) setValue(IntValueType::INTVALUE_FRIENDSHIP_POINT, points);
    setValue(IntValueType::INTVALUE_FRIENDSHIP_POINT, 500, 1);
    // The first value, 50, only sets the starting point. The rise to 80 is announced as 30, the
    // fall to 60 is not announced, and the 500 of another object changes neither the tips nor the
    // stored amount.
    EXPECT_EQ(takeTips(), Texts{"158 x 30"});
    EXPECT_EQ(player_getResCount(CommonItemID::CI_ID_FRIENDSHIP), 60);
}

TEST_F(ModelTest, MailsKeepTheirOrderAndTheirFetchedBodies) {
    const MailCache& mail = model().mail();
    const char* list = "MODULE_ID_MAILBOX FUNC_SEND_MAILLIST";
    const char* single = "MODULE_ID_MAILBOX FUNC_UPDATE_SINGLE_MAIL";
    const auto order = [&] {
        std::string ids;
        for (const Json row : mail.getMailVec()) ids += row["MailID"].asText();
        return ids;
    };
    push(
        list,
        R"([{"MailID": 1, "SendTime": 100}, {"MailID": 2, "SendTime": 300}, {"MailID": 3, "SendTime": 200}])");
    push(single, R"({"MailID": 3, "SendTime": 200, "Msg": "body", "PrizeInfo": "141:2:1|-5|"})");
    push(single, R"({"MailID": 4, "SendTime": 1})");
    // A SendTime of 0 removes the mail.
    push(single, R"({"MailID": 2, "SendTime": 0})");
    push(list, "{broken");
    // The list is sorted with the newest first, giving 2, 3, 1. Mail 4 is put in front despite its
    // early time, mail 2 is gone, and the broken list changed nothing.
    EXPECT_EQ(order(), "431");
    // Positions count from 1, so the last of three mails has index 3.
    EXPECT_EQ(mail.getSingleMailIndexWithMailID(1), 3);
    EXPECT_TRUE(mail.getSingleMailWithMailID(2).absent());

    // This list brings no body for mail 3. The body fetched earlier is carried over by its id,
    // while mails that are not listed disappear.
    push(list, R"([{"MailID": 3, "SendTime": 200}])");
    const Json kept = mail.getSingleMailWithIndex(1);
    EXPECT_EQ(mail.getMailTable().size(), 1);
    EXPECT_EQ(kept["Msg"], "body");
    // The text "141:2:1|-5|" holds two entries; the empty piece after the last bar is not counted.
    // In the first, the third number, 1, makes the item bound.
    ASSERT_EQ(kept["PrizeInfo"].size(), 2);
    EXPECT_EQ(kept["PrizeInfo"][0]["isBind"], true);
    EXPECT_EQ(kept["PrizeInfo"][0]["iconID"],
              LocalDataManager::getInstance().lookupItemInfo(141)->getPicID());
    // An entry with only an id gets 0 and false for the rest.
    EXPECT_EQ(kept["PrizeInfo"][1].dump(),
              R"({"itemID":-5,"num":0,"isBind":false,"qualityLv":0,"iconID":0})");
    // An empty but readable list clears the mailbox, unlike the broken one above.
    push(list, "[]");
    EXPECT_EQ(order(), "");
}
