/*
 * Plays the arena's pages against scripted answers: ranking, purchase of attempts, fight results,
 * history, credit shop and rank rewards. `openArena` sets the answers and then opens the frame,
 * and from there a page changes through taps, pushes and passing seconds. The fixture's helpers
 * build the server's records, while the tests read labels, buttons and the messages sent. Two
 * parts of the history, ages and rank changes, are checked without opening a page.
 */
#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/bosses/Arena/ArenaBackgroundView.h"
#include "app/views/bosses/Arena/ArenaHistoryView.h"
#include "app/views/bosses/Arena/CreditShopView.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

// This message brings the whole ranking record; the next one brings only the counters of attempts
// and purchases, so the page must take either.
constexpr const char* kInfo = "MODULE_ID_PVP_RANKING FUNC_ID_SHOW_PVPINFO";
constexpr const char* kCounters = "MODULE_ID_PVP_RANKING FUNC_ID_UPDATE_CHALLENGE_TIMES";
constexpr const char* kChallenge = "MODULE_ID_PVP_RANKING FUNC_ID_DO_CHALLENGE";
constexpr const char* kGoods = "MODULE_ID_CREDIT_SHOP FUNC_ACK_SHOP_BASEINFO";
constexpr const char* kCounts = "MODULE_ID_CREDIT_SHOP FUNC_ACK_SHOP_BUYINFO";

Json opponent(int rank) {
    return Json::object({{"Name", fmt::format("对手{}", rank)},
                         {"scorename", "88000"},
                         {"RankID", rank},
                         {"Job", 2},
                         {"Sex", 1}});
}

// Opponents come with falling ranks from 20, so slot 2 holds "对手19". Own rank 0 means unranked. 5
// of 10 purchases are used, which leaves 5 at a price of 20 each.
Json info(int left, int cooldown, int players = 4) {
    Json list = Json::array();
    for (int i = 0; i < players; ++i) list.push(opponent(20 - i));
    return Json::object({{"MyRankID", 0},
                         {"LeftChallengeTimes", left},
                         {"MaxBuyTimes", 10},
                         {"AlreadyBuyTimes", 5},
                         {"BuyChallengeNeedYB", 20},
                         {"RefreshCDTime", cooldown},
                         {"PlayerList", list}});
}

class Arena : public InGame {
protected:
    /// Opens the frame on a ranking page that hears only what the test pushes.
    void openArena(const Json& first) {
        // Must be set before `open`, because the page asks for its record as it opens. Refresh and
        // challenge are answered without a record, so the page keeps waiting until a test pushes
        // one.
        answer(kInfo, Json::object({{"send", Json::array({kInfo, first})}}));
        answer("MODULE_ID_PVP_RANKING FUNC_ID_REFRESH");
        answer(kChallenge);
        open(PanelID::ArenaPanel, Json::object({{"frameID", 3}}));
    }
    void showResult(int tranID, bool won, const Json& prizes) {
        // The hint travels as a string holding JSON, not as a nested object, hence the `dump`.
        const Json hint = Json::object({{"IsSuccess", won}, {"PrizeInfo", prizes}, {"LeftTimes", 2}});
        push("SM_ADD_TRAN", Json::object({{"TranID", tranID}, {"TranType", 2}, {"Hint", hint.dump()}}));
    }
    std::vector<Json> commits() const { return sent("CM_TRAN_COMMIT"); }
};

TEST_F(Arena, TheCountdownFreesTheChangeButtonAndAShortListHidesItsEmptySlots) {
    // No attempts left, 3 seconds to wait and two opponents for the page's slots.
    openArena(info(0, 3, 2));
    EXPECT_EQ(ArenaBackgroundView::getInstance()->curPageType(), 1)
        << "frame id 3 still opens the ranking page";
    EXPECT_EQ(text("lab_myRank"), "暂无");
    EXPECT_EQ(find<Label>("lab_leftTimes").getTextColor(), TextColor::cl_red);
    EXPECT_FALSE(isShown("panel_opponents/player_3"));
    EXPECT_EQ(text("panel_opponents/player_2/lab_name"), "对手19");
    // Each text is read before its second passes, and after the third the label is gone and the
    // button free.
    for (const char* seconds : {"3秒后可更换", "2秒后可更换", "1秒后可更换"}) {
        EXPECT_EQ(text("lab_refreshCD"), seconds);
        EXPECT_FALSE(find<Button>("btn_refresh").isEnabled());
        wait(1);
    }
    EXPECT_FALSE(isShown("lab_refreshCD"));
    tap("btn_refresh");
    EXPECT_EQ(sent("MODULE_ID_PVP_RANKING FUNC_ID_REFRESH").size(), 1u);
    EXPECT_FALSE(find<Button>("btn_refresh").isEnabled()) << "only a new record frees it again";

    // The challenge goes out even with none left. The name is sent beside the slot number.
    tap("panel_opponents/player_2/btn_challenge");
    EXPECT_EQ(lastSent(kChallenge), Json::parse(R"({"idx": 2, "name": "对手19"})"));
    EXPECT_NE(ArenaBackgroundView::getInstance(), nullptr) << "with none left the frame stays";
    // Only the counters arrive, without a list of opponents; the slots must still be there for the
    // next tap.
    push(kCounters, Json::parse(R"({"LeftChallengeTimes": 1, "MaxBuyTimes": 10, "AlreadyBuyTimes": 6})"));
    EXPECT_EQ(text("lab_leftTimes"), "1");
    tap("panel_opponents/player_1/btn_challenge");
    EXPECT_EQ(ArenaBackgroundView::getInstance(), nullptr) << "a challenge with some left closes the frame";
}

TEST_F(Arena, BuyingStepsWithinWhatIsLeftAndAsksForAHigherMemberLevelWithNone) {
    openArena(info(2, 0));
    tap("btn_buy");
    EXPECT_EQ(text("lab_limit"), "今日可购买挑战次数：5/10");
    // Ten more would pass the 5 that are left, so the count stops there, and one more changes
    // nothing. The price follows: 5 * 20 = 100.
    tap("btn_add10");
    EXPECT_EQ(text("lab_count"), "5");
    tap("btn_add1");
    EXPECT_EQ(text("lab_count"), "5");
    EXPECT_EQ(text("lab_price"), "100");
    // Going down stops at 0, not at 1 as in the credit shop.
    tap("btn_sub10");
    EXPECT_EQ(text("lab_count"), "0");
    tap("btn_confirm");
    EXPECT_TRUE(isShown("btn_confirm")) << "a count of 0 buys nothing and stays";
    tap("btn_add1");
    tap("btn_add1");
    tap("btn_confirm");
    EXPECT_EQ(lastSent("MODULE_ID_PVP_RANKING FUNC_ID_BUY_CHALLENGE_TIMES"),
              Json::parse(R"({"buyTimes": 2})"));
    EXPECT_FALSE(isShown("btn_confirm"));

    // All 10 purchases are used, so confirming leads to the question about the member level. The
    // count of messages stays at the one sent before.
    Json spent = info(2, 0);
    spent.set("AlreadyBuyTimes", 10);
    push(kInfo, spent);
    tap("btn_buy");
    EXPECT_EQ(text("lab_limit"), "今日可购买挑战次数：0/10");
    tap("btn_confirm");
    EXPECT_TRUE(showsText("今日可购买次数不足，是否提升会员等级增加次数上限？"));
    EXPECT_EQ(sent("MODULE_ID_PVP_RANKING FUNC_ID_BUY_CHALLENGE_TIMES").size(), 1u);
}

TEST_F(Arena, AResultAnswersOnceAndANewerOneReplacesIt) {
    const Json prizes = Json::parse(R"([{"id": 145, "qualityLv": 3, "num": 60}])");
    // Each result is a transaction that must be answered once under its own TranID, whichever way
    // its window goes.
    showResult(51, true, prizes);
    EXPECT_TRUE(isShown("prize_1/img_icon"));
    EXPECT_FALSE(isShown("prize_2")) << "a short prize list hides the empty slot";
    EXPECT_EQ(text("lab_AutoExitTip"), "5秒后自动退出") << "the layout's text until the first tick";
    wait(1);
    EXPECT_EQ(text("lab_AutoExitTip"), "4秒后自动退出");

    // The newer result takes the window, and the older one is answered with 2 at that moment, so
    // it is not left open.
    showResult(52, false, prizes);
    ASSERT_EQ(commits().size(), 1u);
    EXPECT_EQ(commits()[0]["TranID"], 51);
    EXPECT_EQ(commits()[0]["Result"], 2);
    EXPECT_TRUE(isShown("ui_failed_bg"));
    EXPECT_FALSE(isShown("ui_succeeded_bg"));
    tap("layout/btn_Exit");
    // Longer than the countdown of 5 seconds, so a second answer after the button would show up in
    // the count.
    wait(6);
    ASSERT_EQ(commits().size(), 2u) << "the countdown sends nothing after the button";
    EXPECT_EQ(commits()[1]["TranID"], 52);

    showResult(53, true, prizes);
    closeAll();
    wait(5);
    ASSERT_EQ(commits().size(), 3u) << "going to the main scene leaves it, and the countdown answers";
    EXPECT_EQ(commits()[2]["Result"], 2);
}

TEST(ArenaHistory, AgesAndRankChangesReadAsSentences) {
    // Ages use the largest whole unit and cut off the rest: 3599 seconds are still 59 minutes, and
    // 3600 make an hour.
    const std::tuple<int64_t, const char*> ages[] = {{59, "59秒前，"},      {60, "1分钟前，"},
                                                     {3599, "59分钟前，"},  {3600, "1小时前，"},
                                                     {86399, "23小时前，"}, {86400, "1天前，"}};
    for (const auto& [seconds, text] : ages) EXPECT_EQ(ArenaHistoryView::ageText(seconds), text) << seconds;

    struct Case {
        int before, after;
        bool challenged;
        const char* arrow;
        const char* text;
        int place;
    };
    // Rank 0 stands for unranked, so it cannot be compared as a number: 0 to 300 is a rise, and 50
    // to 0 a fall out of the list. `place` is 0 where the sentence names no rank. With equal ranks
    // the text depends on who challenged.
    const Case cases[] = {{12, 7, true, "arena/arrow-up", "你的排名升至", 7},
                          {3, 3, false, "arena/arrow-level", "你的排名未能撼动！", 0},
                          {3, 3, true, "arena/arrow-level", "你的排名未发生变动！", 0},
                          {50, 0, false, "arena/arrow-down", "你已掉出榜单外！", 0},
                          {50, 61, false, "arena/arrow-down", "你的排名降到", 61},
                          {0, 300, true, "arena/arrow-up", "你的排名升至", 300},
                          {0, 0, false, "arena/arrow-level", "你的排名未能撼动！", 0}};
    for (const Case& c : cases) {
        const ArenaRankChange change = ArenaRankChange::of(c.before, c.after, c.challenged);
        EXPECT_EQ(change.arrow, c.arrow) << c.before << ">" << c.after;
        EXPECT_EQ(change.text, c.text) << c.before << ">" << c.after;
        EXPECT_EQ(change.place, c.place) << c.before << ">" << c.after;
    }
    // This record has five fields where a full one has six.
    EXPECT_FALSE(ArenaFight::read("5+甲+乙+1+3")) << "a short record is skipped";
}

TEST_F(Arena, TheHistoryShowsTheLastRecordFirstAndSkipsShortOnes) {
    // Records are split by | and fields by +. The middle one has only two fields and is dropped
    // without leaving a gap. Each row names the one who fought 云中客, be it the second field or the
    // third.
    answer(
        "MODULE_ID_PVP_RANKING FUNC_ID_SHOW_PVP_HISTORY",
        Json::object(
            {{"send",
              Json::array({"MODULE_ID_PVP_RANKING FUNC_ID_SHOW_PVP_HISTORY",
                           Json::object({{"history", "90+甲+云中客+0+3+3|7+坏|30+云中客+乙+1+12+7"}})})}}));
    openArena(info(1, 0));
    tap("tab_3");
    EXPECT_EQ(text("record_1/lab_name"), "乙");
    EXPECT_EQ(text("record_2/lab_name"), "甲");
    EXPECT_FALSE(isShown("record_3"));
    EXPECT_FALSE(isShown("lab_empty"));
    // Leaving the tab and coming back shows the history again without another query.
    tap("tab_1");
    tap("tab_3");
    EXPECT_EQ(sent("MODULE_ID_PVP_RANKING FUNC_ID_SHOW_PVP_HISTORY").size(), 1u) << "asked once a frame";
}

TEST_F(Arena, TheShopStepsWithinThePurchasesLeftAndAMissingOrNegativeCountIsSoldOut) {
    // One query brings two messages, the goods and then how many of each can still be bought. Good
    // 2 has a count of -1 and good 3 has none at all.
    answer("MODULE_ID_CREDIT_SHOP FUNC_QUERY_SHOP_INFO",
           Json::object({{"send", Json::array({Json::array({kGoods, Json::parse(R"([
               {"idx": 1, "id": 195, "needitemid": 145, "needitemnum": 50, "num": 1},
               {"idx": 2, "id": 406, "needitemid": 145, "needitemnum": 10, "num": 2},
               {"idx": 3, "id": 720, "needitemid": 145, "needitemnum": 10, "num": 2}])")}),
                                               Json::array({kCounts, Json::parse(R"([
               {"idx": 1, "buycount": 3}, {"idx": 2, "buycount": -1}])")})})}}));
    // One point short of two pieces of the first good at 50 each, which the steps below arrive at.
    server(Json::parse(R"({"attr": {"INTVALUE_CREDITPOINT": 99}})"));
    openArena(info(1, 0));
    tap("tab_2");
    EXPECT_FALSE(isShown("goods_4")) << "three goods, three slots";
    EXPECT_TRUE(isShown("goods_2/cell/lab_limit"));
    EXPECT_TRUE(isShown("goods_3/cell/lab_limit")) << "no record, none left";
    EXPECT_EQ(text("panel_detail/lab_limit"), "今日可买3次");

    // Stops at the 3 still allowed, and the step down stops at 1, the least that can be bought.
    tap("btn_add10");
    EXPECT_EQ(text("lab_count"), "3");
    tap("btn_sub10");
    EXPECT_EQ(text("lab_count"), "1");
    tap("btn_add1");
    // 2 * 50 = 100 against 99 points: the cost turns red, and the tap on the button sends nothing.
    EXPECT_EQ(text("lab_cost"), "100");
    EXPECT_EQ(find<Label>("lab_cost").getTextColor(), TextColor::cl_red);
    tap("btn_buy");
    EXPECT_TRUE(sent("MODULE_ID_CREDIT_SHOP FUNC_BUY_ITEM").empty()) << "99 points buy no 100";

    tap("goods_2/cell");
    EXPECT_EQ(text("panel_detail/lab_limit"), "今日可买0次");
    EXPECT_FALSE(find<Button>("btn_buy").isEnabled());
    tap("btn_add10");
    EXPECT_EQ(text("lab_count"), "1") << "a negative count is sold out for the steppers too";
    // New counts must reach the good already chosen: with 4 allowed the count goes from 1 to 2,
    // and at 10 each the 99 points suffice.
    push(kCounts, Json::parse(R"([{"idx": 1, "buycount": 3}, {"idx": 2, "buycount": 4}])"));
    tap("btn_add1");
    tap("btn_buy");
    EXPECT_EQ(lastSent("MODULE_ID_CREDIT_SHOP FUNC_BUY_ITEM"), Json::parse(R"({"idx": 2, "count": 2})"));
}

}  // namespace

// Each prize keeps its slot down the list, however many figures the counts before it have.
TEST_F(Arena, TheRankRewardsStandInColumns) {
    open(PanelID::ArenaPanel, Json::object({{"frameID", 3}}));
    tap("tab_4");
    settle();
    // The last slot of the last tier that the loops reach; if it is not drawn, comparing positions
    // would mean nothing.
    ASSERT_TRUE(isShown("tier_6/prize_3/img_icon"));
    for (int slot = 1; slot <= 3; ++slot) {
        const std::string icon = fmt::format("prize_{}/img_icon", slot);
        // The first tier sets the column, and the others must match its left edge exactly.
        const float left = find(fmt::format("tier_1/{}", icon)).getWorldBox().left();
        for (int tier = 2; tier <= 6; ++tier)
            EXPECT_EQ(find(fmt::format("tier_{}/{}", tier, icon)).getWorldBox().left(), left)
                << tier << " " << slot;
    }
}
