/*
 * Plays the offer panels (sale, gift, daily packs, seven stars, free box, wish lamp and snowman)
 * through the running client, with pushed server messages on one side and taps on the other, and
 * checks what is drawn and what is sent. A base message brings the rows, prices or tips, and a
 * change message brings the state laid over them. Several tests push the two in the less usual
 * order, or one of them twice, to see that held state survives a rebuild. Calling answer with a
 * request's name alone leaves that request waiting, so it has to come before the panel opens.
 */
#include <fmt/core.h>

#include <array>
#include <string>

#include "app/ClientPanel.h"
#include "app/ConstColors.h"
#include "app/Features.h"
#include "app/ServerConfig.h"
#include "app/views/stage/UIRootView.h"
#include "core/GameController.h"
#include "core/Requests.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "protocol/ModuleID.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Recharge.h"
#include "tests/client/Fixtures.h"

namespace {

using Offers = InGame;

constexpr const char* kSaleBase = "MODULE_ID_ACTIVITY_LIMITBUY FUNC_ID_SEND_LIMITBUY_BASECONFIG";
constexpr const char* kSaleChange = "MODULE_ID_ACTIVITY_LIMITBUY FUNC_ID_SEND_LIMITBUY_CHGINFO";
constexpr const char* kGift = "MODULE_ID_TRIGGER_LIMIT_GIFT FUNC_ID_UPDATE_CURRGIFT";
constexpr const char* kPacksBase = "MODULE_ID_LOW_PRICE_BUY_EX FUN_BASE_INFO";
constexpr const char* kPacksChange = "MODULE_ID_LOW_PRICE_BUY_EX FUN_CHG_INFO";

// Packs differ only in id, the texts made from it, and price. The limits of 100 for the server and
// 2 for a player are what the remaining counts in the change message are measured against.
Json salePack(int id, int64_t price) {
    return Json::object({{"id", id},
                         {"name", fmt::format("礼包{}", id)},
                         {"buygifts", Json::parse(R"([{"id": 406, "num": 5}])")},
                         {"discount", 50},
                         {"serverlimit", 100},
                         {"playerlimit", 2},
                         {"needyb", price},
                         {"stayseconds", 5},
                         {"advertisement", fmt::format("广告{}", id)}});
}

// The kind picks the currency that the price and the question name: 0 and 1 are two sorts of
// ingots, 2 is money, and any other kind names none. The 90 seconds left are drawn as 00:01:30.
Json gift(int id, int kind, int64_t needyb) {
    return Json::object(
        {{"leftseconds", 90},
         {"giftinfo", Json::object({{"id", id},
                                    {"needtype", kind},
                                    {"needyb", needyb},
                                    {"rechargeitemid", 135},
                                    {"showvalue", "+500"},
                                    {"advertisement", "限时礼包"},
                                    {"buygifts", Json::parse(R"([{"id": 406, "num": 5}])")}})}});
}

}  // namespace

TEST_F(Offers, TheSaleOpensFromTheHudWithSoldOutPacksLastAndKeepsThemOffOnARebuild) {
    // Pack 3 costs more than the player owns, so that its price turns red while it is still on
    // sale.
    push(kSaleBase, Json::array({salePack(1, 10), salePack(2, 10), salePack(3, 999999999)}));
    // Despite their names, serverBuyNum and playerBuyNum hold what is left to buy. Pack 1 with 0
    // left for the player is therefore sold out, and packs 2 and 3 with 2 left are on sale.
    const Json change = Json::parse(R"({"endLeftTime": 3, "startLeftTime": -1, "buydata": [
        {"id": 1, "serverBuyNum": 5, "playerBuyNum": 0}, {"id": 2, "serverBuyNum": 5, "playerBuyNum": 2},
        {"id": 3, "serverBuyNum": 5, "playerBuyNum": 2}]})");
    push(kSaleChange, change);
    // Runs the HUD button's handler by its name, without needing the button itself in sight.
    Features::getInstance().run("MainUIView.onClick_LimitBuy");
    settle();
    auto& list = find<ListView>("LimitBuyView/list_goods");
    ASSERT_EQ(list.getItemCount(), 3);
    EXPECT_EQ(list.getItem(0)->getName(), "pack_2") << "on sale first";
    EXPECT_EQ(list.getItem(2)->getName(), "pack_1") << "sold out last";

    // The same change comes again with the panel open, so the checks below read rows updated in
    // place and not only rows drawn at opening.
    push(kSaleChange, change);
    EXPECT_FALSE(find<Button>("pack_1/btn_buy").isEnabled());
    EXPECT_EQ(find<Label>("pack_1/lab_playerNum").getTextColor(), TextColor::cl_red);
    EXPECT_EQ(find<Label>("pack_3/lab_price").getTextColor(), TextColor::cl_red) << "more ingots than owned";
    // No change follows this base message, so the disabled button and the count of 0 can come only
    // from the change held since before.
    push(kSaleBase, Json::array({salePack(1, 10)}));
    EXPECT_FALSE(find<Button>("pack_1/btn_buy").isEnabled()) << "a rebuilt row keeps its stock";
    EXPECT_EQ(text("pack_1/lab_playerNum"), "0");

    // The last base message named pack 1 alone, yet the row of pack 2 still stands and can be
    // bought from.
    tap("pack_2/btn_buy");
    EXPECT_EQ(lastSent("MODULE_ID_ACTIVITY_LIMITBUY FUNC_ID_SEND_LIMITBUY_DRAW"),
              Json::parse(R"({"id": 2})"));
    // Five seconds outlast the three that were left: the countdown stops at zero and does not run
    // below it.
    wait(5);
    EXPECT_EQ(text("LimitBuyView/lab_countdown"), "00:00:00");
}

TEST_F(Offers, TheGiftShowsItsKindAndBuysTheOneThatWasShown) {
    answer(kGift);
    open(PanelID::LimitBuyGiftPanel);
    push(kGift, gift(7, 0, 100));
    settle();
    // The atlas text replaces the plus of +500 with a slash and ends in a colon, the characters
    // just before 0 and just after 9 in ASCII.
    EXPECT_EQ(find<AtlasLabel>("atlas_value").getString(), "/500:");
    EXPECT_EQ(text("lab_time"), "剩余时间：00:01:30");
    EXPECT_EQ(text("lab_price"), "100");
    tap("LimitBuyGiftView/btn_buy");
    EXPECT_TRUE(showsText("是否花费 100元宝 购买该礼包？"));
    // Gift 8 arrives while the question about gift 7 is still open. Confirming must send id 7, so
    // the question has to keep the id it was opened with and not read the current gift.
    push(kGift, gift(8, 1, 100));
    tapText("确  认");
    EXPECT_EQ(lastSent("MODULE_ID_TRIGGER_LIMIT_GIFT FUNC_ID_BUY"), Json::parse(R"({"id": 7})"))
        << "the pack asked about";

    tap("LimitBuyGiftView/btn_buy");
    EXPECT_TRUE(showsText("是否花费 100绑元 购买该礼包？"));
    tapText("取  消");
    // Kind 5 has no currency, so the question has nothing between its two spaces, not even the
    // price of 100.
    push(kGift, gift(9, 5, 100));
    tap("LimitBuyGiftView/btn_buy");
    EXPECT_TRUE(showsText("是否花费  购买该礼包？")) << "an unknown kind names no amount";
    tapText("取  消");

    // Zero seconds left closes the panel, and the message needs no gift beside it.
    push(kGift, Json::object({{"leftseconds", 0}}));
    EXPECT_FALSE(isShown("LimitBuyGiftView"));
}

TEST_F(Offers, AMoneyGiftWithoutAMoneyPriceIsOrderedAtThePriceItShows) {
    restart({.platform = Platform::Ios});
    answer(kGift);
    open(PanelID::LimitBuyGiftPanel);
    // Kind 2 is sold for money, but the gift carries only needyb. Its 30 must appear on the label
    // and again in the order.
    push(kGift, gift(3, 2, 30));
    settle();
    EXPECT_EQ(text("lab_price"), "30元");
    EXPECT_FALSE(isShown("img_money"));
    tap("LimitBuyGiftView/btn_buy");
    wait(0.5);
    std::string query;
    // The order travels encrypted in the pack parameter. The text starts five characters after the
    // match, the length of "pack=", and runs up to the last ampersand: from "pack=ABC&x=1" it
    // takes ABC. With no such request the query stays empty and the check below fails.
    for (const std::string& url : servers().httpRequests()) {
        const size_t pack = url.find("pack=");
        if (pack == std::string::npos) continue;
        query = GameController::decodeWithBase64AndDes(url.substr(pack + 5, url.rfind('&') - pack - 5),
                                                       ServerConfig::getInstance().CreateOrderDataDESKey);
    }
    // The ampersands on both sides pin the whole value, so that 300 or 130 would not pass for 30.
    EXPECT_NE(query.find("&Money=30&"), std::string::npos) << query;
}

TEST_F(Offers, TheDailyPacksGateByVipKeepTheirStatesAndAskOnlyForWhatIsMissing) {
    // Each pack covers one case: 1 and 4 get a state from the change below, 2 asks for a VIP level
    // of 99, 3 is sold for money through recharge item 136, and 5 can simply be bought.
    const Json packs = Json::parse(R"([
        {"idx": 1, "neednum": 60, "buytype": 0, "needvip": 0, "awards": [{"id": 406, "num": 3}]},
        {"idx": 2, "neednum": 80, "buytype": 1, "needvip": 99, "awards": [{"id": 407, "num": 1}]},
        {"idx": 3, "neednum": 6, "buytype": 2, "needvip": 0, "rechargeid": 136, "awards": []},
        {"idx": 4, "neednum": 6, "buytype": 0, "needvip": 0, "awards": []},
        {"idx": 5, "neednum": 6, "buytype": 0, "needvip": 0, "awards": []}])");
    push(kPacksBase, packs);
    // Status 2 marks a pack as bought, and status 0 shows neither the button nor the bought mark.
    // Packs that the list leaves out keep their buy button.
    push(kPacksChange, R"({"btnflags": [{"idx": 1, "status": 2}, {"idx": 4, "status": 0}]})");
    // Clears the requests recorded so far, so that the two empty checks speak only of what opening
    // the panel sends.
    forgetSent();
    open(ClientPanel::LowPriceEveryBuy);
    settle();
    EXPECT_TRUE(sent(kPacksBase).empty());
    EXPECT_TRUE(sent(kPacksChange).empty()) << "both are held";
    auto& list = find<ListView>("LowPriceEveryBuyView/list_packs");
    EXPECT_EQ(list.getItemCount(), 5);
    const float row = list.getItem(0)->getContentSize().width;
    // A row's own width is the measure, so the check holds at whatever scale the list is laid out:
    // at least three rows wide, but less than four.
    EXPECT_GE(list.getContentSize().width, 3 * row);
    EXPECT_LT(list.getContentSize().width, 4 * row) << "three rows in sight";
    EXPECT_EQ(text("pack_3/lab_price"), "6 元");
    // One award a pack: the cards close up over the award rows that nothing fills.
    const Rect award = find("pack_2/panel_awards").getChildren().front()->getWorldBox();
    EXPECT_LE(award.bottom() - find("pack_2/btn_buy").getWorldBox().top(), 64);

    EXPECT_FALSE(isShown("pack_1/btn_buy"));
    EXPECT_TRUE(isShown("pack_1/img_bought"));
    EXPECT_FALSE(isShown("pack_4/btn_buy"));
    EXPECT_FALSE(isShown("pack_4/img_bought"));
    // Sends the packs again without a change. The bought mark on pack 1 must come from the flags
    // already held.
    push(kPacksBase, packs);
    EXPECT_EQ(list.getItemCount(), 5);
    EXPECT_TRUE(isShown("pack_1/img_bought")) << "a rebuilt row keeps its state";

    tap("pack_2/btn_buy");
    EXPECT_TRUE(showsText("提升到皇族特权99才可操作,是否前往提升皇族特权？"));
    EXPECT_TRUE(sent("MODULE_ID_LOW_PRICE_BUY_EX FUN_CHG_BUY").empty());
    tapText("确  定");
    EXPECT_FALSE(isShown("LowPriceEveryBuyView")) << "the VIP page closes the others";

    // Going to the VIP page closed this panel, so it has to be opened again before the other packs
    // can be tapped.
    open(ClientPanel::LowPriceEveryBuy);
    settle();
    tap("pack_5/btn_buy");
    EXPECT_EQ(lastSent("MODULE_ID_LOW_PRICE_BUY_EX FUN_CHG_BUY"), Json::parse(R"({"idx": 5})"));
    // A money pack skips the pack's own buy request and goes to the recharge module with its
    // rechargeid.
    tap("pack_3/btn_buy");
    EXPECT_EQ(lastSent("MODULE_ID_RECHARGE FUN_DESKTOP_PURCHASE")["itemid"], 136);
}

namespace {

constexpr const char* kStarChange = "MODULE_ID_ACTIVITY_CONTINUE_RECHARGE FUNC_ID_SEND_CHGINFO";
constexpr const char* kStarBase = "MODULE_ID_ACTIVITY_CONTINUE_RECHARGE FUNC_ID_SEND_BASECONFIG";

/// A panel whose requests wait, so that only the pushes of a test draw it.
class SevenStars : public InGame {
protected:
    // Both requests are held back before the panel opens, since an answer from the session would
    // draw over the test's own state. Only the base is pushed here; each test pushes the change it
    // needs.
    void openStars() {
        answer(kStarChange);
        answer(kStarBase);
        open(PanelID::SevenStarPanel);
        settle();
        push(kStarBase, R"({"tipinfolist": ["一", "二", "三", "四", "五", "六", "七"], "totalday": 7})");
    }
    // before counts the star days up to yesterday, and today is the sum recharged against the 30
    // needed. Flag 1 means a prize to claim, 2 a claimed one and 0 none; buff is in seconds. The
    // second prize has an unknown id and no count, to show that its cell is kept all the same.
    static Json change(int before, int64_t today, int flag, int64_t buff = 0) {
        return Json::object(
            {{"pre_recharge_day", before},
             {"curr_recharge", today},
             {"need_recharge", 30},
             {"draw_prize_flag", flag},
             {"buff_left_time", buff},
             {"ext_ability_desc", "加成"},
             {"curr_step_prize_list", Json::parse(R"([{"id": 406, "num": 1}, {"id": 999999}])")}});
    }
    // A star counts as animated when it has a child, because the animation is added beneath the
    // star's node.
    int animatedStars() const {
        int count = 0;
        for (int i = 1; i <= 7; ++i) count += find(fmt::format("star_{}", i)).getChildrenCount() > 0 ? 1 : 0;
        return count;
    }
};

}  // namespace

TEST_F(SevenStars, ThePopTipComesOnEnteringOnlyToACharacterThatAsksForIt) {
    // Until it pops, the tip is a child of the wish lamp button; afterwards it is shown elsewhere
    // in the tree. Its absence under the button therefore means that it has popped, once the wait
    // has given it time.
    const auto popped = [this] {
        wait(1.5);
        return find("Button_WishLamp").getChildByName("layout_sevenStar_tips") == nullptr;
    };
    EXPECT_FALSE(popped());
    // The flag is read on entering the game, so the client has to be launched again before the tip
    // can appear.
    server(R"({"set": {"starTipOnEnter": 1}})", "offers");
    relaunch(StartAt::Game);
    EXPECT_TRUE(popped());
    EXPECT_TRUE(isShown("layout_sevenStar_tips"));
}

TEST_F(SevenStars, OnePanelStandsAndTheNoticeLeadsToItOrClosesAlone) {
    openStars();
    // A second request while the panel stands must not add another.
    open(PanelID::SevenStarPanel);
    push("MODULE_ID_ACTIVITY_CONTINUE_RECHARGE FUNC_ID_SEND_TEMP_BUFF_FINISH_TIP", "{}");
    settle();
    EXPECT_EQ(text("SevenStarBuffEndDlg/txt_desc"), "");
    tap("SevenStarBuffEndDlg/btn_view");
    EXPECT_FALSE(isShown("SevenStarBuffEndDlg"));
    // Counts the root's children by name, since a check for being shown could not tell one panel
    // from two.
    int panels = 0;
    for (const Ref<Node>& node : UIRootView::getInstance()->getChildren())
        panels += node->getName() == "SevenStarView" ? 1 : 0;
    EXPECT_EQ(panels, 1);

    closeAll();
    EXPECT_TRUE(isShown("SevenStarView")) << "it stays when the others close";
    tap("SevenStarView/btn_close");
    push("MODULE_ID_ACTIVITY_CONTINUE_RECHARGE FUNC_ID_SEND_TEMP_BUFF_FINISH_TIP",
         R"({"tipinfo": "加成已结束"})");
    tap("SevenStarBuffEndDlg/btn_view");
    EXPECT_TRUE(isShown("SevenStarView")) << "closed, the next request opens one";
}

TEST_F(SevenStars, TheStarsStandOnADrawnChart) {
    openStars();
    const Rect chart = find("img_map").getWorldBox();
    for (int i = 1; i <= 7; ++i) {
        const Node& star = find(fmt::format("star_{}", i));
        EXPECT_TRUE(chart.contains(star.getWorldBox().center())) << i;
    }
}

TEST_F(SevenStars, StarsLightByTheDaysAndTodayAndTheButtonsFollowTheClaim) {
    openStars();
    // Six days and today's 30 of 30 make seven stars. Only the seventh is animated, as the one
    // whose prize waits to be claimed.
    push(kStarChange, change(6, 30, 1));
    EXPECT_EQ(text("lab_day"), "7/7星");
    EXPECT_EQ(animatedStars(), 1);
    EXPECT_GT(find("star_7").getChildrenCount(), 0);
    EXPECT_TRUE(isShown("line_6"));
    EXPECT_TRUE(isShown("btn_get"));
    EXPECT_FALSE(isShown("btn_recharge"));
    EXPECT_FALSE(isShown("panel_tips")) << "no tip beyond the seventh star";
    tap("btn_get");
    EXPECT_EQ(sent("MODULE_ID_ACTIVITY_CONTINUE_RECHARGE FUNC_ID_SEND_DRAWPRIZE").size(), 1u);

    // After the claim, today is already within the seven days. The label must not count it again
    // and read 8/7.
    push(kStarChange, change(7, 30, 2));
    EXPECT_EQ(text("lab_day"), "7/7星");
    EXPECT_EQ(animatedStars(), 0);
    EXPECT_FALSE(isShown("btn_get"));

    // With flag 0 today's star is not counted, although 40 is above the 30 needed. The tip is thus
    // the one for star 2 + 1, the third in the list.
    push(kStarChange, change(2, 40, 0));
    EXPECT_TRUE(isShown("btn_recharge")) << "nothing to claim shows the way to recharge";
    EXPECT_EQ(text("lab_recharge"), "40/30元(零点重置)");
    EXPECT_EQ(text("panel_tips/node_tip"), "三");
    EXPECT_EQ(find("list_prize").getChildrenCount(), 2) << "an unknown item keeps its cell";
}

// The bonus that the server describes counts the stars the chart shows lit, today's among them.
TEST_F(SevenStars, TheBonusCountsTheStarThatTodaysRechargeLit) {
    // Opened without openStars, so that the session answers the requests and the label and the
    // bonus both follow its own recharge record.
    open(PanelID::SevenStarPanel);
    settle();
    EXPECT_EQ(text("lab_day"), "3/7星");
    EXPECT_EQ(text("panel_desc"), "已点亮3颗星：全属性+3%，攻击+6%。七星全亮可永久保留北斗护体加成。");

    // The thirty meet the day's need and light the fourth star. At 1% for all attributes and 2%
    // for attack a star, the text moves from 3% and 6% to 4% and 8%.
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_RECHARGE, RECHARGE_FUNCID::FUN_DESKTOP_PURCHASE,
                             Json::object({{"itemid", 135}}));  // the day's thirty yuan
    wait(0.5);
    EXPECT_EQ(text("lab_day"), "4/7星");
    EXPECT_EQ(text("panel_desc"), "已点亮4颗星：全属性+4%，攻击+8%。七星全亮可永久保留北斗护体加成。");
}

TEST_F(SevenStars, ATipOfTwoLinesStandsInItsBubbleAndItsArrowStillPointsAtTheStar) {
    // Every line of the tip stands inside what the bubble's border leaves, at the smallest and the largest
    // screen.
    const auto holdsEveryLine = [this] {
        const Node& picture = find("panel_tips/img_bubble");
        const Rect box = picture.getWorldBox();
        // World width over the picture's own width gives its scale, so the border is one unit of
        // the picture in world size. At a scale of 1.5 it measures 1.5, and the inside is 3
        // narrower and 3 lower than the box.
        const float border = box.size.width / picture.getContentSize().width;
        const Rect inside{box.origin + Vec2{border, border},
                          {box.size.width - 2 * border, box.size.height - 2 * border}};
        bool holds = true;
        // A std::function, because the visitor has to call itself for the children, which a plain
        // lambda cannot do by its own name.
        std::function<void(const Node&)> visit = [&](const Node& node) {
            if (const auto* label = dynamic_cast<const Label*>(&node)) {
                // The text box is in the label's own coordinates and must be brought into world
                // space before it can be compared with the bubble.
                const Rect line = node.nodeToWorld().apply(label->getTextBox());
                holds = holds && inside.contains(line.origin) &&
                        inside.contains(line.origin + Vec2{line.size.width, line.size.height});
            }
            for (const Ref<Node>& child : node.getChildren()) visit(*child);
        };
        visit(find("panel_tips/node_tip"));
        return holds;
    };
    for (const Size size : {Size{960, 640}, Size{2048, 1536}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        // The layout is made for one screen size, so every size needs its own client, and the
        // panel has to be opened again in it.
        restart({.size = size});
        openStars();
        // Draws a given tip at a given star. All seven entries hold the same tip, and star - 1
        // days with nothing paid today make that star the next one: for star 4 the change says 3.
        // The boxes are returned as copies, so those of the first call still hold after the second
        // has redrawn the bubble.
        const auto tipAt = [&](int star, const std::string& tip) {
            Json tips = Json::array();
            for (int i = 1; i <= 7; ++i) tips.push(tip);
            push(kStarBase, Json::object({{"tipinfolist", tips}, {"totalday", 7}}));
            push(kStarChange, change(star - 1, 0, 0));
            EXPECT_TRUE(holdsEveryLine()) << star << ": " << tip;
            const Node& text = *find("panel_tips/node_tip").getChildren().front();
            return std::tuple{text.getWorldBox(), find("panel_tips/img_bubble").getWorldBox(),
                              find("panel_tips/img_arrow").getWorldBox()};
        };
        for (int star = 1; star <= 7; ++star) {
            // The one-character tip serves as the measure for the long one, at the same star.
            const auto [oneText, oneBubble, oneArrow] = tipAt(star, "一");
            const auto [text, bubble, arrow] =
                tipAt(star, "首日充值满<font color='0xFF6FE06A'>30元</font>点亮天枢星，全属性+1%");
            // Half a line above one line's height lies clearly between one line and two, whatever
            // the scale.
            EXPECT_GT(text.size.height, oneText.size.height * 1.5f) << star << ": the long tip wraps";
            EXPECT_TRUE(bubble.contains(text.origin) &&
                        bubble.contains(text.origin + Vec2{text.size.width, text.size.height}))
                << star << ": the bubble holds the whole tip";
            EXPECT_FALSE(arrow.intersects(text)) << star << ": the arrow stands clear of the tip";
            // World y grows upward. An arrow reaching above the bubble's top points up, so its
            // point is its top edge; otherwise it hangs below and its point is the bottom edge.
            const float tip = arrow.top() > bubble.top() ? arrow.top() : arrow.bottom();
            const float oneTip = oneArrow.top() > oneBubble.top() ? oneArrow.top() : oneArrow.bottom();
            // A taller bubble must grow away from the star, leaving the arrow's point within one
            // unit of where the short tip puts it.
            EXPECT_NEAR(tip, oneTip, 1) << star << ": the arrow points where a one-line tip's does";
            EXPECT_NEAR(arrow.center().x, oneArrow.center().x, 1) << star;
        }
    }
}

TEST_F(SevenStars, EachTipReadsWholeInABubbleThatStaysOnTheChart) {
    // Tips of one clause and a figure: none leaves its figure alone on a second line, and no bubble runs past
    // the chart, from the first star's to the seventh's.
    const std::array<std::string, 6> tips = {"再点亮天璇星，攻击<font color='0xFFFFD014'>+2%</font>",
                                             "点亮天玑星，生命上限<font color='0xFFFFD014'>+3%</font>",
                                             "点亮天权星，暴击伤害<font color='0xFFFFD014'>+4%</font>",
                                             "点亮玉衡星，防御<font color='0xFFFFD014'>+5%</font>",
                                             "点亮开阳星，全属性<font color='0xFFFFD014'>+6%</font>",
                                             "七星连珠，永久获得<font color='0xFFFFD014'>北斗护体</font>"};
    for (const Size size : {Size{960, 640}, Size{2048, 1536}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        restart({.size = size});
        openStars();
        const Rect chart = find("img_map").getWorldBox();
        // With no day lit, the first star shows the one-character tip pushed by openStars, and its
        // height becomes the measure of a single line at this screen size.
        push(kStarChange, change(0, 0, 0));
        const float line = find("panel_tips/node_tip").getChildren().front()->getWorldBox().size.height;
        for (const std::string& tip : tips) {
            for (int star = 1; star <= 7; ++star) {
                Json list = Json::array();
                for (int i = 1; i <= 7; ++i) list.push(tip);
                push(kStarBase, Json::object({{"tipinfolist", list}, {"totalday", 7}}));
                push(kStarChange, change(star - 1, 0, 0));
                const Rect text = find("panel_tips/node_tip").getChildren().front()->getWorldBox();
                EXPECT_LT(text.size.height, line * 1.5f) << star << ": " << tip << " reads on one line";
                const Rect bubble = find("panel_tips/img_bubble").getWorldBox();
                // Two opposite corners inside the chart place the whole bubble inside it.
                EXPECT_TRUE(chart.contains(bubble.origin) &&
                            chart.contains(bubble.origin + Vec2{bubble.size.width, bubble.size.height}))
                    << star << ": the bubble stays on the chart";
            }
        }
    }
}

TEST_F(SevenStars, TheBuffCountsDownOnceAndGivesBackTheRechargeTitle) {
    openStars();
    push(kStarChange, change(1, 0, 0, 100));
    // A new change must replace the countdown that runs from 100, not start another beside it.
    push(kStarChange, change(1, 0, 0, 3));
    EXPECT_EQ(find<Button>("btn_recharge").getTitleText(), "永久获取");
    EXPECT_EQ(text("SevenStarView/lab_time"), "00:00:03");
    EXPECT_TRUE(isShown("SevenStarView/lab_need"));
    // One second takes one off the three. Two countdowns running together would show a different
    // time here.
    wait(1);
    EXPECT_EQ(text("SevenStarView/lab_time"), "00:00:02") << "one countdown, not two";
    // Four seconds in all pass the end of the buff, when the button takes back its recharge title
    // and the time and the buff's tip disappear.
    wait(3);
    EXPECT_EQ(find<Button>("btn_recharge").getTitleText(), "前往充值");
    EXPECT_FALSE(isShown("SevenStarView/lab_time"));
    EXPECT_FALSE(isShown("SevenStarView/lab_buffTip"));
}

namespace {

constexpr const char* kBoxInfo = "MODULE_ID_FREE_PRIZELIST_BOX FUN_SHOW_BOXINFO";
constexpr const char* kWishBase = "MODULE_ID_WISH_LAMP FUNC_SEND_BASE_INFO";
constexpr const char* kWishChange = "MODULE_ID_WISH_LAMP FUNC_SEND_CHG_INFO";

// A next id of 0 means that no wish is made. The other three are flags, in order: the wish has
// come true, the free prize is taken, and the discounted one is bought.
Json wishChange(int next, int cameTrue = 0, int gotFree = 0, int bought = 0) {
    return Json::object(
        {{"NextWishID", next},
         {"IsOpenTodayWishPanel", cameTrue},
         {"HaveGetFreePrize", gotFree},
         {"HaveBuyYBPrize", bought},
         {"FreePrizeInfo", Json::parse(R"({"itemid": 406, "itemnum": 5})")},
         {"YBPrizeInfo", Json::parse(R"({"itemid": 407, "itemnum": 2, "discount": 3, "ybnum": 90,
                                                          "disybnum": 30})")}});
}

}  // namespace

TEST_F(Offers, TheFreeBoxPutsTheNameInItsQuestionAsItIsAndClosesOnlyWhenGranted) {
    answer(kBoxInfo);
    answer("MODULE_ID_FREE_PRIZELIST_BOX FUN_CHOOSE_PRIZEITEM");
    open(PanelID::FreeListBoxPanel);
    settle();
    // Both the question and the item's name hold format marks. Only the first %s gives way to the
    // name; marks inside the name or further on must come out as plain text, and used as a format
    // string they would ask for arguments nobody passed.
    push(kBoxInfo, R"({"tipinfo": "任选其一", "tishi": "选%s吗？%s%d", "boxid": 9, "prizelist": [
        {"idx": 4, "itemid": 406, "itemnum": 1, "itemname": "强化石%d%s", "qualitylv": 2, "shopyb": 60, "rmb": 30}]})");
    EXPECT_EQ(text("prize_4/txt_rmb"), "30元");
    tap("prize_4/btn_get");
    EXPECT_TRUE(showsText("选强化石%d%s吗？%s%d"))
        << "only the first place takes the name, and nothing is formatted";
    tapText("取  消");
    EXPECT_TRUE(sent("MODULE_ID_FREE_PRIZELIST_BOX FUN_CHOOSE_PRIZEITEM").empty());
    tap("prize_4/btn_get");
    tapText("确  定");
    // The request names the prize by its idx of 4, not by its place in the list, where it is the
    // first.
    EXPECT_EQ(lastSent("MODULE_ID_FREE_PRIZELIST_BOX FUN_CHOOSE_PRIZEITEM"),
              Json::parse(R"({"boxid": 9, "idx": 4})"));
    push("MODULE_ID_FREE_PRIZELIST_BOX FUN_CHOOSE_PRIZEITEM", R"({"retcode": 0})");
    EXPECT_TRUE(isShown("FreeBoxView")) << "a refusal leaves the choice open";
    push("MODULE_ID_FREE_PRIZELIST_BOX FUN_CHOOSE_PRIZEITEM", R"({"retcode": 1})");
    EXPECT_FALSE(isShown("FreeBoxView"));
}

TEST_F(Offers, TheWishLampLocksTheWishMadeAndItsChoiceStartsAfresh) {
    answer(kWishChange);
    // Ids 1, 3 and 7 leave gaps on purpose: an id chooses its own panel, so panel 2 stays hidden
    // and the third panel does not move up.
    push(kWishBase,
         R"({"WishInfo": [{"wishid": 1, "tip": "甲"}, {"wishid": 3, "tip": "丙"}, {"wishid": 7, "tip": "庚"}],
                        "MakeSureTip": "确定吗"})");
    open(PanelID::wishlampPanel);
    settle();
    EXPECT_TRUE(isShown("panel_wish_1"));
    EXPECT_FALSE(isShown("panel_wish_2"));
    EXPECT_TRUE(isShown("panel_wish_3"));
    EXPECT_FALSE(find<Button>("btn_wish").isEnabled());

    // With no wish made, the panels can be chosen, and choosing one enables the wish button.
    push(kWishChange, wishChange(0));
    tap("panel_wish_3");
    EXPECT_TRUE(find<Button>("panel_wish_3/cb_wish").isSelected());
    tap("btn_wish");
    tapText("确  定");
    EXPECT_EQ(lastSent("MODULE_ID_WISH_LAMP FUNC_MAKE_WISH"), Json::parse(R"({"wishid": 3})"));

    // The server confirms wish 3. From here the button gives way to the wished notice, and tapping
    // another panel changes nothing.
    push(kWishChange, wishChange(3));
    EXPECT_TRUE(isShown("img_wished"));
    EXPECT_FALSE(isShown("btn_wish"));
    EXPECT_FALSE(find<Button>("panel_wish_1/cb_wish").isEnabled());
    tap("panel_wish_1");
    EXPECT_FALSE(find<Button>("panel_wish_1/cb_wish").isSelected()) << "a made wish is locked";

    // Back to no wish made, the earlier choice of 3 must be forgotten, or the button would offer
    // it again at once.
    push(kWishChange, wishChange(0));
    EXPECT_FALSE(find<Button>("panel_wish_3/cb_wish").isSelected());
    EXPECT_FALSE(find<Button>("btn_wish").isEnabled()) << "no wish stays chosen";
}

// A wish come true stands centred over the lamp and leaves the lamp's notice under it in sight.
TEST_F(Offers, AWishComeTrueLeavesTheLampsNoticeInSight) {
    goTo("offers/wish-came-true");
    const Rect dialog = find("WishCameTrueView/panel_content").getWorldBox();
    const auto& notice = find<Label>("img_wished");
    // Measures the lines as drawn and not the label's whole box, whose blank margin may lie under
    // the dialog. Each line's top must be at least 2 below the dialog's bottom edge.
    for (const Rect& line : notice.getInkedLines())
        EXPECT_GE(dialog.bottom(), notice.nodeToWorld().apply(line).top() + 2);
    EXPECT_NEAR(dialog.center().y, find("WishCameTrueView").getWorldBox().center().y, 0.5f);
}

TEST_F(Offers, AWishComeTrueOpensOnceWithWhatIsUsedOffAndAsksBeforeGivingUp) {
    answer(kWishChange);
    answer("MODULE_ID_WISH_LAMP FUNC_OPEN_REWARD_PANEL");
    push(kWishBase, R"({"WishInfo": [{"wishid": 1, "tip": "甲"}], "MakeSureTip": "确定吗"})");
    open(PanelID::wishlampPanel);
    settle();
    // The same change comes twice, as the server may repeat it. The second must find the view
    // under tag 100 already there, and so send no second opening request.
    push(kWishChange, wishChange(1, 1, 1));
    push(kWishChange, wishChange(1, 1, 1));
    EXPECT_EQ(find("WishLampView").getChildByTag(100)->getName(), "WishCameTrueView");
    EXPECT_EQ(sent("MODULE_ID_WISH_LAMP FUNC_OPEN_REWARD_PANEL").size(), 1u) << "one view, not two";
    EXPECT_FALSE(find<Button>("btn_take").isEnabled()) << "taken before it opened";
    EXPECT_TRUE(find<Button>("btn_buy").isEnabled());
    EXPECT_EQ(text("lab_freeNum"), "X 5");

    // The discounted prize is still unbought, so closing asks first. Cancelling keeps the view,
    // which the change below then updates.
    tap("WishCameTrueView/btn_close");
    EXPECT_TRUE(showsText("当前还有折扣礼包尚未购买，折扣仅限一次，离开后将无法购买，是否确认离开？"));
    tapText("取  消");
    // With both prizes used there is nothing left to lose, and the close button works without a
    // question.
    push(kWishChange, wishChange(1, 1, 1, 1));
    EXPECT_FALSE(find<Button>("btn_buy").isEnabled());
    tap("WishCameTrueView/btn_close");
    EXPECT_FALSE(isShown("WishCameTrueView"));
    EXPECT_TRUE(sent("MODULE_ID_WISH_LAMP FUNC_CLOSE_CURR_WISH_PANEL").empty()) << "nothing is given up";
}

namespace {

constexpr const char* kSnowBase = "MODULE_ID_ALLAREA_MAKE_SNOWMAN FUN_ID_SEND_BASE_INFO";
constexpr const char* kSnowChange = "MODULE_ID_ALLAREA_MAKE_SNOWMAN FUN_ID_SEND_CHG_INFO";
constexpr const char* kSnowRanks = "MODULE_ID_ALLAREA_MAKE_SNOWMAN FUN_ID_SEND_RANK_DATA";

/// The snowman tab alone in a frame, its requests left unanswered.
class Snowman : public InGame {
protected:
    // The base class enters the game first. The frame then gets a tab list with the snowman as its
    // only entry, and the answers must be in place before the panel opens and asks for them.
    void SetUp() override {
        InGame::SetUp();
        answer("MODULE_ID_COMBINE_UI_PANEL FUNC_ID_SEND_COMBINE_UI_PANEL1",
               Json::parse(R"({"send": ["MODULE_ID_COMBINE_UI_PANEL FUNC_ID_SEND_COMBINE_UI_PANEL1",
                   [{"ListID": 1, "CanShow": true, "ListItemName": "雪人", "ModuleID": 1048, "Param": 0}]]})"));
        answer(kSnowBase);
        answer(kSnowRanks);
        open(PanelID::LimitActivityPanel);
        settle();
    }
    // The ranking row has four prizes, one more than it can show. The boxes carry idx 11 to 14, so
    // that a claim reveals whether it sends the idx or the box's position.
    static Json base(int64_t most) {
        return Json::object(
            {{"entryList",
              Json::parse(R"([{"tipInfo": "第一名", "award": [{"id": 406, "num": 1}, {"id": 407, "num": 1},
                                             {"id": 408, "num": 1}, {"id": 720, "num": 1}]}])")},
             {"maxAllAreaTotalScore", most},
             {"totalPrizeBoxs", Json::parse(R"([{"idx": 11, "award": [{"id": 406, "num": 2}]}, {"idx": 12},
                                                 {"idx": 13}, {"idx": 14}])")}});
    }
    float percent() const { return find<ProgressBar>("snowmanRankView/LoadingBar_1").getPercent(); }
};

}  // namespace

TEST_F(Snowman, AChangeBeforeTheBaseWaitsAndTheBarKeepsWithinItsEnds) {
    // The bar has no maximum to measure against yet, so this change must be held until the base
    // below arrives; then 50 of 100 gives 50 percent. The three flags leave the fourth box without
    // one.
    push(kSnowChange, R"({"currentAllAreaTotalScore": 50, "myScore": 7,
                          "totalScorePrizeFlag": [{"flag": 1}, {"flag": 0}, {"flag": 2}]})");
    push(kSnowBase, base(100));
    EXPECT_FLOAT_EQ(percent(), 50);
    EXPECT_EQ(text("txt_myRank"), "7");
    const Node& bar = find("snowmanRankView/LoadingBar_1");
    // The marker travels with the fill: at 50 percent it stands at half the bar's width.
    EXPECT_FLOAT_EQ(bar.find("img_flag").getPosition().x, bar.getContentSize().width / 2);
    EXPECT_FALSE(isShown("listView_award/row/panel_item_4")) << "a row holds three";
    EXPECT_EQ(find("panel_box_4").getChildrenCount(), 0) << "a box without a flag draws nothing";

    // Flag 1 makes the first box ready to claim, and the request carries its idx of 11. The
    // second, with flag 0, only shows what it holds, so the number of claims stays at one.
    tap("panel_box_1");
    EXPECT_EQ(lastSent("MODULE_ID_ALLAREA_MAKE_SNOWMAN FUN_ID_DRAW_TOTAL_SCORE_PRIZE"),
              Json::parse(R"({"idx": 11})"));
    tap("panel_box_2");
    EXPECT_TRUE(showsText("确  认")) << "a locked box shows its prizes";
    EXPECT_EQ(sent("MODULE_ID_ALLAREA_MAKE_SNOWMAN FUN_ID_DRAW_TOTAL_SCORE_PRIZE").size(), 1u);

    // 500 of 100 would be 500 percent; the bar stops at 100.
    push(kSnowChange, R"({"currentAllAreaTotalScore": 500, "totalScorePrizeFlag": []})");
    EXPECT_FLOAT_EQ(percent(), 100);
    // A maximum of zero cannot be divided by, and the bar stays empty whatever the score.
    push(kSnowBase, base(0));
    push(kSnowChange, R"({"currentAllAreaTotalScore": 500})");
    EXPECT_FLOAT_EQ(percent(), 0) << "no maximum divides nothing";
}

TEST_F(Snowman, TheRankingShowsMedalsThenNumbersOrItsHint) {
    push(
        kSnowRanks,
        R"({"orderlist": [{"idx": 1, "rolename": "甲", "score": 9}, {"idx": 4, "rolename": "丁", "score": 3}]})");
    auto& list = find<ListView>("listView_name");
    ASSERT_EQ(list.getItemCount(), 2);
    Node& fourth = *list.getItem(1);
    // The row is second in the list but shows 4, so the rank comes from idx and not from the
    // position. Beyond the medals a number takes their place.
    EXPECT_EQ(Driver::textOf(fourth.find("txt_rank")), "4");
    EXPECT_TRUE(fourth.find("txt_rank").isVisible());
    EXPECT_FALSE(fourth.find("img_rank_1").isVisible());
    EXPECT_EQ(fourth.find<Label>("txt_name").getTextColor(), TextColor::cl_white);
    EXPECT_EQ(Driver::textOf(fourth.find("txt_score")), "积分：3");
    // An empty list swaps the ranking for its hint.
    push(kSnowRanks, R"({"orderlist": []})");
    EXPECT_TRUE(isShown("img_tips"));
    EXPECT_FALSE(isShown("listView_name"));
}

using SnowmanPage = InGame;

TEST_F(SnowmanPage, TheCountStepsWithinWhatIsCarriedAndOnlyACountHandsIn) {
    give(1083, 25);
    // Takes away as many large snowballs as the player carries; the count inside the braces is
    // worked out by the server. The third panel then starts from zero whatever the character began
    // with.
    server(Json::parse(R"({"take": [{"item": 1082, "count": "${count(1082)}"}]})"));
    push("MODULE_ID_ALLAREA_MAKE_SNOWMAN FUN_ID_MAKE_SNOWMAN_BASEINFO", R"([
        {"idx": 1, "ballitemid": 1083, "ballname": "冰晶雪球"}, {"idx": 2, "ballitemid": 999999, "ballname": "无"},
        {"idx": 3, "ballitemid": 1082, "ballname": "大雪球"}, {"idx": 4, "ballitemid": 1081, "ballname": "多余"}])");
    settle();
    EXPECT_EQ(text("panel_3/lab_count"), "0");
    EXPECT_TRUE(isShown("panel_3/img_plus"));
    EXPECT_FALSE(isShown("panel_2/lab_count")) << "an unknown snowball leaves its slot empty";

    // With none of its snowballs carried, the panel tells where to find them instead of opening
    // the count.
    tap("snowmanView/panel_3");
    EXPECT_TRUE(showsText("雪球可以在BOSS乐园、封魔禁地、世界BOSS中获得。"));
    tapText("确  定");

    tap("snowmanView/panel_1");
    // The count starts at one: 11, 21, and then 31 is cut to the 25 carried.
    for (const int expected : {11, 21, 25}) {
        tap("Button_AddTen");
        EXPECT_EQ(text("Text_Num"), std::to_string(expected));
    }
    type("Text_Num_edit", "100");
    EXPECT_EQ(text("Text_Num"), "25");
    // Five less ten would be below zero, so the count stops at zero, and one less leaves it there.
    type("Text_Num_edit", "5");
    tap("Button_SubTen");
    EXPECT_EQ(text("Text_Num"), "0");
    tap("Button_SubOne");
    EXPECT_EQ(text("Text_Num"), "0");
    // A count of zero sends nothing, and the dialog stays open for the steps below.
    tap("btn");
    EXPECT_TRUE(sent("MODULE_ID_ALLAREA_MAKE_SNOWMAN FUN_ID_MAKE_SNOWMAN_ADDSCORE").empty());
    // From zero one more gives 1, and one less then stays at 1. Zero can be reached by ten less,
    // but not by the single step.
    tap("Button_AddOne");
    tap("Button_SubOne");
    EXPECT_EQ(text("Text_Num"), "1") << "one less never leaves nothing";
    tap("btn");
    EXPECT_EQ(lastSent("MODULE_ID_ALLAREA_MAKE_SNOWMAN FUN_ID_MAKE_SNOWMAN_ADDSCORE"),
              Json::parse(R"({"idx": 1, "num": 1})"));
    EXPECT_FALSE(isShown("Text_Num"));
    tap("snowmanView/panel/btn_close");
    EXPECT_FALSE(isShown("snowmanView"));
}

// The sale's frame ends under its last pack, hanging from the same top whatever it holds; packs beyond its
// full height scroll.
TEST_F(Offers, TheSaleClosesUpUnderItsLastPackAndScrollsWhatItsFullFrameCannotHold) {
    // Zero stands for not yet measured: the first round records the frame's top, and the later
    // ones are held against it.
    float top = 0;
    for (const int packs : {1, 3, 9}) {
        // Rows of an earlier base message can outlast the next one, so every count of packs starts
        // from a fresh client.
        restart({});
        Json list = Json::array();
        for (int id = 1; id <= packs; ++id) list.push(salePack(id, 10));
        push(kSaleBase, list);
        push(kSaleChange, Json::parse(R"({"endLeftTime": 300, "startLeftTime": -1, "buydata": []})"));
        Features::getInstance().run("MainUIView.onClick_LimitBuy");
        settle();
        const auto& goods = find<ListView>("LimitBuyView/list_goods");
        const Node& frame = find("LimitBuyView/panel_content");
        if (top == 0) top = frame.getWorldBox().top();
        EXPECT_NEAR(frame.getWorldBox().top(), top, 1) << packs;
        // One and three packs fit, and the list is just as high as its rows. Nine do not: the
        // frame stops at its full 560 and the rows run longer than the list, which is what makes
        // it scroll.
        if (packs < 9) {
            EXPECT_NEAR(goods.getContentSize().height, goods.getItemsLength(), 1)
                << packs << " packs, no blank strip";
        } else {
            EXPECT_NEAR(frame.getContentSize().height, 560, 1) << "the full frame";
            EXPECT_GT(goods.getItemsLength(), goods.getContentSize().height) << "the rest scrolls";
        }
    }
}
