/*
 * Drives the player model through entering, leaving and re-entering a game and checks which
 * replies and requests survive each change. Tests on ModelTest begin inside a running game whose
 * opening queries are already discarded; they feed in server replies with push and read the
 * outgoing requests with takeSent. The last two tests turn to Player_MsgData, which holds replies
 * by module and function and passes them to registered handlers.
 */
#include "app/models/GuildCache.h"
#include "app/models/HeroCache.h"
#include "app/models/Player_MsgData.h"
#include "app/models/RechargeCache.h"
#include "app/models/ShopCache.h"
#include "app/models/TimedEventCache.h"
#include "app/models/WelfareCache.h"
#include "core/GameController.h"
#include "protocol/functions/Welfare.h"
#include "tests/client/models/ModelTest.h"

TEST_F(InGame, TheRootSceneStartsTheModelAndTheSandboxAnswersItsQueries) {
    // Comparing with an empty set, rather than testing for emptiness, makes a failure print the
    // names that were left over.
    EXPECT_EQ(takeUnanswered(), std::set<std::string>{});
    const auto drugs = MainPlayerModelEx::getInstance().shop().getStoreDrugInfo();
    EXPECT_TRUE(drugs[0].has("price") && drugs[1].has("price"));
}

TEST_F(ModelTest, EachEntryStartsEmptyAndSendsTheQueriesOnce) {
    push("MODULE_ID_SIGN Require_BaseConfig", "[1]");
    // The fixture has already entered the game, so this second call must change nothing: no query
    // goes out again and the reply pushed just before stays in the welfare cache.
    game_.enter();
    EXPECT_EQ(takeSent(), Texts{});
    EXPECT_TRUE(model().welfare().getSignRewardConfigInfo().present());
    // The same reply is present in the welfare cache and absent here, so the two cannot be treated
    // as copies of each other.
    EXPECT_TRUE(Player_MsgData::getInstance()
                    ->getData(ModuleID::MODULE_ID_SIGN, REWARD_FUNCTION_ID::Require_BaseConfig)
                    .absent());

    GameController::getInstance().leaveGame();
    // This getter sends a request the first time it is asked in a game. Asked here, between two
    // games, it must neither send nor use up that one request, which the last check of this test
    // proves.
    model().timedEvents().getYanhuaNewBaseInfo();
    game_.enter();
    const Texts sent = takeSent();
    // An assertion rather than an expectation, because the checks below index up to 48, the last
    // of 49 entries.
    ASSERT_EQ(sent.size(), 49u);
    EXPECT_EQ(sent[0], request("MODULE_ID_POWER_SOUL FUNC_SEND_ALL_POWERSOUL_INFO"));
    // A typed message is recorded by its name alone, while a JSON request is its name followed
    // directly by its payload.
    EXPECT_EQ(sent[9], "CM_STORE_DATA");
    EXPECT_EQ(sent[30], request("MODULE_ID_ACTIVITY_OPENSERVER Return_ChangeData", R"({"openday":1})"));
    EXPECT_EQ(sent[35], request("MODULE_ID_GAMESTORE FUN_QUERY_ITEMS", R"({"storetype":0})"));
    EXPECT_EQ(sent[48], request("MODULE_ID_HIDE_MAP FUN_BASE_INFO"));
    EXPECT_TRUE(model().welfare().getSignRewardConfigInfo().absent());
    model().timedEvents().getYanhuaNewBaseInfo();
    EXPECT_EQ(takeSent().size(), 1u) << "the question asked outside the game was not spent";
}

TEST_F(ModelTest, OutsideTheGameTheModelIsEmptyAndSilent) {
    push("MODULE_ID_COOPERATE_CHALLENGE SEND_CHALLENGE_BASE", R"({"LimitSecond": 1})");
    // Holding a reference keeps the old model alive after the game ends, so that calls on it and
    // its reaction to late replies can be checked too.
    const Ref<MainPlayerModelEx> former = model();
    Runtime::current().game().end();  // the link would still carry requests

    model().recharge().getBaseInfo_FundOrInvest();
    model().heroes().postMsg_recycleHero(1, true);
    former->guild().requestGuildActivityListInfo();
    push("MODULE_ID_SIGN Require_BaseConfig", "[1]");
    // Two seconds outlast the one-second LimitSecond pushed at the start. A countdown that
    // survived the end of the game would send its claim in this time and show up in takeSent.
    game_.wait(2);

    EXPECT_EQ(takeSent(), Texts{});
    EXPECT_TRUE(model().welfare().getSignRewardConfigInfo().absent());
    EXPECT_TRUE(former->welfare().getSignRewardConfigInfo().absent());
    // Outside a game the instance tests as false, so code that can run there has to check it
    // before using it.
    EXPECT_FALSE(Player_MsgData::getInstance());
}

TEST_F(ModelTest, TheMessageStoreTellsAnEmptyReplyFromAnUnreadableOne) {
    const auto stored = [] {
        return Player_MsgData::getInstance()->getData(ModuleID::MODULE_ID_SIGN,
                                                      REWARD_FUNCTION_ID::Get_Reward);
    };
    push("MODULE_ID_SIGN Get_Reward", "");
    EXPECT_EQ(stored().dump(), "{}");
    // The unreadable reply also displaces the "{}" stored just before; the older content is not
    // kept.
    push("MODULE_ID_SIGN Get_Reward", "{broken");
    EXPECT_TRUE(stored().absent());
}

TEST_F(ModelTest, TheMessageStoreCallsTheWidgetsThatWereThereAndStillAre) {
    constexpr ModuleID kSign = ModuleID::MODULE_ID_SIGN;
    constexpr FuncID kClaim = REWARD_FUNCTION_ID::Get_Reward;
    const auto first = make<Owner>(), closed = make<Owner>(), late = make<Owner>();
    Json calls = Json::array();
    // Copies of a Json array share their content, so what a handler pushes is visible in calls.
    // The inner Json(calls) is needed because a captured copy is const inside the lambda.
    const auto note = [calls](const char* name) {
        return Player_MsgData::Handler(unowned([calls, name] { Json(calls).push(name); }));
    };

    Player_MsgData::register_widget(kSign, kClaim, *first, note("one"));
    Player_MsgData::register_widget(kSign, kClaim, *closed, note("closed"));
    // Without a function number the handler hears every function of the module. It runs before the
    // handlers of a single function, hence "all" precedes "one" although "one" was registered
    // first.
    Player_MsgData::register_widget(kSign, std::nullopt, *first, note("all"));
    Player_MsgData::register_widget(
        kSign, std::nullopt, *first,
        unowned([closed, late, kClaim, handler = note("late")](ModuleID module, FuncID, const Json&) {
            // Removal takes effect within the running delivery: "closed" was registered when the
            // reply came in, yet it is not called.
            Player_MsgData::unregister_widget(*closed);
            // A handler added during a delivery waits for the next one, so "late" does not appear
            // in the first result.
            Player_MsgData::register_widget(module, kClaim, *late, handler);
        }));
    push("MODULE_ID_SIGN Get_Reward", "{}");
    EXPECT_EQ(calls.dump(), R"(["all","one"])");

    // This drops all three registrations of the owner at once, the module-wide ones included, so
    // the second delivery adds only "late".
    Player_MsgData::unregister_widget(*first);
    push("MODULE_ID_SIGN Get_Reward", "{}");
    EXPECT_EQ(calls.dump(), R"(["all","one","late"])");
}
