/*
 * Plays the server against the flower rankings and the two money rankings, then reads what the
 * shown page draws. The fixture registers its answers before a view opens, because opening a view
 * already sends requests. Ranking data is then pushed by each test, so a reply can come late, come
 * for a hidden page, or be shorter than the one before. Nodes are found by path, and page_N and
 * rank_N carry the ranking's number, which keeps the checks of one page apart from those of
 * another.
 */
#include <fmt/core.h>

#include "app/Features.h"
#include "app/views/bosses/leaderBoard/FlowerSendView.h"
#include "app/views/stage/UIRootView.h"
#include "engine/widgets/ListView.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kTabs = "MODULE_ID_COMBINE_UI_PANEL FUNC_ID_SEND_COMBINE_UI_PANEL1";
constexpr const char* kEvent = "MODULE_ID_ACTIVITY_FLOWER FUN_BASE_INFO";
constexpr const char* kRanking = "MODULE_ID_ACTIVITY_FLOWER FUN_RANK_DATA";
constexpr const char* kGift = "MODULE_ID_ACTIVITY_FLOWER FUN_SEND_FLOWER";
constexpr const char* kShop = "MODULE_ID_QUICK_SHOP FUNC_UPDATE_QUICKSHOPINFO";

// Places run from 1 and scores fall from 99, so ranking(1, 0, 2) gives 花1_1 with 99 and 花1_2 with
// 98. The names carry the ranking's number, which shows whose rows were drawn. With rows at 0 the
// list is present but empty.
Json ranking(int rank, int mine, int rows) {
    Json list = Json::array();
    for (int place = 1; place <= rows; ++place) {
        list.push(Json::object({{"idx", place},
                                {"rolename", fmt::format("花{}_{}", rank, place)},
                                {"job", 2},
                                {"areaname", "S1 风起云涌"},
                                {"score", 100 - place}}));
    }
    return Json::object({{"rankid", rank}, {"myrank", mine}, {"orderlist", list}});
}

class FlowerRank : public InGame {
protected:
    void SetUp() override {
        // The doubled braces are literal ones for fmt::format; the single pair takes the packet's
        // key. Ranking 9 is the one entry with CanShow false. Module 1019 holds the flower
        // rankings 1 and 2, and module 1161 the money rankings 11 and 12.
        answer(kTabs, Json::parse(fmt::format(R"({{"send": ["{}", [
            {{"CanShow": false, "RankID": 9, "ListItemName": "隐", "ModuleID": 1019}},
            {{"CanShow": true, "RankID": 1, "ListItemName": "送花榜", "ModuleID": 1019}},
            {{"CanShow": true, "RankID": 2, "ListItemName": "收花榜", "ModuleID": 1019}},
            {{"CanShow": true, "RankID": 11, "ListItemName": "充值排行", "ModuleID": 1161}},
            {{"CanShow": true, "RankID": 12, "ListItemName": "消费排行", "ModuleID": 1161}}]]}})",
                                              kTabs)));
        // These requests are registered without a reply body; the tests push the data themselves
        // and so choose the moment it arrives.
        answer(kRanking);
        answer(kGift);
        answer(kShop);
        for (const char* ask :
             {"FUN_RECHARGE_CONF", "FUN_RECHARGE_DATA", "FUN_CONSUME_CONF", "FUN_CONSUME_DATA"})
            answer(fmt::format("MODULE_ID_ORDER_RECHARGE_CONSUME {}", ask));
    }
    // The event's answer has to be registered before the view opens, since the frame asks for it
    // while opening.
    void openFrame(const Json& event) {
        answer(kEvent, Json::object({{"send", Json::array({kEvent, event})}}));
        openView("flowerLeaderView");
    }
    void openView(const char* name) {
        const Ref<Node> view = Features::getInstance().createView(name);
        // A fatal assertion leaves only this helper, not the test that called it, but it does keep
        // a null view from being added to the root.
        ASSERT_TRUE(view);
        UIRootView::addFlowerLeaderView(view);
        settle();
    }
    // The title of ranking 1 is taken as Json so that a test can pass a number or a string.
    // Ranking 2 keeps the number 6 and serves as the well-formed counterpart.
    static Json event(const Json& title) {
        return Json::object(
            {{"timeDesc", "今日"},
             {"flowerInfo", Json::parse(R"([{"itemid": 1013}, {"itemid": 1071}, {"itemid": 1072}])")},
             {"rankInfo",
              Json::array({Json::object({{"rankid", 1}, {"firstTitleID", title}, {"ruleDesc", "送"}}),
                           Json::object({{"rankid", 2}, {"firstTitleID", 6}, {"ruleDesc", "收"}})})}});
    }
};

TEST_F(FlowerRank, EachPageShowsOnlyItsOwnRankingAndPlace) {
    openFrame(event(5));
    EXPECT_FALSE(isShown("rank_9")) << "a tab that may not show is not listed";
    EXPECT_EQ(sent(kRanking).size(), 2u) << "asked with the event, and again once it is drawn";
    // A place of 0 means unranked and is drawn as 未上榜. Three rows are padded to six, and at that
    // length the list does not scroll.
    push(kRanking, ranking(1, 0, 3));
    EXPECT_EQ(text("page_1/lab_myRank"), "未上榜");
    EXPECT_EQ(find<ListView>("page_1/list_rank_1").getItems().size(), 6u) << "three rows fill up to six";
    EXPECT_FALSE(find<ListView>("page_1/list_rank_1").isScrollEnabled());

    push(kRanking, ranking(2, 4, 8));
    EXPECT_EQ(text("page_1/lab_myRank"), "未上榜") << "the hidden ranking's place stays off the shown page";
    // Tapping the tab changes the shown page, so the same ranking pushed next is drawn with its
    // place of 4, and its eight rows make the list scroll.
    tap("rank_2");
    EXPECT_TRUE(showsText("收到鲜花"));
    EXPECT_EQ(sent(kEvent).size(), 1u) << "the frame's event serves every flower page";
    push(kRanking, ranking(2, 4, 8));
    EXPECT_EQ(text("page_2/lab_myRank"), "4");
    EXPECT_TRUE(find<ListView>("page_2/list_rank_2").isScrollEnabled());
    // The count is taken just before the return to page 1, so the check holds however many
    // requests went out earlier.
    const size_t asked = sent(kRanking).size();
    tap("rank_1");
    EXPECT_EQ(sent(kRanking).size(), asked + 1)
        << "a later visit draws the event it has and asks the ranking";
}

TEST_F(FlowerRank, AShorterRankingKeepsOnlyItsRowsAndFillers) {
    openFrame(event(5));
    // Eight rows come first so that the next, shorter ranking has filled rows to clean; the two
    // assertions make sure that there was a name and a medal to lose.
    push(kRanking, ranking(1, 1, 8));
    ASSERT_TRUE(isShown("page_1/row_8/lab_name"));
    ASSERT_TRUE(isShown("page_1/row_1/img_medal"));
    push(kRanking, ranking(1, 0, 2));
    // The reference is used again after the next push, so the page must refill this list and not
    // replace it.
    const ListView& list = find<ListView>("page_1/list_rank_1");
    EXPECT_EQ(list.getItemCount(), 6);
    EXPECT_EQ(text("page_1/row_2/lab_name"), "花1_2");
    EXPECT_FALSE(isShown("page_1/row_3/lab_name")) << "a kept row past the ranking is a filler";
    EXPECT_FALSE(isShown("page_1/row_3/img_medal"));
    EXPECT_TRUE(isShown("page_1/row_4/img_strip"));
    // An empty ranking gets no fillers: two rows are padded to six, but none stay at none.
    push(kRanking, ranking(1, 0, 0));
    EXPECT_EQ(list.getItemCount(), 0);
}

TEST_F(FlowerRank, ATitleThatIsNoNumberLoadsNothing) {
    // The string begins with 5, so reading its leading digits alone would still yield a title. The
    // empty node shows that the whole value has to be a number.
    openFrame(event(Json("5/../../x")));
    EXPECT_TRUE(find("page_1/node_title_1").getChildren().empty());
    tap("rank_2");
    EXPECT_FALSE(find("page_2/node_title_2").getChildren().empty())
        << "the received ranking's title is a number";
}

TEST_F(FlowerRank, WithoutTheFlowerTheSendButtonOpensTheShopAndAStockedKindIsGiven) {
    // Item 1071 stands second in the event's flowerInfo, so flower_2 is in stock, while flower_3,
    // item 1072, is not.
    give(1071, 2);
    openFrame(event(5));
    tap("page_1/btn_send");
    tap("node_flowers/flower_3");
    EXPECT_TRUE(find<FlowerSendView>("FlowerSendView").isLacking()) << "none of the third kind in the bag";
    Node& chosen = find("node_flowers/flower_3");
    // The highlight is a child without a name, so it is picked out by its empty name and compared
    // with the position of the quality frame.
    for (const Ref<Node>& part : chosen.getChildren()) {
        if (part->getName().empty())
            EXPECT_EQ(part->getPosition(), chosen.find("img_quality").getPosition())
                << "the highlight rings the frame";
    }
    // With the chosen kind lacking, the send button asks for shop type 1 and sends no gift.
    tap("btn_send");
    EXPECT_EQ(lastSent(kShop), Json::parse(R"({"shoptype": 1})"));
    EXPECT_TRUE(sent(kGift).empty());
    // Choosing the stocked kind turns the same button back into a gift; flowertype is the flower's
    // place from 1, not its item id.
    tap("node_flowers/flower_2");
    tap("btn_send");
    EXPECT_EQ(lastSent(kGift), Json::parse(R"({"rolename": "", "flowertype": 2, "msg": ""})"))
        << "the name and the message go unchecked";
    push(kShop, R"({"ShopTitle": "鲜花商店", "ShopItems": [{"idx": 1, "itemid": 1072, "num": 1, "bind": 1,
                   "itemname": "九十九朵玫瑰", "showneedyb": 888, "realneedyb": 666}]})");
    EXPECT_TRUE(showsText("九十九朵玫瑰"));
    // One press of Button_AddOne makes the purchase two, and the request names the offer by its
    // idx in the shop, not by item id.
    tap("offer_1/btn_buy");
    tap("Button_AddOne");
    tap("Button_Buy");
    EXPECT_EQ(lastSent("MODULE_ID_QUICK_SHOP FUNC_BUY_QUICKSHOPITEM"),
              Json::parse(R"({"shoptype": 1, "idx": 1, "num": 2})"));
}

TEST_F(FlowerRank, AMoneyRankingDrawsOnlyItsOwnKind) {
    openFrame(event(5));
    tap("rank_12");
    const char* consume = "MODULE_ID_ORDER_RECHARGE_CONSUME FUN_CONSUME_DATA";
    const char* recharge = "MODULE_ID_ORDER_RECHARGE_CONSUME FUN_RECHARGE_DATA";
    // Place 6 is drawn as unranked here, while place 5 is drawn as a number for the recharge
    // ranking below, so the last place that counts is 5.
    push(consume, R"({"rankList": [{"name": "甲"}, {"name": "乙"}], "myRank": 6})");
    EXPECT_TRUE(isShown("page_12/name_2"));
    EXPECT_FALSE(isShown("page_12/name_3"));
    EXPECT_EQ(text("page_12/lab_myRank"), "我的排名：未上榜");
    EXPECT_EQ(text("page_12/lab_min"), "最低需要消耗10000元宝");
    push(recharge, R"({"rankList": [{"name": "丙"}], "myRank": 5})");
    EXPECT_EQ(text("page_12/name_1/lab_name"), "甲")
        << "a late reply of the other kind stays off the shown tab";
    tap("rank_11");
    push(recharge,
         R"({"rankList": [{"name": "丙"}, {"name": "丁"}, {"name": "戊"}, {"name": "己"}, {"name": "庚"},
                     {"name": "辛"}, {"name": "壬"}, {"name": "癸"}], "myRank": 5})");
    EXPECT_EQ(text("page_11/lab_myRank"), "我的排名：5");
    EXPECT_TRUE(isShown("page_11/name_5"));
    // The single entry becomes tier_1 with its two awards and no third one, and minValue replaces
    // the amount in lab_min.
    push("MODULE_ID_ORDER_RECHARGE_CONSUME FUN_RECHARGE_CONF",
         R"({"entryList": [{"award": [{"id": 142, "num": 10}, {"id": 720, "num": 2}]}], "minValue": 5000})");
    EXPECT_TRUE(isShown("page_11/tier_1/award_2"));
    EXPECT_FALSE(isShown("page_11/tier_1/award_3"));
    EXPECT_EQ(text("page_11/lab_min"), "最低需要充值5000元");
}

TEST_F(FlowerRank, TheMoneyRankingsScreenShowsTheRechargeKindOnItsEveryRanking) {
    // This screen opens without the flower event and asks for both kinds of data once each.
    openView("rankImperialView");
    const char* recharge = "MODULE_ID_ORDER_RECHARGE_CONSUME FUN_RECHARGE_DATA";
    EXPECT_EQ(sent(recharge).size(), 1u);
    EXPECT_EQ(sent("MODULE_ID_ORDER_RECHARGE_CONSUME FUN_CONSUME_DATA").size(), 1u);
    push(recharge, R"({"rankList": [{"name": "丙"}], "myRank": 2})");
    EXPECT_TRUE(isShown("page_1/name_1"));
    tap("check_2");
    EXPECT_TRUE(isShown("page_2"));
    // Page 2 is on show when the recharge data comes again, and the reply itself switches the
    // screen back to page 1.
    push(recharge, R"({"rankList": [{"name": "丙"}], "myRank": 2})");
    EXPECT_TRUE(isShown("page_1")) << "each recharge ranking chooses its kind again";
}

}  // namespace
