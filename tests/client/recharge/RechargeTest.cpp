#include "app/Features.h"
#include "app/models/Resources.h"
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
