/*
 * Drives the limited-activity frame through the test client: the server side is scripted with
 * answer, push and server, nodes are tapped by path, and the checks read shown texts, nodes and
 * the log of sent requests. LimitFrame swaps the sandbox's tab list for its own and LimitBuy adds
 * offers to it, while the other fixtures are InGame under another name and open the sandbox's own
 * tabs by frameID. Order matters within a test: an answer has to be registered before the request
 * that it serves, and settle follows each opening before anything is read. The GroupBuyPlace test
 * stands apart as plain arithmetic without a client.
 */
#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/events/limitActivity/GroupBuyTiers.h"
#include "app/views/events/limitActivity/LimitBuyPage.h"
#include "app/views/events/limitActivity/LimitInfoPage.h"
#include "app/views/events/limitActivity/limitActivityView.h"
#include "base/Math.h"
#include "core/LocalDataManager.h"
#include "core/MsgCenter.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ModuleID.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

using enum ModuleID;

/// A frame of its own tabs: a limit buy, information pages and event tabs, a treasure variant without a page
/// and a tab that the server hides.
class LimitFrame : public InGame {
protected:
    static Json tab(std::optional<int> id, ModuleID module, int param, const char* name, bool shown = true) {
        Json record = Json::object(
            {{"CanShow", shown}, {"ListItemName", name}, {"ModuleID", toInt(module)}, {"Param", param}});
        // Without an id the record has no ListID key at all, which is how the first tab comes to
        // be numbered by the frame itself.
        if (id) record.set("ListID", *id);
        return record;
    }
    // The list is registered as an answer here, before a test opens the frame, and is also kept in
    // tabs_ so that a test can push the very same list again.
    void SetUp() override {
        InGame::SetUp();
        // The ids match the positions, so tab_n in a path is the n-th record. Tabs 3 and 4 share a
        // module and differ only in Param, as do 7 and 8; the tests use these pairs to tell apart
        // replies that belong to one page from replies that belong to both.
        tabs_ = Json::array(
            {tab({}, MODULE_ID_ACTIVITY_LIMITBUY, 0, "抢购"), tab(2, MODULE_ID_DOUBLE_EXP, 0, "双倍"),
             tab(3, MODULE_ID_ACTIVITY_EQUIP_LUCK_EXT, 2, "积分"),
             tab(4, MODULE_ID_ACTIVITY_EQUIP_LUCK_EXT, 3, "无页"),
             tab(5, MODULE_ID_BOSS_RED_BAG, 0, "隐藏", false),
             tab(6, MODULE_ID_ACTIVITY_COLLECT_EQUIPSUIT, 0, "称号"),
             tab(7, MODULE_ID_SPECIAL_REWARD_BOX, 2, "霓裳"), tab(8, MODULE_ID_SPECIAL_REWARD_BOX, 3, "神射"),
             tab(9, MODULE_ID_FESTIVAL_AWARDS, 0, "登录")});
        // The request and its reply go by the same name, so the name stands twice: once as what is
        // answered and once as what is sent back.
        answer("MODULE_ID_COMBINE_UI_PANEL FUNC_ID_SEND_COMBINE_UI_PANEL1",
               Json::object(
                   {{"send",
                     Json::array({"MODULE_ID_COMBINE_UI_PANEL FUNC_ID_SEND_COMBINE_UI_PANEL1", tabs_})}}));
    }
    // Leaves frameID out when no id is given, and the frame then opens on its first tab; the
    // LimitBuy tests rely on that to reach the offers.
    void openFrame(std::optional<int> listID = {}) {
        Json with = Json::object();
        if (listID) with.set("frameID", *listID);
        open(PanelID::LimitActivityPanel, with);
        settle();
    }
    // Looks the view up at every call, so it still works after a test has closed the frame and
    // opened another.
    limitActivityView& frame() { return find<limitActivityView>("limitActivityView"); }
    Json tabs_;
};

}  // namespace

TEST_F(LimitFrame, ListsTheShownTabsChoosesTheAskedOneAgainAndKeepsItsPages) {
    openFrame(2);
    EXPECT_TRUE(isShown("limitActivityView/tab_1")) << "a tab without an id is the first";
    EXPECT_FALSE(isShown("limitActivityView/tab_5")) << "hidden by the server";
    EXPECT_EQ(sent(MODULE_ID_DOUBLE_EXP, 1).size(), 1u);
    // Kept only to compare addresses further down: the same pointer after a new tab list proves
    // that the page was not made again.
    Node* doubled = frame().pageOf(2);
    ASSERT_NE(doubled, nullptr);

    // Tab 2 comes twice, with 1 and then 0, so its mark must end up hidden, while tab 3 keeps the
    // mark from its single record.
    push("MODULE_ID_COMBINE_UI_PANEL FUNC_ID_SEND_ALL_HOT_INFO",
         R"([{"ListID": 3, "HotFlag": 1}, {"ListID": 2, "HotFlag": 1}, {"ListID": 2, "HotFlag": 0}])");
    EXPECT_TRUE(isShown("tab_3/img_hasNew_1"));
    EXPECT_FALSE(isShown("tab_2/img_hasNew_1")) << "the last record of a tab decides";

    tap("limitActivityView/tab_4");
    EXPECT_EQ(lastSent("MODULE_ID_ACTIVITY_EQUIP_LUCK_EXT FUNC_ID_SEND_BASECONFIG")["Param"], 3)
        << "a variant without a page still asks";
    EXPECT_EQ(frame().pageOf(4), nullptr);
    // Moves the choice away from tab 2, so that the list pushed next has something to bring back.
    tap("limitActivityView/tab_1");
    EXPECT_EQ(sent(MODULE_ID_ACTIVITY_LIMITBUY, 1).size(), 1u);
    push("MODULE_ID_COMBINE_UI_PANEL FUNC_ID_SEND_COMBINE_UI_PANEL1", tabs_.dump());
    EXPECT_EQ(frame().pageOf(2), doubled) << "the asked tab again, on the page made before";
    EXPECT_EQ(sent(MODULE_ID_DOUBLE_EXP, 1).size(), 1u) << "double experience asks only when made";

    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_CLOSE_LIMITIY);
    // The close message is posted, not called directly, so it needs a settle before the frame can
    // be expected to be gone.
    settle();
    EXPECT_FALSE(isShown("limitActivityView"));
}

// A frame opened on a tab that the server does not list chooses none, and asks nothing, until a tap.
TEST_F(LimitFrame, AnAskedTabThatIsNotListedLeavesTheFrameEmptyUntilATap) {
    // No record in tabs_ has the id 42.
    openFrame(42);
    for (const char* cell : {"tab_1", "tab_2", "tab_9"}) {
        EXPECT_TRUE(isShown(fmt::format("limitActivityView/{}/unsel", cell))) << cell;
        EXPECT_FALSE(isShown(fmt::format("limitActivityView/{}/seled", cell))) << cell;
    }
    EXPECT_EQ(frame().pageOf(1), nullptr);
    // The tab list's own request is still the last one sent, which shows that no page asked for
    // anything after it.
    EXPECT_EQ(sentNames().back(), "MODULE_ID_COMBINE_UI_PANEL FUNC_ID_SEND_COMBINE_UI_PANEL1");
    // Empties the log so that the comparison below can name the complete list of requests that one
    // tap causes, in their order: the configuration first, then the counts.
    forgetSent();
    tap("limitActivityView/tab_1");
    EXPECT_TRUE(isShown("limitActivityView/tab_1/seled"));
    EXPECT_NE(frame().pageOf(1), nullptr);
    EXPECT_EQ(sentNames(),
              (std::vector<std::string>{"MODULE_ID_ACTIVITY_LIMITBUY FUNC_ID_SEND_LIMITBUY_BASECONFIG",
                                        "MODULE_ID_ACTIVITY_LIMITBUY FUNC_ID_SEND_LIMITBUY_CHGINFO"}));
}

TEST_F(LimitFrame, InformationPagesTakeOnlyTheirOwnRepliesAndReplaceTheirTexts) {
    openFrame(3);
    const std::string info = "MODULE_ID_ACTIVITY_EQUIP_LUCK_EXT FUNC_ID_SEND_BASECONFIG";
    // Tab 3 is listed with Param 2, and the page passes that number on in its request.
    EXPECT_EQ(lastSent(info)["Param"], 2);
    push(info, R"({"Param": 1, "ActivityDesc": "猎手", "TimeDesc": "时", "ActivityRule": "规"})");
    EXPECT_FALSE(showsText("猎手")) << "the hunter's reply has no page here";
    // The same reply is pushed twice because one push could not tell replacing from appending: an
    // appending page would show the text doubled.
    for (int i = 0; i < 2; ++i)
        push(info, R"({"Param": 2, "ActivityDesc": "积分翻倍", "TimeDesc": "周末", "ActivityRule": "规则"})");
    EXPECT_EQ(text("panel_desc"), "积分翻倍") << "a repeated reply replaces its text";

    tap("limitActivityView/tab_6");
    // An empty RewardPlayer has to show as the placeholder, not as a caption with nothing behind
    // it. The next push names a holder and must overwrite the placeholder.
    push("MODULE_ID_ACTIVITY_COLLECT_EQUIPSUIT FUNC_ID_SEND_BASECONFIG",
         R"({"RewardPlayer": "", "TitleID": 3})");
    EXPECT_EQ(text("lab_holder"), "称号获得者：暂无");
    push("MODULE_ID_ACTIVITY_COLLECT_EQUIPSUIT FUNC_ID_SEND_BASECONFIG", R"({"RewardPlayer": "北冥客"})");
    EXPECT_EQ(text("lab_holder"), "称号获得者：北冥客");
    tap("limitActivityView/tab_3");
    // One request comes from opening on tab 3 and one from returning to it; pushed replies are not
    // requests and do not count.
    EXPECT_EQ(sent(info).size(), 2u) << "the treasure pages ask at every choice";
}

// The texts' box takes what they say and the banner the rest: texts of several lines stack under their
// headings without running into the next, and a rule longer than the page scrolls while the banner keeps its
// picture.
TEST_F(LimitFrame, InformationTextsTakeTheirHeightAndALongRuleScrollsUnderTheBanner) {
    openFrame(3);
    const std::string info = "MODULE_ID_ACTIVITY_EQUIP_LUCK_EXT FUNC_ID_SEND_BASECONFIG";
    // The banner is measured with short texts before the long ones arrive, and kept as a number,
    // because the same node is measured again after it has shrunk.
    const float shortBanner = [&] {
        push(info, R"({"Param": 2, "ActivityDesc": "积分", "TimeDesc": "周末", "ActivityRule": "规则"})");
        return find("panel_banner").getContentSize().height;
    }();
    std::string lines, rule;
    // One unbroken run of text, so it takes several lines only if the label wraps at the page's
    // width. The rule below is long for another reason: it has thirty explicit line breaks.
    for (int i = 0; i < 3; ++i) lines += "寻宝所得积分翻倍，积分可在神装宝藏的积分商店兑换珍稀道具。";
    for (int i = 0; i < 30; ++i) rule += fmt::format("{}. 每次寻宝获得的积分翻倍。<br/>", i + 1);
    push(info,
         Json::object({{"Param", 2}, {"ActivityDesc", lines}, {"TimeDesc", lines}, {"ActivityRule", rule}})
             .dump());

    // World boxes make nodes under different parents comparable. Upward is positive, so a text
    // stands clear of the next heading when its bottom is at or above that heading's top.
    const auto box = [&](std::string_view name) { return find(name).getWorldBox(); };
    const auto scroll = [&](std::string_view name) -> ScrollView& { return find<ScrollView>(name); };
    for (const char* whole : {"panel_desc", "panel_time"}) {
        EXPECT_GT(scroll(whole).getContentSize().height, 48) << whole << " wraps over lines of its own";
        // An inner container exactly as high as its view leaves nothing to scroll, so the whole
        // text is in sight. For the rule further down the inner container must be the higher one.
        EXPECT_EQ(scroll(whole).getInnerContainerSize().height, scroll(whole).getContentSize().height)
            << whole << " shows whole";
    }
    EXPECT_GE(box("panel_desc").bottom(), box("row_time").top()) << "the time's heading stands under it";
    EXPECT_GE(box("panel_time").bottom(), box("row_rule").top());
    EXPECT_GT(scroll("panel_rule").getInnerContainerSize().height,
              scroll("panel_rule").getContentSize().height)
        << "the long rule scrolls";
    // The banner gives up height to the texts but must keep at least 112, and it must be lower
    // than it was with the short texts.
    const float banner = find("panel_banner").getContentSize().height;
    EXPECT_GE(banner, 112);
    EXPECT_LT(banner, shortBanner) << "short texts gave the banner their room";
    EXPECT_GE(box("panel_texts").bottom(), box("node_info").bottom()) << "the texts stay on the page";
}

TEST_F(LimitFrame, EventTabsGoOnlyOnceTheirTextsHaveComeAndBothBoxesTakeOneReply) {
    // An answer without a body keeps the server silent, so the pages open without texts and the
    // test decides when those arrive.
    for (const char* info :
         {"MODULE_ID_SPECIAL_REWARD_BOX FUNC_LIMITACTIVITY_INFO", "MODULE_ID_FESTIVAL_AWARDS FUN_BASE_INFO"})
        answer(info);
    // Both box tabs are visited so that both pages exist: 7 is made first and is hidden again once
    // 8 is chosen.
    openFrame(7);
    tap("limitActivityView/tab_8");
    tap("btn_go");
    EXPECT_TRUE(isShown("limitActivityView")) << "no texts yet, so nowhere to go";
    // Unlike the treasure replies this one has no Param, so nothing ties it to one of the two
    // boxes.
    push("MODULE_ID_SPECIAL_REWARD_BOX FUNC_LIMITACTIVITY_INFO",
         R"({"TimeDesc": "七日", "ActivityRule": "宝盒"})");
    // Searches inside page 7, since the chosen page 8 has nodes of the same names.
    EXPECT_EQ(frame().pageOf(7)->find("panel_rule").getChildrenCount(), 1u)
        << "the hidden box page takes it too";
    tap("btn_go");
    EXPECT_FALSE(isShown("limitActivityView"));

    openFrame(9);
    // The festival's texts never come in this test, yet its button must already send its request
    // and close the frame, where the box above had to wait.
    tap("btn_go");
    EXPECT_EQ(sent(MODULE_ID_FESTIVAL_AWARDS, 2).size(), 1u) << "the festival's way works at once";
    EXPECT_FALSE(isShown("limitActivityView"));
}

/// The limit buy's own offers: bound ingots, ingots and money.
class LimitBuy : public LimitFrame {
protected:
    void SetUp() override {
        LimitFrame::SetUp();
        // Each offer covers a case of its own. Offer 7 has four gifts and a fractional discount, 8
        // is free of discount digits and priced beyond the purse, and 9 has no pic but carries the
        // rechargeitemid that a purchase with money must send.
        answer("MODULE_ID_ACTIVITY_LIMITBUY FUNC_ID_SEND_LIMITBUY_BASECONFIG",
               Json::object(
                   {{"send", Json::array({"MODULE_ID_ACTIVITY_LIMITBUY FUNC_ID_SEND_LIMITBUY_BASECONFIG",
                                          Json::parse(R"([
            {"id": 7, "pic": 7, "discount": 75, "serverlimit": 9, "playerlimit": 2, "needtype": 0, "needyb": 100,
             "buygifts": [{"id": 170, "num": 1}, {"id": 407, "num": 2}, {"id": 192, "num": 1}, {"id": 193, "num": 1}]},
            {"id": 8, "pic": 12, "discount": 0, "serverlimit": 5, "playerlimit": 1, "needtype": 1, "needyb": 999999999},
            {"id": 9, "discount": 80, "serverlimit": 5, "playerlimit": 1, "needtype": 2, "needyb": 30,
             "name": "礼包", "rechargeitemid": 186}])")})}}));
        // The counts are what is left, not what was bought: offer 7 has 5 on the server but 0 for
        // the player, 8 has 0 on the server, and 9 has some of both, so only 9 can be bought. Id
        // 99 matches no offer and must do no harm.
        answer(
            "MODULE_ID_ACTIVITY_LIMITBUY FUNC_ID_SEND_LIMITBUY_CHGINFO",
            Json::object(
                {{"send",
                  Json::array(
                      {"MODULE_ID_ACTIVITY_LIMITBUY FUNC_ID_SEND_LIMITBUY_CHGINFO",
                       Json::parse(R"({"openflag": 1, "startLeftTime": -1, "endLeftTime": 3661, "buydata": [
            {"id": 7, "serverBuyNum": 5, "playerBuyNum": 0}, {"id": 8, "serverBuyNum": 0, "playerBuyNum": 1},
            {"id": 9, "serverBuyNum": 5, "playerBuyNum": 1}, {"id": 99, "serverBuyNum": 1, "playerBuyNum": 1}]})")})}}));
    }
    Button& buy(int id) { return find<Button>(fmt::format("offer_{}/btn_buy", id)); }
};

TEST_F(LimitBuy, CardsShowTheOffersAndTheCountsDecideWhatCanBeBought) {
    openFrame();
    // The discount is sent in hundredths and shown in tenths, so 75 reads 7.5.
    EXPECT_EQ(text("offer_7/lab_discount"), "7.5");
    EXPECT_EQ(find<Sprite>("offer_7/img_name").getPictureName(), "ui_extreme_bag_07.png");
    EXPECT_EQ(find<Sprite>("offer_8/img_name").getPictureName(), "ui_extreme_bag_12.png");
    EXPECT_EQ(find<Sprite>("offer_9/img_name").getPictureName(), "ui_extreme_bag_01.png") << "no number is 1";
    EXPECT_TRUE(isShown("offer_8/img_free")) << "a discount of 0 is free";
    EXPECT_EQ(find("offer_7/panel_gifts").getChildrenCount(), 3u) << "three gifts at most";
    EXPECT_EQ(text("offer_9/lab_price"), "￥30");
    EXPECT_TRUE(isShown("offer_9/lab_rmb"));

    EXPECT_FALSE(buy(7).isEnabled()) << "bought up by the player";
    EXPECT_EQ(find<Label>("offer_7/lab_playerNum").getTextColor(), TextColor::cl_red);
    EXPECT_EQ(find<Label>("offer_7/lab_serverNum").getTextColor(), TextColor::cl_white);
    EXPECT_FALSE(buy(8).isEnabled()) << "sold out on the server";
    EXPECT_EQ(find<Label>("offer_8/lab_price").getTextColor(), TextColor::cl_red) << "more than the purse";
    EXPECT_TRUE(buy(9).isEnabled());
    // 3661 seconds are 1 hour, 1 minute and 1 second, and the seconds are not shown. After 61 more
    // seconds 3600 are left, which reads 01 and 00.
    EXPECT_EQ(text("lab_countdown"), "剩余01时01分结束");
    wait(61);
    EXPECT_EQ(text("lab_countdown"), "剩余01时00分结束");

    tap("offer_9/btn_buy");
    EXPECT_EQ(lastSent("MODULE_ID_RECHARGE FUN_DESKTOP_PURCHASE")["itemid"], 186);
    EXPECT_TRUE(sent(MODULE_ID_ACTIVITY_LIMITBUY, 3).empty()) << "money buys through the store";

    // No time left clears the countdown and hides its caption too, so no caption stands alone.
    push("MODULE_ID_ACTIVITY_LIMITBUY FUNC_ID_SEND_LIMITBUY_CHGINFO", R"({"endLeftTime": 0, "buydata": []})");
    EXPECT_EQ(text("lab_countdown"), "");
    EXPECT_FALSE(isShown("lab_endCaption"));
}

TEST_F(LimitBuy, PricesFollowThePurse) {
    openFrame();
    // The label is looked up once and read after each change, so the colour has to change on the
    // card already in sight, without a new reply or a reopened frame.
    auto& price = find<Label>("offer_7/lab_price");
    server(R"({"take": [{"item": 143, "count": "${count(143)}"}]})");
    EXPECT_EQ(price.getTextColor(), TextColor::cl_red);
    // Offer 7 costs exactly 100, so this also checks the boundary: just enough counts as enough.
    give(143, 100);
    EXPECT_EQ(price.getTextColor(), TextColor::cl_white);
}

/// The sandbox's shooters' contest.
using ShooterVote = InGame;

TEST_F(ShooterVote, AStackOpensTheCountAndASinglePieceVotesAtOnce) {
    // Takes the whole stack away first, whatever the sandbox started with, so that the single
    // piece given next is the only one.
    server(R"({"take": [{"item": 486, "count": "${count(486)}"}]})");
    give(486, 1);
    open(PanelID::LimitActivityPanel, Json::parse(R"({"frameID": 16})"));
    settle();
    tap("shooter_3/btn_vote");
    EXPECT_EQ(lastSent("MODULE_ID_ACTIVITY_WORLDCUP_VOTEORDER FUNC_ID_VOTE_SHOOTER"),
              Json::parse(R"({"votenum": 1, "idx": 3})"));
    EXPECT_EQ(text("lab_myVote"), "我的投票数：1");
    EXPECT_EQ(text("voter_1/lab_name"), "剑影流光");

    // More than the limit of one vote, so the count opens on 99 and not on the size of the stack.
    give(486, 150);
    tap("shooter_2/btn_vote");
    ASSERT_TRUE(isShown("btn_yes"));
    EXPECT_EQ(text("lab_amount"), "99") << "no more than 99 at once";
    tap("btn_yes");
    EXPECT_EQ(lastSent("MODULE_ID_ACTIVITY_WORLDCUP_VOTEORDER FUNC_ID_VOTE_SHOOTER")["votenum"], 99);
    // The single vote from before and these 99 make 100.
    EXPECT_EQ(text("lab_myVote"), "我的投票数：100");
}

TEST(GroupBuyPlace, StandsOnTheTierOfTheTotalAndStopsAtTheLastMark) {
    const Json tiers = Json::parse(R"([{"minYB": 100}, {"minYB": 200}, {"minYB": 400}, {"minYB": 800}])");
    struct Case {
        double total;
        int tier;
        double percent;
        float cursor;  // over segments of 100
    };
    // A total of 300 lies halfway between 200 and 400: tier 1, 50 percent, and a cursor at 100 +
    // 50 - 5 = 145. Four marks bound only three segments, so 800 and 5000 both stop at 300 - 5 =
    // 295, and 50, below the first mark, stays at 0 - 5.
    for (const Case& c : {Case{200, 1, 0, 95}, Case{300, 1, 50, 145}, Case{800, 3, 100, 295},
                          Case{5000, 3, 100, 295}, Case{50, 0, 0, -5}}) {
        const std::optional<GroupBuyPlace> place = GroupBuyPlace::of(tiers, c.total);
        // Asserted, not expected, because the lines below read through the optional.
        ASSERT_TRUE(place) << c.total;
        EXPECT_EQ(place->tier, c.tier) << c.total;
        EXPECT_DOUBLE_EQ(place->percent, c.percent) << c.total;
        EXPECT_FLOAT_EQ(place->cursorX(100), c.cursor) << c.total;
    }
    // Segments before the current one are full, the current one shows its share and later ones are
    // empty.
    const GroupBuyPlace half = *GroupBuyPlace::of(tiers, 300);
    EXPECT_EQ(half.segmentPercent(0), 100);
    EXPECT_EQ(half.segmentPercent(1), 50);
    EXPECT_EQ(half.segmentPercent(2), 0);
    // No tier, a single tier and two tiers at one mark leave no span to take a share of, so no
    // place is given.
    for (const char* bare : {R"([])", R"([{"minYB": 100}])", R"([{"minYB": 100}, {"minYB": 100}])"})
        EXPECT_FALSE(GroupBuyPlace::of(Json::parse(bare), 150)) << "nothing to divide by: " << bare;
}

/// The sandbox's group buy.
using GroupBuy = InGame;

TEST_F(GroupBuy, APurchaseMovesTheBarAndARowBoughtUpShowsNoneLeftInRed) {
    open(PanelID::LimitActivityPanel, Json::parse(R"({"frameID": 17})"));
    settle();
    EXPECT_EQ(text("row_1/lab_curCaption"), "当前8.5折：");
    const float before = find("panel_bar/img_cursor").getPosition().x;
    // Changes row 4 in the sandbox while the purchase is made on row 1, so one purchase checks
    // both the moved total and a row that has nothing left.
    server(R"({"set": {"gbBought[4]": 10}})", "events");
    tap("row_1/btn_buy");
    EXPECT_EQ(text("row_1/lab_curCaption"), "当前8折：") << "the total passed the next tier";
    EXPECT_GT(find("panel_bar/img_cursor").getPosition().x, before);
    EXPECT_EQ(text("row_4/lab_left"), "0");
    EXPECT_EQ(find<Label>("row_4/lab_left").getTextColor(), TextColor::cl_red);
    tap("mark_3/touch");
    EXPECT_TRUE(showsText("8折期间购买可获得"));
}

TEST_F(GroupBuy, EachTiersBoxStandsOverItsMarkOnTheBar) {
    open(PanelID::LimitActivityPanel, Json::parse(R"({"frameID": 17})"));
    settle();
    for (int i = 1; i <= 4; ++i) {
        const Node& mark = find(fmt::format("mark_{}", i));
        // The children's boxes are compared with half the mark's own width, so the check holds
        // wherever the mark stands on the bar.
        const float middle = mark.getContentSize().width / 2;
        EXPECT_NEAR(find(fmt::format("mark_{}/touch", i)).getBoundingBox().center().x, middle, 0.5f)
            << "the box of tier " << i << " beside its discount";
        EXPECT_NEAR(find(fmt::format("mark_{}/lab_discount", i)).getBoundingBox().center().x, middle, 0.5f);
    }
}

/// The sandbox's continuous recharge.
using RechargeDays = InGame;

TEST_F(RechargeDays, ARepeatedBaseReplacesTheRowsAndTodaysEntryCountsOnlyToday) {
    open(PanelID::LimitActivityPanel, Json::parse(R"({"frameID": 18})"));
    settle();
    const std::string base = "MODULE_ID_ACTIVITY_CONTINUE_RECHARGE_EX FUN_BASE_INFO";
    // The same two entries are pushed twice; a list that only added rows would hold four.
    push(base, R"({"entryList": [{"idx": 1, "checkValue": 1, "checkDayAnyRecharge": 1, "tipInfo": "今日"},
                                 {"idx": 2, "checkValue": 3, "tipInfo": "三天"}]})");
    push(base, R"({"entryList": [{"idx": 1, "checkValue": 1, "checkDayAnyRecharge": 1, "tipInfo": "今日"},
                                 {"idx": 2, "checkValue": 3, "tipInfo": "三天"}]})");
    EXPECT_EQ(find<ListView>("list_rewards").getItemCount(), 2) << "replaced, not added to";
    // Entry 1 has checkDayAnyRecharge and so reads todayRecharge, 0 of 1, although five days have
    // been recharged. Entry 2 lacks it and reads rechargeDay, shown as 5/3 without a cap. Flag 2
    // makes a row claimable, flag 1 does not, and idx 9 has no row.
    push("MODULE_ID_ACTIVITY_CONTINUE_RECHARGE_EX FUN_CHG_INFO", R"({"rechargeDay": 5, "todayRecharge": 0,
        "btnFlags": [{"idx": 1, "btnflag": 1}, {"idx": 2, "btnflag": 2}, {"idx": 9, "btnflag": 2}]})");
    EXPECT_EQ(text("entry_1/lab_progress"), "0/1") << "only today counts";
    EXPECT_EQ(find<Label>("entry_1/lab_progress").getTextColor(), GameColorDefine::Red);
    EXPECT_EQ(text("entry_2/lab_progress"), "5/3");
    EXPECT_EQ(find<Label>("entry_2/lab_progress").getTextColor(), GameColorDefine::Green);
    EXPECT_FALSE(find<Button>("entry_1/btn_claim").isEnabled());
    tap("entry_2/btn_claim");
    EXPECT_EQ(lastSent("MODULE_ID_ACTIVITY_CONTINUE_RECHARGE_EX FUN_DRAW_GIFT")["entryidx"], 2);
}

/// The sandbox's two count rewards, of draws (tab 19) and of demon-sealing challenges (tab 20).
using CountRewards = InGame;

TEST_F(CountRewards, OnlyTheDrawsAskAgainWhenShownAndTheSealingWayClosesTheFrame) {
    open(PanelID::LimitActivityPanel, Json::parse(R"({"frameID": 19})"));
    settle();
    EXPECT_EQ(text("lab_count"), "12 次");
    EXPECT_TRUE(isShown("step_3/btn_go")) << "12 draws are short of 20";
    tap("limitActivityView/tab_20");
    tap("limitActivityView/tab_19");
    tap("limitActivityView/tab_20");
    // The visits go 19, 20, 19, 20. The draws ask at both of theirs, while the sealing page asks
    // at its first and not at its second.
    EXPECT_EQ(sent(ModuleID::MODULE_ID_ACTIVITY_TOTAL_YBDRAW_GEM, 2).size(), 2u);
    EXPECT_EQ(sent(ModuleID::MODULE_ID_ACTIVITY_TOTAL_JOIN_FENGMO, 2).size(), 1u);
    tap("step_4/btn_go");
    EXPECT_FALSE(isShown("limitActivityView"));
    EXPECT_TRUE(isShown("ActivityCenterView"));
}

/// The sandbox's open-server days, on day 3 of seven.
using ServerDays = InGame;

TEST_F(ServerDays, OnlyAnAbsentOrFalseFlagHidesAnEntryAndDaysPastTheLastChangeNothing) {
    open(PanelID::LimitActivityPanel, Json::parse(R"({"frameID": 21})"));
    settle();
    // Day 2 has two prizes so that the choice between them shows, and entry 4 has six awards for a
    // row with four slots.
    push("MODULE_ID_OPERN_SERVER_RECHARGE_DAYS FUN_BASE_INFO", R"({"suitDesc": "开服",
        "serverStartDayRechargePrizeList": [{"startday": 1, "itemid": 192, "itemname": "甲"},
                                            {"startday": 2, "itemid": 987654, "itemname": "乙"},
                                            {"startday": 2, "itemid": 193, "itemname": "丙"}],
        "entryList": [{"idx": 1, "tipInfo": "一"}, {"idx": 2, "tipInfo": "二"}, {"idx": 3, "tipInfo": "三"},
                      {"idx": 4, "tipInfo": "四", "award": [{"id": 170}, {"id": 407}, {"id": 192}, {"id": 193},
                                                           {"id": 195}, {"id": 196}]}]})");
    const std::string change = "MODULE_ID_OPERN_SERVER_RECHARGE_DAYS FUN_CHG_INFO";
    // The four entries cover the cases of showflag: the number 0, false, absent and 1. Only false
    // and absent hide a row, so the number 0 must not be read as false.
    push(change, R"({"serverStartDay": 2, "btnFlags": [{"idx": 1, "btnflag": 2, "showflag": 0},
        {"idx": 2, "btnflag": 3, "showflag": false}, {"idx": 3, "btnflag": 1}, {"idx": 4, "btnflag": 2, "showflag": 1}]})");
    EXPECT_EQ(text("lab_prizeName"), "丙") << "the later record of the day";
    // The expected colour is worked out from the data of item 193, the prize of the later record,
    // so it follows that item's quality and not a fixed colour.
    EXPECT_EQ(find<Label>("lab_prizeName").getTextColor(),
              EquipColor(LocalDataManager::getInstance().lookupItemInfo(193)->getQuality()))
        << "the colour of the item's own quality";
    EXPECT_TRUE(isShown("day_entry_1")) << "a 0 lists it";
    EXPECT_FALSE(isShown("day_entry_2"));
    EXPECT_FALSE(isShown("day_entry_3"));
    EXPECT_EQ(find("day_entry_4/panel_prizes").getChildrenCount(), 4u) << "no more awards than slots";
    // Day 9 is past the seven days and past every listed prize, and the empty flag list must not
    // clear the rows that are already shown.
    push(change, R"({"serverStartDay": 9, "btnFlags": []})");
    EXPECT_TRUE(isShown("day_entry_1")) << "after the last day the page stays";
}

/// The sandbox's golden hero (tab 31), at a price that the test sets.
using HeroCall = InGame;

TEST_F(HeroCall, IngotsOfBothKindsPayTheHeroAndOnlyOneNotBoughtIsForSale) {
    // Empties both purses, so the test knows the sum exactly: 60 and 40 make 100, and neither kind
    // alone would pay.
    server(R"({"take": [{"item": 142, "count": "${count(142)}"}, {"item": 143, "count": "${count(143)}"}]})");
    give(142, 60);
    give(143, 40);
    open(PanelID::LimitActivityPanel, Json::parse(R"({"frameID": 31})"));
    settle();
    const char* base = "MODULE_ID_ACTIVITY_BUY_GOLD_HERO FUNC_ID_SEND_BASECONFIG";
    const char* buy = "MODULE_ID_ACTIVITY_BUY_GOLD_HERO FUNC_ID_BUY_GOLD_HERO";
    // The server stays silent on a purchase, so the hero's state changes only through the pushes
    // below.
    answer(buy);
    // One more than the two purses hold together, so the button must offer to get ingots and send
    // nothing.
    push(base, R"({"HaveBuyHero": 0, "NeedYB": 101})");
    tap("btn_go");
    EXPECT_TRUE(sent(buy).empty());
    EXPECT_TRUE(showsText("您的元宝不足，是否前往获取？"));
    // Closes the question before the next tap on the button. The caption is matched with the two
    // spaces inside it.
    tapText("取  消");
    push(base, R"({"HaveBuyHero": 0, "NeedYB": 100})");
    tap("btn_go");
    EXPECT_EQ(sent(buy).size(), 1u) << "60 ingots and 40 bound ones pay 100";
    EXPECT_TRUE(isShown("limitActivityView"));

    // Only 0 is for sale. Both 1 and 2 disable the button, but 1 alone changes its title to say
    // that the hero is bought.
    push(base, R"({"HaveBuyHero": 2, "NeedYB": 100})");
    EXPECT_FALSE(find<Button>("btn_go").isEnabled());
    EXPECT_EQ(find<Button>("btn_go").getTitleText(), "购买英雄");
    push(base, R"({"HaveBuyHero": 1, "NeedYB": 100})");
    EXPECT_FALSE(find<Button>("btn_go").isEnabled());
    EXPECT_EQ(find<Button>("btn_go").getTitleText(), "已购买");
}
