/*
 * Checks the hero recruit screen by playing its server: tests push configuration, counters and
 * draw results, then read the three pools, the phase boxes and the requests sent. A draw result
 * starts a walk over the drawn heroes, which stops at a full card or a line-up offer and goes on
 * when the card is accepted or the go-ahead message arrives. The walk compares the result with the
 * heroes that SetUp gave the player, so their qualities and statuses decide which stops a test
 * sees. Layout tests measure world boxes, in which y grows upwards.
 */
#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/Game_UserDefault.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/draws/lottery/HeroRevealCard.h"
#include "app/views/draws/lottery/LotteryHeroViewNew.h"
#include "app/views/stage/View_Guide.h"
#include "base/Math.h"
#include "core/HTMLLabel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"
#include "protocol/LocalMsgID.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kBase = "MODULE_ID_LUCK_DRAW FUN_BASE_INFO";
constexpr const char* kChange = "MODULE_ID_LUCK_DRAW FUN_CHG_INFO";
constexpr const char* kOne = "MODULE_ID_LUCK_DRAW FUN_DRAW";
constexpr const char* kTen = "MODULE_ID_LUCK_DRAW FUN_TEN_DRAW";
constexpr const char* kGift = "MODULE_ID_LUCK_DRAW FUN_DRAW_GIFT";
constexpr const char* kOffer = "MODULE_ID_UI FUN_CHECK_REST_HERO_TO_READY";
constexpr const char* kGoOn = "MODULE_ID_UI FUN_CONTINUE_LUCK_DRAW_HERO";
// The item that the item pool's draws cost. SetUp takes all of it, so the costs start out red and
// a test gives what it needs.
constexpr int kToken = 750;

/// The recruit's server answers nothing by itself; the heroes are the test's own: a purple warrior on board,
/// and gold, purple, blue and white heroes that the player lacks, besides a blue one that it owns.
class LotteryHero : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // kGoOn is not in this list because the tests push it as the server's message and do not
        // look for it among the requests.
        for (const char* request : {kBase, kChange, kOne, kTen, kGift, kOffer}) answer(request);
        server(fmt::format(R"({{"take": [{{"item": {0}, "count": "${{count({0})}}"}}]}})", kToken));
        // Quality runs 5 gold, 4 purple, 3 blue, 1 white. Hero 902 shares its job with 901, the
        // one on board, and is a grade better, so its offer is an upgrade; 903 and 904 have jobs
        // with nobody on board.
        push("SM_HEROCARDS_INFO", R"({"Cards": [
            {"HeroID": 901, "HeroName": "甲", "Job": "JOB_WARRIOR", "Quality": 4, "Status": "onboard", "ReadyIdx": 1},
            {"HeroID": 902, "HeroName": "乙", "Job": "JOB_WARRIOR", "Quality": 5, "Status": "notRecruited"},
            {"HeroID": 903, "HeroName": "丙", "Job": "JOB_WIZARD", "Quality": 3, "Status": "notRecruited"},
            {"HeroID": 904, "HeroName": "丁", "Job": "JOB_TAOIST", "Quality": 4, "Status": "notRecruited"},
            {"HeroID": 905, "HeroName": "戊", "Job": "JOB_WIZARD", "Quality": 1, "Status": "notRecruited"},
            {"HeroID": 906, "HeroName": "己", "Job": "JOB_TAOIST", "Quality": 3, "Status": "recruited"}]})");
        open(PanelID::LotteryHeroPanel);
        // Thresholds rise 50, 75, 100 while idx runs 1, 3, 2, so a box's number and its idx
        // differ: box_3 stands for idx 2. The middle phase has no award, which gives a box with
        // nothing to show.
        push(
            kBase,
            R"({"golddraw": {"OneNeedNum": 100, "TenNeedNum": 900, "drawpropinfo": [{"titlename": "金色英雄", "info": "2%"}]},
                        "bindybdraw": {"OneNeedNum": 10, "TenNeedNum": 90},
                        "itemdraw": {"OneNeedNum": 1, "TenNeedNum": 9, "drawpropinfo": [{"titlename": "红色英雄", "info": "1%"}]},
                        "phasedata": [{"idx": 1, "maxnum": 50, "award": [{"id": 7323, "num": 5}]},
                                      {"idx": 3, "maxnum": 75, "award": []},
                                      {"idx": 2, "maxnum": 100, "award": [{"id": 7323, "num": 9}]}]})");
        change({});
    }
    // Lays the given fields over a full set of zero counters. Nothing carries over from an earlier
    // call: a field left out goes back to its default, and fields without a default, such as
    // goldlefttimes or curvalue's flags, are then absent from the message.
    void change(const Json& fields) {
        Json info =
            Json::parse(R"({"goldfreetimes": 0, "goldfreesec": 0, "bindybfreetimes": 0, "bindybfreesec": 0,
                                    "bindybmustleft": 3, "itemfreetimes": 0, "itemfreesec": 0, "curvalue": 0})");
        for (const auto& [key, value] : fields.members()) info.set(key, value);
        push(kChange, info);
    }
    // Pushes a draw's reply to the one-draw or ten-draw request. An entry of 0 in heroes makes a
    // plain item that the walk passes over; an empty list makes a result with no items. Draw type
    // 4 is the item pool, as its one-draw request shows.
    void drawn(const char* function, const std::vector<int>& heroes, int drawtype = 4) {
        Json items = Json::array();
        for (const int hero : heroes) items.push(Json::object({{"id", 7323}, {"num", 1}, {"heroid", hero}}));
        push(function, Json::object({{"drawtype", drawtype}, {"drawitems", items}}));
    }
    bool enabled(std::string_view path) const { return find<Button>(path).isEnabled(); }
    // Gives the hero on the full card, or 0 when no such card is up. No hero of the test has ID 0,
    // so the two cannot be confused.
    int fullCard() const {
        const auto* card = dynamic_cast<const HeroRevealCard*>(tryFind("lottery_card"));
        return card ? card->heroID() : 0;
    }
    // Collects the offers since the test began, in order; earlier ones stay in the list, so each
    // expectation names them again.
    std::vector<int> offered() const {
        std::vector<int> heroes;
        for (const Json& offer : sent(kOffer)) heroes.push_back(offer["heroid"].asInt());
        return heroes;
    }
};

TEST_F(LotteryHero, LimitsFreeDrawsAndCountdownsSetTheButtonsWhateverThePurse) {
    // Each pool gets another case: gold has no draws left but a free one due now, bindyb has nine
    // left, one short of a ten-draw, and the item pool has none left and a free draw 65 seconds
    // away.
    change(Json::parse(R"({"goldlefttimes": 0, "goldfreetimes": 1, "goldfreesec": 0,
                           "bindyblefttimes": 9, "bindybmustleft": 0, "itemlefttimes": 0,
                           "itemfreetimes": 2, "itemfreesec": 65})"));
    EXPECT_EQ(text("pool_gold/lab_cost1"), "免费");
    EXPECT_TRUE(enabled("pool_gold/btn_one")) << "a free draw is ready";
    EXPECT_FALSE(enabled("pool_gold/btn_ten"));
    EXPECT_EQ(text("pool_gold/lab_left"), "今日剩余次数：0");
    EXPECT_TRUE(enabled("pool_bindyb/btn_one"));
    EXPECT_FALSE(enabled("pool_bindyb/btn_ten")) << "nine left";
    EXPECT_FALSE(isShown("pool_bindyb/node_must"));
    EXPECT_TRUE(isShown("pool_bindyb/lab_mustNow")) << "the next draw is the sure one";
    EXPECT_EQ(text("pool_item/lab_time"), "00:01:05后免费");
    EXPECT_FALSE(enabled("pool_item/btn_one")) << "none left and no free draw yet";
    // The countdown runs out on the client with no new message: it frees the button, while the
    // cost label keeps its price until the server speaks again.
    wait(65.1);
    EXPECT_FALSE(isShown("pool_item/lab_time"));
    EXPECT_TRUE(enabled("pool_item/btn_one"));
    EXPECT_EQ(text("pool_item/lab_cost1"), "1") << "until the next change information";
    // -1 means unlimited, unlike 0, which means none left; so the line is hidden and both buttons
    // work.
    change(Json::parse(R"({"itemlefttimes": -1})"));
    EXPECT_FALSE(isShown("pool_item/lab_left")) << "no limit";
    EXPECT_TRUE(enabled("pool_item/btn_one"));
    EXPECT_TRUE(enabled("pool_item/btn_ten"));
}

TEST_F(LotteryHero, TheRedHeroLinesNameTheCountOrThisDraw) {
    // Inside the loop the name server is the count and hides the fixture's server(), so the
    // fixture's function cannot be called here by that name.
    for (const auto& [server, self, serverLine, selfLine] :
         std::vector<std::tuple<int, int, std::string, std::string>>{
             {15, 7, "全服15次内必得红色英雄", "个人7次内必得红色英雄"},
             {0, 0, "全服本次必得红色英雄", "本次必得红色英雄"}}) {
        change(
            Json::object({{"ybserverdrawredleftmaxtimes", server}, {"ybsingledrawredleftmaxtimes", self}}));
        EXPECT_EQ(text("pool_item/lab_serverRed"), serverLine);
        EXPECT_EQ(text("pool_item/lab_selfRed"), selfLine);
    }
    change({});
    EXPECT_EQ(text("pool_item/lab_serverRed"), "") << "absent counts empty their lines";
}

TEST_F(LotteryHero, ADrawWaitsHalfASecondAndAutoBuyTurnsNoCostWhite) {
    EXPECT_EQ(find<Label>("pool_item/lab_cost1").getTextColor(), TextColor::cl_red);
    tap("btn_autoBuy");
    EXPECT_EQ(Game_UserDefault::get(LotteryHeroViewNew::kAutoBuyKey), Json(true)) << "stored at once";
    EXPECT_EQ(find<Label>("pool_item/lab_cost1").getTextColor(), TextColor::cl_red) << "auto-buy or not";
    tap("pool_item/btn_one");
    // Another pool and another kind of draw: the wait holds for the whole screen, not just for the
    // button that was tapped.
    tap("pool_gold/btn_ten");
    ASSERT_EQ(sent(kOne).size(), 1u);
    EXPECT_EQ(sent(kOne)[0].dump(), R"({"drawtype":4,"useyb":1})");
    EXPECT_TRUE(sent(kTen).empty()) << "within half a second";
    // An empty result is enough to end the wait, so the next tap counts without any time passing.
    // Its result view must be left first through btn_back.
    drawn(kOne, {});
    tap("btn_back");
    tap("pool_gold/btn_ten");
    EXPECT_EQ(sent(kTen).size(), 1u) << "the reply ended the wait";
    // Nine tokens are exactly the price of ten draws here, so the cost turns white at equality.
    give(kToken, 9);
    EXPECT_EQ(text("lab_tokenNum"), "9");
    EXPECT_EQ(find<Label>("pool_item/lab_cost10").getTextColor(), TextColor::cl_white);
}

TEST_F(LotteryHero, PreciousHeroesGetTheFullCardAndNewOnesTheLineUpOffer) {
    // The server owns the drawn heroes before its reply; they are judged as the player had them before.
    push("SM_HEROCARD_UPDATE",
         R"({"HeroID": 902, "Job": "JOB_WARRIOR", "Quality": 5, "Status": "recruited"})");
    push("SM_HEROCARD_UPDATE",
         R"({"HeroID": 903, "Job": "JOB_WIZARD", "Quality": 3, "Status": "recruited"})");
    // The walk passes 906, already owned, and 905, white, then stops at 902. Zeros are skipped
    // between the heroes. No update came for 904, so it still counts as not recruited.
    drawn(kTen, {906, 905, 902, 0, 903, 0, 904, 0, 0, 0});
    EXPECT_EQ(fullCard(), 902) << "the owned blue and the white hero pass";
    push(kGoOn);
    EXPECT_EQ(fullCard(), 902) << "a walk that waits for no offer does not move";
    tap("btn_ok");
    EXPECT_EQ(offered(), std::vector<int>{902}) << "gold over the purple warrior";
    EXPECT_EQ(fullCard(), 0);
    // The go-ahead after an offer moves the walk on to 903, which is new but too low for a full
    // card, so its offer follows at once.
    push(kGoOn);
    EXPECT_EQ(offered(), (std::vector<int>{902, 903})) << "the new blue wizard is offered without a card";
    push(kGoOn);
    EXPECT_EQ(fullCard(), 904);
    // The button stores the choice to skip in the player model, and the open card then accepts
    // itself within five seconds; the wait runs a tenth longer.
    tap("Button_Auto");
    EXPECT_TRUE(MainPlayerModelEx::getInstance().isJumpShowHeroAction);
    wait(5.1);
    EXPECT_EQ(offered(), (std::vector<int>{902, 903, 904})) << "the card accepted itself";
    push(kGoOn);
    EXPECT_TRUE(isShown("btn_again")) << "the walk has ended";

    // 904 is new again because nothing has marked it as recruited. The stored skip drops its card
    // but not its offer, which becomes the fourth in the list.
    drawn(kOne, {904});
    EXPECT_EQ(fullCard(), 0) << "skipped";
    EXPECT_EQ(offered().size(), 4u) << "and still offered";
    tap("btn_back");
    push(kGoOn);
    EXPECT_FALSE(isShown("btn_again")) << "a late go-ahead finds nothing";
}

TEST_F(LotteryHero, OnlyTheScreensOwnRateLinksOpenTheirRates) {
    postLinkClick("概率公示", "|action:,draw");
    EXPECT_FALSE(isShown("listRateDesc")) << "a link of another screen";
    // The rows come from the drawpropinfo of this pool alone; the red hero's row belongs to the
    // item pool.
    tap("pool_gold/link_rate");
    EXPECT_TRUE(showsText("金色英雄"));
    EXPECT_FALSE(showsText("红色英雄"));
}

TEST_F(LotteryHero, PhaseBoxesStandByTheirThresholdsAndClaimOnlyWhenReached) {
    // 130 is past the last threshold of 100: the bar stops at full while the label keeps the real
    // value. Flag 2 marks a claimed phase and flag 1 one ready to claim.
    change(Json::parse(R"({"curvalue": 130, "flags": [{"idx": 1, "flag": 2}, {"idx": 2, "flag": 1}]})"));
    EXPECT_EQ(find<ProgressBar>("bar_phase").getPercent(), 100);
    EXPECT_EQ(text("lab_progress"), "130/100");
    // A box stands at its threshold's share of the last one, so 100 of 100 is the panel's full
    // width.
    EXPECT_FLOAT_EQ(find("box_3").getPosition().x, find("panel_boxes").getContentSize().width);
    const Rect last = find("box_3").getWorldBox();
    EXPECT_FLOAT_EQ((last.left() + last.right()) / 2, find("bar_phase").getWorldBox().right())
        << "a box's middle, not its edge, stands over its threshold";
    tap("box_1");
    EXPECT_FALSE(showsText("领  取")) << "claimed";
    tap("box_2");
    EXPECT_FALSE(showsText("领  取")) << "nothing to show";
    tap("box_3");
    tapText("领  取");
    ASSERT_EQ(sent(kGift).size(), 1u);
    EXPECT_EQ(sent(kGift)[0]["idx"], Json(2));

    // With a single threshold of 0 there is no share to compute; bar and box must both fall back
    // to 0 instead of dividing by it.
    push(kBase, R"({"phasedata": [{"idx": 1, "maxnum": 0, "award": [{"id": 7323, "num": 5}]}]})");
    change(Json::parse(R"({"curvalue": 30})"));
    EXPECT_EQ(find<ProgressBar>("bar_phase").getPercent(), 0) << "a last threshold of 0";
    EXPECT_FLOAT_EQ(find("box_1").getPosition().x, 0);
    tap("box_1");
    EXPECT_TRUE(showsText("领  取"));
    // The value 30 is above the threshold of 0, but no flag was sent: the flag, not the value,
    // opens the claim.
    EXPECT_FALSE(find<Button>("btn").isEnabled()) << "not reached";
}

// A box's count reads under the bar, not over it, and the panel's foot holds the counts rather than a blank
// band.
TEST_F(LotteryHero, EachPhaseBoxsChestStandsOnTheBarAndItsCountUnderIt) {
    const Rect bar = find("bar_phase").getWorldBox();
    const Rect panel = find("panel_phase").getWorldBox();
    // From top to bottom the order is chest, bar, count, panel foot. The chest may be off the
    // bar's top by 1, and at most 12 may stay empty under the count.
    for (const char* box : {"box_1", "box_2", "box_3"}) {
        const Rect chest = find(fmt::format("{}/img_box", box)).getWorldBox();
        const Rect count = find(fmt::format("{}/lab_num", box)).getWorldBox();
        EXPECT_NEAR(chest.bottom(), bar.top(), 1) << box;
        EXPECT_LE(count.top(), bar.bottom()) << box;
        EXPECT_GE(count.bottom(), panel.bottom()) << box;
        EXPECT_LE(count.bottom() - panel.bottom(), 12) << box;
    }
}

TEST_F(LotteryHero, OnlyItsOwnCloseRequestClosesIt) {
    postKivMsg(LocalMsgID::LM_KIV_ACTION_CLOSE_PANEL, Json::object({{"panelID", toInt(PanelID::HeroPanel)}}));
    step();
    EXPECT_TRUE(isShown("pool_gold"));
    postKivMsg(LocalMsgID::LM_KIV_ACTION_CLOSE_PANEL,
               Json::object({{"panelID", toInt(PanelID::LotteryHeroPanel)}}));
    step();
    EXPECT_FALSE(isShown("pool_gold"));
}

}  // namespace

namespace {

TEST_F(LotteryHero, UnderTheGuideANewLesserHeroWaitsOnItsShortCardAndIsNeverOffered) {
    push("SM_MOBILE_CLIENT_TIP", Json::object({{"TipType", "execGuilde"}, {"Params", Json::array({12})}}));
    step(2);
    ASSERT_TRUE(View_Guide::isGuide());
    // The panel is opened again with the guide running, and the counters are pushed anew because a
    // result that comes before them shows nothing.
    open(PanelID::LotteryHeroPanel);
    change({});
    drawn(kOne, {903}, 1);
    EXPECT_TRUE(isShown("btn_again"));
    EXPECT_EQ(text("Text_Name"), "丙");
    // The card's figure stands whole between its name and its button.
    Rect figure;
    // Joins the boxes of the visible parts into one. Empty boxes are left out, as they would
    // stretch the union towards their own position.
    for (const Ref<Node>& part : Driver::shownBelow(find("Node_Hero"))) {
        const Rect box = part->getWorldBox();
        if (!box.empty()) figure = figure.empty() ? box : figure.united(box);
    }
    ASSERT_FALSE(figure.empty());
    EXPECT_LE(figure.top(), find("Text_Name").getWorldBox().bottom());
    EXPECT_GE(figure.bottom(), find("btn_ok").getWorldBox().top());
    EXPECT_TRUE(find("Panel_bg").getWorldBox().contains(figure.center()));
}

}  // namespace

namespace {

TEST_F(LotteryHero, AResultBeforeTheCountersOrWithoutItemsShowsNothingAndEndsTheWait) {
    push(kOne, R"({"drawtype": 1})");
    EXPECT_FALSE(isShown("btn_again")) << "no results";
    // Opening anew gives a screen without counters; those pushed by SetUp do not carry over to it.
    closeAll();
    open(PanelID::LotteryHeroPanel);
    tap("pool_gold/btn_one");
    drawn(kOne, {902}, 1);
    EXPECT_FALSE(isShown("btn_again")) << "no counters yet";
    tap("pool_gold/btn_one");
    EXPECT_EQ(sent(kOne).size(), 2u) << "the reply ended the wait";
}

using LotteryRecruit = InGame;

// A pool's counter lines stand in the middle of the room between its picture and its rate link, rather than
// leaving a band over the link, at every size.
TEST_F(LotteryRecruit, EachPoolsCountersStandInTheMiddleOfTheirRoom) {
    // LotteryRecruit runs InGame's set-up alone, since restart() begins afresh for each size and
    // goTo() brings up the screen.
    for (const Size size : {Size{960, 640}, Size{1280, 720}}) {
        restart({.size = size});
        goTo("lottery/recruit");
        for (const char* pool : {"pool_gold", "pool_bindyb", "pool_item"}) {
            Rect lines;
            // Hidden lines still have a box, so just the visible ones are joined.
            for (const Ref<Node>& line : find(fmt::format("{}/node_counters", pool)).getChildren()) {
                if (line->isVisible())
                    lines = lines.empty() ? line->getWorldBox() : lines.united(line->getWorldBox());
            }
            const float picture = find(fmt::format("{}/img_pool", pool)).getWorldBox().bottom();
            // A pool may have no rate link; its room then ends at the icon of its first cost.
            const Node* link = tryFind(fmt::format("{}/link_rate", pool));
            const float under = link ? link->getWorldBox().top()
                                     : find(fmt::format("{}/img_cost1", pool)).getWorldBox().top();
            // Compares the gap above the lines with the gap below them: 20 over 14 passes, 20 over
            // 12 does not.
            EXPECT_NEAR(picture - lines.top(), lines.bottom() - under, 6) << pool << " at " << size.width;
        }
    }
}

}  // namespace
