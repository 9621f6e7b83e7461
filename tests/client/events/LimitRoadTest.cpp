#include <fmt/core.h>

#include "sandbox/game/Session.h"
#include "sandbox/rules/Expression.h"
#include "tests/client/Fixtures.h"

namespace {

/// A player of the advanced start goes through the limited events as the sandbox offers them.
class LimitRoad : public InGame {
protected:
    bool holds(const std::string& expression) {
        return sandbox::isTrue(servers().session().evaluate(expression, "events"));
    }
    int64_t count(int item) {
        return servers().session().evaluate(fmt::format("count({})", item), "events").asInt64();
    }
    int listedTabs() {
        int listed = 0;
        for (int id = 1; id <= 40; ++id)
            listed += isShown(fmt::format("limitActivityView/tab_{}", id)) ? 1 : 0;
        return listed;
    }
};

TEST_F(LimitRoad, FlowersPacksVotesClaimsBidsAGroupBuyAndTheCatchScore) {
    // The tab list, pushed on entering, shows the HUD's button; the frame lists the events with their dots.
    ASSERT_TRUE(isShown("Button_rechargeBoard"));
    tap("Button_rechargeBoard");
    wait(0.5);
    EXPECT_GE(listedTabs(), 20);
    EXPECT_TRUE(isShown("tab_1/img_hasNew_1"));

    // Both flower rankings, then a flower to an online friend, and another kind bought for ingots.
    EXPECT_TRUE(isShown("list_rank_1/row_1/lab_name"));
    tap("limitActivityView/tab_24");
    EXPECT_TRUE(isShown("list_rank_2/row_1/lab_name"));
    tap("limitActivityView/tab_23");
    const int64_t blue = count(1071);
    ASSERT_GT(blue, 0);
    tap("btn_send");
    tap("node_flowers/flower_2");
    tap("btn_friends");
    tap("friend_1/btn_give");
    tap("btn_send");
    EXPECT_EQ(count(1071), blue - 1);
    const int64_t ingots = count(142);
    tap("node_flowers/flower_3");
    tap("btn_send");
    tap("offer_3/btn_buy");
    tap("Button_Buy");
    EXPECT_EQ(count(1072), 1);
    EXPECT_EQ(count(142), ingots - 666);
    tap("btn_close");
    tap("btn_close");
    EXPECT_EQ(text("lab_count"), "10") << "the count of flowers sent rose by the blue one's ten";

    // A pack for bound ingots, and one for money.
    tap("limitActivityView/tab_1");
    const int64_t bound = count(143);
    tap("offer_1/btn_buy");
    EXPECT_EQ(count(143), bound - 200);
    EXPECT_EQ(text("offer_1/lab_serverNum"), "499");
    EXPECT_EQ(text("offer_1/lab_playerNum"), "1");
    tap("offer_3/btn_buy");
    EXPECT_TRUE(holds("rechargeToday > 0 && limitBought[3] == 1"));

    // A vote, a count reward, a bid, a group buy and the day's recharge reward.
    tap("limitActivityView/tab_16");
    const int64_t tickets = count(486);
    tap("shooter_2/btn_vote");
    tap("btn_yes");
    EXPECT_LT(count(486), tickets);
    tap("limitActivityView/tab_19");
    tap("step_2/btn_claim");
    EXPECT_TRUE(isShown("step_2/img_claimed"));
    tap("limitActivityView/tab_27");
    tap("lot_6/btn_bid");
    tap("btn_ok");
    EXPECT_EQ(text("lot_6/btn_bid"), "已竞价");
    tap("limitActivityView/tab_17");
    const float cursor = find("panel_bar/img_cursor").getPosition().x;
    tap("row_1/btn_buy");
    EXPECT_GT(find("panel_bar/img_cursor").getPosition().x, cursor) << "the bar moves";
    tap("limitActivityView/tab_18");
    tap("entry_1/btn_claim");
    EXPECT_TRUE(isShown("entry_1/img_claimed"));

    // The catch score traded in its shop.
    tap("limitActivityView/tab_30");
    tap("btn_shop");
    const int64_t stars = count(407);
    tap("Node_Item_2/cell");
    tap("btn_buy");
    EXPECT_EQ(text("WorldCubShopView/lab_score"), "220");
    EXPECT_EQ(count(407), stars + 2);
}

}  // namespace
