/*
 * Plays scenario rules and world features from the client's side: instances, tasks, mail,
 * purchases, fallback rules and typed replies. A test usually starts the servers with rules that
 * count or record events, enters, triggers the events by requests or applied actions, and reads
 * the recorded values with valueOf. What an applied action sends is not returned by apply and has
 * to be fetched with link_->takeOutput, whereas ask returns the messages itself.
 */
#include "protocol/PanelID.h"
#include "protocol/UiEnums.h"
#include "sandbox/world/Units.h"
#include "tests/sandbox/SandboxFixture.h"

namespace sandbox {
namespace {

class Mechanics : public SandboxTest {
protected:
    // Always sends both blows, so a monster that falls at the first gets a blow after its death.
    void strike(int64_t monster) {
        for (int blow = 0; blow < 2; ++blow) ask("CM_HIT", Json::object({{"TargetID", monster}}));
    }
};

// Monster IDs count up from here, so kFirstMonster + 1 is the second one placed.
constexpr int64_t kFirstMonster = 910'000'001;

/// A monster of 60 health, so two blows fell it.
constexpr const char* kEnterCave = R"({"run": "@enterInstance", "with": {"instance": 7, "monsters": [
    {"name": "寒潭水鬼", "level": 9, "health": 60, "exp": 10, "at": [[7, 15], [6, 16]]}]}})";

TEST_F(Mechanics, AnInstanceHoldsItsOwnMonstersAndItsLastKillLeadsBack) {
    // The second kill rule counts only monsters of that name, and the last rule leaves the
    // instance by itself once the final monster falls.
    start(R"({"rules": [
        {"on": "@kill", "add": {"kills": 1}, "set": {"lastMap": "${req.map}"}},
        {"on": "@kill", "if": "req.monster == '寒潭水鬼'", "add": {"ghosts": 1}},
        {"on": "@lastKill", "set": {"cleared": "${req.instance}"}, "run": "@leaveInstance"}]})");
    enter();
    const Json home = valueOf("[mapID]");
    apply(kEnterCave);
    const Json inside = messagesIn(link_->takeOutput());
    EXPECT_EQ(inside["SM_MAPINFO"]["MapUID"], 3);
    EXPECT_EQ(inside["SM_APPEAR"]["Name"], "寒潭水鬼");

    strike(kFirstMonster);
    servers_->advance(30);
    EXPECT_FALSE(messagesIn(link_->takeOutput()).has("SM_APPEAR")) << "nothing returns in an instance";
    // After one of two kills cleared is still 0 and the map is still 3, so @lastKill has not fired
    // early.
    EXPECT_EQ(valueOf("[kills, ghosts, lastMap, cleared, mapID]").dump(), "[1,1,3,0,3]");

    strike(kFirstMonster + 1);
    // cleared holds 7, the instance number given in kEnterCave, and the same kill has already led
    // back to the home map.
    EXPECT_EQ(valueOf("[kills, cleared]").dump(), "[2,7]");
    EXPECT_EQ(valueOf("[mapID]"), home);
}

TEST_F(Mechanics, LeavingTheGameInsideAnInstanceReturnsWhereHeStood) {
    enter();
    const Json home = valueOf("[mapID]");
    apply(kEnterCave);
    // If the second entry overwrote the way back, it would store map 3 and the character would
    // return into the cave.
    apply(kEnterCave);  // a second entry keeps the first way back
    EXPECT_EQ(valueOf("mapID"), 3);
    // Enters again without leaving first, so the return has to happen as part of the new entry.
    EXPECT_EQ(enter()["SM_MAPINFO"]["MapUID"], home[0]);
    apply(R"({"run": "@leaveInstance"})");
    EXPECT_FALSE(messagesIn(link_->takeOutput()).has("SM_MAPINFO")) << "outside, leaving does nothing";
}

TEST_F(Mechanics, TheWorldsKillsAndHandedInTasksAreHeard) {
    start(R"({"rules": [{"on": "@taskDone", "push": {"done": "${req.task}"}},
                        {"on": "@kill", "push": {"killed": "${req.monster}"}}]})",
          {"world"});
    enter(kFreshRealm);
    // The click opens a window whose Param and TransID must be sent back in the task request. The
    // same two steps accept the task the first time and hand it in the second time.
    const auto talkToTheElder = [&] {
        const Json window = ask("CM_CLICKNPC", Json::object({{"ObjID", npcObjID(1)}}))["SM_OPENWINDOW"];
        ask("CM_TASK_CLICK", Json::object({{"TaskID", window["Param"]}, {"TransID", window["TransID"]}}));
    };
    talkToTheElder();  // accepts the hunt for two rats
    apply(R"({"run": "@teleport", "with": {"mapid": 1, "x": 30, "y": 14}})");
    strike(kFirstMonster + 1);  // the rat at 31, 14
    strike(kFirstMonster + 1);  // fallen already
    // One entry after two calls to strike: blows on a fallen rat raise no further @kill.
    EXPECT_EQ(valueOf("killed").dump(), R"(["偷粮鼠"])");
    apply(R"({"run": "@teleport", "with": {"mapid": 1, "x": 29, "y": 15}})");
    strike(kFirstMonster);
    // Both rats are dead by now, yet @taskDone waits for the talk with the elder.
    EXPECT_EQ(valueOf("done").dump(), "0") << "not yet handed in";
    talkToTheElder();
    EXPECT_EQ(valueOf("done").dump(), "[1]");
}

TEST_F(Mechanics, EveryRuleHearsThatAnItemWasUsedUp) {
    start(R"({"rules": [{"on": "@itemUsed", "add": {"uses": 1}},
                        {"on": "@itemUsed", "if": "req.item == 180", "add": {"coins": "${req.count}"}}]})");
    enter();
    apply(R"({"give": {"item": 180, "count": 2}})");
    ask("CM_USEITEM", Json::object({{"RecogID", valueOf("bag[len(bag) - 1].RecogID")}, {"UseCount", 2}}));
    // Two items spent by one request are one event with a count of 2, so uses rises by 1 and coins
    // by 2. Both rules run; the first does not keep the event from the second.
    EXPECT_EQ(valueOf("[uses, coins]").dump(), "[1,2]");
}

class Mailbox : public SandboxTest {
protected:
    static constexpr const char* kList = "MODULE_ID_MAILBOX FUNC_SEND_MAILLIST";
    static constexpr const char* kOne = "MODULE_ID_MAILBOX FUNC_UPDATE_SINGLE_MAIL";

    Mailbox() { enter(kFreshRealm); }
    // Delivers a mail and returns the list sent with it, newest first, so element 0 is the mail
    // just made. prizes is put in as raw JSON and must be an array.
    Json mail(std::string_view title, std::string_view prizes = "[]") {
        apply(fmt::format(R"({{"run": "@mail", "with": {{"title": "{}", "sender": "云伯", "text": "见字如面",
                              "prizes": {}}}}})",
                          title, prizes));
        return messagesIn(link_->takeOutput())[kList];
    }
    // A mailID of 0 stands for none and sends an empty request, as the functions for the whole
    // mailbox need.
    Json act(std::string_view function, int64_t mailID = 0) {
        return ask(fmt::format("MODULE_ID_MAILBOX {}", function),
                   mailID ? Json::object({{"mailid", mailID}}) : Json());
    }
};

TEST_F(Mailbox, AMailIsDeliveredOpenedAndItsPrizesTakenOnce) {
    mail("旧信");
    const Json list =
        mail("春节贺礼", R"([{"item": 141, "count": 8000}, {"item": 406, "count": 3, "bind": 1}])");
    ASSERT_EQ(list.size(), 2);
    const Json newest = list[0];
    EXPECT_EQ(newest["Title"], "春节贺礼");
    EXPECT_EQ(newest["HaveRead"], false);
    EXPECT_EQ(newest["HavePrize"], true);
    EXPECT_FALSE(newest.has("Msg")) << "the list carries no text";

    const Json opened = act("FUNC_UPDATE_SINGLE_MAIL", newest["MailID"].asInt64())[kOne];
    EXPECT_EQ(opened["Msg"], "见字如面");
    // Each prize is written as item, count and bind flag, closed by a bar; a missing bind becomes
    // 0.
    EXPECT_EQ(opened["PrizeInfo"], "141:8000:0|406:3:1|");
    EXPECT_EQ(opened["HaveRead"], true);

    // The character may already own some of item 141, so the gain is measured against this count.
    // The second attempt to take the prizes comes before the check and must add nothing to the
    // 8000.
    const Json gold = valueOf("count(141)");
    EXPECT_EQ(act("FUNC_TAKEPRIZE_SINGLE_MAIL", newest["MailID"].asInt64())[kOne]["HavePrize"], false);
    EXPECT_TRUE(act("FUNC_TAKEPRIZE_SINGLE_MAIL", newest["MailID"].asInt64()).has("SM_TEXTMESSAGE"));
    EXPECT_EQ(valueOf("[count(141) - " + gold.asText() + ", count(406), bag[len(bag) - 1].CtrlFlags]").dump(),
              "[8000,3,1]");
}

TEST_F(Mailbox, DeletingKeepsWhatStillHoldsPrizes) {
    const Json held = mail("附件未领", R"([{"item": 406, "count": 1}])")[0]["MailID"];
    const Json read = mail("已读")[0]["MailID"];
    const Json unread = mail("未读")[0]["MailID"];
    act("FUNC_UPDATE_SINGLE_MAIL", read.asInt64());

    EXPECT_TRUE(act("FUNC_DEL_SINGLE_MAIL", held.asInt64()).has("SM_TEXTMESSAGE"));
    // Only the opened mail without prizes goes. The unread one stays, and so does the one with
    // prizes, which is older and therefore second.
    const Json left = act("FUNC_DEL_ALL_MAILS")[kList];
    ASSERT_EQ(left.size(), 2);
    EXPECT_EQ(left[0]["MailID"], unread);
    EXPECT_EQ(left[1]["MailID"], held);

    EXPECT_EQ(act("FUNC_TAKEPRIZE_ALL_MAILS")[kList][1]["HavePrize"], false);
    // Once its prizes are taken the mail can be deleted; a SendTime of 0 in the reply marks a mail
    // that no longer exists.
    EXPECT_EQ(act("FUNC_DEL_SINGLE_MAIL", held.asInt64())[kOne]["SendTime"], 0);
    EXPECT_EQ(act("FUNC_UPDATE_SINGLE_MAIL", held.asInt64())[kOne]["SendTime"], 0) << "gone";
    EXPECT_TRUE(act("FUNC_TAKEPRIZE_ALL_MAILS").has("SM_TEXTMESSAGE"));
}

TEST_F(Mailbox, ANewCharacterFindsTheWelcomeMailOfTheWelfareFile) {
    start("{}", {"welfare", "arena"});  // the arena tells its rank mail
    enter(kFreshRealm);
    // The newest comes first, so the welcome mail is element 1.
    const Json list = act("FUNC_SEND_MAILLIST")[kList];
    ASSERT_EQ(list.size(), 2);  // the welcome, and a compensation delivered after it
    EXPECT_EQ(act("FUNC_UPDATE_SINGLE_MAIL", list[1]["MailID"].asInt64())[kOne]["PrizeInfo"],
              "141:10000:0|191:1:1|");
}

TEST_F(Mechanics, APaidOrderDeliversItsOfferOrItsIngotsAndIsTallied) {
    // Item 1 has ingots and delivers 60 of item 142, while item 101 has none and leaves its
    // delivery to the @order rule.
    start(R"({"data": {"products": [{"item": 1, "yuan": 6, "ingots": 60}, {"item": 101, "yuan": 30}]},
        "rules": [
        {"on": "@order", "if": "req.itemid == 101", "add": {"heroOffers": 1}},
        {"on": "@recharged", "push": {"heard": "${[req.itemid, req.yuan, req.total, req.today, req.days]}"}}]})");
    enter(kFreshRealm);
    const auto buy = [&](int item) {
        ask("MODULE_ID_RECHARGE FUN_DESKTOP_PURCHASE", Json::object({{"itemid", item}}));
    };
    buy(1);
    buy(101);
    // 6 + 30 = 36 yuan, both on one day, so the total and today's sum agree and the days count 1.
    EXPECT_EQ(valueOf("[count(142), heroOffers, rechargeTotal, rechargeToday, rechargeDays]").dump(),
              "[60,1,36,36,1]");
    servers_->advance(24 * 3600);
    EXPECT_EQ(valueOf("rechargeToday"), 0);
    buy(1);
    EXPECT_TRUE(ask("MODULE_ID_RECHARGE FUN_DESKTOP_PURCHASE", R"({"itemid": 77})").has("SM_TEXTMESSAGE"));
    // After a day today's sum restarts at 6 while the total goes on to 42 and the days to 2. The
    // unknown item 77 is refused and leaves no entry.
    EXPECT_EQ(valueOf("heard").dump(), "[[1,6,6,6,1],[101,30,36,36,1],[1,6,42,6,2]]");
}

TEST_F(Mechanics, TheAdvancedCharactersPaidHistoryAgreesWithItsVipLevelAndItsTiers) {
    // The files that read the total, and those that they read.
    const std::vector<std::string> areas{"recharge", "merge", "rechargeActivity", "welfare", "events",
                                         "arena",    "heroes"};
    start("{}", areas);
    enter(kFreshRealm);
    EXPECT_EQ(valueOf("[vip, rechargeTotal]").dump(), "[0,0]");

    // The second start uses the default character, which has a paid history, in contrast to the
    // fresh one above that must show zeros.
    start("{}", areas);
    enter();
    EXPECT_EQ(valueOf("[vip, len(recharge.vipReached), rechargeTotal, rechargeToday, rechargeDays]").dump(),
              "[5,5,616,0,2]");
    const Json state = ask("MODULE_ID_RECHARGE RECHARGE_CHANGE")["MODULE_ID_RECHARGE RECHARGE_CHANGE"];
    // 1000 - 616 = 384 is still to be paid for the next level.
    EXPECT_EQ(state["needrecharge"], 384);
    EXPECT_EQ(state["nextviprecharge"], 1000);
    // Tiers under the total are claimed, the next one above it is open: nothing is left waiting, nothing is
    // won that was not paid for.
    const auto flags = [&](std::string_view expression) {
        Json out = Json::array();
        for (const Json& row : valueOf(expression)) out.push(row["btnflag"]);
        return out.dump();
    };
    // The two panels mark a claimed tier differently, 2 here and 3 in the next list; 1 is a tier
    // not yet reached in both.
    EXPECT_EQ(flags("merge.rechargeFlags.btnflags"), "[2,2,2,1]");
    EXPECT_EQ(flags("rechargeActivity.totalChange.btnflags"), "[3,3,3,3,3,1,1,1]");
    EXPECT_EQ(valueOf("rechargeActivity.superPrizeChange.status"), 1);
    // The 3s stand at indexes 2 and 4, which are days 3 and 5 counted from one and match the
    // rechargeDays of 2.
    EXPECT_EQ(flags("slice(welfare.fifteenState.rechargeBtnFlags, 0, 6)"), "[1,1,3,1,3,1]")
        << "paid on days 3 and 5";
}

TEST_F(Mechanics, AFallbackAnswersOnlyWhatNoRuleOrHandlerTook) {
    start(R"({"rules": [
        {"on": "CM_HIT", "fallback": true, "add": {"hits": 1}},
        {"on": "MODULE_ID_SIGN Get_Reward", "fallback": true, "add": {"claims": 1}},
        {"on": "MODULE_ID_SIGN Get_Reward", "if": "req.kind == 1", "add": {"firstClaims": 1}}]})");
    enter();
    ask("CM_HIT", R"({"TargetID": 5})");
    ask("MODULE_ID_SIGN Get_Reward", R"({"kind": 1})");
    ask("MODULE_ID_SIGN Get_Reward", R"({"kind": 2})");
    // The blow never reaches its fallback. Kind 1 is taken by the rule with the condition, so only
    // kind 2 falls through to claims.
    EXPECT_EQ(valueOf("[hits, claims, firstClaims]").dump(), "[0,1,1]") << "the units take every blow";
}

TEST_F(Mechanics, AGoToRequestIsAnsweredWithTheOpenPanelTip) {
    start(R"({"rules": [{"on": "MODULE_ID_SIGN Get_Reward", "run": "@goTo",
                         "with": {"panel": "${PanelID.MailBoxPanel}", "frame": "${req.page}"}}]})");
    enter();
    const Json tip = ask("MODULE_ID_SIGN Get_Reward", R"({"page": 2})")["SM_MOBILE_CLIENT_TIP"];
    EXPECT_EQ(tip["TipType"], static_cast<int>(TipsType::openPanel));
    // Params holds the panel, the frame taken from the request's page, and a third value that
    // stays 0 when the rule gives none.
    EXPECT_EQ(tip["Params"].dump(), fmt::format("[{},2,0]", static_cast<int>(PanelID::MailBoxPanel)));
}

TEST_F(Mechanics, ATypedReplyCarriesItsRows) {
    enter();
    apply(
        R"({"send": ["SM_TITLE_LIST", {"TitleInfoVec": [{"TitleID": 3, "EndTime": 99}, {"TitleID": 8}]}]})");
    // The second row was sent without EndTime, and the typed message fills it in as 0.
    EXPECT_EQ(messagesIn(link_->takeOutput())["SM_TITLE_LIST"].dump(),
              R"({"TitleInfoVec":[{"TitleID":3,"EndTime":99},{"TitleID":8,"EndTime":0}]})");
}

}  // namespace
}  // namespace sandbox
