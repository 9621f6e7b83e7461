/*
 * Checks the ranking tabs of the limited-activity frame, whose pages stay alive while hidden and
 * share messages in pairs. Each test opens the frame on one tab, lets the sandbox or a push supply
 * the data, and reads a given page through pageText, whether or not it is in sight. The main rule
 * under test is that a reply reaches the page of its own kind, not the page that happens to be
 * chosen.
 */
#include <fmt/core.h>

#include "app/views/events/limitActivity/limitActivityView.h"
#include "app/views/stage/UIRootView.h"
#include "engine/text/Label.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

// These names serve both ways: sent counts the requests under them, and push delivers replies
// under them.
constexpr const char* kRechargeData = "MODULE_ID_ORDER_RECHARGE_CONSUME FUN_RECHARGE_DATA";
constexpr const char* kConsumeData = "MODULE_ID_ORDER_RECHARGE_CONSUME FUN_CONSUME_DATA";
constexpr const char* kFlowerEvent = "MODULE_ID_ACTIVITY_FLOWER FUN_BASE_INFO";
constexpr const char* kFlowerRanking = "MODULE_ID_ACTIVITY_FLOWER FUN_RANK_DATA";

/// The sandbox's flower tabs (23 sent, 24 received) and money rankings (25 recharge, 26 consumption).
class LimitRankings : public InGame {
protected:
    void openFrame(int listID) {
        open(PanelID::LimitActivityPanel, Json::object({{"frameID", listID}}));
        settle();
    }
    // Searches from the page of the given tab, because the pages use the same node names and a
    // search from the top could read another one. A page not yet made gives a text that fails the
    // comparison instead of a null dereference.
    std::string pageText(int listID, const std::string& path) {
        Node* page = find<limitActivityView>("limitActivityView").pageOf(listID);
        if (!page) return "(no page)";
        return page->find<Label>(path).getString();
    }
};

TEST_F(LimitRankings, EachMoneyRankingTakesOnlyItsOwnKindWhicheverTabIsChosen) {
    openFrame(25);
    EXPECT_EQ(pageText(25, "lab_min"), "最低需要充值5000元");
    EXPECT_TRUE(showsText("第4-10名")) << "the tiers' captions come from the server here";
    tap("limitActivityView/tab_26");
    EXPECT_EQ(pageText(26, "lab_min"), "最低需要消耗10000元宝");
    // Remembers the name that the sandbox supplied, so the late recharge reply can be shown to
    // leave it alone.
    const std::string consumer = pageText(26, "name_1/lab_name");

    // A recharge reply that comes after the switch belongs to the recharge page, not the one in sight.
    push(kRechargeData, R"({"rankList": [{"name": "迟到的甲"}], "myRank": 3})");
    EXPECT_EQ(pageText(26, "name_1/lab_name"), consumer);
    EXPECT_EQ(pageText(25, "name_1/lab_name"), "迟到的甲");
    EXPECT_EQ(pageText(25, "lab_myRank"), "我的排名：3");
    push(kConsumeData, R"({"rankList": [{"name": "乙"}], "myRank": 0})");
    EXPECT_EQ(pageText(25, "name_1/lab_name"), "迟到的甲");

    // More tiers than the page has rows: the first ones show.
    push("MODULE_ID_ORDER_RECHARGE_CONSUME FUN_RECHARGE_CONF",
         R"({"entryList": [{"tipInfo": "一"}, {"tipInfo": "二"},
        {"tipInfo": "三"}, {"tipInfo": "四"}, {"tipInfo": "五"}, {"tipInfo": "六"}, {"tipInfo": "七"}]})");
    EXPECT_EQ(pageText(25, "tier_5/lab_tier"), "五");

    // Counted just before the tap, so the check does not depend on how often the page has asked
    // until now.
    const size_t asked = sent(kRechargeData).size();
    tap("limitActivityView/tab_25");
    EXPECT_EQ(sent(kRechargeData).size(), asked + 1) << "asked again at each choice";
}

TEST_F(LimitRankings, TheConsumptionRankingLeadsToTheRechargeWindowInPlaceOfTheFrame) {
    openFrame(26);
    tap("btn_recharge");
    settle();
    EXPECT_FALSE(isShown("limitActivityView"));
    EXPECT_NE(UIRootView::getRechargeView(), nullptr);
}

TEST_F(LimitRankings, FlowerPagesShareTheEventAndShowOnlyTheirOwnPlace) {
    openFrame(23);
    EXPECT_EQ(sent(kFlowerEvent).size(), 1u);
    EXPECT_EQ(sent(kFlowerRanking).size(), 2u) << "asked with the event, and again once it is drawn";
    // Tab 23 belongs to rankid 1 and tab 24 to rankid 2. The second push carries a different
    // place, 3, so a page that ignored rankid would show it instead of 7.
    push(kFlowerRanking, R"({"rankid": 1, "myrank": 7, "orderlist": []})");
    EXPECT_EQ(pageText(23, "lab_myRank"), "7");
    push(kFlowerRanking, R"({"rankid": 2, "myrank": 3, "orderlist": []})");
    EXPECT_EQ(pageText(23, "lab_myRank"), "7") << "the other ranking's place stays off this page";

    tap("limitActivityView/tab_24");
    EXPECT_EQ(sent(kFlowerEvent).size(), 1u) << "the frame's event serves the page made later";
    EXPECT_TRUE(showsText("收到鲜花"));
    EXPECT_EQ(pageText(24, "lab_count"), "36") << "the counts that came before the page";
    EXPECT_EQ(lastSent(kFlowerRanking)["rankid"], 2);
}

TEST_F(LimitRankings, TheRankingPagesStayInTheRoomBesideTheTabs) {
    // The frame's room for pages is narrower than the rankings' own windows give them.
    openFrame(23);
    // Both pages are checked in one frame, by tapping from one tab to the other; the half unit of
    // tolerance only absorbs rounding.
    for (const auto& [listID, root] : {std::pair{23, "panel_flower"}, {25, "panel_imperial"}}) {
        SCOPED_TRACE(root);
        tap(fmt::format("limitActivityView/tab_{}", listID));
        const auto& frame = find<limitActivityView>("limitActivityView");
        const Rect room = frame.find("panel_pages").getWorldBox();
        const Rect page = frame.pageOf(listID)->find(root).getWorldBox();
        EXPECT_GE(page.left(), room.left() - 0.5f);
        EXPECT_LE(page.right(), room.right() + 0.5f);
        EXPECT_GE(page.bottom(), room.bottom() - 0.5f);
        EXPECT_LE(page.top(), room.top() + 0.5f);
    }
}

TEST_F(LimitRankings, AQuickBuyRowBuysItsOwnOfferWhateverItsNumber) {
    // With no flowers left, sending leads to the quick shop instead of to a gift.
    server(R"({"take": [{"item": 1013, "count": "${count(1013)}"}]})");
    openFrame(23);
    tap("btn_send");
    const char* shop = "MODULE_ID_QUICK_SHOP FUNC_UPDATE_QUICKSHOPINFO";
    // Has to be in place before the second tap on btn_send, which brings up the shop's offers.
    answer(shop,
           Json::object({{"send", Json::array({shop, Json::parse(R"({"ShopTitle": "鲜花商店", "ShopItems": [
        {"idx": 7, "itemid": 1013, "num": 1, "bind": 0, "itemname": "玫瑰", "showneedyb": 10, "realneedyb": 8}]})")})}}));
    tap("btn_send");
    // The row is the first, but its offer has idx 7. The request must carry 7, so a row that sent
    // its own position would fail.
    tap("offer_1/btn_buy");
    tap("Button_Buy");
    EXPECT_EQ(lastSent("MODULE_ID_QUICK_SHOP FUNC_BUY_QUICKSHOPITEM"),
              Json::parse(R"({"shoptype": 1, "idx": 7, "num": 1})"));
}

}  // namespace
