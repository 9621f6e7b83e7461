/*
 * Plays the hero screens against the sandbox server, from the first hero through line-up, levels,
 * skills, training, equipment, ranks and god skills to combo strikes and resets. The tests build
 * servers that include the hero scenario, enter a fresh or an advanced realm, and send requests
 * whose replies are read by message name. Cards say who is on board, resting or dead, while one
 * player attribute holds the called hero, so many tests check the two together. Refusals mostly
 * show as a text message or as the absence of the usual update.
 */
#include "tests/sandbox/SandboxFixture.h"

namespace sandbox {
namespace {

class Heroes : public SandboxTest {
protected:
    /// The servers with heroes.json beside the usual start.
    void startWithHeroes() {
        // The old servers go before their replacements are built, so each call begins with fresh
        // players at kStartTime. The scenarios are checked before any server uses them.
        servers_.reset();
        std::vector<JsonFile> files{{"trial", Json::object()}};
        for (const std::string name : {"base", "newcomer", "services", "heroes"})
            files.push_back({name, readJson(options_.scenarioDir + "/" + name + ".json")});
        const auto content = make<Content>(options_, files);
        content->scenarios.check();
        servers_.emplace(options_, content, Addresses(), kStartTime);
    }

    Json card(const Json& answer) { return answer["SM_HEROCARD_UPDATE"]; }
    // Gives the HeroID of the called hero, or 0 when none is on board.
    Json called() { return valueOf("value(IntValueType.INTVALUE_SELECTED_HEROID)"); }
};

TEST_F(Heroes, TheGenderChoiceAtTheUnlockLevelBringsAFirstHeroOnBoardAndCalled) {
    startWithHeroes();
    const Json entered = enter(kFreshRealm);
    // At entry the level is still too low for the question; reaching 12 brings it.
    EXPECT_FALSE(entered.has("MODULE_ID_UI FUN_SHOW_HERO_GENDER_UI"));
    EXPECT_EQ(entered["SM_HEROCARDS_INFO"]["Cards"].size(), 12);
    apply(R"({"attr": {"INTVALUE_LEVEL": 12}})");
    // The question is sent by the server because of the level change and is not a reply to a
    // request, so it is taken from the link's output.
    const Json asked = messagesIn(link_->takeOutput());
    EXPECT_EQ(asked["MODULE_ID_UI FUN_SHOW_HERO_GENDER_UI"].dump(), R"({"job":1,"gender":1})");

    // The answer asks for gender 2 although the question proposed 1, so the female card shows that
    // the player's choice counts.
    const Json chosen = ask("MODULE_ID_UI FUN_CHOOSE_HERO_GENDER", R"({"job": 1, "gender": 2})");
    EXPECT_EQ(card(chosen)["Status"], HeroCardStatus::onboard);
    EXPECT_EQ(card(chosen)["ReadyIdx"], 1);
    EXPECT_EQ(card(chosen)["Sex"], Sex::FEMALE);
    EXPECT_TRUE(chosen.has("SM_HERO_ABILITY") && chosen.has("SM_HERO_MAGICLIST"));
    EXPECT_EQ(called(), 1);
    EXPECT_FALSE(ask("MODULE_ID_UI FUN_CHOOSE_HERO_GENDER", R"({"job": 2})").has("SM_HEROCARD_UPDATE"))
        << "a second answer gives nothing";
}

TEST_F(Heroes, LevelsCostGoldAndStopAtThePlayersLevel) {
    startWithHeroes();
    enter(kFreshRealm);
    apply(R"({"attr": {"INTVALUE_LEVEL": 14}, "give": [{"item": 141, "count": 3000}]})");
    ask("MODULE_ID_UI FUN_CHOOSE_HERO_GENDER", R"({"job": 2, "gender": 1})");
    const Json one = ask("CM_HERO_REQ_UPGRADE", R"({"UpgradeMode": 0, "HeroID": 2})");
    EXPECT_EQ(one["SM_HERO_ACK_UPGRADE"]["BeforeAbility"]["Level"], 1);
    EXPECT_EQ(one["SM_HERO_ACK_UPGRADE"]["AfterAbility"]["Level"], 2);
    // The first level cost 500 of the 3000.
    EXPECT_EQ(valueOf("count(-141)"), 2500);
    // Levels 2, 3 and 4 cost 800, 1100 and 1400: the quick mode goes as far as the gold.
    EXPECT_EQ(ask("CM_HERO_REQ_UPGRADE", R"({"UpgradeMode": 1, "HeroID": 2})")["SM_HERO_ABILITY"]["Level"],
              4);
    apply(R"({"give": [{"item": 141, "count": 100000}]})");
    // With costs still rising by 300 a level, going from 4 to 14 takes 27500 gold. The purse
    // covers that, so the hero stops at the player's level of 14, and the single step after it is
    // refused with a text.
    ask("CM_HERO_REQ_UPGRADE", R"({"UpgradeMode": 1, "HeroID": 2})");
    EXPECT_TRUE(ask("CM_HERO_REQ_UPGRADE", R"({"UpgradeMode": 0, "HeroID": 2})").has("SM_TEXTMESSAGE"));
}

TEST_F(Heroes, RecruitingFillsAnEmptySlotOfTheJobAndTheLineUpFollowsTheCards) {
    startWithHeroes();
    enter(kFreshRealm);
    EXPECT_TRUE(ask("CM_HEROCARD_CHGSTATUS", R"({"HeroID": 4, "Status": "recruited"})").has("SM_TEXTMESSAGE"))
        << "without the stones";
    apply(R"({"give": [{"item": 7603, "count": 40}, {"item": 7600, "count": 20}]})");
    // The first recruit finds its job's slot empty, so it goes on board and is called without a
    // further request.
    const Json first = ask("CM_HEROCARD_CHGSTATUS", R"({"HeroID": 4, "Status": "recruited"})");
    EXPECT_EQ(card(first)["ReadyIdx"], 1);
    EXPECT_EQ(called(), 4);
    const Json second = ask("CM_HEROCARD_CHGSTATUS", R"({"HeroID": 1, "Status": "recruited"})");
    EXPECT_EQ(card(second)["Status"], HeroCardStatus::recruited) << "the warrior's slot is taken";
    // A hero cannot be put in another job's slot: index 2 is refused for this warrior, while index
    // 1 is accepted below.
    EXPECT_TRUE(ask("CM_HEROCARD_CHGSTATUS", R"({"HeroID": 1, "Status": "onboard", "ReadyIdx": 2})")
                    .has("SM_TEXTMESSAGE"));
    // Putting hero 1 in the slot sends hero 4 to rest. The called hero has to follow, or it would
    // point at one that no longer stands on board.
    const Json replaced =
        ask("CM_HEROCARD_CHGSTATUS", R"({"HeroID": 1, "Status": "onboard", "ReadyIdx": 1})");
    EXPECT_EQ(called(), 1) << "the called hero rested, and the one in its place is called";
    EXPECT_EQ(replaced["SM_HEROCARD_UPDATE"]["HeroID"], 1);
    // Resting the hero on board does not bring the other one back, so the call falls to 0 and
    // recalling hero 4, who is still resting, is refused.
    ask("CM_HEROCARD_CHGSTATUS", R"({"HeroID": 1, "Status": "recruited"})");
    EXPECT_EQ(called(), 0) << "no hero stands on board";
    EXPECT_TRUE(ask("CM_HERO_RECALL", R"({"HeroID": 4})").has("SM_TEXTMESSAGE"));
}

TEST_F(Heroes, TheAdvancedStartHasItsLineUpAndADeadHeroComesBackWithTimeOrIngots) {
    startWithHeroes();
    const Json entered = enter(kAdvancedRealm);
    int onboard = 0;
    int recruited = 0;
    for (const Json& each : entered["SM_HEROCARDS_INFO"]["Cards"]) {
        // Each comparison adds 0 or 1. A card has one status, so the five recruited do not include
        // the three on board.
        onboard += each["Status"] == HeroCardStatus::onboard;
        recruited += each["Status"] == HeroCardStatus::recruited;
        if (each["HeroID"] == 9) EXPECT_EQ(each["CurPics"], each["MaxPics"]);
        // Hero 8 starts out dead with half an hour left to wait, which the revival below cuts to
        // 0.
        if (each["HeroID"] == 8) EXPECT_EQ(each["WaitReliveSec"], 1800);
    }
    EXPECT_EQ(std::pair(onboard, recruited), std::pair(3, 5));
    EXPECT_EQ(called(), 4);
    EXPECT_TRUE(ask("CM_HERO_RECALL", R"({"HeroID": 8})").has("SM_TEXTMESSAGE")) << "dead";
    // Reviving ends the wait at once, and the hero must come back with some health.
    const Json revived = ask("CM_HERO_RELIVE", R"({"HeroID": 8})");
    EXPECT_EQ(card(revived)["WaitReliveSec"], 0);
    EXPECT_GT(revived["SM_HERO_ABILITY"]["HP"].asInt(), 0);
}

TEST_F(Heroes, SkillsAreLearntFromBooksRaisedWithPagesAndSwitched) {
    startWithHeroes();
    enter(kFreshRealm);
    apply(
        R"({"attr": {"INTVALUE_LEVEL": 14}, "give": [{"item": 8006, "count": 2}, {"item": 242, "count": 15}]})");
    ask("MODULE_ID_UI FUN_CHOOSE_HERO_GENDER", R"({"job": 3, "gender": 1})");
    const Json book = valueOf("bag[find(bag, 'ItemID', 8006)].RecogID");
    const Json learnt = ask("CM_HERO_USE_ITEM", Json::object({{"HeroID", 3}, {"ItemRecogID", book}}));
    EXPECT_EQ(learnt["SM_HERO_MAGICADD"]["MagicInfo"]["MagicID"], 121);
    EXPECT_EQ(valueOf("count(8006)"), 1);
    // The request is answered but spends no pages, because the hero is still below level 11. The
    // quick upgrade further down lifts that limit.
    const Json raised = ask("CM_HERO_REQ_ADDSKILLEXP", R"({"HeroID": 3, "SkillID": 121, "Param": 50})");
    EXPECT_EQ(raised["SM_HERO_ACK_ADDSKILLEXP"]["Param"], 0) << "level 11 is needed";
    apply(R"({"give": [{"item": 141, "count": 100000}]})");
    ask("CM_HERO_REQ_UPGRADE", R"({"UpgradeMode": 1, "HeroID": 3})");
    const Json now = ask("CM_HERO_REQ_ADDSKILLEXP", R"({"HeroID": 3, "SkillID": 121, "Param": 50})");
    // Fifty pages are offered and ten are missing, so ten of the fifteen are spent and five stay
    // in the bag. The reply's Param is the number used, not the number asked for.
    EXPECT_EQ(now["SM_HERO_ACK_ADDSKILLEXP"]["Param"], 10) << "no more than the missing experience";
    EXPECT_EQ(valueOf("count(242)"), 5);
    EXPECT_EQ(now["SM_HERO_MAGICADD"]["MagicInfo"]["Level"], 2);
    // The request names no state: it flips the skill, which was on after being learnt.
    const Json flipped = ask("CM_HERO_SKILL_STATUS", R"({"HeroID": 3, "MagicID": 121})");
    EXPECT_EQ(flipped["SM_HERO_MAGICSTATUS"]["IsOpen"], false);
}

TEST_F(Heroes, TrainingSpendsSoulsAndTheBreakthroughMakesTheNextCard) {
    startWithHeroes();
    enter(kAdvancedRealm);
    // Ordinary training cannot pass this level, so no training update comes; only the separate
    // upgrade operation goes further.
    const Json step = ask("CM_HERO_REQ_TRAINING", R"({"HeroID": 4, "OpCode": "autotrain"})");
    EXPECT_FALSE(step.has("SM_HERO_UPDATE_TRAININGINFO")) << "level 19 needs the breakthrough";
    const Json through = ask("CM_HERO_REQ_TRAINING", R"({"HeroID": 4, "OpCode": "upgrade"})");
    // The breakthrough replaces card 4 with card 7, which inherits the slot. The called hero must
    // change with it, since the old number no longer stands for a card on board.
    EXPECT_EQ(card(through)["HeroID"], 7);
    EXPECT_EQ(card(through)["ReadyIdx"], 1);
    EXPECT_EQ(through["SM_HERO_UPDATE_TRAININGINFO"]["CurTrainingLevel"], 20);
    EXPECT_EQ(called(), 7);
    // The advance test below spends 20 of the same stock and ends with 20, so the start holds 40
    // and the breakthrough took 10.
    EXPECT_EQ(valueOf("count(7603)"), 30);
}

TEST_F(Heroes, EquipmentGoesOnTheHeroAndBackToTheBag) {
    startWithHeroes();
    enter(kAdvancedRealm);
    const Json ring = valueOf("bag[find(bag, 'ItemID', 8506)].RecogID");
    // The request uses the player's position name, and the reply gives the hero's own position for
    // it. The ring leaves the bag under the same RecogID that the hero then wears.
    const Json on = ask("CM_HERO_TAKEON",
                        Json::object({{"HeroID", 4}, {"EquipObjID", ring}, {"Pos", "EQUIPPOS_R_RING"}}));
    EXPECT_EQ(on["SM_HERO_EQUIP_ADD"]["EquipInfo"]["Pos"], EquipPos::EQUIPPOS_HERO_R_RING);
    EXPECT_EQ(on["SM_BAGITEM_DEL"]["ItemRecogID"], ring);
    const Json wizardRing = valueOf("bag[find(bag, 'ItemID', 8614)].RecogID");
    // Hero 4 is of another job than this ring is for, so nothing is put on.
    EXPECT_FALSE(ask("CM_HERO_TAKEON",
                     Json::object({{"HeroID", 4}, {"EquipObjID", wizardRing}, {"Pos", "EQUIPPOS_L_RING"}}))
                     .has("SM_HERO_EQUIP_ADD"));
    const Json off = ask("CM_HERO_TAKEOFF",
                         Json::object({{"HeroID", 4}, {"EquipObjID", ring}, {"Pos", "EQUIPPOS_R_RING"}}));
    EXPECT_EQ(off["SM_HERO_EQUIP_DEL"]["Pos"], EquipPos::EQUIPPOS_HERO_R_RING);
    // Taking the ring off must return the same object, not a new one of its kind.
    EXPECT_EQ(off["SM_BAGITEM_ADD"]["ItemInfo"]["RecogID"], ring);
}

TEST_F(Heroes, AnAdvanceSpendsStonesAndGoldAndReportsBothRanks) {
    startWithHeroes();
    enter(kAdvancedRealm);
    const Json info = ask("MODULE_ID_HERO_RANK FUNC_UPDATE_HERO_RANK_INFO", R"({"HeroID": 4})");
    EXPECT_EQ(info["MODULE_ID_HERO_RANK FUNC_UPDATE_HERO_RANK_INFO"]["NeedPicItemNum"], 20);
    apply(R"({"give": [{"item": 141, "count": 100000}]})");
    const Json advanced = ask("MODULE_ID_HERO_RANK FUNC_UPGRADE_HERO_RANK_LEVEL", R"({"HeroID": 4})");
    const Json result = advanced["MODULE_ID_HERO_RANK FUNC_UPGRADE_HERO_RANK_LEVEL"];
    // The reply gives the rank before the advance and the one reached, while the card shows just
    // the new one. Both sides are pairs of Json so that they compare as one type.
    EXPECT_EQ(std::pair(result["CurRankLv"], result["NextRankLv"]), std::pair(Json(3), Json(4)));
    EXPECT_EQ(card(advanced)["RankLv"], 4);
    // The 20 stones announced as the need are gone from the 40 at the start.
    EXPECT_EQ(valueOf("count(7603)"), 20);
}

TEST_F(Heroes, GodSkillsWakeAtTheirGatesAndStayAwake) {
    const auto states = [](const Json& answer) {
        return answer["MODULE_ID_HERO_SUPER_SKILL FUNC_SEND_CHG_INFO"].dump();
    };
    startWithHeroes();
    enter(kFreshRealm);
    EXPECT_EQ(states(ask("MODULE_ID_HERO_SUPER_SKILL FUNC_SEND_CHG_INFO")),
              R"({"skill1Lv":0,"skill2Lv":0,"skill3Lv":0})");

    // The second start drops the first servers, so the advanced player does not depend on what the
    // fresh one did.
    startWithHeroes();
    enter(kAdvancedRealm);
    EXPECT_EQ(
        ask("MODULE_ID_HERO_TRAINING_EX FUNC_CHGINFO")["MODULE_ID_HERO_TRAINING_EX FUNC_CHGINFO"].dump(),
        R"({"skill1Lv":1,"skill2Lv":0,"skill3Lv":0})")
        << "燕北辰 has trained past ten";
    apply(R"({"give": [{"item": 141, "count": 1000000}, {"item": 7603, "count": 200}]})");
    // The hero starts at rank 3. The first advance reaches 4 and sends no change, and the second
    // reaches 5 and wakes the second skill.
    EXPECT_FALSE(ask("MODULE_ID_HERO_RANK FUNC_UPGRADE_HERO_RANK_LEVEL", R"({"HeroID": 4})")
                     .has("MODULE_ID_HERO_SUPER_SKILL FUNC_SEND_CHG_INFO"))
        << "rank 4 opens nothing";
    const Json fifth = ask("MODULE_ID_HERO_RANK FUNC_UPGRADE_HERO_RANK_LEVEL", R"({"HeroID": 4})");
    EXPECT_EQ(states(fifth), R"({"skill1Lv":1,"skill2Lv":1,"skill3Lv":0})");
    // The same states go out under two modules, and both messages have to be sent when a skill
    // wakes.
    EXPECT_EQ(fifth["MODULE_ID_HERO_TRAINING_EX FUNC_CHGINFO"]["skill2Lv"], 1);
    EXPECT_EQ(fifth["SM_TEXTMESSAGE"]["MsgContent"], "神技「镇岳神技」已激活");

    ask("CM_HERO_REQ_RECYCLE", R"({"HeroID": 4})");
    // The reset takes the hero below the gates that woke the skills, so the states have to be
    // remembered and not worked out again from its training and rank.
    EXPECT_EQ(states(ask("MODULE_ID_HERO_SUPER_SKILL FUNC_SEND_CHG_INFO")),
              R"({"skill1Lv":1,"skill2Lv":1,"skill3Lv":0})")
        << "a reset takes no god skill back";
}

TEST_F(Heroes, TheGoldHerosIngotsComeBackByMailOnceADayForItsDays) {
    startWithHeroes();
    enter(kFreshRealm);
    const auto paidDays = [this] { return valueOf("heroes.goldHeroPaidDays").asInt(); };
    const Json bought = ask("MODULE_ID_RECHARGE FUN_DESKTOP_PURCHASE", R"({"itemid": 161})");
    const Json mails = bought["MODULE_ID_MAILBOX FUNC_SEND_MAILLIST"];
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0]["Title"], "金将元宝返还");
    // The first share is mailed with the purchase itself, so six of the seven are left for later
    // days.
    EXPECT_EQ(paidDays(), 1) << "the day of the purchase counts";
    enter(kFreshRealm);
    EXPECT_EQ(paidDays(), 1) << "once a day";
    // Eight more days pass, each with a new entry. Days 2 to 7 pay the six remaining shares, and
    // days 8 and 9 show that the payments end.
    for (int day = 2; day <= 9; ++day) {
        servers_->advance(24 * 3600);
        enter(kFreshRealm);
    }
    EXPECT_EQ(paidDays(), 7) << "for seven days, and no more";
    const Json list = ask("MODULE_ID_MAILBOX FUNC_SEND_MAILLIST")["MODULE_ID_MAILBOX FUNC_SEND_MAILLIST"];
    EXPECT_EQ(list.size(), 7);
    const Json mail =
        ask("MODULE_ID_MAILBOX FUNC_UPDATE_SINGLE_MAIL",
            Json::object({{"mailid", list[0]["MailID"]}}))["MODULE_ID_MAILBOX FUNC_UPDATE_SINGLE_MAIL"];
    // The prize is written as item, count and a third number, closed by a bar. 980 divided by 7 is
    // 140.
    EXPECT_EQ(mail["PrizeInfo"], "142:140:0|") << "980 ingots in seven shares";
}

TEST_F(Heroes, KillsFillTheAngerOfAComboAndTheStrikeSpendsIt) {
    startWithHeroes();
    enter(kAdvancedRealm);
    // Without enough anger the strike is refused.
    EXPECT_TRUE(ask("CM_OPEN_UNION_SKILL").has("SM_TEXTMESSAGE"));
    Json anger;
    for (int kill = 0; kill < 5; ++kill) {
        // The kill is raised on the session and not requested by a client, so whatever it causes
        // is read from the link's output.
        link_->session()->raise("@kill", Json::object({{"monster", "野狼"}}));
        const Json heard = messagesIn(link_->takeOutput());
        // The last update is kept, as it shows where the anger stood after the five kills.
        if (heard.has("SM_ANGER_UPDATE")) anger = heard["SM_ANGER_UPDATE"];
    }
    EXPECT_EQ(anger["AngerStatus"], AngerStatus::up);
    EXPECT_EQ(anger["AngerValue"], 100);
    // The strike uses up the whole 100, not a part of it.
    EXPECT_EQ(ask("CM_OPEN_UNION_SKILL")["SM_ANGER_UPDATE"]["AngerValue"], 0);
}

TEST_F(Heroes, AResetMailsWhatTheHeroCost) {
    startWithHeroes();
    enter(kAdvancedRealm);
    const Json returns =
        ask("CM_HERO_QUERY_RECYCLE", R"({"HeroID": 6})")["SM_HERO_QUERY_RECYCLE"]["RecycleInfo"];
    EXPECT_EQ(returns[0], 141);
    // The returns are one flat list with three entries for each item, beginning with the item's
    // number, so the size must divide by 3.
    EXPECT_EQ(returns.size() % 3, 0);
    // The query before this only announces the returns; this request resets the card to level 1
    // and sends them by mail.
    const Json reset = ask("CM_HERO_REQ_RECYCLE", R"({"HeroID": 6})");
    EXPECT_EQ(card(reset)["Level"], 1);
    EXPECT_FALSE(card(reset)["CanReborn"].asBool());
    EXPECT_EQ(reset["MODULE_ID_MAILBOX FUNC_SEND_MAILLIST"][0]["Title"], "英雄重置返还");
}

}  // namespace
}  // namespace sandbox
