/*
 * Tests the recharge-activity frame and the pages inside it: packs, gift chains, ladders, races,
 * the rebate, the great prize, the daily package and the advance. Most cases silence a page's
 * requests with answer(), push a tab list that holds the page, open the frame and then push
 * configuration and state by hand, in both orders where that matters. Small builders such as
 * steps() and flags() make those replies, with a step's threshold at ten times its number. The
 * cases on the plain InGame fixture let the sandbox answer, so that purchases and claims change
 * the purse and the bag. The closing test measures the gap above the pages at two window sizes.
 */
#include <fmt/core.h>

#include <cmath>
#include <limits>

#include "app/ConstColors.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/OfferCache.h"
#include "app/models/Resources.h"
#include "app/views/common/items/PrizeStrip.h"
#include "core/Requests.h"

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ItemID.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Recharge.h"
#include "tests/client/Fixtures.h"

namespace {

// A module name and a function name joined by a blank, the form that answer(), push() and sent()
// take as a key.
constexpr const char* kBase = "MODULE_ID_NEW_ACTIVITY_MANAGER_YB FUNC_ID_SEND_BASECONFIG";
constexpr const char* kChange = "MODULE_ID_NEW_ACTIVITY_MANAGER_YB FUNC_ID_SEND_CHGINFO";
constexpr const char* kGiftList = "MODULE_ID_NEW_ACTIVITY_OPEN_SERVER_GIFT FUN_UPDATE_CURR_GIFTID";
constexpr const char* kQueryGift = "MODULE_ID_NEW_ACTIVITY_OPEN_SERVER_GIFT FUN_QUERY_GIFT";

// Builds the reply that lists the frame's pages. The order of the ids is the order of the tabs, so
// the first id is the page the frame falls back to.
Json tabs(std::initializer_list<int> ids) {
    Json list = Json::array();
    for (int id : ids) list.push(Json::object({{"id", id}, {"desp", "活动" + std::to_string(id)}}));
    return Json::object({{"IsOpenServerFlag", false}, {"PanelList", list}});
}

// Builds a reply with one pack whose numbers follow its kind: gift(2, 7) costs 200, needs VIP
// level 1 and holds seven items in amounts of 1 to 7. Kind 1 needs level 0, which is the case
// without a VIP need.
Json gift(int kind, int contents) {
    Json items = Json::array();
    for (int i = 0; i < contents; ++i) items.push(Json::object({{"id", 406}, {"num", i + 1}}));
    return Json::array({Json::object({{"id", kind},
                                      {"oldneedyb", 300},
                                      {"needyb", 100 * kind},
                                      {"needviplv", kind - 1},
                                      {"tishi", "买吗？"},
                                      {"buygifts", items}})});
}

/// The frame over a tab list of its own; the open-server packs answer nothing unless a test says so.
class RechargeActivity : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        answer(kBase);
        answer(kChange);
        answer(kQueryGift);
        // Pushed after the requests are silenced, so this list stands until a test pushes another.
        push(kBase, tabs({1, 2, 8, 15}));
    }
    void openFrame(Json request = Json::object()) {
        open(PanelID::NewActivityManagerYBPanel, request);
        settle();
    }
    // The path starts at the frame's own view, so a tab of the same name in another window does
    // not count, and a closed frame gives false.
    bool chosen(int id) { return isShown("RechargeActivityFrameView/tab_" + std::to_string(id) + "/seled"); }
};

TEST_F(RechargeActivity, TheFrameChoosesTheAskedTabOnlyWhenTheServerListsIt) {
    openFrame(Json::object({{"frameID", 8}}));
    EXPECT_TRUE(chosen(8));
    // The frame has to go before the next request, because opening it again while it stands keeps
    // the chosen tab.
    closeAll();
    openFrame(Json::object({{"frameID", 9}}));
    EXPECT_TRUE(chosen(1)) << "an unlisted page gives way to the first";
    closeAll();

    // With an empty list page 8 cannot be checked against anything. When the tabs arrive later, 8
    // is among them and the frame still takes the first.
    push(kBase, Json::object({{"PanelList", Json::array()}}));
    openFrame(Json::object({{"frameID", 8}}));
    EXPECT_FALSE(isShown("RechargeActivityFrameView/tab_1"));
    push(kBase, tabs({1, 2, 8}));
    EXPECT_TRUE(chosen(1)) << "without a list at opening the asked page is dropped";
    // Drops the requests sent so far, so the one counted below comes from closing the frame.
    forgetSent();
    closeAll();
    settle();
    EXPECT_EQ(sent(kBase).size(), 1u) << "leaving asks for the tabs again";
}

// Page 1 sends kQueryGift each time it is focused, so the number of those requests counts the
// focusings: 1 on opening, 2 after the change information, 3 after a new tab list.
TEST_F(RechargeActivity, EveryListFocusesTheChosenPageWhileDotsChangeAlone) {
    openFrame();
    ASSERT_TRUE(chosen(1));
    EXPECT_EQ(sent(kQueryGift).size(), 1u);
    push(kChange,
         Json::array({Json::object({{"id", 2}, {"flag", 1}}), Json::object({{"id", 8}, {"flag", 0}})}));
    EXPECT_TRUE(isShown("tab_2/img_hasNew_1"));
    EXPECT_FALSE(isShown("tab_8/img_hasNew_1"));
    EXPECT_TRUE(chosen(1));
    EXPECT_EQ(sent(kQueryGift).size(), 2u) << "the change information focuses the page again";
    push(kBase, tabs({1, 2, 8, 15}));
    EXPECT_EQ(sent(kQueryGift).size(), 3u);
    EXPECT_TRUE(isShown("tab_2/img_hasNew_1")) << "the dots are the model's, not the list's";

    open(PanelID::NewActivityManagerYBPanel, Json::object({{"frameID", 2}}));
    settle();
    EXPECT_TRUE(chosen(1)) << "a second open leaves the frame as it is";

    tap("tab_15");
    EXPECT_TRUE(chosen(15));
    EXPECT_FALSE(isShown("panel_tabs")) << "a page kind that the client lacks shows nothing";
    tap("tab_1");
    // Page 15 asked for nothing, so the return to page 1 makes the fourth request.
    EXPECT_EQ(sent(kQueryGift).size(), 4u);
}

// The button names page 8, and the fixture's tab list holds it. Without 8 in the list the frame
// would give way to the first tab.
TEST_F(RechargeActivity, TheRebateButtonOpensTheFrameOnTheRebate) {
    tap("btn_ttfl");
    settle();
    EXPECT_TRUE(chosen(8));
}

// Two packs are on offer and the first is chosen. The point is what happens when the list changes
// between the question and the answer.
TEST_F(RechargeActivity, AConfirmationBuysThePackThatItAskedAbout) {
    push(kGiftList,
         Json::object({{"leftseconds", 3600},
                       {"Info", Json::array({Json::object({{"id", 1}}), Json::object({{"id", 2}})})}}));
    push(kQueryGift, gift(1, 3));
    push(kQueryGift, gift(2, 7));
    openFrame();
    EXPECT_FALSE(isShown("lab_vipNeed")) << "a pack without a VIP need says none";
    // Three gifts give a strip 330 wide without an arrow. The seven of the other pack give 630 and
    // bring up the right arrow.
    EXPECT_EQ(find<ListView>("panel_gifts/list_strip").getContentSize().width, 330);
    EXPECT_FALSE(isShown("panel_gifts/btn_right"));

    tap("btn_buy");
    // Arrives while the box for pack 1 is open. The page behind it moves on to pack 2, whose VIP
    // level is 2 - 1 = 1, but the confirmation must still send id 1, since that is what the player
    // was asked about.
    push(kGiftList, Json::object({{"Info", Json::array({Json::object({{"id", 2}})})}}));
    EXPECT_TRUE(isShown("gift_2/img_selected")) << "a kind that the list drops gives way to the first";
    EXPECT_EQ(text("lab_vipLv"), "1");
    EXPECT_EQ(find<ListView>("panel_gifts/list_strip").getContentSize().width, 630);
    EXPECT_TRUE(isShown("panel_gifts/btn_right"));
    tapText("确  定");
    EXPECT_EQ(lastSent("MODULE_ID_NEW_ACTIVITY_OPEN_SERVER_GIFT FUN_BUY_GIFT")["id"], 1);

    push(kGiftList, Json::object({{"Info", Json::array()}}));
    EXPECT_FALSE(isShown("panel_pack"));
}

// The label rounds down: 65 s read as one minute. 185 s are three minutes and 5 s, so after the
// wait of 5 s three whole minutes remain.
TEST_F(RechargeActivity, ThePacksCountWholeMinutesDownToNothing) {
    push(kGiftList, Json::object({{"leftseconds", 65}, {"Info", Json::array({Json::object({{"id", 1}})})}}));
    openFrame();
    EXPECT_EQ(text("lab_time"), "剩余00时01分结束");
    push(kGiftList, Json::object({{"leftseconds", 185}, {"Info", Json::array({Json::object({{"id", 1}})})}}));
    wait(5);
    EXPECT_EQ(text("lab_time"), "剩余00时03分结束") << "a list in the first wait starts the count again";
    // Two hours are offered now and the label keeps its three minutes: once the count runs by
    // minutes, a new list does not reset it. The 240 s that follow are longer than what is left,
    // so the count has to stop at zero.
    push(kGiftList,
         Json::object({{"leftseconds", 7200}, {"Info", Json::array({Json::object({{"id", 1}})})}}));
    EXPECT_EQ(text("lab_time"), "剩余00时03分结束") << "a count by minutes keeps its own time";
    wait(240);
    EXPECT_EQ(text("lab_time"), "剩余00时00分结束");
}

// Builds a ladder's configuration: step 2 needs 20 and awards two pieces of item 406. The key is a
// parameter because some pages read "EntryList" with a capital. The rule text is given under two
// names for the same reason, so one builder serves several pages.
Json steps(std::initializer_list<int> ids, std::string_view key = "entryList") {
    Json list = Json::array();
    for (int id : ids) {
        list.push(Json::object({{"idx", id},
                                {"checkValue", 10 * id},
                                {"award", Json::array({Json::object({{"id", 406}, {"num", id}})})}}));
    }
    return Json::object({{std::string(key), list}, {"ruleDesc", "规则"}, {"ActivityRule", "规则"}});
}

// Pairs a step's idx with its btnflag. On the ladders 1 leaves a step to be reached, 2 makes it
// claimable and 3 marks it claimed.
Json flags(std::initializer_list<std::pair<int, int>> states, std::string_view key = "btnflags") {
    Json list = Json::array();
    for (auto [idx, flag] : states) list.push(Json::object({{"idx", idx}, {"btnflag", flag}}));
    return Json::object({{std::string(key), list}});
}

/// The rows of a ladder, from the top, by the number that names them.
std::vector<int> rowsOf(const ListView& list) {
    std::vector<int> rows;
    for (const Ref<Node>& row : list.getItems()) {
        const std::string& name = row->getName();
        // Reads the number after the last underscore, so "step_2" gives 2. A row name that does
        // not end in a number makes std::stoi throw.
        rows.push_back(std::stoi(name.substr(name.rfind('_') + 1)));
    }
    return rows;
}

// The state comes first and has nothing to be applied to but the amount, so the page must not
// depend on the order of the two replies.
TEST_F(RechargeActivity, TheTotalLadderOrdersItsStepsAndLeavesTheModelsAsTheyCame) {
    constexpr const char* kConfig = "MODULE_ID_ACTIVITY_TOTAL_RECHARGE RECHARGE_CONFIG";
    constexpr const char* kState = "MODULE_ID_ACTIVITY_TOTAL_RECHARGE RECHARGE_CHANGE";
    answer(kConfig);
    answer(kState);
    push(kBase, tabs({11}));
    openFrame();
    push(kState, Json::object({{"value", 25}}));
    EXPECT_EQ(text("lab_value"), "25") << "without the steps only the amount is drawn";
    push(kConfig, steps({1, 2, 3}));
    Json change = flags({{1, 3}, {2, 2}, {3, 1}});
    push(kState, change);
    // The reference is used again after later pushes, so the test also relies on the list node
    // outliving a redraw of its rows.
    const auto& list = find<ListView>("list_rows");
    // Step 1 is claimed and goes to the bottom, while 2 and 3 keep their order above it.
    EXPECT_EQ(rowsOf(list), (std::vector<int>{2, 3, 1}));
    EXPECT_TRUE(isShown("step_2/btn_claim"));
    EXPECT_TRUE(isShown("step_3/btn_go"));
    EXPECT_TRUE(isShown("step_1/img_claimed"));
    push(kState, flags({{1, 3}, {3, 1}}));
    EXPECT_EQ(rowsOf(list), (std::vector<int>{3, 1})) << "a step that the flags leave out has no row";
    push(kState, change);
    EXPECT_EQ(rowsOf(list), (std::vector<int>{2, 3, 1})) << "and comes back with them";
    // The rows were sorted for display. The model's own list must still begin with step 1, so the
    // page has to sort a copy.
    EXPECT_EQ(MainPlayerModelEx::getInstance().offers().getTotalRechargeConfigInfo()["entryList"][0]["idx"],
              1);
    tap("step_2/btn_claim");
    EXPECT_EQ(lastSent("MODULE_ID_ACTIVITY_TOTAL_RECHARGE RECHARGE_GETREWARD")["entryidx"], 2);
}

// Unlike a page that asks for everything at once, this one chains its requests: the focus asks for
// the steps, and their arrival asks for the state. The replies use the capital spellings
// "EntryList" and "btnFlags".
TEST_F(RechargeActivity, TheDaysLadderShowsItsTimeWheneverAReplyBringsSome) {
    constexpr const char* kConfig = "MODULE_ID_ACTIVITY_CONTINUE_RECHARGE_EX FUN_BASE_INFO";
    constexpr const char* kState = "MODULE_ID_ACTIVITY_CONTINUE_RECHARGE_EX FUN_CHG_INFO";
    answer(kConfig);
    answer(kState);
    push(kBase, tabs({6}));
    openFrame();
    EXPECT_EQ(sent(kConfig).size(), 1u);
    EXPECT_TRUE(sent(kState).empty()) << "the first focus asks only for the steps";
    push(kConfig, steps({1, 2, 3}, "EntryList"));
    EXPECT_EQ(sent(kState).size(), 1u) << "which ask for the state";
    Json change = flags({{1, 3}, {2, 1}, {3, 2}}, "btnFlags");
    // One second left counts as no time and hides the label. The next reply brings 3600 s, which
    // must undo the hiding and reads as 59 minutes, not as a full hour.
    change.set("leftseconds", 1);
    push(kState, change);
    EXPECT_EQ(rowsOf(find<ListView>("list_rows")), (std::vector<int>{2, 3, 1}));
    EXPECT_FALSE(isShown("lab_leftTime"));
    change.set("leftseconds", 3600);
    push(kState, change);
    EXPECT_EQ(text("lab_leftTime"), "剩余00时59分结束") << "a reply with time shows the label again";
    EXPECT_EQ(MainPlayerModelEx::getInstance().offers().getContinueRechargeConfig()["EntryList"][0]["idx"],
              1);
}

TEST_F(RechargeActivity, TheGreatPrizeFillsItsBarAndClaimsInEitherState) {
    constexpr const char* kConfig = "MODULE_ID_NEW_ACTIVITY_TOTAL_RECHARGE_SUPER_PRIZE FUN_BASE_INFO";
    constexpr const char* kState = "MODULE_ID_NEW_ACTIVITY_TOTAL_RECHARGE_SUPER_PRIZE FUN_CHG_INFO";
    answer(kConfig);
    answer(kState);
    push(kBase, tabs({7}));
    openFrame();
    Json prizes = Json::array();
    // Seven prizes, of which id 1 is unknown to the client. The unknown one keeps its place as
    // cell 2, so the prizes after it do not move up.
    for (int id : {406, 1, 407, 408, 170, 141, 143}) prizes.push(Json::object({{"id", id}, {"num", 1}}));
    push(kConfig, Json::object({{"needTotalRechargeYB", 100}, {"superPrizeList", prizes}}));
    EXPECT_FALSE(isShown("prize_2")) << "an unknown prize leaves its cell empty";
    EXPECT_LT(find("prize_7").getPosition().y, 0) << "a seventh prize lies below the two rows";
    // 250 of 100 would be 250 percent, and the bar stops at 100. With status 1 the button's
    // caption sends the player to recharge, yet the press sends the same draw request.
    push(kState, Json::object({{"currtotalrecharge", 250}, {"status", 1}, {"leftseconds", 30}}));
    EXPECT_EQ(find<ProgressBar>("bar_progress").getPercent(), 100);
    EXPECT_EQ(text("btn_draw"), "前往充值");
    tap("btn_draw");
    EXPECT_EQ(sent("MODULE_ID_NEW_ACTIVITY_TOTAL_RECHARGE_SUPER_PRIZE FUN_DRAW_GIFT").size(), 1u);
    wait(120);
    EXPECT_EQ(text("lab_time"), "剩余00时00分结束") << "the minutes stop at nothing";
    // A need of 0 would mean dividing by zero. The bar has to read 0 percent here, whatever the
    // recharged total is.
    push(kConfig, Json::object({{"needTotalRechargeYB", 0}, {"superPrizeList", prizes}}));
    push(kState, Json::object({{"currtotalrecharge", 250}, {"status", 3}}));
    EXPECT_EQ(find<ProgressBar>("bar_progress").getPercent(), 0);
    EXPECT_TRUE(isShown("img_claimed"));
    EXPECT_FALSE(isShown("btn_draw"));
}

/// The stand-in servers' own activities.
using RechargeActivityRoad = InGame;

// Step n's mark stands at index n of totalClaimed, so the zero at index 1 leaves the first step
// open while the others count as taken. A dot on tab 11 can therefore come from that step alone.
TEST_F(RechargeActivityRoad, ATabShowsItsDotWhileItHoldsAStepToClaim) {
    // Every step of the total but the first, and today's first rebate, taken before.
    server(R"({"set": {"totalClaimed": [0, 0, 1, 1, 1, 1, 1, 1, 1], "rebateClaimedOn[1]": "${today}"}})",
           "rechargeActivity");
    open(PanelID::NewActivityManagerYBPanel, Json::object({{"frameID", 11}}));
    settle();
    const auto dot = [this](int tab) {
        return isShown(fmt::format("RechargeActivityFrameView/tab_{}/img_hasNew_1", tab));
    };
    EXPECT_FALSE(dot(1)) << "packs have nothing to claim";

    // Recharges by posting straight to the game server, without passing through a recharge window.
    // That lifts the total over the first step while the frame stays open, so the dot has to
    // appear by an update.
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_RECHARGE, RECHARGE_FUNCID::FUN_DESKTOP_PURCHASE,
                             Json::object({{"itemid", 1}}));
    settle();
    EXPECT_TRUE(dot(11)) << "the first step is reached and not claimed";
    tap("step_1/btn_claim");
    settle();
    EXPECT_FALSE(dot(11)) << "the claim clears it";
}

// Amounts are compared with those read before the action, so the test does not depend on what the
// character owns. Pack 5 takes 1088 ingots and gives 40 of item 6031.
TEST_F(RechargeActivityRoad, APackPurchaseAndALadderClaimChangePurseBagAndRows) {
    open(PanelID::NewActivityManagerYBPanel);
    settle();
    const int64_t ingots = player_getResCount(CommonItemID::CI_ID_YB);
    const int64_t stones = player_getResCount(6031);
    tap("gift_5");
    tap("btn_buy");
    tapText("确  定");
    settle();
    EXPECT_EQ(player_getResCount(CommonItemID::CI_ID_YB), ingots - 1088);
    EXPECT_EQ(player_getResCount(6031), stones + 40);
    EXPECT_FALSE(isShown("gift_5")) << "a bought pack leaves the list";

    // The character's 616 yuan have claimed the tiers up to 328; 68 more reach the one of 648.
    tap("tab_11");
    settle();
    EXPECT_TRUE(isShown("step_5/img_claimed"));
    // The step's button leads to the recharge window, where item_1 is bought: 616 + 68 = 684,
    // which passes 648. That window is closed again before the claim, so that the ladder's button
    // can be pressed.
    tap("step_6/btn_go");
    settle();
    tap("item_1");
    settle();
    tap("btn_close");
    settle();
    // Taken after the recharge and before the claim, so the ten pieces expected below come from
    // the step's award alone.
    const int64_t shards = player_getResCount(481);
    tap("step_6/btn_claim");
    settle();
    EXPECT_EQ(player_getResCount(481), shards + 10);
    EXPECT_TRUE(isShown("step_6/img_claimed"));
}

// The position in this list is the number of the race's tab on the growth page: HERO is
// race_tab_0, GEM 1, JINGMAI 2 and the hidden EQUIPSTAR 4. LEVEL and COMBATSCORE have frame pages
// of their own, 3 and 4.
constexpr const char* kRaces[] = {"HERO",         "GEM",           "JINGMAI", "EQUIPSTRENGTH", "EQUIPSTAR",
                                  "HPMPSTRENGTH", "INNERSTRENGTH", "LEVEL",   "COMBATSCORE"};

std::string race(std::string_view key, std::string_view function) {
    return fmt::format("MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_{} {}", key, function);
}

// Step 1 is left to be reached and step 2 claimable, whatever the value is, so a test can set the
// flags against the progress.
Json raceChange(int64_t value, int64_t left, Json extra = Json::object()) {
    Json change = flags({{1, 1}, {2, 2}});
    change.set("value", value);
    change.set("leftseconds", left);
    // The extra fields come last, so one that bears the name of a field set above would replace
    // it.
    for (const auto& [key, value] : extra.members()) change.set(key, value);
    return change;
}

/// The races answer nothing unless a test pushes their replies.
class Races : public RechargeActivity {
protected:
    void SetUp() override {
        RechargeActivity::SetUp();
        // Nine races with four requests each are silenced, before a test opens the frame and sets
        // off the first of them.
        for (const char* key : kRaces) {
            for (const char* function : {"FUN_BASE_INFO", "FUN_CHG_INFO", "FUN_GOTO", "FUN_DRAW_GIFT"})
                answer(race(key, function));
        }
    }
    /// The font size of the first award's count, as it shows in the row.
    float countSizeIn(const std::string& row) const {
        const Node& count = find(row + "/prize/Text_ItemCnt");
        const Node& within = find(row);
        // The world length of a node's horizontal unit, which is its total scale as long as
        // nothing is rotated.
        const auto scaleOf = [](const Node& node) {
            return node.convertToWorldSpace({1, 0}).x - node.convertToWorldSpace({0, 0}).x;
        };
        // Dividing by the row's scale takes the window's own scaling out. A font of 20 drawn at
        // 0.8 of the row's scale gives 16 at any window size.
        return find<Label>(row + "/prize/Text_ItemCnt").getFontSize() * scaleOf(count) / scaleOf(within);
    }
};

TEST_F(Races, AGrowthRaceIsChosenOnlyWithItsRepliesAndOpen) {
    push(kBase, tabs({5}));
    openFrame();
    EXPECT_EQ(sent(race("EQUIPSTAR", "FUN_BASE_INFO")).size(), 1u) << "the hidden race is still asked for";
    EXPECT_FALSE(isShown("race_tab_4"));
    push(race("HERO", "FUN_BASE_INFO"), steps({1, 2}));
    // The value is 15, between the thresholds 10 and 20. The progress colours follow the value and
    // the buttons follow the flags, so race_2 can be claimable and still have a red progress.
    push(race("HERO", "FUN_CHG_INFO"), raceChange(15, 1));
    EXPECT_TRUE(isShown("race_2/btn_claim"));
    EXPECT_EQ(find<Label>("race_1/lab_progress").getTextColor(), TextColor::cl_green_1) << "15 of 10";
    EXPECT_EQ(find<Label>("race_2/lab_progress").getTextColor(), TextColor::cl_red) << "15 of 20";
    EXPECT_NEAR(countSizeIn("race_2"), 16, 0.01);
    EXPECT_FALSE(isShown("lab_raceTime")) << "a second or less left hides the time";

    tap("race_tab_1");
    EXPECT_FALSE(isShown("race_tab_1/img_sel")) << "a race without its replies stays unchosen";
    // GEM now has both replies but is marked closed. Its tab may show a dot, yet pressing it
    // leaves HERO chosen and brings up the tip from the configuration.
    Json closed = steps({1, 2});
    closed.set("checkOpenTip", "宝石竞技明日开启");
    push(race("GEM", "FUN_BASE_INFO"), closed);
    push(race("GEM", "FUN_CHG_INFO"), raceChange(5, 600, Json::object({{"isCloseFlag", 1}, {"hotflag", 1}})));
    EXPECT_TRUE(isShown("race_tab_1/img_hasNew_1"));
    tap("race_tab_1");
    EXPECT_TRUE(isShown("race_tab_0/img_sel"));
    // The tip is looked for half a second after the press, when it has come into view.
    wait(0.5);
    EXPECT_TRUE(showsText("宝石竞技明日开启"));

    push(race("JINGMAI", "FUN_BASE_INFO"), steps({1, 2}));
    push(race("JINGMAI", "FUN_CHG_INFO"), raceChange(12, 600));
    tap("race_tab_2");
    EXPECT_EQ(text("lab_raceTime"), "剩余00时09分结束") << "another race's time shows the label again";
    // The two requests name the step differently: going there sends "idx", claiming sends
    // "entryidx".
    tap("race_1/btn_go");
    EXPECT_EQ(lastSent(race("JINGMAI", "FUN_GOTO")), Json::object({{"idx", 1}}));
    tap("race_2/btn_claim");
    EXPECT_EQ(lastSent(race("JINGMAI", "FUN_DRAW_GIFT")), Json::object({{"entryidx", 2}}));
}

// The races' tabs are narrow: a tab's red dot keeps to its corner, clear of its caption's letters.
TEST_F(Races, EachTabsDotStandsClearOfItsCaption) {
    push(kBase, tabs({5}));
    openFrame();
    // Index 4 is left out because that race's tab is hidden. No replies are pushed, since
    // positions are compared and not whether a dot is lit.
    for (int index : {0, 1, 2, 3, 5, 6}) {
        const Node& tab = find(fmt::format("race_tab_{}", index));
        const Rect dot = tab.find("img_hasNew_1").getWorldBox();
        for (const char* face : {"img_unsel/title", "img_sel/title"}) {
            const auto& title = tab.find<Label>(face);
            // Compares the drawn letters line by line, taken into world space, and not the label's
            // box, which may be larger than its text. Both faces of the tab are checked, chosen
            // and unchosen.
            for (const Rect& line : title.getInkedLines()) {
                EXPECT_FALSE(title.nodeToWorld().apply(line).intersects(dot)) << index << face;
            }
        }
    }
}

TEST_F(Races, TheLevelRaceTellsTheRankOrHowToEnterIt) {
    push(kBase, tabs({3, 4}));
    openFrame(Json::object({{"frameID", 3}}));
    push(race("LEVEL", "FUN_BASE_INFO"), steps({1, 2}));
    push(race("LEVEL", "FUN_CHG_INFO"), raceChange(40, 100));
    EXPECT_EQ(text("lab_holder"), "虚位以待") << "no ranking record draws what it can";
    EXPECT_TRUE(isShown("race_2/btn_claim"));
    EXPECT_EQ(find<Label>("race_2/lab_progress").getTextColor(), TextColor::cl_green_1);
    EXPECT_NEAR(countSizeIn("race_2"), 18, 0.01) << "the ranked races draw their counts larger";
    struct Case {
        Json rank;
        const char* shown;
    };
    // The value is 40 throughout. A rank of 0 or more shows the rank. At -1 the minimum decides:
    // 50 is above 40, so the condition for entry is told, while 30 is already met and the player
    // is merely not ranked.
    const Case kCases[] = {
        {Json::object({{"myRank", 0}, {"minValue", 50}}), "lab_rank"},
        {Json::object({{"myRank", -1}, {"minValue", 50}, {"showPrize", Json::array()}}), "lab_condition"},
        {Json::object({{"myRank", -1}, {"minValue", 30}}), "lab_notRanked"},
    };
    for (const Case& c : kCases) {
        push(race("LEVEL", "FUN_CHG_INFO"), raceChange(40, 100, Json::object({{"extendinfo", c.rank}})));
        // Checks the three labels together, so a label left over from the case before would fail
        // as well.
        for (const char* label : {"lab_rank", "lab_condition", "lab_notRanked"})
            EXPECT_EQ(isShown(label), std::string_view(label) == c.shown) << c.rank.dump() << " " << label;
    }
    push(race("LEVEL", "FUN_CHG_INFO"),
         raceChange(40, 100, Json::object({{"extendinfo", Json::object({{"myRank", 0}})}})));
    EXPECT_EQ(text("lab_rank"), "0");
    push(race("LEVEL", "FUN_CHG_INFO"),
         raceChange(40, 100,
                    Json::object({{"extendinfo", Json::object({{"myRank", -1}, {"minValue", 50}})}})));
    EXPECT_EQ(text("lab_condition"), "未入榜（入榜条件:等级达到50）");

    tap("tab_4");
    push(race("COMBATSCORE", "FUN_BASE_INFO"), steps({1}));
    EXPECT_EQ(sent(race("COMBATSCORE", "FUN_CHG_INFO")).size(), 1u);
    // The combat page was given one step, so a second row could come only from the level race's
    // reply being drawn on the wrong page.
    push(race("LEVEL", "FUN_CHG_INFO"), raceChange(40, 100));
    EXPECT_FALSE(isShown("race_2")) << "each race page draws only its own replies";
}

// Four tiers at 100, 200, 300 and 400 meet a recharge of 250. Tier 2 is claimable and gets the
// focus. The remainder is counted to tier 3: 300 - 250 = 50.
TEST_F(RechargeActivity, TheRebateDrawsStateThatCameBeforeItsTiers) {
    constexpr const char* kConfig = "MODULE_ID_ACTIVITY_DAY_RECHARGE_YB RECHARGE_CONFIG";
    constexpr const char* kState = "MODULE_ID_ACTIVITY_DAY_RECHARGE_YB RECHARGE_CHANGE";
    answer(kConfig);
    answer(kState);
    Json tiers = Json::array();
    for (int idx = 1; idx <= 4; ++idx) {
        tiers.push(Json::object({{"idx", idx},
                                 {"checkValue", 100 * idx},
                                 {"showValue", "礼" + std::to_string(idx)},
                                 {"award", Json::array({Json::object({{"id", 406}, {"num", idx}})})}}));
    }
    openFrame(Json::object({{"frameID", 8}}));
    Json change = flags({{1, 3}, {2, 2}, {3, 1}, {4, 1}});
    change.set("value", 250);
    change.set("leftseconds", 90);
    push(kState, change);
    push(kConfig, Json::object({{"entryList", tiers}}));
    EXPECT_TRUE(isShown("tier_2/seled")) << "the held state marks the tiers built after it";
    EXPECT_TRUE(isShown("tier_2/img_hasNew_1"));
    EXPECT_EQ(text("lab_remain"), "50");
    EXPECT_EQ(text("lab_showValue"), "礼3");
    tap("tier_4");
    EXPECT_EQ(text("lab_remain"), "150") << "a tier not reached is the target";
    // Tier 4 was a target itself, 400 - 250 = 150. Tier 1 is already reached, so no remainder to
    // it makes sense and the page shows the one to tier 3 again.
    tap("tier_1");
    EXPECT_TRUE(isShown("img_rebateClaimed"));
    EXPECT_EQ(text("lab_remain"), "50") << "a reached tier turns to the least tier not reached";
    tap("tier_4");
    tap("btn_rebate");
    EXPECT_EQ(lastSent("MODULE_ID_ACTIVITY_DAY_RECHARGE_YB RECHARGE_GETREWARD")["entryidx"], 4)
        << "the plain look claims too";
    wait(240);
    EXPECT_EQ(text("lab_rebateTime"), "剩余00时00分结束");

    // With the four tiers claimed the focus returns to the first, and there is no tier left to
    // count a remainder to.
    push(kState, flags({{1, 3}, {2, 3}, {3, 3}, {4, 3}}));
    EXPECT_TRUE(isShown("tier_1/seled"));
    EXPECT_TRUE(isShown("img_rebateClaimed"));
    EXPECT_FALSE(isShown("panel_remain"));
}

// The state is asked for by the arrival of the configuration, not by the focus, so nothing has
// been sent for it before that.
TEST_F(RechargeActivity, TheDailyPackageAsksForItsStateWithItsConfigurationAndBuysByItsPrice) {
    constexpr const char* kConfig = "MODULE_ID_DAY_LIMIT_BUY FUN_BASE_INFO";
    constexpr const char* kState = "MODULE_ID_DAY_LIMIT_BUY FUN_CHG_INFO";
    answer(kConfig);
    answer(kState);
    answer("MODULE_ID_DAY_LIMIT_BUY FUN_BUY_ITEM");
    push(kBase, tabs({10}));
    openFrame();
    EXPECT_TRUE(sent(kState).empty());
    Json items = Json::array();
    for (int id : {406, 407, 408, 170}) items.push(Json::object({{"id", id}, {"num", 2}}));
    Json config =
        Json::object({{"idx", 3}, {"name", "每日礼"}, {"buytype", 1}, {"neednum", 88}, {"items", items}});
    push(kConfig, config);
    EXPECT_EQ(sent(kState).size(), 1u) << "the configuration asks for the state at once";
    // Four items are configured and three drawn. Two of them stand in this panel, so the remaining
    // one has its place outside it.
    EXPECT_EQ(find("panel_others").getChildrenCount(), 2u) << "three items at most";
    EXPECT_TRUE(isShown("img_yb"));
    push(kState, Json::object({{"lefttime", 100}, {"status", 1}}));
    tap("btn_dayBuy");
    // The purchase names the idx of the configuration, 3, as the state reply carries none.
    EXPECT_EQ(lastSent("MODULE_ID_DAY_LIMIT_BUY FUN_BUY_ITEM"), Json::object({{"idx", 3}}));
    push(kState, Json::object({{"lefttime", 100}, {"status", 2}}));
    EXPECT_EQ(text("btn_dayBuy"), "已购买");
    EXPECT_FALSE(find<Button>("btn_dayBuy").isEnabled());
    EXPECT_FALSE(isShown("panel_dayPrice"));
}

// A price of 0 makes the step free, and a discount of 0, the default, leaves it without a discount
// mark.
Json chainStep(int price, int discount = 0) {
    return Json::object({{"item", Json::array({Json::object({{"id", 406}, {"num", 1}})})},
                         {"needyb", price},
                         {"showprice", 100},
                         {"showdiscount", discount}});
}

TEST_F(RechargeActivity, AGiftChainTakesOnlyItsNextStepAndItsPrizeByTheFlag) {
    constexpr const char* kConfig = "MODULE_ID_NEW_ACTIVITY_SUPER_VALUE FUN_BASE_INFO";
    constexpr const char* kState = "MODULE_ID_NEW_ACTIVITY_SUPER_VALUE FUN_CHG_INFO";
    constexpr const char* kBuy = "MODULE_ID_NEW_ACTIVITY_SUPER_VALUE FUN_BUY_GOODS";
    for (const char* request : {kConfig, kState, kBuy, "MODULE_ID_NEW_ACTIVITY_SUPER_VALUE FUN_DRAW_PRIZE"})
        answer(request);
    push(kBase, tabs({2}));
    openFrame();
    // havebuyidx is the number of steps already taken, so row 1 goes on with step 2 and row 2 with
    // step 1. The states are pushed before the rows exist and have to be applied when the rows are
    // built.
    Json status = Json::array({Json::object({{"seq", 1}, {"havebuyidx", 1}, {"finaldrawflag", 2}}),
                               Json::object({{"seq", 2}, {"havebuyidx", 0}, {"finaldrawflag", 1}})});
    push(kState, Json::object({{"leftseconds", 125}, {"status", status}}));
    EXPECT_EQ(text("text_time"), "剩余00时02分结束");
    // Row 1 costs 60, nothing and 90. Its second step is free and is the next one, hence the dot,
    // and the third stays disabled until it is taken. Row 2 has an empty prize list and so no
    // prize cell.
    Json rows = Json::array(
        {Json::object({{"seq", 1},
                       {"buyitems", Json::array({chainStep(60, 3), chainStep(0), chainStep(90)})},
                       {"prizeitem", Json::array({Json::object({{"id", 407}, {"num", 1}})})}}),
         Json::object(
             {{"seq", 2}, {"buyitems", Json::array({chainStep(30)})}, {"prizeitem", Json::array()}})});
    push(kConfig, Json::object({{"ruleDesc", "规则"}, {"entryList", rows}}));
    EXPECT_EQ(text("row_1_step_1/btn_take"), "已购买") << "rows built after the states show them";
    EXPECT_TRUE(isShown("row_1_step_1/img_discount"));
    EXPECT_EQ(text("row_1_step_2/btn_take"), "领  取");
    EXPECT_TRUE(isShown("row_1_step_2/img_hasNew_1"));
    EXPECT_FALSE(isShown("row_1_step_2/panel_price")) << "a free step has no price";
    EXPECT_FALSE(find<Button>("row_1_step_3/btn_take").isEnabled());
    EXPECT_TRUE(isShown("row_1_prize/img_hasNew_1")) << "the flag alone makes the prize drawable";
    EXPECT_FALSE(isShown("row_2_prize"));
    EXPECT_TRUE(isShown("row_2_step_1/btn_take"));
    EXPECT_FALSE(isShown("row_2_step_1/img_hasNew_1")) << "a purchase has no dot";

    // Three presses make two requests. The hold is kept per button: the repeated press in row 1 is
    // dropped, while the one in row 2 goes through in the same moment. After 0.6 s the first
    // button works again.
    tap("row_1_step_2/btn_take");
    tap("row_1_step_2/btn_take");
    tap("row_2_step_1/btn_take");
    EXPECT_EQ(sent(kBuy).size(), 2u) << "a second press within half a second is dropped";
    wait(0.6);
    tap("row_1_step_2/btn_take");
    EXPECT_EQ(sent(kBuy).size(), 3u);
    tap("row_1_prize/btn_take");
    EXPECT_EQ(lastSent("MODULE_ID_NEW_ACTIVITY_SUPER_VALUE FUN_DRAW_PRIZE"), Json::object({{"seq", 1}}));
    wait(180);
    EXPECT_EQ(text("text_time"), "剩余00时00分结束");
}

TEST_F(RechargeActivity, TheAdvanceBuysWithinTheDaysLimitAndKeepsTheChosenCount) {
    constexpr const char* kConfig = "MODULE_ID_NEW_ACTIVITY_SUPER_VALUE_ADVANCE FUN_BASE_INFO";
    constexpr const char* kState = "MODULE_ID_NEW_ACTIVITY_SUPER_VALUE_ADVANCE FUN_CHG_INFO";
    for (const char* request : {kConfig, kState, "MODULE_ID_NEW_ACTIVITY_SUPER_VALUE_ADVANCE FUN_BUY_ITEM"})
        answer(request);
    push(kBase, tabs({9}));
    openFrame();
    EXPECT_TRUE(sent(kState).empty());
    Json config = Json::object({{"conditionStr", "累计次数"}});
    // The steps are built as for the ladders and moved under this page's own key, so the
    // thresholds are 10, 20, 30 and 40.
    config.set("checkRewardList", steps({1, 2, 3, 4})["entryList"]);
    push(kConfig, config);
    EXPECT_EQ(sent(kState).size(), 1u) << "the configuration asks for the state at once";

    // Gives the state after some purchases of the day. The limit is 5, so state(2, ...) leaves
    // three to buy and state(5, ...) none. The value 15 passes the first threshold alone.
    const auto state = [](int bought, int64_t left) {
        Json change = flags({{1, 1}, {2, 3}, {3, 1}, {4, 3}});
        change.set("value", 15);
        change.set("leftseconds", left);
        change.set("dayBuyTimes", bought);
        change.set("sellItemInfo", Json::object({{"sellItem", Json::object({{"id", 407}, {"num", 10}})},
                                                 {"showNeedYbNum", 200},
                                                 {"realNeedYbNum", 98},
                                                 {"maxBuyTimes", 5},
                                                 {"showTipStr", "每日限购"}}));
        return change;
    };
    push(kState, state(2, 1));
    // The claimed steps 2 and 4 go below the others, and each group keeps its order.
    EXPECT_EQ(rowsOf(find<ListView>("ListView_1")), (std::vector<int>{1, 3, 2, 4}));
    EXPECT_EQ(find<Label>("grade_1/lab_progress").getTextColor(), TextColor::cl_green_1) << "15 of 10";
    EXPECT_EQ(find<Label>("grade_2/lab_progress").getTextColor(), TextColor::cl_red) << "15 of 20";
    EXPECT_FALSE(isShown("txtLeftTime"));
    EXPECT_EQ(text("lab_limit"), "限购：3/5");
    const Rect panel = find("panelDetail").getWorldBox();
    // Heights grow upwards, so these are the free bands over the item and under the tip. They may
    // differ by 24 at most.
    const float above = panel.top() - find("panel_sellItem").getWorldBox().top();
    const float below = find("textShowTips").getWorldBox().bottom() - panel.bottom();
    EXPECT_NEAR(above, below, 24) << "the offer stands in the middle of its panel, no bare band under it";
    for (int i = 0; i < 4; ++i) tap("Button_AddOne");
    EXPECT_EQ(text("Text_Num"), "3") << "plus stops at what is left";
    // Typed counts are brought into the range that is left: 10 is cut to 3 and 2.7 loses its
    // fraction. 0 and -1 are not accepted as counts and show 3.
    for (const auto& [typed, count] : {std::pair{"10", "3"}, {"0", "3"}, {"-1", "3"}, {"2.7", "2"}}) {
        type("Text_Num_edit", typed);
        EXPECT_EQ(text("Text_Num"), count) << typed;
    }
    tap("Button_AddOne");
    tap("Button_Buy");
    EXPECT_EQ(lastSent("MODULE_ID_NEW_ACTIVITY_SUPER_VALUE_ADVANCE FUN_BUY_ITEM"),
              Json::object({{"buytimes", 3}}));
    push(kState, state(4, 600));
    EXPECT_EQ(text("Text_Num"), "3") << "the count survives a purchase";
    EXPECT_TRUE(isShown("txtLeftTime")) << "a reply with time shows the label again";
    // The day's limit is reached, 5 of 5, so the buy button gives way to the sold-out text.
    push(kState, state(5, 600));
    EXPECT_FALSE(isShown("Button_Buy"));
    EXPECT_TRUE(isShown("textBuyOut"));
    EXPECT_EQ(text("textShowTips"), "");
}

}  // namespace

namespace {

using RechargeActivityPages = InGame;

// The top of what the frame's shown page draws, in the world: its texts, pictures, panels, buttons and lists.
float topOfShownPage(const Node& pages) {
    // Starts at minus infinity, so a page that draws nothing returns an infinite value, which the
    // caller can tell from a real height.
    float top = -std::numeric_limits<float>::infinity();
    for (const Ref<Node>& page : pages.getChildren()) {
        if (!page->isVisible()) continue;
        for (const Ref<Node>& node : Driver::shownBelow(*page)) {
            const auto* label = dynamic_cast<const Label*>(node.get());
            // A label without text has a place but draws nothing, so it must not count as the
            // page's top. Nodes of no height are left out below for the same reason.
            const bool drawn = label ? !label->getString().empty()
                                     : dynamic_cast<const Panel*>(node.get()) ||
                                           dynamic_cast<const Sprite*>(node.get()) ||
                                           dynamic_cast<const Image*>(node.get()) ||
                                           dynamic_cast<const Button*>(node.get()) ||
                                           dynamic_cast<const ScrollView*>(node.get());
            if (drawn && node->getContentSize().height > 0) top = std::max(top, node->getWorldBox().top());
        }
    }
    return top;
}

// Every page of the recharge-activity frame and of the limited events keeps a gap under the frame's title bar
// rather than standing flush with it, at every size.
TEST_F(RechargeActivityPages, EveryPageStandsAGapUnderTheTitleBar) {
    for (const Size size : {Size{960, 640}, Size{1386, 640}}) {
        for (const char* stop : {"rechargeActivity/frame", "events/limited"}) {
            // Each combination of size and stop begins with a restart, so no window or chosen tab
            // is carried over.
            restart({.size = size});
            goTo(stop);
            int pages = 0;
            for (const Ref<Node>& tab : find<ListView>("list_tabs").getItems()) {
                tap(*tab);
                wait(0.3);
                const float top = topOfShownPage(find("panel_pages"));
                // A tab whose page draws nothing has no top to measure and is passed over.
                if (!std::isfinite(top)) continue;
                ++pages;
                const float gap = find("title_bar").getWorldBox().bottom() - top;
                EXPECT_GE(gap, 6) << stop << " " << tab->getName() << " at " << size.width;
            }
            // Because empty pages are passed over, the loop could end without checking anything.
            // Requiring eight measured pages per stop keeps the test from passing that way.
            EXPECT_GE(pages, 8) << stop;
        }
    }
}

}  // namespace
