#include "app/Features.h"
#include "app/models/Resources.h"
#include "app/views/login/root/Phases.h"
#include "app/views/recharge/recharge/VipView.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "protocol/ItemID.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/functions/Recharge.h"
#include "tests/client/Fixtures.h"

namespace {

using enum RECHARGE_FUNCID;
constexpr double kSpecialLockSeconds = 30;
constexpr ModuleID kModule = ModuleID::MODULE_ID_RECHARGE;

class Recharge : public InGame {
protected:
    void closeSwitches(std::initializer_list<Module_Switch_ID> ids) {
        uint32_t words[6] = {~0u, ~0u, ~0u, ~0u, ~0u, ~0u};
        for (const Module_Switch_ID id : ids) {
            const int bit = static_cast<int>(id) - 1;
            words[bit / 32] &= ~(1u << bit % 32);
        }
        Json flags = Json::object();
        for (int word = 0; word < 6; ++word) flags.set("SwitchFlag" + std::to_string(word + 1), words[word]);
        push("MODULE_ID_MODULE_MANAGER FUNC_ID_SEND_MODULE_SWITCH_INFO", flags);
    }
    void openFrame(std::optional<int> tab = {}) {
        Features::getInstance().run("RechargeFrameView.showRechargeView",
                                    tab ? Json::object({{"page", *tab}}) : Json::object());
        settle();
    }
    void setVip(int level) {
        server(Json::object({{"attr", Json::object({{"INTVALUE_VIP_LEVEL", level}})}}));
    }
    /// Two special offers and `grid` products, none bought, of items that the sandbox does not sell.
    void pushProducts(int grid) {
        Json products = Json::array();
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
    void pushFlags(std::vector<int> flags, Json extra = Json::object()) {
        Json list = Json::array();
        for (size_t i = 0; i < flags.size(); ++i) {
            list.push(Json::object({{"idx", static_cast<int>(i) + 1}, {"flag", flags[i]}}));
        }
        extra.set("flags", list);
        push(kModule, RECHARGE_CHANGE, extra);
    }
    size_t purchases() const { return sent(kModule, FUN_DESKTOP_PURCHASE).size(); }
};

TEST_F(Recharge, ATapBuysThroughTheDesktopOrderAndTheNextStateTakesTheBonusAndRaisesTheLevel) {
    setVip(0);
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
    EXPECT_EQ(player_getResCount(CommonItemID::CI_ID_YB), ingots + 1360);
    EXPECT_FALSE(isShown("item_1/node"));
    EXPECT_TRUE(isShown("item_2/node"));
    // 68 yuan reach level 2 (30) of the 100 that level 3 needs.
    EXPECT_EQ(text("label_curLv"), "2");
    EXPECT_EQ(text("label_nextLv"), "3");
    EXPECT_EQ(text("text_needRecharge"), "再充值32元可成为皇族特权3");
    EXPECT_FLOAT_EQ(find<ProgressBar>("LoadingBar_1").getPercent(), 68);
    EXPECT_EQ(text("Text_VipLevel"), "2");

    tap("item_1");
    settle();
    EXPECT_EQ(player_getResCount(CommonItemID::CI_ID_YB), ingots + 1360 + 680);
}

TEST_F(Recharge, TheVipBlockFollowsTheLevelAndTheStateWithADefinedBarForAZeroThreshold) {
    struct Case {
        int level;
        int need, next;
        bool needShown;
        std::string nextLevel;
        float percent;
    };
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
    EXPECT_EQ(text("text_needRecharge"), "再充值0元可成为皇族特权5");
}

TEST_F(Recharge, TheGridTakesTheBandsRoomWhenBothOffersAreBoughtAndSevenProductsMakeFourRows) {
    tap("Button_recharge");
    settle();
    constexpr float kBandHeight = 124;
    auto& scroll = find<ScrollView>("ScrollView_grid");
    const float height = scroll.getContentSize().height;
    pushProducts(7);
    EXPECT_FLOAT_EQ(scroll.getInnerContainerSize().height, 4 * 102);
    EXPECT_FLOAT_EQ(find("item_7").getPosition().x, 0);
    EXPECT_FLOAT_EQ(find("item_7").getPosition().y, 0);
    EXPECT_FLOAT_EQ(find("item_2").getPosition().x, 430);

    pushFlags({2, 2, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_FALSE(isShown("Panel_specialItem"));
    EXPECT_FLOAT_EQ(scroll.getContentSize().height, height + kBandHeight);
    pushFlags({2, 0, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_TRUE(isShown("Panel_specialItem"));
    EXPECT_FLOAT_EQ(scroll.getContentSize().height, height);

    // Under two records, and with no flags at all, nothing breaks.
    push(kModule, RECHARGE_CONFIG, Json::parse(R"([{"idx": 1, "itemid": 1, "needrmb": 6}])"));
    push(kModule, RECHARGE_CHANGE, Json::object());
    EXPECT_EQ(scroll.getInnerContainer().getChildrenCount(), 0);
    EXPECT_FALSE(isShown("Panel_specialItem"));
}

TEST_F(Recharge, AClickedSpecialOfferWaitsThirtySecondsOrTheNextStateAndAGridClickWaitsForAState) {
    answer("MODULE_ID_RECHARGE RECHARGE_CHANGE");
    tap("Button_recharge");
    settle();
    pushProducts(2);
    tap("item_1");
    settle();
    EXPECT_EQ(purchases(), 0u);

    pushFlags({0, 0, 1, 1});
    tap("Panel_specialItem/Panel_1");
    tap("Panel_specialItem/Panel_1");
    tap("Panel_specialItem/Panel_2");
    settle();
    EXPECT_EQ(purchases(), 2u);
    wait(29);
    tap("Panel_specialItem/Panel_2");
    EXPECT_EQ(purchases(), 2u);
    wait(1.5);
    tap("Panel_specialItem/Panel_2");
    EXPECT_EQ(purchases(), 3u);

    // A state frees the locks at once; a bought offer is covered, and answers with a hint once free.
    pushFlags({2, 0, 1, 1});
    EXPECT_TRUE(isShown("Panel_specialItem/Panel_1/Panel_black"));
    tap("Panel_specialItem/Panel_2");
    EXPECT_EQ(purchases(), 4u);
    tap("Panel_specialItem/Panel_1");
    wait(kSpecialLockSeconds);
    tap("Panel_specialItem/Panel_1");
    wait(0.6);
    EXPECT_TRUE(showsText("该物品已购买"));
    forgetSent();
    tap("item_2");
    EXPECT_EQ(purchases(), 1u);
}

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
    void openVip() {
        openFrame(3);
        ASSERT_TRUE(isShown("vip_15"));
    }
    /// Levels 1 to `levels`, each needing 100 yuan more than the last and selling its gift for ten times its
    /// number.
    static Json levels(int levels) {
        Json list = Json::array();
        for (int level = 1; level <= levels; ++level) {
            list.push(Json::object({{"viplv", level},
                                    {"recharge", level == 1 ? 0 : 100 * level},
                                    {"needyb", 10 * level},
                                    {"awards", Json::parse(R"([{"id": 406, "num": 2}])")},
                                    {"Desc", "特权"}}));
        }
        return list;
    }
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
    pushChange(7, 400);
    EXPECT_TRUE(isShown("vip_8/img_2"));
    EXPECT_EQ(text("txt_nextLv"), "皇族特权8");
    EXPECT_EQ(text("txt_rechargeInfo"), "再充值400元即可成为");
    EXPECT_FLOAT_EQ(bar(), 50);
    EXPECT_FLOAT_EQ(find<ScrollView>("ListView_vip").getScrollOffset().y, 5 * VipView::kCellPitch);

    // A recharge with the page open: the level, bar and need move on, and the selection stays.
    tap("vip_2");
    pushChange(8, 850);
    EXPECT_EQ(text("txt_nextLv"), "皇族特权9");
    EXPECT_EQ(text("nextVipLv"), "9");
    EXPECT_EQ(text("txt_rechargeInfo"), "再充值50元即可成为");
    EXPECT_NEAR(bar(), 94.4, 0.1);
    EXPECT_TRUE(isShown("vip_2/img_2"));
    EXPECT_FALSE(isShown("vip_8/img_2"));

    pushChange(15, 2000);
    EXPECT_FALSE(isShown("Node_4"));
    EXPECT_FLOAT_EQ(bar(), 100);

    // A first level that needs nothing gives a defined bar.
    closeAll();
    openFrame(3);
    pushChange(0, 0);
    EXPECT_TRUE(isShown("vip_1/img_2"));
    EXPECT_FLOAT_EQ(bar(), 0);
}

TEST_F(VipPage, TheGiftSellsAfterAConfirmationOfTheLevelShownWhenTheBoxOpened) {
    answer("MODULE_ID_VIP VIP_GET_REWARD");
    openVip();
    push(kVip, VIP_BASE_INFO, levels(15));
    pushChange(5, 0, {{3, 1}, {4, 2}, {5, 0}});
    tap("vip_3");
    EXPECT_EQ(text("btn_lqjl"), "可购买");
    EXPECT_EQ(text("Text_2"), "30");
    tap("btn_lqjl");
    ASSERT_TRUE(showsText("是否花费30绑定元宝购买皇族特权礼包"));
    tapText("确  定");
    EXPECT_EQ(lastSent("MODULE_ID_VIP VIP_GET_REWARD"), Json::object({{"id", 3}}));
    tap("vip_4");
    EXPECT_EQ(text("btn_lqjl"), "已购买");
    tap("vip_5");
    EXPECT_EQ(text("btn_lqjl"), "不可购买");
}

TEST_F(VipPage, ALookedAtLevelLosesItsDotAndTheStatesOfTheGameStayBetweenOpeningsButNotIntoTheNext) {
    openVip();
    answer("MODULE_ID_VIP VIP_CHANGE_INFO");
    push(kVip, VIP_BASE_INFO, levels(15));
    pushChange(5, 0, {{1, 2}, {2, 1}, {3, 1}, {4, 2}, {5, 2}});
    EXPECT_TRUE(isShown("vip_2/img_redPoint"));
    tap("vip_2");
    EXPECT_FALSE(isShown("vip_2/img_redPoint"));
    wait(2.5);
    EXPECT_TRUE(isShown("tab_3/img_hasNew_1"));
    tap("vip_3");
    wait(2.5);
    EXPECT_FALSE(isShown("tab_3/img_hasNew_1"));

    closeAll();
    openVip();
    tap("vip_3");
    EXPECT_EQ(text("btn_lqjl"), "可购买");
    closeAll();

    Phases::returnToLogin();
    step(2);
    enterGame("青衫");
    answer("MODULE_ID_VIP VIP_CHANGE_INFO");
    openFrame(3);
    push(kVip, VIP_BASE_INFO, levels(15));
    tap("vip_3");
    EXPECT_EQ(text("btn_lqjl"), "不可购买");
}

TEST_F(VipPage, TheServiceFormChecksItsNumbersInTurnAndSendsThemAsTyped) {
    restart({.parameters = Json::object({{"authtype", 1}})});
    openVip();
    tap("btn_tq");
    settle();
    push("MODULE_ID_UI FUNC_CHANGE_INFO", Json::object({{"leftrecharge", 0}}));
    EXPECT_FALSE(isShown("img_zz"));
    EXPECT_EQ(text("lab_last"), "再累计充值0元即可显示美女QQ");
    tap("btn_up");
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
        wait(3);
    }
    EXPECT_TRUE(sent("MODULE_ID_UI FUNC_WRITE_PHONE").empty());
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
    EXPECT_TRUE(sent("MODULE_ID_UI FUNC_SERVICE_INFO").empty());
    EXPECT_EQ(sent("MODULE_ID_UI FUNC_CHANGE_INFO").size(), 1u);
}

}  // namespace
