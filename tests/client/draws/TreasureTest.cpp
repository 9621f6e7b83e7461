/*
 * Checks the treasure hunt window and its pages, the draws, the draw storage, the dial, the count
 * rewards and the score shop, and besides them the item recycling view. Treasure is the base for
 * the hunt's pages: it silences the server, empties the tokens and offers storage() and
 * openHunt(), and SecretTreasure and ScoreShop add their own requests and configuration on top.
 * Tests act by taps and pushed messages and judge by what is shown and what was sent. Pages take
 * configuration pushed after they open, so the helpers open first and push second.
 */
#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/Game_UserDefault.h"
#include "app/views/common/frames/TabButton.h"
#include "app/views/draws/shenzhuangbaozang/ItemRecycleView.h"
#include "app/views/draws/shenzhuangbaozang/ShenzhuangHunt.h"
#include "app/views/draws/shenzhuangbaozang/ShenzhuangMibao.h"
#include "app/views/draws/shenzhuangbaozang/ShenzhuangbaozangView.h"
#include "app/views/draws/shenzhuangbaozang/TreasureHistory.h"
#include "app/views/stage/UIRootView.h"
#include "core/HTMLLabel.h"
#include "core/Listening.h"
#include "core/MainPlayerModel.h"
#include "core/MsgCenter.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ScrollView.h"
#include "protocol/LocalMsgID.h"
#include "protocol/PanelID.h"
#include "protocol/messages/Item.h"
#include "protocol/messages/Local.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kBase = "MODULE_ID_EQUIP_LUCK_DRAW FUN_BASE_INFO";
constexpr const char* kChange = "MODULE_ID_EQUIP_LUCK_DRAW FUN_CHG_INFO";
constexpr const char* kHistory = "MODULE_ID_EQUIP_LUCK_DRAW FUN_DRAW_HISTORY";
constexpr const char* kOne = "MODULE_ID_EQUIP_LUCK_DRAW FUN_ITEM_DRAW_EX";
constexpr const char* kTen = "MODULE_ID_EQUIP_LUCK_DRAW FUN_ITEM_TENDRAW_EX";
constexpr const char* kRates = "MODULE_ID_EQUIP_LUCK_DRAW FUN_PROP_INFO";
// kToken pays for the draws; kGear is the piece used both to fill the draw storage and as a drawn
// find.
constexpr int kToken = 6027, kGear = 36101;

/// The hunt's server answers nothing by itself; the test owns the tokens and the draw storage.
class Treasure : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        for (const char* request : {kBase, kChange, kHistory, kOne, kTen, kRates}) answer(request);
        server(fmt::format(R"({{"take": [{{"item": {0}, "count": "${{count({0})}}"}}]}})", kToken));
    }
    // Sets the capacity and adds filled pieces to those already there; it does not empty the
    // storage. So storage(19, 10) followed by storage(20, 0) leaves ten pieces in twenty cells.
    void storage(int capacity, int filled) {
        server(Json::object({{"attr", Json::object({{"INTVALUE_EQUIPDRAW_STORAGE_SPACE", capacity}})}}));
        for (int piece = 0; piece < filled; ++piece) {
            server(Json::parse(fmt::format(R"({{"give": [{{"item": {}, "to": "draw"}}]}})", kGear)));
        }
    }
    // One draw costs 1 token and ten cost 10, the numbers that the cost labels and the red points
    // are measured against.
    void openHunt() {
        open(PanelID::ShenzhuangPanel);
        push(kBase, R"({"ShowItems": [{"id": 36100, "centershow": 1}, {"id": 36101}],
                        "OneNeedItemNumEx": 1, "TenNeedItemNumEx": 10, "OneNeedYB": 20})");
    }
};

/// Counts the item-gain tips, frame by frame.
class TipSpy : public Listening<Node> {
public:
    // Each tip is stored with the number of the frame it came in, so a test can tell ten tips in
    // one frame from ten spread over ten. Plain tips are kept by their text, which is how refusals
    // are read.
    void onEnter() override {
        everyFrame(guarded([this](double) { ++frame; }));
        onLocal<LM_TipInfo>(LocalMsgID::LM_TIP_ITEM,
                            guarded([this](const LM_TipInfo&) { frames.push_back(frame); }));
        onLocal<LM_TipInfo>(LocalMsgID::LM_TIP_NORMAL,
                            guarded([this](const LM_TipInfo& tip) { hints.push_back(tip.getText()); }));
    }
    int frame = 0;
    std::vector<int> frames;
    std::vector<std::string> hints;
};

TEST_F(Treasure, TheDayFormBeginsAfterADayAndADayOfTokensLightsTheHud) {
    // 86400 is exactly a day and still reads in hours, so the day form needs more than that. 90061
    // is 86400 + 3661, and 867661 is ten days plus the same 3661.
    for (const auto& [seconds, shown] :
         std::vector<std::pair<int64_t, std::string>>{{3661, "01:01:01"},
                                                      {86400, "24:00:00"},
                                                      {90061, "1天 01时01分01秒"},
                                                      {867661, "10天 01时01分01秒"}}) {
        EXPECT_EQ(ShenzhuangbaozangView::Time_sencondToDDHHMMSS(seconds), shown);
    }
    storage(100, 0);
    // The dial and the count rewards can light the HUD too; with their flags at 0 the tokens are
    // the one cause left.
    push("MODULE_ID_EQUIP_LUCK_DRAW_TIMES_TURNTABLE FUNC_SEND_HOTINFO", R"({"flag": 0})");
    push("MODULE_ID_EQUIP_LUCK_DRAW_TIMES_REWARD FUNC_SEND_HOTINFO", R"({"flag": 0})");
    EXPECT_FALSE(ShenzhuangbaozangView::hasNew());
    give(kToken, 1);
    EXPECT_TRUE(ShenzhuangbaozangView::hasNew());
    EXPECT_TRUE(ShenzhuangbaozangView::showRedPointTab1());
    EXPECT_FALSE(ShenzhuangbaozangView::showRedPointTab1_2()) << "ten draws need ten tokens";
    // The token is still in the bag, so the closed module alone puts the light out.
    push(
        "MODULE_ID_MODULE_MANAGER FUNC_ID_SEND_MODULE_SWITCH_INFO",
        R"({"SwitchFlag1": 0, "SwitchFlag2": 0, "SwitchFlag3": 0, "SwitchFlag4": 0, "SwitchFlag5": 0, "SwitchFlag6": 0})");
    EXPECT_FALSE(ShenzhuangbaozangView::hasNew()) << "the module is closed";
}

TEST_F(Treasure, ADrawNeedsRoomInTheDrawStorageAndWaitsHalfASecond) {
    // Nineteen cells less ten pieces leave nine, one too few for ten draws but enough for a single
    // one.
    storage(19, 10);
    openHunt();
    const auto spy = make<TipSpy>();
    UIRootView::addDialog(spy);
    tap("btn_ten");
    EXPECT_TRUE(sent(kTen).empty()) << "nine cells are free";
    EXPECT_EQ(spy->hints, std::vector<std::string>{"神装仓库格子数量不足，请整理后再操作！"});
    tap("btn_one");
    ASSERT_EQ(sent(kOne).size(), 1u);
    EXPECT_EQ(sent(kOne)[0]["useyb"], Json(true)) << "no tokens, and auto-buy is on at first";
    EXPECT_FALSE(find<Button>("btn_one").isEnabled());
    // No reply is pushed, so time alone frees the button.
    wait(0.5);
    EXPECT_TRUE(find<Button>("btn_one").isEnabled());
    // One more cell and no new pieces: ten are free, which is just enough.
    storage(20, 0);
    tap("btn_ten");
    EXPECT_EQ(sent(kTen).size(), 1u) << "ten cells are free";
}

TEST_F(Treasure, AutoBuyIsStoredAtOnceAndTheCostsFollowTheBag) {
    storage(100, 0);
    openHunt();
    EXPECT_EQ(text("lab_cost10"), "X 10");
    EXPECT_EQ(find<Label>("lab_cost1").getTextColor(), TextColor::cl_red);
    // Auto-buy starts switched on, so this tap turns it off; the stored value changes without the
    // window being closed.
    tap("cb_autoBuy");
    EXPECT_EQ(Game_UserDefault::get(ShenzhuangHunt::kAutoBuyKey), Json(false));
    // One token equals the price of one draw, and the label turns white without any message about
    // the hunt.
    give(kToken, 1);
    EXPECT_EQ(find<Label>("lab_cost1").getTextColor(), TextColor::cl_white);
    EXPECT_EQ(text("lab_token"), "1");
    tap("btn_one");
    EXPECT_EQ(sent(kOne).back()["useyb"], Json(false));
    // The new window has to read the stored choice, as the old check box is gone.
    closeAll();
    open(PanelID::ShenzhuangPanel);
    EXPECT_FALSE(find<CheckBox>("cb_autoBuy").isSelected());
}

TEST_F(Treasure, TenFindsAreTippedOnTenFramesAndTheStateCountsDown) {
    storage(100, 0);
    openHunt();
    const auto spy = make<TipSpy>();
    UIRootView::addDialog(spy);
    Json drawn = Json::array();
    // Ten equal finds: each needs a tip of its own, and they must not be merged because the item
    // is the same.
    for (int i = 0; i < 10; ++i) drawn.push(Json::object({{"id", kGear}, {"num", 1}}));
    push(kTen, Json::object({{"drawitems", drawn}}));
    step(10);
    ASSERT_EQ(spy->frames.size(), 10u);
    // Strictly rising frame numbers prove that no two tips shared a frame; the first has no
    // neighbour to compare with.
    for (size_t i = 1; i < spy->frames.size(); ++i)
        EXPECT_GT(spy->frames[i], spy->frames[i - 1]) << "one a frame";
    // 90062 shows as 90061, a day and 3661 seconds, since the countdown takes its first second at
    // once. 150000 is 15 times 万, ten thousand.
    push(kChange, R"({"lefttime": 90062, "drawscore": 150000})");
    EXPECT_EQ(text("lab_score"), "15万");
    EXPECT_EQ(text("lab_leftTime"), "1天 01时01分01秒") << "the first step runs at once";
    wait(1);
    EXPECT_EQ(text("lab_leftTime"), "1天 01时01分00秒");
    // A change without lefttime means that the hunt is over, so the countdown gives way to the
    // ended label.
    push(kChange, R"({"drawscore": 3})");
    EXPECT_FALSE(isShown("lab_leftTime"));
    EXPECT_TRUE(isShown("lab_ended"));
}

TEST_F(Treasure, HistoriesEscapeNamesAndOnlyTheScreensOwnLinksAct) {
    const TreasureHistoryLook look{.verb = "寻得"};
    // A player's name goes into rich text, so a name written as a link must come out as plain
    // characters and not as something to tap.
    const std::string markup = treasureFindMarkup(
        Json::parse(R"({"Name": "<link data='|action:,draw'>点我</link>", "ItemID": 36101})"), look);
    EXPECT_EQ(markup.find("<link data='|action:,draw'"), std::string::npos) << markup;
    // An item that the client does not know gives an empty string, not a line with a gap.
    EXPECT_TRUE(treasureFindMarkup(Json::parse(R"({"Name": "某人", "ItemID": 999999})"), look).empty());

    storage(100, 0);
    openHunt();
    push(kHistory, R"([{"Name": "醉卧沙场", "ItemID": 36101}, {"Name": "风吹雪", "ItemID": 999999}])");
    EXPECT_EQ(find<ListView>("list_history").getItemCount(), 2);
    // The text is that of the screen's own link, but the link data differs; the text alone must
    // not trigger the request.
    postLinkClick("抽取概率公示", "|action:,draw");
    step();
    EXPECT_TRUE(sent(kRates).empty()) << "a link of another window";
    tapLink("抽取概率公示");
    EXPECT_EQ(sent(kRates).size(), 1u);
    push(
        kRates,
        R"([{"titlename": "甲", "info": "1%"}, {"titlename": "乙", "info": "2%"}, {"titlename": "丙", "info": "3%"}])");
    // Each entry fills two list items, so three give six. The single entry after it gives two; had
    // it been appended there would be eight.
    EXPECT_EQ(find<ListView>("listRateDesc").getItemCount(), 6);
    push(kRates, R"([{"titlename": "甲", "info": "1%"}])");
    EXPECT_EQ(find<ListView>("listRateDesc").getItemCount(), 2) << "a second reply replaces the rows";
}

TEST_F(Treasure, TheStorageShowsWholePagesTakesAllAndLightsItsTab) {
    storage(100, 3);
    openHunt();
    tap("tab_4");
    EXPECT_EQ(text("lab_page"), "1/3");
    EXPECT_EQ(text("lab_count"), "3/100");
    // The tab's light follows the contents of the storage: three pieces light it, and taking all
    // of them puts it out.
    EXPECT_TRUE(ShenzhuangbaozangView::showRedPointTab2());
    // A group of another store is not this page's: its positions change nothing here.
    const auto other = LM_ItemGroupChanged::create();
    // Position 0 is also the first cell of this page, so a handler that ignored the group would
    // clear cell_0.
    other->setGroupID(STORAGE_TYPE::GUILDSTORE);
    other->setPosVec({0});
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_ITEMGROUP_REMOVE, other);
    EXPECT_TRUE(isShown("cell_0/Image_Quality"));
    // Takes everything to the bag with one tap; the steps that follow give the moves time to reach
    // the page.
    tap("btn_yjtq");
    step(5);
    EXPECT_EQ(text("lab_count"), "0/100");
    EXPECT_FALSE(isShown("cell_0/Image_Quality"));
    EXPECT_FALSE(ShenzhuangbaozangView::showRedPointTab2());
}

}  // namespace

namespace {

constexpr const char* kDialBase = "MODULE_ID_EQUIP_LUCK_DRAW_TIMES_TURNTABLE FUN_BASE_INFO";
constexpr const char* kDialChange = "MODULE_ID_EQUIP_LUCK_DRAW_TIMES_TURNTABLE FUN_CHG_INFO";
constexpr const char* kDialClaim = "MODULE_ID_EQUIP_LUCK_DRAW_TIMES_TURNTABLE FUN_DRAW_ITEMS";
constexpr const char* kDialHistory = "MODULE_ID_EQUIP_LUCK_DRAW_TIMES_TURNTABLE FUNC_HISTORY_DRAW_INFO";
constexpr const char* kCountBase = "MODULE_ID_EQUIP_LUCK_DRAW_TIMES_REWARD FUNC_BASECONFIG";
constexpr const char* kCountChange = "MODULE_ID_EQUIP_LUCK_DRAW_TIMES_REWARD FUNC_CHGINFO";
constexpr const char* kCountClaim = "MODULE_ID_EQUIP_LUCK_DRAW_TIMES_REWARD FUNC_DRAW_GIFT";

/// A dial of eight prizes and two count rewards, all of the test's making.
class SecretTreasure : public Treasure {
protected:
    // The seven further requests are silenced too, and the storage is left with a hundred empty
    // cells so that room is no concern in these tests.
    void SetUp() override {
        Treasure::SetUp();
        for (const char* request :
             {kDialBase, kDialChange, kDialClaim, kDialHistory, kCountBase, kCountChange, kCountClaim}) {
            answer(request);
        }
        storage(100, 0);
    }
    // Brings up the dial with the given turns left and the slot chosen for the next one. Skipping
    // is switched off first because the setting is stored and the tests time the running
    // highlight. The page is opened before its configuration, then come the counters and at last
    // the two count rewards.
    void openDial(int turns, int next) {
        Game_UserDefault::set(ShenzhuangMibao::kSkipKey, false);
        openHunt();
        tap("tab_2");
        Json slots = Json::array();
        // The amounts run from 100 to 800, so each slot can be told from the others by its prize.
        for (int slot = 1; slot <= 8; ++slot) {
            slots.push(Json::parse(fmt::format(R"({{"award": [{{"id": 142, "num": {}}}]}})", slot * 100)));
        }
        push(kDialBase, Json::object({{"entryList", slots}, {"shortDesp", "每个秘宝只能获得一次"}}));
        change(turns, next);
        push(kCountBase, R"({"entryList": [
            {"idx": 1, "tipInfo": "累计寻宝10次", "checkValue": 10, "award": [{"id": 142, "num": 1}]},
            {"idx": 2, "tipInfo": "累计寻宝50次", "checkValue": 50, "award": [{"id": 142, "num": 150000}]}]})");
    }
    // Here next counts slots from 1, and 0 means that no slot is left to win. The one flag sent
    // belongs to slot 1 and marks it as drawn.
    void change(int turns, int next) {
        push(kDialChange, Json::object({{"value", turns},
                                        {"nextidx", next},
                                        {"lefttime", 600},
                                        {"btnflags", Json::parse(R"([{"btnflag": 2}])")}}));
    }
};

TEST_F(SecretTreasure, ATurnRunsToTheChosenSlotAndClaimsItOnce) {
    openDial(2, 3);
    EXPECT_EQ(text("lab_turns"), "2次");
    // 600 seconds less the first step are 599, which is 9 minutes and 59 seconds.
    EXPECT_EQ(text("lab_leftTime"), "00:09:59") << "the first step runs at once";
    EXPECT_TRUE(isShown("slot_1/img_drawn"));
    tap("btn_turn");
    wait(3.0);
    EXPECT_TRUE(sent(kDialClaim).empty()) << "the highlight still runs its four rounds";
    // Five seconds in all since the tap: the highlight has arrived, and the claim goes out at its
    // end and not at the tap.
    wait(2.0);
    EXPECT_EQ(sent(kDialClaim).size(), 1u);
    EXPECT_TRUE(isShown("cell_won"));
    // No new slot has been pushed since the claim, so this tap must not start another turn or
    // claim the same slot twice.
    tap("btn_turn");
    wait(1);
    EXPECT_EQ(sent(kDialClaim).size(), 1u) << "the turn lasts until a new slot is chosen";
    closeAll();
    EXPECT_EQ(sent(kDialClaim).size(), 1u) << "closing claims only a turn that has not claimed";
}

TEST_F(SecretTreasure, ClosingDuringATurnSettlesItAndNoTurnsLeftRefuse) {
    openDial(1, 5);
    tap("btn_turn");
    wait(1);
    // Closing cuts the highlight short, but the turn was already begun, so its claim is sent at
    // once and the prize is not lost.
    closeAll();
    EXPECT_EQ(sent(kDialClaim).size(), 1u);
    // Forgets the first half's claim, so that the last check can demand an empty list.
    forgetSent();
    openDial(0, 5);
    EXPECT_FALSE(find<Button>("btn_turn").isEnabled());
    EXPECT_EQ(find<Label>("lab_turns").getTextColor(), TextColor::cl_red);
    // A turn is available but no slot is chosen: the button answers with a hint, and waiting
    // brings no claim.
    change(1, 0);
    const auto spy = make<TipSpy>();
    UIRootView::addDialog(spy);
    tap("btn_turn");
    EXPECT_EQ(spy->hints, std::vector<std::string>{"已经全部抽取完毕！"});
    wait(1);
    EXPECT_TRUE(sent(kDialClaim).empty());
}

TEST_F(SecretTreasure, CountRewardsGoToTheHuntSinkWhenClaimedAndStayClaimed) {
    openDial(0, 1);
    // Flags go by position: reward 1 needs 10 and may be claimed with 12, reward 2 needs 50 and
    // may not. Flag 2 is ready to claim, 1 is not reached, 3 is claimed.
    push(kCountChange, R"({"value": 12, "btnflags": [{"btnflag": 2}, {"btnflag": 1}]})");
    EXPECT_EQ(text("reward_2/lab_progress"), "(12/50)");
    EXPECT_EQ(find<Label>("reward_2/lab_progress").getTextColor(), TextColor::cl_red);
    EXPECT_EQ(find<Label>("reward_1/lab_progress").getTextColor(), TextColor::cl_shengzhuang);
    EXPECT_EQ(find<ListView>("list_rewards").getIndex(find("reward_1")), 0);
    tap("reward_1/btn_claim");
    EXPECT_EQ(sent(kCountClaim).back()["entryidx"], Json(1));
    // The claim's reply has the form of a change message and is treated as one, so it updates the
    // flags and the order of the rows.
    push(kCountClaim, R"({"value": 12, "btnflags": [{"btnflag": 3}, {"btnflag": 1}]})");
    EXPECT_TRUE(isShown("reward_1/img_claimed"));
    EXPECT_EQ(find<ListView>("list_rewards").getIndex(find("reward_1")), 1) << "a claimed row sinks";
    // An unreached reward leads back to the hunt page, where the draw buttons are.
    tap("reward_2/btn_go");
    EXPECT_TRUE(isShown("btn_one"));
    closeAll();
    // Nothing is pushed after this opening, so the row is drawn from the cached state. Had the
    // claim's reply not replaced the earlier change there, the reward would come back as
    // unclaimed.
    open(PanelID::ShenzhuangPanel);
    tap("tab_2");
    EXPECT_TRUE(isShown("reward_1/img_claimed")) << "the claim's answer is the cached state";
}

}  // namespace

namespace {

constexpr const char* kShop = "MODULE_ID_EQUIP_LUCK_DRAW FUN_SHOW_SCORE_SHOP";
constexpr const char* kExchange = "MODULE_ID_EQUIP_LUCK_DRAW FUN_SCORE_EXCHANGE_ITEM";
constexpr const char* kExchanges = "MODULE_ID_EQUIP_LUCK_DRAW FUN_SCORE_EXCHANGE_HISTORY";

/// Pages of the test's own: the second only above the player's level.
class ScoreShop : public Treasure {
protected:
    void SetUp() override {
        Treasure::SetUp();
        for (const char* request : {kShop, kExchange, kExchanges}) answer(request);
        storage(100, 0);
    }
    // Opens the window on its third frame, the shop, and passes the page as extParam when one is
    // given. The offers are pushed afterwards, with their levels set against the player's own.
    void openShop(std::optional<int> page = {}) {
        open(PanelID::ShenzhuangPanel,
             page ? Json::object({{"frameID", 3}, {"extParam", *page}}) : Json::object({{"frameID", 3}}));
        // Offer 4 asks for one level more than the player has, so page 2 stays out of reach
        // whatever level the fixture's player starts with.
        const int level = MainPlayerModel::getInstance().getLevel();
        push(
            kShop,
            Json::object(
                {{"pagelist",
                  Json::parse(
                      R"([{"name": "神装", "type": 1}, {"name": "珍品", "type": 2}, {"name": "材料", "type": 3}])")},
                 {"ShopList", Json::parse(fmt::format(R"([
                {{"id": 1, "type": 1, "showlevel": 1, "itemid": 36001, "itemnum": 1, "needscore": 800}},
                {{"id": 2, "type": 1, "showlevel": 1, "itemid": 36101, "itemnum": 1, "needscore": 500,
                  "needitem": [36001, 36011], "needitemdesc": "上交一件天罡神兵 ", "needitemid": 481, "needitemnum": 5}},
                {{"id": 3, "type": 1, "itemid": 6027, "itemnum": 5, "needscore": 100}},
                {{"id": 4, "type": 2, "showlevel": {}, "itemid": 36102, "itemnum": 1, "needscore": 900}},
                {{"id": 5, "type": 3, "showlevel": 1, "itemid": 6027, "itemnum": 5, "needscore": 100}}])",
                                                      level + 1))},
                 {"RuleInfo", "兑换规则"}}));
    }
};

TEST_F(ScoreShop, PagesShowFromTheirLevelAndAPriceReadsInOrder) {
    openShop();
    EXPECT_TRUE(isShown("page_1"));
    EXPECT_FALSE(isShown("page_2")) << "every offer is above the player's level";
    EXPECT_TRUE(isShown("page_3"));
    // Page 1 has three offers, but offer 3 carries no showlevel and drops out.
    EXPECT_EQ(find<ListView>("list_offers").getItemCount(), 2) << "an offer without a level is never listed";
    // The price joins the piece to hand in, the five 481 items and the 500 points, in that order.
    EXPECT_EQ(text("offer_2/lab_price"), "上交一件天罡神兵 5个神装碎片500积分");
    EXPECT_NEAR(find("offer_1").getWorldBox().top() - find("offer_2").getWorldBox().top(), 105, 0.5)
        << "an offer's cell is 105 high";
    tap("offer_1/btn_exchange");
    // Offer 1 asks for no piece, so the ID of the handed-in item is 0.
    EXPECT_EQ(sent(kExchange).back(), Json::parse(R"({"itemRecogId": 0, "id": 1})"));
    // A second shop message arrives while the page is open; one child in the rule area shows that
    // the old text was removed before the new one went in.
    push(kShop, R"({"pagelist": [{"name": "神装", "type": 1}], "ShopList": [], "RuleInfo": "新的规则"})");
    EXPECT_EQ(find<ScrollView>("scroll_rule").getInnerContainer().getChildrenCount(), 1)
        << "the rules are replaced";
}

TEST_F(ScoreShop, FrameThreeOpensOnItsPageAndAnItemOfferAsksWhichPieceGoes) {
    openShop(3);
    EXPECT_TRUE(find<TabButton>("page_3").isSelected());
    tap("page_1");
    // The offer accepts either item, so with both in the bag the player has to choose, and the
    // choice window opens in place of a request.
    give(36011, 1);
    give(36001, 1);
    tap("offer_2/btn_exchange");
    ASSERT_TRUE(isShown("btn_sure"));
    // Two pieces fit on one page of 25 cells, so there is nothing to turn to and both arrows stay
    // hidden.
    EXPECT_FALSE(isShown("btn_left"));
    EXPECT_FALSE(isShown("btn_right"));
    tap("btn_sure");
    // No cell was tapped before btn_sure; an ID other than 0 proves that a piece was already
    // chosen when the window opened.
    const Json asked = sent(kExchange).back();
    EXPECT_EQ(asked["id"], Json(2));
    EXPECT_NE(asked["itemRecogId"].asInt64(), 0) << "the first offered piece is chosen at once";
    // The bag or the score may have changed under the choice, so it is not kept open; the score
    // label still takes the new value.
    push("MODULE_ID_EQUIP_LUCK_DRAW FUN_CHG_INFO", R"({"drawscore": 12})");
    EXPECT_FALSE(isShown("btn_sure")) << "any change of the hunt closes the choice";
    EXPECT_EQ(text("lab_score"), "12");
}

// The choice stands centred on the screen and within it, even 640 high, with its 25 cells whole on the page
// and the page in its frame.
TEST_F(ScoreShop, TheChoiceOfAPieceStandsCentredAndWholeAtEverySize) {
    // Every size starts a fresh client, so no layout is carried over from the one before.
    for (const Size size :
         {Size{960, 640}, Size{1386, 640}, Size{1280, 720}, Size{1024, 768}, Size{2048, 1536}}) {
        restart({.size = size});
        goTo("treasure/score-shop-hand-in");
        const Rect frame = find("btn_sure").getParent()->getWorldBox();
        const Rect page = find("page").getWorldBox();
        const Rect screen{{}, Director::getInstance().getVisibleSize()};
        const std::string at = fmt::format("{}x{}", size.width, size.height);
        EXPECT_NEAR(frame.center().x, screen.center().x, 0.5) << at;
        EXPECT_NEAR(frame.center().y, screen.center().y, 0.5) << at;
        EXPECT_GE(frame.bottom(), screen.bottom()) << at;
        EXPECT_LE(frame.top(), screen.top()) << at;
        // A union equal to the frame means that the page lies wholly inside it. The cells below
        // are tested against the page in the same way.
        EXPECT_EQ(frame.united(page), frame) << at;
        // The first and the last of the 25 cells mark the ends of the page.
        for (const char* cell : {"page/cell_0", "page/cell_24"}) {
            EXPECT_TRUE(isShown(cell)) << at;
            EXPECT_EQ(page.united(find(cell).getWorldBox()), page) << at << " " << cell;
        }
    }
}

}  // namespace

namespace {

constexpr const char* kRecycleQuery = "MODULE_ID_BAGITEM_RECYCLE FUNC_RECYCLE_QUERY";
constexpr const char* kRecycle = "MODULE_ID_BAGITEM_RECYCLE FUNC_RECYCLE_DO";

// Opens the recycling view on pieces of the test's making. All of item 142, which pays for
// recycling, is taken at the start, so a test that gives none meets the shortage.
class Recycle : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        for (const char* request : {kRecycleQuery, kRecycle}) answer(request);
        server(R"({"take": [{"item": 142, "count": "${count(142)}"}]})");
    }
    // Gives one piece of item 36001 with the given stars and returns its ID, found again in the
    // bag by its stars, or 0 if it is not there. Each call within a test therefore needs another
    // star count; with a repeated one the ID of the earlier piece could come back.
    int64_t piece(int stars) {
        server(Json::parse(
            fmt::format(R"({{"give": [{{"item": 36001, "fields": {{"StarNum": {}}}}}]}})", stars)));
        const auto pieces = MainPlayerModel::getInstance().getBagItemInfoVecWithItemID(36001);
        for (const Ref<ItemInfo>& item : pieces) {
            if (item->getStarNum() == stars) return item->getRecogID();
        }
        return 0;
    }
    // Adds the view directly and then answers its query with one entry per ID, each returning 10
    // of item 481 for 50 ingots. An empty list makes an empty reply, which shows the note.
    void openWith(const std::vector<int64_t>& recogIDs) {
        UIRootView::addGeneralView(make<ItemRecycleView>());
        step();
        Json entries = Json::array();
        for (const int64_t id : recogIDs) {
            entries.push(Json::object({{"RecogID", id},
                                       {"RecycleGiveItemID", 481},
                                       {"RecycleGiveItemNum", 10},
                                       {"RecycleNeedYB", 50}}));
        }
        push(kRecycleQuery, entries);
    }
};

TEST_F(Recycle, ACultivatedPieceAsksFirstAndTheLastRecycledLeavesTheEmptyText) {
    const int64_t plain = piece(0), starred = piece(1);
    give(142, 100);
    openWith({plain, starred});
    EXPECT_FALSE(isShown("lab"));
    EXPECT_EQ(text(fmt::format("recycle_{}/lab_getNum", plain)), "X 10");
    // A piece with a star has been improved, so its tap opens a question and the request waits for
    // the answer.
    tap(fmt::format("recycle_{}/btn_recycle", starred));
    EXPECT_TRUE(sent(kRecycle).empty());
    tapText("确  认");
    EXPECT_EQ(sent(kRecycle).back()["recogid"].asInt64(), starred);
    tap(fmt::format("recycle_{}/btn_recycle", plain));
    EXPECT_EQ(sent(kRecycle).back()["recogid"].asInt64(), plain) << "asked nothing";
    // A success for an unknown ID must not take away some other row.
    push(kRecycle, Json::object({{"retcode", 1}, {"recogid", 12345}}));
    EXPECT_EQ(find<ListView>("list").getItemCount(), 2) << "no row carries that piece";
    push(kRecycle, Json::object({{"retcode", 0}, {"recogid", plain}}));
    EXPECT_EQ(find<ListView>("list").getItemCount(), 2) << "a refusal changes nothing";
    // The rows go on the server's word and not on the tap; after the second one the empty text
    // appears.
    for (const int64_t id : {plain, starred}) push(kRecycle, Json::object({{"retcode", 1}, {"recogid", id}}));
    EXPECT_TRUE(isShown("lab"));
}

// A short list's frame ends under its last row and shrinks as rows go, never below the empty bag's note.
TEST_F(Recycle, AShortListsFrameIsAsTallAsItsRows) {
    // Three different star counts, since piece() tells its pieces apart by them.
    const std::vector<int64_t> pieces = {piece(0), piece(1), piece(2)};
    give(142, 1000);
    openWith(pieces);
    // The height of the list that its rows leave unused; below 1 means that the frame ends with
    // the last row.
    const auto spare = [this] {
        const auto& list = find<ListView>("list");
        return list.getContentSize().height - list.getItemsLength();
    };
    EXPECT_LT(spare(), 1);
    const float whole = find("frame").getContentSize().height;
    push(kRecycle, Json::object({{"retcode", 1}, {"recogid", pieces[0]}}));
    EXPECT_LT(spare(), 1);
    // The frame has to get smaller along with the list, not merely the list inside it.
    EXPECT_LT(find("frame").getContentSize().height, whole);
    for (const int64_t id : {pieces[1], pieces[2]})
        push(kRecycle, Json::object({{"retcode", 1}, {"recogid", id}}));
    ASSERT_TRUE(isShown("lab"));
    const Rect room = find("lab_bg").getWorldBox();
    // An intersection equal to the node's own box means that it lies wholly within the background,
    // so the frame has not shrunk past the note.
    for (const char* shown : {"lab", "img_empty"}) {
        EXPECT_EQ(room.intersection(find(shown).getWorldBox()), find(shown).getWorldBox()) << shown;
    }
}

TEST_F(Recycle, TooFewIngotsOpenTheShortageInstead) {
    const int64_t plain = piece(0);
    openWith({plain});
    // No ingots against a price of 50: the cost is red from the start, and the tap leads to the
    // shortage question with no request sent.
    EXPECT_EQ(find<Label>(fmt::format("recycle_{}/lab_needNum", plain)).getTextColor(), GameColorDefine::Red);
    tap(fmt::format("recycle_{}/btn_recycle", plain));
    EXPECT_TRUE(sent(kRecycle).empty());
    EXPECT_TRUE(showsText("您的元宝不足，是否前往获取？"));
    openWith({});
    EXPECT_TRUE(isShown("lab"));
}

}  // namespace
