/*
 * Drives the HUD from outside and checks what the player would see. Each test feeds it local
 * messages, pushed server messages or state changes made by the test server, then looks at the
 * nodes shown, the requests sent or the panels opened. Time matters throughout: the helpers that
 * post a local message settle before returning, while countdowns, retries and rolling numbers are
 * checked by waiting just short of or just past the moment they change.
 */
#include "app/models/GameServerInfo.h"
#include "app/views/hud/assistant/HelperTargets.h"
#include "app/views/stage/UIRootView.h"
#include "core/LocalSettingMgr.h"
#include "core/MainPlayerModel.h"
#include "core/world/MapModel.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "protocol/ItemID.h"
#include "protocol/messages/Local.h"
#include "protocol/messages/WorldLocal.h"
#include "tests/client/hud/HudTest.h"

namespace {

class HudEvents : public HudTest {
protected:
    // Names the purchase request both for `answer`, which sets the reply to it, and for `sent`,
    // which lists the requests made so far, so the counts in a test are running totals.
    static constexpr const char* kBuy = "MODULE_ID_GAMESTORE FUN_BUY_ITEM";

    void postSwitch(LocalMsgID id, bool on) {
        const auto state = LM_SwitchState::create();
        state->setIsSwitchOn(on);
        MsgCenter::getInstance().postLocalMsg(id, state);
        settle();
    }

    // The code travels as text. In these tests "-1" starts a purchase of potions, "1" ends the
    // shortage, "-4" raises the hero stone reminder, and "-3" and "none" buy nothing.
    void reportSupply(const char* code) {
        const auto report = LM_TipInfo::create();
        report->setText(code);
        MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_MAINPLAYER_DRINKINFO, report);
        settle();
    }

    void takeAll(int itemID) {
        // The count is an expression left for the server to work out: for item 111 it reads
        // `${count(111)}`, so the whole stock goes, whatever its size.
        const Json item =
            Json::object({{"item", itemID}, {"count", "${count(" + std::to_string(itemID) + ")}"}});
        server(Json::object({{"take", Json::array({item})}}));
    }

    // Clears both kinds of potion and turns automatic buying on, since a report is meant to lead
    // to a purchase here. Call it again after a potion has arrived, as that one counts as stock.
    void runOutOfPotions() {
        takeAll(CommonItemID::CI_ID_Drug1);
        takeAll(CommonItemID::CI_ID_Drug2);
        LocalSettingMgr::getInstance().setSelected(true, ELocalSettingType::eLocalSetting_autoBuyHPDrup);
    }

    void setLevel(int level) { server(Json::object({{"attr", Json::object({{"INTVALUE_LEVEL", level}})}})); }
};

TEST_F(HudEvents, AShortageBuysOnePotionAndTriesAgainEachMinute) {
    runOutOfPotions();
    // An empty reply records the request but delivers no potion, so the shortage lasts and the
    // retry can be counted.
    answer(kBuy);
    reportSupply("-3");
    reportSupply("none");
    EXPECT_EQ(sent(kBuy).size(), 0u);
    reportSupply("-1");
    EXPECT_EQ(sent(kBuy).size(), 1u);
    // Just past the minute: the reminder sends the second request without a new report.
    wait(60.1);
    EXPECT_EQ(sent(kBuy).size(), 2u);
    // The shortage is over, so a further minute must leave the total at two.
    reportSupply("1");
    wait(60.1);
    EXPECT_EQ(sent(kBuy).size(), 2u);
}

// Another report while the potion bought is on its way pays for none; the minute's reminder tries again.
TEST_F(HudEvents, ALaterReportBuysNoSecondPotionWhileTheFirstIsOnItsWay) {
    runOutOfPotions();
    answer(kBuy);
    reportSupply("-1");
    for (const char* report : {"-4", "-2", "-1"}) {
        reportSupply(report);
        EXPECT_EQ(sent(kBuy).size(), 1u) << report;
    }
    wait(60.1);
    EXPECT_EQ(sent(kBuy).size(), 2u);

    // Once a potion has come, a shortage may buy again.
    answer(kBuy, R"({"give": [{"item": 111, "count": 1}]})");
    // The third request comes from the minute's reminder and is the first to bring a potion. With
    // that one taken away again, the next report buys at once, without waiting for the minute.
    wait(60.1);
    EXPECT_EQ(sent(kBuy).size(), 3u);
    takeAll(CommonItemID::CI_ID_Drug1);
    reportSupply("-1");
    EXPECT_EQ(sent(kBuy).size(), 4u);
}

TEST_F(HudEvents, ThePotionIsBoughtWhileTheMoneyLastsAndItsLackIsToldOnce) {
    // No reply is set for the purchase in this test, so the server carries it out and the potion
    // really reaches the bag.
    runOutOfPotions();
    reportSupply("-1");
    EXPECT_EQ(MainPlayerModel::getInstance().getBagItemTotalCnt(CommonItemID::CI_ID_Drug1), 1);

    runOutOfPotions();
    // Both kinds of gold have to go, so that the next report meets an empty purse and brings up
    // the notice instead of a potion.
    takeAll(CommonItemID::CI_ID_Gold);
    takeAll(CommonItemID::CI_ID_BindGold);
    const Json opened = watchOpener(PanelID::LotteryGoldPanel);
    reportSupply("-1");
    tapText("立即前往");
    EXPECT_EQ(opened.size(), 1);
    reportSupply("-1");
    EXPECT_FALSE(showsText("购买治疗药金币不足"));
}

TEST_F(HudEvents, TheHeroStoneReminderCanBeSilenced) {
    takeAll(CommonItemID::CI_ID_HEROSTONEBIG);
    // With automatic buying off, the shortage is told to the player, who can then silence it.
    LocalSettingMgr::getInstance().setSelected(false, ELocalSettingType::eLocalSetting_autoBuyHeroStone);
    reportSupply("-4");
    tapText("不再提示");
    reportSupply("-4");
    EXPECT_FALSE(showsText("魔血石已耗尽"));
}

TEST_F(HudEvents, TheHeroStoneReminderOpensTheStoreOnTheStone) {
    takeAll(CommonItemID::CI_ID_HEROSTONEBIG);
    LocalSettingMgr::getInstance().setSelected(false, ELocalSettingType::eLocalSetting_autoBuyHeroStone);
    reportSupply("-4");
    tapText("立即前往");
    wait(0.5);
    EXPECT_EQ(text("lab_detailName"), "英雄血石（大）");
    EXPECT_TRUE(isShown("tab_4/seled"));
}

TEST_F(HudEvents, EitherKindOfFightingEndsTheOneBanner) {
    postSwitch(LocalMsgID::LM_AUTO_FIGHT_STATE_UPDATE, true);
    postSwitch(LocalMsgID::LM_MANUAL_FIGHT_STATE_UPDATE, true);
    EXPECT_EQ(part("node_banners").getChildrenCount(), 1);
    // Automatic fighting is never switched off here: the end of manual fighting alone must remove
    // the banner they share.
    postSwitch(LocalMsgID::LM_MANUAL_FIGHT_STATE_UPDATE, false);
    EXPECT_EQ(part("node_banners").getChildrenCount(), 0);
}

TEST_F(HudEvents, WithoutShoesThePrivilegeIsOfferedOnceAndThenTheStore) {
    const Json opened = watchOpener(PanelID::ShopPanel);
    postSwitch(LocalMsgID::LM_AUTO_PATHFIND_STATE_UPDATE, true);
    push("MODULE_ID_FLYINGSHOES RECV_INFO", R"({"ShoesNum": 0})");
    tap("touchPanel");
    EXPECT_TRUE(showsText("皇族特权1"));
    // Silencing the privilege's offer changes what the next tap does: it asks for a confirmation
    // that leads to the store.
    tapText("不再提示");
    tap("touchPanel");
    tapText("确  认");
    EXPECT_EQ(opened[0]["f"], 6007);
}

TEST_F(HudEvents, AShoeEndsTheWalkAtItsGoal) {
    MainPlayerModel& player = MainPlayerModel::getInstance();
    player.findPathToMonster(2, 10, 27, "all");
    wait(0.5);
    EXPECT_EQ(text("node_banners/count"), "X 20");
    // The walk is still under way. The tap must bring the player to map 2, the goal's map, within
    // the second, and take the banner's touch area away with it.
    tap("node_banners/touchPanel");
    wait(1);
    EXPECT_EQ(MapModel::getInstance().getMapUID(), 2);
    EXPECT_FALSE(isShown("node_banners/touchPanel"));
}

TEST_F(HudEvents, TheCombatScoreRollsUpFromTheFormerOne) {
    const auto change = LM_CombatScoreChanged::create();
    change->setCurrentCombatScore(105);
    change->setChangedCombatScore(10);
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_COMBAT_SCORE_CHANGED, change);
    wait(1.3);
    // The former score is 105 - 10 = 95, padded with a zero to the three digits of the new one. At
    // 1.3 seconds it has not begun to roll, by 1.5 it reads 105, and by 2.1 it is gone.
    EXPECT_EQ(find<AtlasLabel>("AtlasLabel_CombatScore").getString(), "095");
    wait(0.2);
    EXPECT_EQ(find<AtlasLabel>("AtlasLabel_CombatScore").getString(), "105");
    wait(0.6);
    EXPECT_FALSE(isShown("AtlasLabel_CombatScore"));
}

TEST_F(HudEvents, AnUnknownPrizeLeavesNoGapButCountsAmongTheFirstTen) {
    Json prizes = Json::array({Json::object({{"id", 999999}})});
    // Twelve prizes in all. The first ten are the unknown one and nine known ones, and the unknown
    // one gets no cell, which leaves nine.
    for (int i = 0; i < 11; ++i) prizes.push(Json::object({{"id", 406}, {"num", 2}}));
    push("MODULE_ID_UI FUN_SHOW_PRIZE_LIST", Json::object({{"prizelist", prizes}}));
    const std::vector<Ref<Node>> cells = find("node_ani").getChildren();
    ASSERT_EQ(cells.size(), 9u);
    EXPECT_EQ(cells[0]->getPosition(), Vec2(-180, 70));
    // The fifth cell opens the lower row. Both positions fit centred rows 120 apart: four cells
    // start at -1.5 * 120 = -180, five at -2 * 120 = -240.
    EXPECT_EQ(cells[4]->getPosition(), Vec2(-240, -70));
}

TEST_F(HudEvents, APartnersNameIsNoMarkupAndANudgeOutlastsARebuild) {
    const char* members = R"({"IsOpenWin": true, "InfoList": [
        {"PlayerName": "<font size='90'>甲", "IsFinished": false, "CanCall": true}]})";
    answer("MODULE_ID_COOPERATE_CHALLENGE REQ_SEND_URGING");
    server(R"({"run": "@startChallenge"})");
    push("MODULE_ID_COOPERATE_CHALLENGE SEND_CHALLENGE_INFO", members);
    wait(0.4);
    // The tag must appear as typed. Had the name been read as markup, it would be missing from the
    // text.
    EXPECT_NE(text("panel_des").find("<font size='90'>甲"), std::string::npos);
    EXPECT_FALSE(find("btn_lq").isTouchEnabled());

    tap("btn_cyx");
    wait(18);
    push("MODULE_ID_COOPERATE_CHALLENGE SEND_CHALLENGE_INFO", members);
    // The second push rebuilds the popup, yet the countdown goes on from the nudge: 18 seconds
    // gone and 12 left of 30. A restarted one would read close to 30.
    EXPECT_EQ(text("btn_cyx"), "12s");
    wait(12.1);
    tapText("催一下");

    closeAll();
    wait(0.4);
    EXPECT_FALSE(isShown("btn_lq"));
    // Closing the popup does not end the challenge, whose task view must stay on the stage.
    EXPECT_TRUE(UIRootView::getLimitTaskView());
}

TEST_F(HudEvents, AChallengeEndsWhileItsPopupIsHidden) {
    answer("MODULE_ID_COOPERATE_CHALLENGE REQ_CHALLENGE_REWARD");
    push("MODULE_ID_COOPERATE_CHALLENGE SEND_CHALLENGE_BASE", R"({"LimitSecond": 5})");
    wait(4.5);
    // The label runs ahead of the time left: half a second before the limit it still reads 2. The
    // end comes with the limit itself, which the next wait passes at 5.1 seconds.
    EXPECT_EQ(text("text_limit"), "00:00:02");
    wait(0.6);
    EXPECT_FALSE(isShown("text_limit"));
    EXPECT_EQ(sent("MODULE_ID_COOPERATE_CHALLENGE DELETE_CHALLENGE").size(), 1u);
}

TEST_F(HudEvents, BossEnergyRisesInStepsAndFallsAtOnce) {
    // Height over width serves as the fill, independent of the panel's size on the screen.
    const auto share = [] {
        return part("panel_gain").getContentSize().height / part("panel_gain").getContentSize().width;
    };
    push("MODULE_ID_NEW_RANDOM_BOSS FUNC_UPDATE_ENERGYINFO", R"({"maxenergy": 200, "curenergy": 80})");
    server(R"({"attr": {"INTVALUE_NEW_RANDOM_BOSS_ENERGY": 100}})");
    wait(0.45);
    // The fill is 0.1 + 0.8 * energy / maximum. 0.44 is 88 of 200, partway from 80 to 100, so the
    // rise is still going on; at 100 it comes to 0.1 + 0.8 * 0.5 = 0.5.
    EXPECT_NEAR(share(), 0.1 + 0.8 * 0.44, 0.001);
    wait(2);
    EXPECT_NEAR(share(), 0.5, 0.001);
    server(R"({"attr": {"INTVALUE_NEW_RANDOM_BOSS_ENERGY": 2}})");
    wait(0.25);
    EXPECT_FALSE(isShown("panel_gain"));
}

TEST_F(HudEvents, TheFreeVipBallOpensTheLevelUpOnlyBelowTheHighestLevel) {
    goTo("hudPanels/free-vip");
    const Json made = Json::array();
    for (const char* name : {"FreeVIPView", "VIPUpdateView"}) {
        Features::getInstance().addView(name, unowned([made, name] {
                                            Json(made).push(name);
                                            return Ref<Node>();
                                        }));
    }
    push("MODULE_ID_UI FUN_SHOWFINGER_TIP", R"({"ActionType": 3, "Status": 1})");
    EXPECT_TRUE(isShown("vip_yindao_ani"));
    // Either side of the threshold at level 3, where 1600 is enough to level up and 1599 is not,
    // then the highest level, where no amount of experience opens the level-up.
    for (const char* state : {R"({"curlv": 3, "curexp": 1599})", R"({"curlv": 3, "curexp": 1600})",
                              R"({"curlv": 15, "curexp": 99999})"}) {
        push("MODULE_ID_FREE_VIP FUNC_ID_CHG_INFO", state);
        tap("btn_vip");
    }
    EXPECT_EQ(made, Json::array({"FreeVIPView", "VIPUpdateView", "FreeVIPView"}));
    EXPECT_FALSE(isShown("vip_yindao_ani"));
}

TEST_F(HudEvents, TheAssistantListsWhatIsReachedFirstAndNamesTheGates) {
    setLevel(60);
    GameServerInfo::getInstance().openDays = 1;
    open(PanelID::GameHelpPanel, R"({"frameID": 2})");
    std::string names;
    for (const Ref<Node>& row : find<ListView>("ListView_2").getItems()) {
        // An entry already reached has no level text, so only its name is added. The gated ones
        // follow in the list's own order, not by level: 78, 81, 67, 91, 84.
        names +=
            row->find<Label>("text_name").getString() + row->find<Label>("text_needLv").getString() + " ";
    }
    EXPECT_EQ(names,
              "魔王试炼 除魔任务 英雄远征 挂机 喝酒78级开启 封魔禁地81级开启 练功房67级开启 焰火屠魔91级开启 "
              "单人押镖84级开启 ");
    tapText("我要元宝");
    // This gate counts the server's days, not the player's level: on day 1 there are 6 to go.
    EXPECT_TRUE(showsText("6天后开启"));
}

TEST_F(HudEvents, ACompleteItemCannotBeTappedAndAnotherClosesTheAssistant) {
    // More than complete, 12 of 10, to show that the bar stops at 100 percent.
    Features::getInstance().addProgress("returnSkillLoadingData", [] { return Progress{12, 10}; });
    const Json opened = watchOpener(PanelID::HeroPanel);
    open(PanelID::GameHelpPanel, R"({"frameID": 77})");
    EXPECT_EQ(find<ProgressBar>("LoadingBar_1#1").getPercent(), 100);
    EXPECT_FALSE(find("btn_qw#1").isEnabled());
    tap("btn_qw#2");
    EXPECT_EQ(opened[0]["f"], 3);
    EXPECT_FALSE(isShown("ListView_2"));
}

TEST_F(HudEvents, TheHeroPairsAddUpTheLineUp) {
    using Pair = std::pair<int64_t, int64_t>;
    // On board: levels 62, 58 and 55, training 19, 12 and 6.
    const Features& features = Features::getInstance();
    const int level = MainPlayerModel::getInstance().getLevel();
    const Progress levels = features.progress("returnHeroLvUpLoadingData");
    // The levels add up to 62 + 58 + 55 = 175, measured against the player's own level once for
    // each of the three heroes. Training adds up likewise: 19 + 12 + 6 = 37.
    EXPECT_EQ(std::pair(levels.current, levels.target), Pair(175, 3 * level));
    const Progress training = features.progress("returnHeroCultivateLoadingData");
    EXPECT_EQ(std::pair(training.current, training.target), Pair(37, 90));
    const Progress skills = features.progress("returnHeroSkillUpLoadingData");
    EXPECT_LT(skills.current, skills.target);
    // Two heroes without skills and one whose only skill is at its top level. The pair is then
    // full, though it is not the plain sum of levels, which would be 5 of 5.
    push("SM_HERO_MAGICLIST", R"({"HeroID": 4})");
    push("SM_HERO_MAGICLIST", R"({"HeroID": 8})");
    push("SM_HERO_MAGICLIST", R"({"HeroID": 6, "Magics": [{"MagicID": 121, "Level": 5, "MaxLevel": 5}]})");
    const Progress learnt = features.progress("returnHeroSkillUpLoadingData");
    EXPECT_EQ(std::pair(learnt.current, learnt.target), Pair(6, 6)) << "nothing left to raise";
}

TEST_F(HudEvents, TheHuntingGroundFollowsTheLevel) {
    // Levels 24 and 25 lie on either side of a change of map. The first pair names its type
    // because the braces after it cannot be deduced on their own.
    for (const auto& [level, map] : {std::pair{24, 21000}, {25, 21001}, {100, 22004}}) {
        setLevel(level);
        EXPECT_EQ(returnTargetPoint(HelperTarget::monsterInfo).mapID, map);
    }
}

}  // namespace
