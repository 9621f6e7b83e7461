/*
 * Plays the client's recharge, VIP, card, fund and gift screens from outside: a test sends server
 * messages or changes sandbox data, taps widgets by name, then reads back the widgets and the
 * requests that were sent. Two sources feed a screen, the sandbox's own replies and the records a
 * test pushes. Tests that need a state of their own usually name its message to `answer` before
 * opening the screen, so that their pushes decide what is drawn. `Recharge` holds the shared
 * helpers, and the later fixtures derive from it or are aliases of it. Caches and stored settings
 * are singletons, so tests that depend on them reset the values first.
 */
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "app/ClientPanel.h"
#include "app/ConstColors.h"
#include "app/Features.h"
#include "app/Game_UserDefault.h"
#include "app/SharedRecords.h"
#include "app/models/Resources.h"
#include "app/models/purchase/IAPManagerModel.h"
#include "app/views/login/root/Phases.h"
#include "app/views/recharge/fund/FundView.h"
#include "app/views/recharge/gift/Widget_MaterialGiftBag.h"
#include "app/views/recharge/recharge/VipView.h"
#include "app/views/stage/UIRootView.h"
#include "base/Clock.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/services/UserDefault.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ItemID.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Recharge.h"
#include "tests/client/Fixtures.h"
#include "tests/client/Recipes.h"
#include "tests/client/login/Newcomer.h"
#include "tests/harness/tour/Room.h"

namespace {

using enum RECHARGE_FUNCID;
// The lock of a clicked special offer when no new state arrives; the test below finds it still
// held 29 seconds after the click and gone after 30.5.
constexpr double kSpecialLockSeconds = 30;
constexpr ModuleID kModule = ModuleID::MODULE_ID_RECHARGE;

// The common base of the fixtures further down. A test suite declared on an alias of it keeps its
// own suite name while running on this same class.
class Recharge : public InGame {
protected:
    // Sends the complete set of module switches with the given ones closed, so each call replaces
    // the last one and an empty list opens everything again. Ids count from 1 and six words hold
    // 192 of them; an id outside 1 to 192 would index past the array.
    void closeSwitches(std::initializer_list<Module_Switch_ID> ids) {
        uint32_t words[6] = {~0u, ~0u, ~0u, ~0u, ~0u, ~0u};
        for (const Module_Switch_ID id : ids) {
            const int bit = static_cast<int>(id) - 1;
            // `%` binds tighter than `<<`, so the shift stays within one word. Id 33 becomes bit
            // 32, which is bit 0 of `words[1]` and travels as `SwitchFlag2`.
            words[bit / 32] &= ~(1u << bit % 32);
        }
        Json flags = Json::object();
        for (int word = 0; word < 6; ++word) flags.set("SwitchFlag" + std::to_string(word + 1), words[word]);
        push("MODULE_ID_MODULE_MANAGER FUNC_ID_SEND_MODULE_SWITCH_INFO", flags);
    }
    // Opens the recharge window by its feature name. Without a tab the request carries no `page`
    // and the window picks one itself; below, tab 1 is the product grid, 2 the cards and 3 the VIP
    // page.
    void openFrame(std::optional<int> tab = {}) {
        Features::getInstance().run("RechargeFrameView.showRechargeView",
                                    tab ? Json::object({{"page", *tab}}) : Json::object());
        settle();
    }
    // Changes the level through the character's attributes on the server side, a different route
    // from the recharge state that `pushFlags` sends. A test of the VIP block therefore has to
    // supply both.
    void setVip(int level) {
        server(Json::object({{"attr", Json::object({{"INTVALUE_VIP_LEVEL", level}})}}));
    }
    /// Two special offers and `grid` products, none bought, of items that the sandbox does not sell.
    void pushProducts(int grid) {
        Json products = Json::array();
        // Indexes 1 and 2 are the special offers, so the grid's `item_k` is record k + 2. With
        // `grid` at 7 there are nine records, and `item_7` is the one with index 9.
        for (int idx = 1; idx <= grid + 2; ++idx) {
            products.push(Json::object({{"idx", idx},
                                        {"itemid", 100 + idx},
                                        {"name", "元宝"},
                                        {"needrmb", 6 * idx},
                                        {"desp", "已购"},
                                        {"presentdesp", "首充"}}));
        }
        push(kModule, RECHARGE_CONFIG, products);
    }
    // The position in `flags` gives the index: the first two entries belong to the special offers,
    // the rest to the grid. A 2 marks a special offer as bought. `extra` carries further fields of
    // the same message, such as what is still needed for the next level.
    void pushFlags(std::vector<int> flags, Json extra = Json::object()) {
        Json list = Json::array();
        for (size_t i = 0; i < flags.size(); ++i) {
            list.push(Json::object({{"idx", static_cast<int>(i) + 1}, {"flag", flags[i]}}));
        }
        extra.set("flags", list);
        push(kModule, RECHARGE_CHANGE, extra);
    }
    // Counts the orders sent since the last `forgetSent`, or since the start if there was none.
    size_t purchases() const { return sent(kModule, FUN_DESKTOP_PURCHASE).size(); }
};

/// A character that has never paid.
using NeverPaid = InFreshGame;

// Goes through a real sandbox purchase from end to end: the tap sends a desktop order, and the
// state that follows pays the ingots, drops the bonus mark and moves the VIP block.
TEST_F(NeverPaid, ATapBuysThroughTheDesktopOrderAndTheNextStateTakesTheBonusAndRaisesTheLevel) {
    tap("Button_recharge");
    settle();
    ASSERT_TRUE(isShown("item_10"));
    EXPECT_TRUE(isShown("item_1/node"));
    EXPECT_EQ(text("item_1/text_money"), "68元");
    EXPECT_EQ(text("text_needRecharge"), "再充值6元可成为皇族特权1");

    const int64_t ingots = player_getResCount(CommonItemID::CI_ID_YB);
    tap("item_1");
    settle();
    EXPECT_EQ(lastSent("MODULE_ID_RECHARGE FUN_DESKTOP_PURCHASE"), Json::object({{"itemid", 3}}));
    // The first purchase of a product pays double, 2 * 680 = 1360. The mark `node` then leaves
    // this product and stays on `item_2`, so the bonus is counted per product.
    EXPECT_EQ(player_getResCount(CommonItemID::CI_ID_YB), ingots + 1360);
    EXPECT_FALSE(isShown("item_1/node"));
    EXPECT_TRUE(isShown("item_2/node"));
    // 68 yuan reach level 2 (30) of the 100 that level 3 needs.
    EXPECT_EQ(text("label_curLv"), "2");
    EXPECT_EQ(text("label_nextLv"), "3");
    EXPECT_EQ(text("text_needRecharge"), "再充值32元可成为皇族特权3");
    // 68 paid of a threshold of 100 fills 68 percent and leaves the 32 yuan named in the line
    // above.
    EXPECT_FLOAT_EQ(find<ProgressBar>("LoadingBar_1").getPercent(), 68);
    EXPECT_EQ(text("Text_VipLevel"), "2");

    // The same product again pays the plain 680, since its bonus is spent.
    tap("item_1");
    settle();
    EXPECT_EQ(player_getResCount(CommonItemID::CI_ID_YB), ingots + 1360 + 680);
}

// Covers an order whose answer is late. The spinner blocks the screen at first, then gives way to
// a notice, but the order itself stays open and bars another one until its answer arrives.
TEST_F(Recharge, APurchaseWaitsForItsLateAnswerAndIsChargedOnce) {
    tap("Button_recharge");
    settle();
    const int64_t ingots = player_getResCount(CommonItemID::CI_ID_YB);
    servers().holdReplies();
    tap("item_1");
    wait(3);
    EXPECT_TRUE(isShown("spinner"));
    // The tap itself fails while the spinner is up, which shows that the other products are out of
    // reach too.
    EXPECT_ANY_THROW(tap("item_2"));

    // This brings the wait to 15.5 seconds. The spinner has gone by now, but the order is not
    // given up: the next tap gets a hint and the count of orders stays at 1.
    wait(12.5);
    EXPECT_FALSE(isShown("spinner"));
    EXPECT_TRUE(showsText("支付结果确认中"));
    tap("item_1");
    wait(1);
    EXPECT_TRUE(showsText("上一笔订单仍在确认中"));
    EXPECT_EQ(purchases(), 1u);

    // Releasing the replies delivers the held answer. The ingots arrive once, with the first
    // purchase's bonus, although the product was tapped twice.
    servers().holdReplies(false);
    wait(1);
    EXPECT_EQ(player_getResCount(CommonItemID::CI_ID_YB), ingots + 1360);
    EXPECT_TRUE(showsText("支付成功"));
    tap("item_1");
    settle();
    EXPECT_EQ(purchases(), 2u) << "once answered, the product may be bought again";
    EXPECT_EQ(player_getResCount(CommonItemID::CI_ID_YB), ingots + 1360 + 680);
}

// An order that never gets its answer must not block buying for good. The reconnect has to clear
// the pending order that the test above shows to be a bar.
TEST_F(Recharge, AnOrderThatALostLinkLeftUnansweredBarsNoPurchaseAfterTheReconnect) {
    tap("Button_recharge");
    settle();
    servers().holdReplies();
    tap("item_1");
    wait(16);
    // The link is cut while the replies are still held. Released first, the answer would arrive
    // and settle the order, and the test would no longer cover an unanswered one.
    servers().cutLinks();
    wait(0.5);
    servers().holdReplies(false);
    wait(5);
    ASSERT_TRUE(isInWorld());

    tap("Button_recharge");
    settle();
    tap("item_1");
    settle();
    // Two orders in total: the one lost with the link and the one sent after the reconnect.
    EXPECT_EQ(purchases(), 2u);
}

TEST_F(Recharge, TheVipBlockFollowsTheLevelAndTheStateWithADefinedBarForAZeroThreshold) {
    struct Case {
        int level;
        int need, next;
        bool needShown;
        std::string nextLevel;
        float percent;
    };
    // The bar shows (next - need) / next: for level 3, (500 - 200) / 500 = 60 percent. Level 15 is
    // the top, so it names itself as next, hides the need and fills the bar. Level 4 with a
    // threshold of 0 would divide zero by zero, and has to give 0.
    const Case kCases[] = {
        {3, 200, 500, true, "4", 60},
        {15, 0, 0, false, "15", 100},
        {4, 0, 0, true, "5", 0},
    };
    tap("Button_recharge");
    settle();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.level);
        setVip(c.level);
        pushFlags({0, 0, 1}, Json::object({{"needrecharge", c.need}, {"nextviprecharge", c.next}}));
        EXPECT_EQ(isShown("text_needRecharge"), c.needShown);
        EXPECT_EQ(text("label_nextLv"), c.nextLevel);
        EXPECT_FLOAT_EQ(find<ProgressBar>("LoadingBar_1").getPercent(), c.percent);
    }
    // The text left by the last case, level 4: a need of 0 is still written out in full.
    EXPECT_EQ(text("text_needRecharge"), "再充值0元可成为皇族特权5");
}

// Each tier of ingots on offer shows a heap of its own, rather than three tiers sharing one picture.
TEST_F(Recharge, EachTierOfIngotsShowsAPictureOfItsOwn) {
    tap("Button_recharge");
    settle();
    pushProducts(10);
    const Recipes recipes;
    // Holds the set of icons behind each picture rather than the picture's name, so two
    // differently named pictures made of the same icons count as shared.
    std::set<std::set<std::string>> shown;
    for (int k = 1; k <= 10; ++k) {
        const std::set<std::string> icons =
            recipes.icons(find<Sprite>(fmt::format("item_{}/img_yb", k)).getPictureName());
        // Without this check, a picture with no known icons would enter the set as an empty entry
        // and pass once as a picture of its own.
        EXPECT_FALSE(icons.empty()) << k;
        EXPECT_TRUE(shown.insert(icons).second) << "tier " << k << " shares its picture";
    }
}

TEST_F(Recharge, TheGridTakesTheBandsRoomWhenBothOffersAreBoughtAndSevenProductsMakeFourRows) {
    tap("Button_recharge");
    settle();
    // Both heights are read before any push, as the band's disappearance later changes the grid's
    // height.
    const float kBandHeight = find("Panel_specialItem").getContentSize().height;
    auto& scroll = find<ScrollView>("ScrollView_grid");
    const float height = scroll.getContentSize().height;
    pushProducts(7);
    // Two columns of rows 102 high: seven products need four rows, 408 in all. The seventh stands
    // alone at the left of the last row, and as y grows upwards that row lies at 0.
    EXPECT_FLOAT_EQ(scroll.getInnerContainerSize().height, 4 * 102);
    EXPECT_FLOAT_EQ(find("item_7").getPosition().x, 0);
    EXPECT_FLOAT_EQ(find("item_7").getPosition().y, 0);
    EXPECT_FLOAT_EQ(find("item_2").getPosition().x, 430);

    // Both offers bought, so the band goes and the grid grows by exactly its height. With one
    // offer still open, as in the next push, the band comes back and the grid returns to its first
    // height.
    pushFlags({2, 2, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_FALSE(isShown("Panel_specialItem"));
    EXPECT_FLOAT_EQ(scroll.getContentSize().height, height + kBandHeight);
    pushFlags({2, 0, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_TRUE(isShown("Panel_specialItem"));
    EXPECT_FLOAT_EQ(scroll.getContentSize().height, height);

    // Beside the band and in its room, the grid shows its rows whole, the next wholly out of sight.
    pushProducts(12);
    // 0 keeps the band on screen and 2 removes it, so the rows are checked at both heights of the
    // view. Twelve products make six rows.
    for (const int special : {0, 2}) {
        pushFlags({2, special});
        EXPECT_EQ(rowsCutByTheView(scroll), std::vector<float>{}) << "special offer " << special;
    }

    // Under two records, and with no flags at all, nothing breaks.
    push(kModule, RECHARGE_CONFIG, Json::parse(R"([{"idx": 1, "itemid": 1, "needrmb": 6}])"));
    // The single record pushed before is fewer than the two special offers, so neither the band
    // nor the grid has anything to show. The state without `flags` must pass through the same
    // drawing code.
    push(kModule, RECHARGE_CHANGE, Json::object());
    EXPECT_EQ(scroll.getInnerContainer().getChildrenCount(), 0);
    EXPECT_FALSE(isShown("Panel_specialItem"));
}

// Tells the two kinds of lock apart. A special offer is locked by its own click until time or a
// state frees it, while a grid product cannot be bought until a first state has come.
TEST_F(Recharge, AClickedSpecialOfferWaitsThirtySecondsOrTheNextStateAndAGridClickWaitsForAState) {
    answer("MODULE_ID_RECHARGE RECHARGE_CHANGE");
    tap("Button_recharge");
    settle();
    pushProducts(2);
    tap("item_1");
    settle();
    // The products are known but no state has arrived, so the tap sends nothing.
    EXPECT_EQ(purchases(), 0u);

    pushFlags({0, 0, 1, 1});
    tap("Panel_specialItem/Panel_1");
    tap("Panel_specialItem/Panel_1");
    tap("Panel_specialItem/Panel_2");
    settle();
    // Three taps, two orders: the second tap on the first offer meets its lock, while the second
    // offer has a lock of its own and is still free.
    EXPECT_EQ(purchases(), 2u);
    // Still inside the lock of 30 seconds; the further 1.5 seconds below take it past the end.
    wait(29);
    tap("Panel_specialItem/Panel_2");
    EXPECT_EQ(purchases(), 2u);
    wait(1.5);
    tap("Panel_specialItem/Panel_2");
    EXPECT_EQ(purchases(), 3u);

    // A state frees the locks at once; a bought offer is covered, and answers with a hint once free.
    pushFlags({2, 0, 1, 1});
    EXPECT_TRUE(isShown("Panel_specialItem/Panel_1/Panel_black"));
    // This offer was locked again by its click just before the push. That it sells at once shows
    // that the state released it.
    tap("Panel_specialItem/Panel_2");
    EXPECT_EQ(purchases(), 4u);
    tap("Panel_specialItem/Panel_1");
    wait(kSpecialLockSeconds);
    tap("Panel_specialItem/Panel_1");
    wait(0.6);
    EXPECT_TRUE(showsText("该物品已购买"));
    // Sets the count back, so the 1 below is the order of the grid product alone.
    forgetSent();
    tap("item_2");
    EXPECT_EQ(purchases(), 1u);
}

// A switch is checked when a tab is opened, not while it is on screen. Closing it early refuses
// the page with a hint; closing it later takes the tab button away but leaves the open page, even
// when the same page is asked for again.
TEST_F(Recharge, AClosedTabIsRefusedAndAClosedSwitchLeavesThePageOnScreen) {
    closeSwitches({Module_Switch_ID::RECHARGE});
    openFrame(1);
    wait(0.6);
    EXPECT_TRUE(showsText("功能尚未开启！"));
    EXPECT_FALSE(isShown("ScrollView_grid"));

    closeSwitches({});
    openFrame();
    ASSERT_TRUE(isShown("ScrollView_grid"));
    closeSwitches({Module_Switch_ID::RECHARGE});
    EXPECT_FALSE(isShown("tab_1"));
    EXPECT_TRUE(isShown("ScrollView_grid"));
    openFrame(1);
    EXPECT_TRUE(isShown("ScrollView_grid"));
}

}  // namespace

namespace {

using enum VIP_FUNCID;
constexpr ModuleID kVip = ModuleID::MODULE_ID_VIP;

class VipPage : public Recharge {
protected:
    // Also checks that the strip reaches level 15. A failed `ASSERT_TRUE` in a helper ends just
    // this helper and not the test, so the calling test runs on after the failure is recorded.
    void openVip() {
        openFrame(3);
        ASSERT_TRUE(isShown("vip_15"));
    }
    /// Levels 1 to `levels`, each needing 100 yuan more than the last and selling its gift for ten times its
    /// number.
    static Json levels(int levels) {
        Json list = Json::array();
        for (int level = 1; level <= levels; ++level) {
            // Level 1 needs 0 and every later level n needs 100 * n, so level 2 already stands at
            // 200. The gift of level 3 costs 30.
            list.push(Json::object({{"viplv", level},
                                    {"recharge", level == 1 ? 0 : 100 * level},
                                    {"needyb", 10 * level},
                                    {"awards", Json::parse(R"([{"id": 406, "num": 2}])")},
                                    {"Desc", "特权"}}));
        }
        return list;
    }
    // `flags` pairs a level with the state of its gift: 0 cannot be bought, 1 can be bought, 2 has
    // been bought.
    void pushChange(int level, double total, std::vector<std::pair<int, int>> flags = {}) {
        Json list = Json::array();
        for (const auto& [id, flag] : flags) list.push(Json::object({{"id", id}, {"btnflag", flag}}));
        push(kVip, VIP_CHANGE_INFO,
             Json::object({{"btnflags", list}, {"viplv", level}, {"totalrecharge", total}}));
    }
    float bar() const { return find<ProgressBar>("LoadingBar_1").getPercent(); }
};

TEST_F(VipPage, TheFirstChangeSelectsTheNextLevelAndEveryChangeMovesTheBarAndTheNextLevel) {
    answer("MODULE_ID_VIP VIP_CHANGE_INFO");
    openVip();
    push(kVip, VIP_BASE_INFO, levels(15));
    // Level 7 makes level 8 the next, at 800 yuan. With 400 paid, 400 are left and the bar stands
    // at half.
    pushChange(7, 400);
    EXPECT_TRUE(isShown("vip_8/img_2"));
    EXPECT_EQ(text("txt_nextLv"), "皇族特权8");
    EXPECT_EQ(text("txt_rechargeInfo"), "再充值400元即可成为");
    EXPECT_FLOAT_EQ(bar(), 50);
    EXPECT_FLOAT_EQ(find<ScrollView>("ListView_vip").getScrollOffset().y, 5 * VipView::kCellPitch);

    // A recharge with the page open: the level, bar and need move on, and the selection stays.
    tap("vip_2");
    // Level 9 needs 900, so 850 paid leaves 50 and gives 850 / 900 = 94.4 percent. The tap just
    // before moved the selection to level 2, which a later state must not take back.
    pushChange(8, 850);
    EXPECT_EQ(text("txt_nextLv"), "皇族特权9");
    EXPECT_EQ(text("nextVipLv"), "9");
    EXPECT_EQ(text("txt_rechargeInfo"), "再充值50元即可成为");
    EXPECT_NEAR(bar(), 94.4, 0.1);
    EXPECT_TRUE(isShown("vip_2/img_2"));
    EXPECT_FALSE(isShown("vip_8/img_2"));

    // No level follows the top one, so the block naming the next level disappears and the bar is
    // full.
    pushChange(15, 2000);
    EXPECT_FALSE(isShown("Node_4"));
    EXPECT_FLOAT_EQ(bar(), 100);

    // A first level that needs nothing gives a defined bar.
    closeAll();
    openFrame(3);
    // Level 0 aims at level 1, whose threshold is 0. The page is reopened first because the
    // selection is made by the first change after opening; kept open, it would stay where it was.
    pushChange(0, 0);
    EXPECT_TRUE(isShown("vip_1/img_2"));
    EXPECT_FLOAT_EQ(bar(), 0);
}

// The sandbox's advanced character is VIP 5 by what it has paid: both bars read what is left to VIP 6.
TEST_F(VipPage, TheAdvancedCharactersBarsReadWhatItsPaidTotalLeavesToTheNextLevel) {
    openFrame();
    EXPECT_EQ(text("text_needRecharge"), "再充值384元可成为皇族特权6");
    // 384 left at 61.6 percent fits 616 paid of a threshold of 1000. The grid's page and the VIP
    // page get their numbers from different messages, so the test holds them to the same result.
    EXPECT_NEAR(find<ProgressBar>("LoadingBar_1").getPercent(), 61.6, 0.1);
    closeAll();
    openVip();
    EXPECT_EQ(text("txt_rechargeInfo"), "再充值384元即可成为");
    EXPECT_NEAR(bar(), 61.6, 0.1);
}

TEST_F(VipPage, TheGiftSellsAfterAConfirmationOfTheLevelShownWhenTheBoxOpened) {
    answer("MODULE_ID_VIP VIP_GET_REWARD");
    openVip();
    push(kVip, VIP_BASE_INFO, levels(15));
    // Gives one level for each state of the button: 3 can be bought, 4 has been bought and 5
    // cannot be bought.
    pushChange(5, 0, {{3, 1}, {4, 2}, {5, 0}});
    tap("vip_3");
    EXPECT_EQ(text("btn_lqjl"), "可购买");
    EXPECT_EQ(text("Text_2"), "30");
    tap("btn_lqjl");
    ASSERT_TRUE(showsText("是否花费30绑定元宝购买皇族特权礼包"));
    tapText("确  定");
    // The confirmation sends the id of the level that was selected when the box opened, here 3 at
    // its price of 30.
    EXPECT_EQ(lastSent("MODULE_ID_VIP VIP_GET_REWARD"), Json::object({{"id", 3}}));
    tap("vip_4");
    EXPECT_EQ(text("btn_lqjl"), "已购买");
    tap("vip_5");
    EXPECT_EQ(text("btn_lqjl"), "不可购买");
}

// Follows two kinds of memory: the dot of a level goes once the level is looked at, and the pushed
// states outlive the window but not the character's session.
TEST_F(VipPage, ALookedAtLevelLosesItsDotAndTheStatesOfTheGameStayBetweenOpeningsButNotIntoTheNext) {
    openVip();
    answer("MODULE_ID_VIP VIP_CHANGE_INFO");
    push(kVip, VIP_BASE_INFO, levels(15));
    // Levels 2 and 3 have a gift to buy and so carry the two dots that the tab's own dot depends
    // on.
    pushChange(5, 0, {{1, 2}, {2, 1}, {3, 1}, {4, 2}, {5, 2}});
    EXPECT_TRUE(isShown("vip_2/img_redPoint"));
    tap("vip_2");
    EXPECT_FALSE(isShown("vip_2/img_redPoint"));
    // The tab's dot follows with a delay, hence the wait. It stays at first because level 3 has
    // not been looked at, and goes after level 3 is tapped.
    wait(2.5);
    EXPECT_TRUE(isShown("tab_3/img_hasNew_1"));
    tap("vip_3");
    wait(2.5);
    EXPECT_FALSE(isShown("tab_3/img_hasNew_1"));

    closeAll();
    openVip();
    tap("vip_3");
    // No change is pushed after reopening, so the button can read this only from the states kept
    // since the first opening.
    EXPECT_EQ(text("btn_lqjl"), "可购买");
    closeAll();

    Phases::returnToLogin({});
    step(2);
    enterGame("青衫");
    answer("MODULE_ID_VIP VIP_CHANGE_INFO");
    openFrame(3);
    push(kVip, VIP_BASE_INFO, levels(15));
    tap("vip_3");
    // The levels are pushed again for the new character but no change is, so a buyable gift here
    // would be left over from the one before.
    EXPECT_EQ(text("btn_lqjl"), "不可购买");
}

// The form checks the QQ number first, then whether a phone number is there, then its length, and
// stops at the first check that fails.
TEST_F(VipPage, TheServiceFormChecksItsNumbersInTurnAndSendsThemAsTyped) {
    restart({.parameters = Json::object({{"authtype", 1}})});
    openVip();
    tap("btn_tq");
    settle();
    push("MODULE_ID_UI FUNC_CHANGE_INFO", Json::object({{"leftrecharge", 0}}));
    EXPECT_FALSE(isShown("img_zz"));
    EXPECT_EQ(text("lab_last"), "再累计充值0元即可显示美女QQ");
    tap("btn_up");
    // The last two phone numbers have 10 and 12 characters, one on either side of the 11 that the
    // form takes.
    const std::tuple<const char*, const char*, const char*> kCases[] = {
        {"", "", "请输入QQ号"},
        {"10086", "", "请输入电话号码"},
        {"10086", "1380013800", "请输入正确的电话号码"},
        {"10086", "138001380000", "请输入正确的电话号码"},
    };
    for (const auto& [qq, phone, hint] : kCases) {
        SCOPED_TRACE(hint);
        type("textField_qq", qq);
        type("textField_phone", phone);
        tap("btn_commit");
        wait(0.6);
        EXPECT_TRUE(showsText(hint));
        // Lets the hint leave the screen. The last two cases expect the same words, so a hint left
        // over from one would satisfy the other.
        wait(3);
    }
    EXPECT_TRUE(sent("MODULE_ID_UI FUNC_WRITE_PHONE").empty());
    // Eleven letters pass, so the check goes by length, and the text is sent exactly as typed. The
    // QQ number is still the one from the last case.
    type("textField_phone", "abcdefghijk");
    tap("btn_commit");
    EXPECT_EQ(lastSent("MODULE_ID_UI FUNC_WRITE_PHONE"),
              Json::object({{"phone", "abcdefghijk"}, {"qq", "10086"}}));

    push("MODULE_ID_UI FUNC_CHANGE_INFO", Json::object({{"leftrecharge", 20}}));
    EXPECT_TRUE(isShown("img_zz"));
    forgetSent();
    tap("btn_close");
    tap("btn_close");
    tap("btn_tq");
    // Opening the form again asks for the current state once, but does not ask for the service
    // details a second time.
    EXPECT_TRUE(sent("MODULE_ID_UI FUNC_SERVICE_INFO").empty());
    EXPECT_EQ(sent("MODULE_ID_UI FUNC_CHANGE_INFO").size(), 1u);
}

}  // namespace

namespace {

using enum PRIVILEGE_FUNCID;
constexpr ModuleID kCards = ModuleID::MODULE_ID_PRIVILEGE_CARD;

using MonthCard = Recharge;

// The order of messages must not matter: a state may come before the card it belongs to. It is
// kept and applied when the cards are built.
TEST_F(MonthCard, CardsStandHighestFirstAndStatesThatCameBeforeTheirCardsApplyWhenTheCardsArrive) {
    answer("MODULE_ID_PRIVILEGE_CARD FUNC_ID_SEND_CHGINFO");
    openFrame(2);
    // Level 9 has no card in the list below, and its state must not create one. For level 2 a true
    // `HaveGetFreePrize` lights the dot, so it stands for a prize still to be taken.
    push(kCards, FUNC_ID_SEND_CHGINFO,
         Json::parse(
             R"([{"Level": 2, "HaveGetFreePrize": true, "LeftDays": 12}, {"Level": 9, "LeftDays": 1}])"));
    push(kCards, FUNC_ID_SEND_BASECONFIG, Json::parse(R"([
        {"Level": 1, "NeedYB": 10, "RateNeedYB": 20, "DayFreePrizeBox": [{"id": 406, "num": 1}, {"id": 99999, "num": 1}]},
        {"Level": 3, "NeedYB": 30, "RateNeedYB": 60}, {"Level": 2, "NeedYB": 20, "RateNeedYB": 40}])"));
    // The cards arrive as 1, 3, 2 and stand as 3, 2, 1, the highest level first.
    const auto cards = find<ListView>("ListView_Content").getItems();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0]->getName(), "card_3");
    EXPECT_EQ(cards[2]->getName(), "card_1");
    // The totals cover all three cards: 10 + 30 + 20 = 60 for the price, and 20 + 60 + 40 = 120
    // for the struck value.
    EXPECT_EQ(text("lab_fact"), "60");
    EXPECT_EQ(text("lab_cur"), "120");
    // Two prizes were sent, but one of them is left out and the card draws a single item.
    EXPECT_EQ(find("card_1/ListView_Prize").getChildrenCount(), 1);
    EXPECT_EQ(text("card_2/lab_day"), "剩余时间 : 12 天");
    EXPECT_TRUE(isShown("card_2/Button_TakePrize/img_hasNew_1"));
    EXPECT_FALSE(isShown("card_3/Button_TakePrize/img_hasNew_1"));

    tap("card_2/Button_TakePrize");
    EXPECT_EQ(lastSent("MODULE_ID_PRIVILEGE_CARD FUNC_ID_GET_FREE_PRIZE"), Json::object({{"cardlevel", 2}}));
    tap("card_3/Button_Buy");
    EXPECT_EQ(lastSent("MODULE_ID_PRIVILEGE_CARD FUNC_ID_BUY_PRIVILEGE_CARD"),
              Json::object({{"cardlevel", 3}}));
}

TEST_F(MonthCard, ABoughtCardPaysTodaysPrizeOnce) {
    openFrame(2);
    EXPECT_EQ(text("card_1/lab_day"), "未购买");
    tap("card_1/Button_Buy");
    settle();
    EXPECT_EQ(text("card_1/lab_day"), "剩余时间 : 30 天");
    // Read after the purchase, so that the difference of 100 is the daily prize alone.
    const int64_t bound = player_getResCount(CommonItemID::CI_ID_BindYB);
    tap("card_1/Button_TakePrize");
    settle();
    EXPECT_EQ(player_getResCount(CommonItemID::CI_ID_BindYB), bound + 100);
    EXPECT_FALSE(isShown("card_1/Button_TakePrize/img_hasNew_1"));
}

}  // namespace

namespace {

class FirstRecharge : public Recharge {
protected:
    // The position in `statuses` gives the day. A 1 is a gift ready to claim and a 2 one already
    // claimed.
    void pushStates(std::vector<int> statuses, int rechargeDay = 1) {
        Json flags = Json::array();
        for (size_t i = 0; i < statuses.size(); ++i) {
            flags.push(Json::object({{"idx", static_cast<int>(i) + 1}, {"status", statuses[i]}}));
        }
        push(kModule, FIRST_RECHARGE_CHG_INFO,
             Json::object({{"btnflags", flags}, {"rechargeday", rechargeDay}}));
    }
    std::string wordOfNext() const { return find<Sprite>("btn_next/img_word").getPictureName(); }
};

// Crosses two windows: the first recharge panel leads to the recharge page, the purchase there
// raises the level, and closing that page brings back the panel, now with a gift to claim.
TEST_F(NeverPaid, APurchaseReachesTheNewVipLevelAndTheDaysClaim) {
    open(PanelID::FirstRechargePanel);
    settle();
    ASSERT_TRUE(isShown("btn_cz"));
    tap("btn_cz");
    settle();
    tap("Panel_specialItem/Panel_1");
    settle();
    EXPECT_EQ(text("label_curLv"), "1");
    EXPECT_EQ(text("Text_VipLevel"), "1");
    tap("btn_close");
    ASSERT_TRUE(isShown("btn_lq"));
    tap("btn_lq");
    settle();
    EXPECT_EQ(lastSent("MODULE_ID_RECHARGE DRAW_FIRST_RECHARGE"), Json::object({{"idx", 1}}));
    EXPECT_TRUE(isShown("btn_next"));
    // Claiming day 1 moves the panel on to day 2. The word on its button changes between day 2 and
    // day 3, and going back to day 1 shows its gift as taken.
    EXPECT_TRUE(isShown("Panel_Day_2"));
    EXPECT_EQ(find<Sprite>("btn_next/img_word").getPictureName(), "ui_common_button_word_03.png");
    tap("Panel_Btn/btn_3");
    EXPECT_EQ(find<Sprite>("btn_next/img_word").getPictureName(), "ui_common_button_word_04.png");
    tap("Panel_Btn/btn_1");
    EXPECT_TRUE(isShown("Image_haveGet"));
}

TEST_F(FirstRecharge, TheShownDayIsTheFirstClaimableElseTheFirstToComeAndAllClaimedCloses) {
    answer("MODULE_ID_RECHARGE FIRST_RECHARGE_CHG_INFO");
    open(PanelID::FirstRechargePanel);
    settle();
    pushStates({0, 0, 0});
    EXPECT_TRUE(isShown("Panel_Day_1"));
    EXPECT_TRUE(isShown("btn_cz"));
    // Day 1 is taken and day 2 is the first that can be claimed, so the panel jumps there.
    pushStates({2, 1, 3});
    EXPECT_TRUE(isShown("Panel_Day_2"));
    EXPECT_TRUE(isShown("btn_lq"));
    // Three gifts 85 wide with two gaps of 4 between them, 263 in all.
    EXPECT_FLOAT_EQ(find("Panel_Reward").getContentSize().width, 3 * 85 + 2 * 4);
    pushStates({2, 2, 2});
    EXPECT_FALSE(isShown("Panel_Reward"));

    open(PanelID::FirstRechargePanel);
    settle();
    // An empty list of states closes the panel just as a fully claimed one does.
    push(kModule, FIRST_RECHARGE_CHG_INFO, Json::object({{"btnflags", Json::array()}}));
    EXPECT_FALSE(isShown("Panel_Reward"));
}

// The advanced character first paid three days ago and took the three days' gifts: its first recharge is
// over, so the button is gone and the window, opened by its panel id, closes on the first state.
TEST_F(FirstRecharge, TheAdvancedCharactersPaidHistoryEndedItsFirstRecharge) {
    EXPECT_FALSE(isShown("btn_sc"));
    open(PanelID::FirstRechargePanel);
    settle();
    EXPECT_FALSE(isShown("Panel_Reward"));
}

// A character who never paid keeps the button until the last day's gifts are taken.
TEST_F(NeverPaid, TheLastDaysGiftsTakeTheFirstRechargeButtonAway) {
    ASSERT_TRUE(isShown("btn_sc"));
    // Puts the first payment two days back, which makes today the third day, and marks days 1 and
    // 2 as claimed. Only the last gift is left, so taking it ends the first recharge.
    server(R"({"set": {"firstPaidDay": "${today - 2}", "firstClaim[1]": 1, "firstClaim[2]": 1}})",
           "recharge");
    tap("btn_sc");
    settle();
    ASSERT_TRUE(isShown("btn_lq"));
    EXPECT_TRUE(isShown("Panel_Day_3"));
    tap("btn_lq");
    settle();
    EXPECT_FALSE(isShown("Panel_Reward"));
    EXPECT_FALSE(isShown("btn_sc"));
}

TEST_F(FirstRecharge, ARewardTableThatComesAfterTheStatesIsDrawn) {
    // The usual character has finished its first recharge and its panel would close on the first
    // state. A fresh one keeps the panel open while the table is awaited.
    restart({.fresh = true});
    answer("MODULE_ID_RECHARGE FIRST_RECHARGE_BASE_INFO");
    open(PanelID::FirstRechargePanel);
    settle();
    ASSERT_TRUE(isShown("Panel_Reward"));
    // The panel is already drawn from its states but has no gifts yet; the push below has to fill
    // it without reopening.
    EXPECT_EQ(find("Panel_Reward").getChildrenCount(), 0);
    push(kModule, FIRST_RECHARGE_BASE_INFO,
         Json::parse(
             R"([[{"id": 406, "num": 1}, {"id": 407, "num": 2}, {"id": 408, "num": 3}, {"id": 143, "num": 4}],
                         [{"id": 406, "num": 1}], [{"id": 406, "num": 1}]])"));
    EXPECT_EQ(find("Panel_Reward").getChildrenCount(), 4);
    // Four gifts: 4 * 85 + 3 * 4 = 352.
    EXPECT_FLOAT_EQ(find("Panel_Reward").getContentSize().width, 352);
}

}  // namespace

namespace {

using enum INVEST_FOUNDATION_FUNCID;
constexpr ModuleID kFunds = ModuleID::MODULE_ID_ACTIVITY_INVEST_FOUNDATION;

class Fund : public Recharge {
protected:
    // Both messages are named to `answer` before the window opens, because opening it asks for
    // them. The tests then supply the funds and states through `pushFunds` and `pushState`.
    void SetUp() override {
        Recharge::SetUp();
        answer("MODULE_ID_ACTIVITY_INVEST_FOUNDATION FUN_CHG_INFO");
        answer("MODULE_ID_ACTIVITY_INVEST_FOUNDATION FUN_BASE_INFO");
        open(ClientPanel::Fund);
        settle();
    }
    /// Both funds with the same `rows` thresholds, 10 apart from 10.
    void pushFunds(int rows, int paidPrizes = 2) {
        Json funds = Json::array();
        for (int type = 1; type <= 2; ++type) {
            Json entries = Json::array();
            for (int idx = 1; idx <= rows; ++idx) {
                Json paid = Json::array();
                for (int k = 0; k < paidPrizes; ++k) paid.push(Json::object({{"id", 142}, {"num", 10}}));
                // Row n is reached at 10 * n. Free and paid prizes are separate lists, and a
                // single paid prize leaves the second reward slot of the row hidden.
                entries.push(Json::object({{"idx", idx},
                                           {"checkvalue", 10 * idx},
                                           {"prizelist", Json::parse(R"([{"id": 143, "num": 5}])")},
                                           {"extprizelist", paid}}));
            }
            funds.push(Json::object({{"ConfigID", type},
                                     {"RechargeItemID", 20 + type},
                                     {"NeedYBNum", 98},
                                     {"ShowTip", "买吗"},
                                     {"EntryList", entries}}));
        }
        push(kFunds, FUN_BASE_INFO, funds);
    }
    // Sends one state for both funds. Bit n of a mask stands for row n, so bit 0 belongs to no
    // row: a mask of 6 has bits 1 and 2 set and means that rows 1 and 2 are claimed.
    void pushState(int64_t value, int64_t freeMask, int64_t paidMask, bool paid, bool showFirst = true) {
        Json state = Json::object({{"HavePayFlag", paid},
                                   {"CurValue", value},
                                   {"FreeDrawFlag", freeMask},
                                   {"PayDrawFlag", paidMask}});
        // Separate copies let each fund have its own `ConfigID` and `CanShow` over the same
        // values. The second fund can be shown in every state sent here; the first depends on
        // `showFirst`.
        Json first = state.clone(), second = state.clone();
        first.set("ConfigID", 1);
        first.set("CanShow", showFirst);
        second.set("ConfigID", 2);
        second.set("CanShow", true);
        push(kFunds, FUN_CHG_INFO, Json::array({first, second}));
    }
    float bar() const { return find<ProgressBar>("loadingBar").getPercent(); }
};

TEST_F(Fund, EachRowOffersItsFreeRewardFirstThenThePaidOneOrTheFund) {
    pushFunds(3);
    // With the fund bought, row 1 has both rewards taken and no button. Row 2 has its free one
    // taken and offers the paid one. Row 3, just reached at 30 of 30, still offers its free one.
    pushState(30, 6, 2, true);
    EXPECT_TRUE(isShown("row_1/img_recv1"));
    EXPECT_TRUE(isShown("row_1/img_recv2"));
    EXPECT_FALSE(isShown("row_1/btn"));
    EXPECT_EQ(text("row_2/btn"), "领  取");
    EXPECT_TRUE(isShown("row_2/img_recv1"));
    EXPECT_EQ(text("row_3/btn"), "领  取");
    EXPECT_FALSE(isShown("row_3/img_recv1"));
    EXPECT_EQ(text("row_3/lab_cur"), "(30/30)");
    tap("row_2/btn");
    EXPECT_EQ(lastSent("MODULE_ID_ACTIVITY_INVEST_FOUNDATION FUN_DRAW_GIFT"),
              Json::object({{"configid", 1}, {"idx", 2}}));

    // The same masks without the purchase: the button of row 2 now leads to the offer to buy the
    // fund instead of a claim.
    pushState(30, 6, 2, false);
    EXPECT_EQ(text("row_2/btn"), "继续领取");
    tap("row_2/btn");
    ASSERT_TRUE(showsText("买吗"));
    tapText("取  消");

    // Below the first threshold nothing can be claimed, and the button takes the player to another
    // window instead.
    pushState(5, 0, 0, false);
    EXPECT_EQ(text("row_1/btn"), "立即前往");
    EXPECT_EQ(text("row_1/lab_cur"), "(5/10)");
    tap("row_1/btn");
    settle();
    EXPECT_TRUE(isShown("tab_10"));
}

// Rows above 31 need a 64-bit shift. The test also fixes where each threshold lies on the bar.
TEST_F(Fund, MasksHoldSixtyFourBitsAndTheBarGivesEachRowItsShare) {
    pushFunds(40, 1);
    const int64_t row35 = int64_t{1} << 35;
    pushState(1000, row35, 0, false);
    EXPECT_TRUE(isShown("row_35/img_recv1"));
    // A shift cut to 32 bits could turn 35 into 3 and mark this row by mistake.
    EXPECT_FALSE(isShown("row_3/img_recv1"));
    EXPECT_FALSE(isShown("row_1/rewardItem_2"));
    EXPECT_TRUE(FundView::isClaimed(uint64_t{1} << 63, 63));
    // 64 is past the last bit, and shifting a 64-bit value by it is undefined, so it has to be
    // refused before the shift. Row 0 is no row either, even with bit 0 set.
    EXPECT_FALSE(FundView::isClaimed(~uint64_t{0}, 64));
    EXPECT_FALSE(FundView::isClaimed(1, 0));

    pushFunds(3);
    // Each of the three rows has a third of the bar, with its threshold in the middle: 10 lies at
    // half a third, 16.7 percent, and 20 at 50. Row 3's threshold of 30 therefore does not fill
    // the bar; 40 does, and larger values stay at 100.
    const std::pair<int64_t, float> kCases[] = {{0, 0}, {10, 100.0F / 6}, {20, 50}, {40, 100}, {55, 100}};
    for (const auto& [value, percent] : kCases) {
        SCOPED_TRACE(value);
        pushState(value, 0, 0, false);
        EXPECT_NEAR(bar(), percent, 0.1);
    }
}

TEST_F(Fund, TheFirstStateDecidesTheTabsAndTheInvestmentHidesTheScoreHint) {
    pushFunds(3);
    pushState(0, 0, 0, false, /*showFirst=*/false);
    EXPECT_FALSE(isShown("tab_1"));
    EXPECT_TRUE(isShown("row_3"));
    EXPECT_TRUE(isShown("img_score_tips"));
    // The tabs are settled by the first state after opening, so a later state that allows the
    // first fund does not bring its tab back.
    pushState(0, 0, 0, false, /*showFirst=*/true);
    EXPECT_FALSE(isShown("tab_1"));
    tap("tab_2");
    EXPECT_FALSE(isShown("img_score_tips"));
    EXPECT_EQ(text("row_1/lab_name"), "角色等级达到");
}

using FundPurchase = Recharge;

TEST_F(FundPurchase, TheFundIsBoughtThroughItsOwnOrderAndASecondPurchaseADayIsRefused) {
    open(ClientPanel::Fund);
    settle();
    tap("btn_buy");
    tapText("确  认");
    settle();
    EXPECT_EQ(lastSent("MODULE_ID_RECHARGE FUN_DESKTOP_PURCHASE"), Json::object({{"itemid", 21}}));
    EXPECT_FALSE(find<Button>("btn_buy").isEnabled());

    // Sets the client's own count of today's purchases for the second fund's item. The refusal
    // must come from this count, before any order is sent.
    UserDefault::getInstance().setIntegerForKey(IAPManagerModel::getTodayBuyItemCountKey("cloudmarch.item22"),
                                                1);
    tap("tab_2");
    // Forgets the order for the first fund, so that the empty list at the end speaks for the
    // second attempt alone.
    forgetSent();
    tap("btn_buy");
    tapText("确  认");
    wait(0.6);
    EXPECT_TRUE(showsText("无法重复购买！"));
    EXPECT_TRUE(sent("MODULE_ID_RECHARGE FUN_DESKTOP_PURCHASE").empty());
}

}  // namespace

namespace {

using enum FREE_VIP_FUNC_ID;
constexpr ModuleID kFreeVip = ModuleID::MODULE_ID_FREE_VIP;

class FreeVip : public Recharge {
protected:
    /// Levels 1 to `levels`, the first needing `firstNeed` and each next 100 more. The screen builds its
    /// strip once, from the levels that it finds first.
    void pushLevels(int levels, int64_t firstNeed = 100) {
        Json rows = Json::array();
        for (int level = 1; level <= levels; ++level) {
            rows.push(Json::object({{"viplv", level},
                                    {"needexp", firstNeed + 100 * (level - 1)},
                                    {"desc", "特权"},
                                    {"plusshowstr", "+5%"},
                                    {"rewardlist", Json::parse(R"([{"id": 406, "num": 1}])")}}));
        }
        push(kFreeVip, FUNC_ID_BASE_INFO, rows);
    }
    // `claimed` lists the levels from 1 by position, with 1 for a reward already taken. Levels
    // past its end count as not taken.
    void pushChange(int level, int64_t exp, std::vector<int> claimed) {
        Json all = Json::array();
        for (const int status : claimed) all.push(Json::object({{"status", status}}));
        push(kFreeVip, FUNC_ID_CHG_INFO,
             Json::object({{"curlv", level}, {"curexp", exp}, {"allstatus", all}}));
    }
    bool selected(int level) const { return isShown(fmt::format("tab_{}/img_sel", level)); }
};

// Checks which tab is chosen at first and when a reward can be claimed: either the level or the
// experience has to reach it.
TEST_F(FreeVip, TheLowestUnclaimedLevelIsChosenAndTheClaimFollowsLevelAndExperience) {
    answer("MODULE_ID_FREE_VIP FUNC_ID_CHG_INFO");
    answer("MODULE_ID_FREE_VIP FUNC_ID_DRAW_REWARD");
    UIRootView::addGeneralView(Features::getInstance().createView("FreeVIPView"));
    settle();
    pushLevels(15);
    // Rewards 1 and 3 are taken, so level 2 is the lowest still open. The next level, 4, needs 100
    // + 3 * 100 = 400; with 450 there the missing amount is shown as 0 rather than as a negative
    // number.
    pushChange(3, 450, {1, 0, 1});
    EXPECT_TRUE(selected(2));
    EXPECT_TRUE(isShown("btn_claim"));
    EXPECT_EQ(text("lab_exp"), "450/400");
    EXPECT_EQ(text("lab_sentence"), "还需 0 点VIP经验，击败BOSS是VIP经验的唯一产出途径 ！");
    EXPECT_EQ(text("node_2/lab_num"), "/5:");
    tap("tab_1");
    EXPECT_TRUE(isShown("img_claimed"));
    // Level 4 is above the current level 3, but 450 covers its 400, so it can be claimed. Level 5
    // needs 500 and offers nothing yet.
    tap("tab_4");
    EXPECT_TRUE(isShown("btn_claim"));
    tap("btn_claim");
    EXPECT_EQ(lastSent("MODULE_ID_FREE_VIP FUNC_ID_DRAW_REWARD"), Json::object({{"level", 4}}));
    tap("tab_5");
    EXPECT_FALSE(isShown("btn_claim"));
    EXPECT_FALSE(isShown("img_claimed"));

    // With every reward taken, the choice falls on the last level. At the top there is no next
    // threshold, so the experience text goes and the bar is full although the experience sent is
    // 0.
    pushChange(15, 0, std::vector<int>(15, 1));
    EXPECT_TRUE(selected(15));
    EXPECT_TRUE(isShown("img_claimed"));
    EXPECT_EQ(text("lab_sentence"), "当前已是最高等级");
    EXPECT_FALSE(isShown("lab_exp"));
    EXPECT_FLOAT_EQ(find<ProgressBar>("bar_exp").getPercent(), 100);

    // A level that needs nothing gives a full bar, not a division by zero.
    pushLevels(15, 0);
    pushChange(0, 0, {});
    EXPECT_FLOAT_EQ(find<ProgressBar>("bar_exp").getPercent(), 100);
}

// The strip starts with ten levels whole, as its scrolling counts them, and no letter of the eleventh.
TEST_F(FreeVip, TheStripShowsTenWholeLevelsAndNoLetterOfTheNext) {
    answer("MODULE_ID_FREE_VIP FUNC_ID_CHG_INFO");
    UIRootView::addGeneralView(Features::getInstance().createView("FreeVIPView"));
    settle();
    pushLevels(15);
    pushChange(3, 450, {1, 0, 1});
    const Rect strip = find("scroll_tabs").getWorldBox();
    for (int level = 1; level <= 10; ++level) {
        const Rect tab = find(fmt::format("tab_{}", level)).getWorldBox();
        // Half a unit of tolerance absorbs rounding in the world coordinates.
        EXPECT_GE(tab.left(), strip.left() - 0.5f) << level;
        EXPECT_LE(tab.right(), strip.right() + 0.5f) << level;
    }
    const auto& next = find<Label>("tab_11/lab_lv");
    // Measures the drawn letters, not the label's box. The lines are in the label's own
    // coordinates and have to be turned into world ones before they are compared with the strip.
    for (const Rect& line : next.getInkedLines())
        EXPECT_GE(next.nodeToWorld().apply(line).left(), strip.right() - 0.5f);
}

// The popup asks for the level-up by itself when it opens, and the answer decides whether it
// counts down.
TEST_F(FreeVip, TheLevelUpPopupCountsDownOnlyAfterASuccessAndLeadsToTheLadder) {
    answer("MODULE_ID_FREE_VIP FUNC_ID_UPGRADE");
    UIRootView::addGeneralView(Features::getInstance().createView("VIPUpdateView"));
    settle();
    EXPECT_EQ(sent("MODULE_ID_FREE_VIP FUNC_ID_UPGRADE").size(), 1u);
    push(kFreeVip, FUNC_ID_UPGRADE, Json::object({{"retcode", 0}, {"curlv", 4}}));
    // Longer than the countdown of 10 seconds. The popup still being there shows that a failed
    // answer started none; the same goes for the success below that names level 99.
    wait(12);
    EXPECT_TRUE(isShown("btn_go"));
    push(kFreeVip, FUNC_ID_UPGRADE, Json::object({{"retcode", 1}, {"curlv", 99}}));
    wait(12);
    EXPECT_TRUE(isShown("btn_go"));

    push(kFreeVip, FUNC_ID_UPGRADE, Json::object({{"retcode", 1}, {"curlv", 4}}));
    // 10 - 5.2 leaves 4.8 seconds, which is shown rounded up as 5.
    wait(5.2);
    EXPECT_EQ(text("lab_countDown"), "5s后自动前往");
    // A second success starts the count again from 10: after 1.2 seconds, 8.8 are left and 9 is
    // shown.
    push(kFreeVip, FUNC_ID_UPGRADE, Json::object({{"retcode", 1}, {"curlv", 4}}));
    wait(1.2);
    EXPECT_EQ(text("lab_countDown"), "9s后自动前往");
    // The orb opens this popup again while its level and experience still allow a level-up.
    forgetSent();
    // Together with the 1.2 seconds before it, this passes the 10 seconds, so the count has run
    // out. The single request found below comes from the popup opened anew, whose own countdown
    // has not started.
    wait(9);
    EXPECT_EQ(sent("MODULE_ID_FREE_VIP FUNC_ID_UPGRADE").size(), 1u);
    EXPECT_EQ(text("lab_countDown"), "");
}

TEST_F(FreeVip, TheBowlWritesTenThousandsFromAHundredThousand) {
    answer("MODULE_ID_TREASURE_BOWL FUNC_ID_CHGINFO");
    open(ClientPanel::TreasureBowl);
    settle();
    // 123456 is written as 12 ten-thousands with the rest cut off, while 99999, just under the
    // limit, is written in full.
    push("MODULE_ID_TREASURE_BOWL FUNC_ID_CHGINFO", Json::object({{"bowlgold", 123456}}));
    EXPECT_EQ(text("lab_gold"), "12万 金币");
    push("MODULE_ID_TREASURE_BOWL FUNC_ID_CHGINFO", Json::object({{"bowlgold", 99999}}));
    EXPECT_EQ(text("lab_gold"), "99999 金币");
}

}  // namespace

namespace {

using enum MATERIAL_BUY_FUNCID;
constexpr ModuleID kBags = ModuleID::MODULE_ID_RESOURCE_GIFT;

class MaterialBag : public Recharge {
protected:
    // Offers one bag with the fixed id 7, on which the stored key in `noTip` depends. Gift i holds
    // i items, counted from 1.
    void pushBag(int gifts) {
        Json items = Json::array();
        for (int i = 0; i < gifts; ++i) items.push(Json::object({{"id", 406}, {"num", i + 1}}));
        push(kBags, FUN_SEND_GIFT_INFO,
             Json::array(
                 {Json::object({{"id", 7}, {"needyb", 100}, {"tishi", "买下？"}, {"buygifts", items}})}));
    }
    // Reads the stored day on which the player ticked the box. The key begins with the character's
    // name, so characters on one device keep separate choices; nothing stored reads as an empty
    // text.
    std::string noTip() const {
        return UserDefault::getInstance().getStringForKey(
            std::string(MainPlayerModel::getInstance().getName()) + "materialGiftBag7");
    }
};

TEST_F(MaterialBag, GiftsStandInRowsOfFourAndAnEmptyPushOpensNothing) {
    push(kBags, FUN_SEND_GIFT_INFO, Json::array());
    EXPECT_FALSE(isShown("panel_gifts"));
    pushBag(3);
    const float y = find("gift_1").getPosition().y;
    EXPECT_FLOAT_EQ(find("gift_3").getPosition().y, y);
    // Neighbours stand 115 apart, an item of 80 and a gap of 35.
    EXPECT_FLOAT_EQ(find("gift_2").getPosition().x - find("gift_1").getPosition().x, 80 + 35);
    tap("btn_close");
    pushBag(10);
    // The fifth gift starts a second, lower row. Ten gifts were sent but the ninth is not shown,
    // so the window stops at two rows of four.
    EXPECT_GT(find("gift_4").getPosition().y, find("gift_5").getPosition().y);
    EXPECT_FALSE(isShown("gift_9"));
}

TEST_F(MaterialBag, ATickedBoxIsRememberedForTheDayAndReportedOnceAsTheWindowCloses) {
    answer("MODULE_ID_RESOURCE_GIFT FUN_BUY_GIFT");
    pushBag(2);
    tap("btn_close");
    // Closing without a tick leaves no trace, neither in the stored settings nor on the server.
    EXPECT_EQ(noTip(), "");
    EXPECT_TRUE(sent("MODULE_ID_RESOURCE_GIFT FUN_SET_NOTIP_FLAG").empty());

    pushBag(2);
    tap("panel_check");
    tap("btn_buy");
    // The day is stored already at the tap on buy, before the purchase is confirmed. The server
    // hears of it later, when the window closes.
    EXPECT_EQ(noTip(), Clock::getInstance().todayText());
    EXPECT_FALSE(Widget_MaterialGiftBag::canShowToday(7));
    tapText("确  定");
    EXPECT_EQ(lastSent("MODULE_ID_RESOURCE_GIFT FUN_BUY_GIFT"), Json::object({{"id", 7}}));
    // A refused purchase leaves the window open, so nothing is reported yet. The success below
    // closes it and sends the report once.
    push(kBags, FUN_BUY_GIFT, Json::object({{"retcode", 0}}));
    EXPECT_TRUE(isShown("btn_buy"));
    EXPECT_TRUE(sent("MODULE_ID_RESOURCE_GIFT FUN_SET_NOTIP_FLAG").empty());
    push(kBags, FUN_BUY_GIFT, Json::object({{"retcode", 1}}));
    EXPECT_FALSE(isShown("btn_buy"));
    EXPECT_EQ(sent("MODULE_ID_RESOURCE_GIFT FUN_SET_NOTIP_FLAG").size(), 1u);

    // The store keeps a day, not a yes or no, so a tick from another day no longer holds the bag
    // back.
    UserDefault::getInstance().setStringForKey(
        std::string(MainPlayerModel::getInstance().getName()) + "materialGiftBag7", "01/01/20");
    EXPECT_TRUE(Widget_MaterialGiftBag::canShowToday(7));
}

}  // namespace

namespace {

using OpenServerGift = Recharge;

TEST_F(OpenServerGift, OnlyTheSalesOwnStateDrawsAndTooFewIngotsOpenTheShortageBox) {
    answer("MODULE_ID_OPENSERVER_GIFT FUN_CHG_INFO");
    UIRootView::addGeneralView(Features::getInstance().createView("OpenServerGiftView"));
    settle();
    const int64_t ingots = player_getResCount(CommonItemID::CI_ID_YB);
    // Priced one ingot above what the character owns, so the shortage does not depend on the
    // sandbox's balance. Doubled braces are literal ones for `fmt::format`.
    push("MODULE_ID_OPENSERVER_GIFT FUN_GIFT_INFO",
         Json::parse(fmt::format(R"({{"id": 8, "name": "开服特惠", "phaselist": [
        {{"idx": 4, "gifts": [{{"id": 406, "num": 3}}], "discount": 2, "oldneedyb": 50, "needyb": {}}}]}})",
                                 ingots + 1)));
    // Names sale 9 while the window shows sale 8, so nothing is drawn and the price stays empty.
    push("MODULE_ID_OPENSERVER_GIFT FUN_CHG_INFO",
         Json::parse(R"({"curid": 9, "canbuyidx": 4, "status": 1})"));
    EXPECT_EQ(text("lab_price"), "");
    // The same state with the right sale draws phase 4. The statuses tried from here on are 0 for
    // not yet buyable, 2 for sold out and 1 for on sale.
    push("MODULE_ID_OPENSERVER_GIFT FUN_CHG_INFO",
         Json::parse(R"({"curid": 8, "canbuyidx": 4, "status": 0})"));
    EXPECT_EQ(text("lab_price"), std::to_string(ingots + 1));
    EXPECT_FALSE(find<Button>("btn_buy").isEnabled());
    push("MODULE_ID_OPENSERVER_GIFT FUN_CHG_INFO",
         Json::parse(R"({"curid": 8, "canbuyidx": 4, "status": 2})"));
    EXPECT_FALSE(isShown("btn_buy"));
    EXPECT_TRUE(isShown("lab_soldOut"));
    push("MODULE_ID_OPENSERVER_GIFT FUN_CHG_INFO",
         Json::parse(R"({"curid": 8, "canbuyidx": 4, "status": 1})"));
    EXPECT_EQ(find<Label>("lab_price").getTextColor(), GameColorDefine::Red);
    // The client compares the price with the balance itself: it opens the shortage box and sends
    // no purchase.
    tap("btn_buy");
    EXPECT_TRUE(sent("MODULE_ID_OPENSERVER_GIFT FUN_BUY_GIFT").empty());
    EXPECT_TRUE(showsText("您的元宝不足，是否前往获取？"));
}

}  // namespace

namespace {

constexpr ModuleID kLevelPacks = ModuleID::MODULE_ID_LEVEL_BUY;

using LevelPacks = Recharge;

TEST_F(LevelPacks, AnOfferKeepsThePacksWithTheirFlagsAndShowsTheButtonWhileItsFirstPackIsReal) {
    // Cleared first, so that the 1 read below must have been set by this offer.
    Game_UserDefault::set("levelBuy_hasNewItem", 0);
    // The flags in `curInfo` win over those in `packs`: pack 4 changes from false to true. They
    // come as numbers or as booleans and are stored as booleans. Id 9 has no pack to attach to.
    push(kLevelPacks, LEVEL_BUY_FUNCID::FUN_SEND_GIFT_INFO, Json::parse(R"({
        "packs": [{"id": 4, "rankid": 1, "bhavelooked": false}, {"id": 5, "rankid": 2}],
        "curInfo": [{"id": 5, "bhavelooked": 0}, {"id": 4, "bhavelooked": 1}, {"id": 9}],
        "CurrShowID": 5, "NeedTip": 1, "currid": 5})"));
    const Json cache = g_gameConfCache()["levelBuy"];
    EXPECT_EQ(cache["4"]["bhavelooked"], Json(true));
    EXPECT_EQ(cache["5"]["bhavelooked"], Json(false));
    EXPECT_EQ(cache["CurrShowID"].asInt(), 5);
    EXPECT_EQ(Game_UserDefault::get("levelBuy_hasNewItem").asInt(), 1);
    EXPECT_TRUE(isShown("btn_levelBuy"));
    EXPECT_TRUE(isShown("btn_levelBuy/img_hasNew_1"));

    // A new offer replaces the old one as a whole, so pack 5 leaves the cache. Its one pack has
    // been looked at, so the button stays without a dot.
    push(kLevelPacks, LEVEL_BUY_FUNCID::FUN_SEND_GIFT_INFO,
         Json::parse(R"({"packs": [{"id": 4}], "curInfo": [{"id": 4, "bhavelooked": true}], "currid": 4})"));
    EXPECT_TRUE(isShown("btn_levelBuy"));
    EXPECT_FALSE(isShown("btn_levelBuy/img_hasNew_1"));
    EXPECT_TRUE(g_gameConfCache()["levelBuy"]["5"].absent());

    // The button goes both when the first pack has id 0 and when there is no list of packs at all.
    for (const char* empty : {R"({"curInfo": [{"id": 0}], "currid": 0})", R"({"currid": 0})"}) {
        push(kLevelPacks, LEVEL_BUY_FUNCID::FUN_SEND_GIFT_INFO, Json::parse(empty));
        EXPECT_FALSE(isShown("btn_levelBuy")) << empty;
    }
}

TEST_F(LevelPacks, TheSandboxOffersPacksAsLevelsReachThemAndALookMarksOneLookedAt) {
    const Json first = g_gameConfCache()["levelBuy"]["curInfo"].findBy("id", 4);
    ASSERT_TRUE(first.present());
    // Sends the look as the client would. The mark must come back from the sandbox into the cache,
    // while the pack's other fields, such as its name, stay readable.
    JsonMsg_postToGameServer(kLevelPacks, LEVEL_BUY_FUNCID::FUN_LOOK_GIFT, Json::object({{"id", 4}}));
    settle();
    const Json cache = g_gameConfCache()["levelBuy"];
    EXPECT_EQ(cache["curInfo"].findBy("id", 4)["bhavelooked"], Json(true));
    EXPECT_EQ(cache["4"]["name"].asText(), "金翅礼包");

    server(R"({"attr": {"INTVALUE_LEVEL": 19}})");
    // Cleared between levels 19 and 20, because the change to 19 may itself bring an offer. The
    // flag read below is then the work of reaching 20, where pack 5 joins.
    Game_UserDefault::set("levelBuy_hasNewItem", 0);
    server(R"({"attr": {"INTVALUE_LEVEL": 20}})");
    EXPECT_EQ(Game_UserDefault::get("levelBuy_hasNewItem").asInt(), 1);
    EXPECT_TRUE(g_gameConfCache()["levelBuy"]["curInfo"].findBy("id", 5).present());
}

}  // namespace
