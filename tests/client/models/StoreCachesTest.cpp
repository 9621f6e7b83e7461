/*
 * Pushes server replies as JSON under a "module function" name and reads them back through the
 * caches that the player model owns: shop, recharge, VIP, welfare, offers and draws. The cases
 * check how a reply is merged, replaced or dropped, and how long it counts as fresh. Time moves
 * through game_.wait, so the limits of a minute and of five seconds are tested on the game's own
 * clock. Requests that a getter sends by itself are collected with takeSent. The order of pushes
 * matters in most cases, because a later reply meets the state that earlier ones left.
 */
#include "app/Features.h"
#include "app/models/DrawCache.h"
#include "app/models/DrugBuyer.h"
#include "app/models/OfferCache.h"
#include "app/models/RechargeCache.h"
#include "app/models/Resources.h"
#include "app/models/ShopCache.h"
#include "app/models/VipCache.h"
#include "app/models/WelfareCache.h"
#include "protocol/ActivityEnums.h"
#include "protocol/ItemEnums.h"
#include "protocol/PlayerEnums.h"
#include "tests/client/models/ModelTest.h"

// The minute is kept per page: the goods of storetype 4 hold back a new request for storeGold,
// while storeHot, which got no goods, may be asked for at once. At 59 s the gold page is still
// refused and at 59 + 1 = 60 s it is allowed, so the limit itself counts as passed. A countdown of
// 3 s reads 0 by then, not -57.
TEST_F(ModelTest, AStorePageIsAskedForOnceAMinuteAndCountdownsStopAtZero) {
    ShopCache& shop = model().shop();
    push("MODULE_ID_GAMESTORE FUN_QUERY_ITEMS", R"({"storetype": 4, "items": []})");
    push("MODULE_ID_GAMESTORE FUN_SEND_CHGINFO", R"({"leftsecond": 3})");
    push("MODULE_ID_RANDOM_SHOP FUNC_SHOP_INFO", "{}");
    game_.wait(59);
    EXPECT_FALSE(shop.checkCanReqShopItemInfosByType(ShopPageType::storeGold));
    EXPECT_TRUE(shop.checkCanReqShopItemInfosByType(ShopPageType::storeHot));
    game_.wait(1);
    EXPECT_TRUE(shop.checkCanReqShopItemInfosByType(ShopPageType::storeGold));
    EXPECT_EQ(shop.getNewShopBuyInfos()["leftsecond"], 0);
    EXPECT_EQ(shop.getMysteryLeftTime(), 0);
}

// Item 111 is put on two pages under the same idx, so the answers show which page wins. The goods
// of page 2 arrive first, yet without a preference the answer is storeGold, which the store list
// puts ahead of it.
TEST_F(ModelTest, GoodsAreFoundOnThePreferredPageFirstAndUpdatedInPlace) {
    using enum ShopPageType;
    const ShopCache& shop = model().shop();
    push("MODULE_ID_GAMESTORE FUN_SEND_STORELIST",
         R"({"shoplist": [{"storetype": 1}, {"storetype": 4}, {"storetype": 2}]})");
    push("MODULE_ID_GAMESTORE FUN_QUERY_ITEMS", R"({"storetype": 2, "items": [{"idx": 1, "itemid": 111}]})");
    push("MODULE_ID_GAMESTORE FUNC_REFRESH_SHOP",
         R"({"storetype": 4, "items": [{"idx": 1, "itemid": 111}]})");
    // An update is addressed by storetype and idx together. Both pages hold an idx 1, so the last
    // expectation proves that the storeYB copy stays without lefttimes.
    push("MODULE_ID_GAMESTORE FUN_UPDATE_ITEM", R"({"storetype": 4, "idx": 1, "lefttimes": 6})");
    EXPECT_EQ(shop.getShopTypeByItemId(111), storeGold);
    EXPECT_EQ(shop.getShopTypeByItemId(111, storeYB), storeYB);
    // storeHot has no goods here, so the preference cannot be met and the search falls back to the
    // usual answer instead of failing.
    EXPECT_EQ(shop.getShopTypeByItemId(111, storeHot), storeGold);
    EXPECT_FALSE(shop.getShopTypeByItemId(112));
    EXPECT_EQ(shop.getStoreDrugInfo()[0]["lefttimes"], 6);
    EXPECT_FALSE(shop.getSingleShopItemInfo(storeYB, 1).has("lefttimes"));
}

// A repeated store list must not buy again. Status 1 is set twice, so a purchase on each reply
// with that status would count 2, where 1 is expected. The same single item sent three times also
// leaves one entry, so the list is replaced and not appended to.
TEST_F(ModelTest, StoreDataBuysDrugsOnlyWhileThereAreNone) {
    struct Hud : Object, DrugBuyer {
        void onAction_autoBuyDrug() override { ++purchases; }
        int purchases = 0;
    };
    const auto hud = make<Hud>();
    // Registers the local object as the feature's DrugBuyer, so the purchase ends in a counter. It
    // has to happen before the first push, or that reply would find another buyer or none.
    Features::getInstance().provide<DrugBuyer>(*hud);
    for (const int status : {1, -1, 1}) {
        model().shop().setBuyDrugLastStatus(status);
        push("SM_STORE_DATA", R"({"StoreItemList": [{"ItemID": 111}]})");
    }
    EXPECT_EQ(hud->purchases, 1);
    EXPECT_EQ(model().shop().getAllShopItemInfos().size(), 1u);
}

// The getter both reads and asks. The first call finds nothing and sends a request, and the second
// finds nothing either but sends no other, since one is under way.
TEST_F(ModelTest, TheFundStateIsFreshForFiveSecondsWithOneQueryInFlight) {
    RechargeCache& recharge = model().recharge();
    const char* change = "MODULE_ID_ACTIVITY_INVEST_FOUNDATION FUN_CHG_INFO";
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(recharge.getChangeInfo_FundOrInvest().absent());
        EXPECT_TRUE(recharge.getChangeInfo_FundOrInvest().absent());
        push(change, "[1]");
        push("MODULE_ID_ACTIVITY_INVEST_FOUNDATION FUN_BASE_INFO", "[]");
        // 4.9 s after the reply the state is still present, and one request in total has gone out.
        // The further 0.2 s make 5.1 s, past the limit of five, so the second round starts absent
        // and has to ask again.
        game_.wait(4.9);
        EXPECT_TRUE(recharge.getChangeInfo_FundOrInvest().present());
        EXPECT_EQ(takeSent(), Texts{request(change)});
        game_.wait(0.2);
    }
}

// Flags are merged by id and a visit is remembered across replies. Level 1 is visited and stays
// dark though its flag comes again as 1. Level 2 is missing from that second reply but keeps its
// flag, which is why the dot without a level still shows. It goes out when level 2 turns to flag
// 2.
TEST_F(ModelTest, AVipLevelThatWasSeenStaysDark) {
    VipCache& vip = model().vip();
    const char* change = "MODULE_ID_VIP VIP_CHANGE_INFO";
    EXPECT_FALSE(vip.showVipViewRedPoint());
    push(change, R"({"btnflags": [{"id": 1, "btnflag": 1}, {"id": 2, "btnflag": 1}]})");
    vip.visitVipViewRedPoint(1);
    push(change, R"({"btnflags": [{"id": 1, "btnflag": 1}]})");
    EXPECT_FALSE(vip.showVipViewRedPoint(1));
    EXPECT_TRUE(vip.showVipViewRedPoint());
    push(change, R"({"btnflags": [{"id": 2, "btnflag": 2}]})");
    EXPECT_FALSE(vip.showVipViewRedPoint());
}

// A changed level value alone does not create the state: level 9 is set first and the information
// stays absent. Once the state is held the value 2 is taken over.
TEST_F(ModelTest, TheFreeVipLevelChangesOnlyOnceItsStateIsHeld) {
    const VipCache& vip = model().vip();
    setValue(IntValueType::INTVALUE_FREEVIP_LEVEL, 9);
    EXPECT_TRUE(vip.getFreeVIPChangeInfo().absent());
    push("MODULE_ID_FREE_VIP FUNC_ID_CHG_INFO", R"({"curlv": 1, "allstatus": [{"status": 1}]})");
    setValue(IntValueType::INTVALUE_FREEVIP_LEVEL, 2);
    // An upgrade reply counts by its retcode: with 0 the level 5 is ignored and 2 stays, with 1
    // the level 3 is taken.
    push("MODULE_ID_FREE_VIP FUNC_ID_UPGRADE", R"({"retcode": 0, "curlv": 5})");
    EXPECT_EQ(vip.getFreeVIPCurLv(), 2);
    push("MODULE_ID_FREE_VIP FUNC_ID_UPGRADE", R"({"retcode": 1, "curlv": 3})");
    EXPECT_EQ(vip.getFreeVIPCurLv(), 3);
    EXPECT_EQ(vip.getFreeVIPStatusWithLv(1), 1);
    // The status list holds one entry, for level 1. Level 2 lies past its end and reads as 0.
    EXPECT_EQ(vip.getFreeVIPStatusWithLv(2), 0);
}

// The base configuration is filed under openday. The third reply has no openday and must leave day
// 1 as it is. The day itself is taken out of the stored record, so day 1 dumps as showid alone,
// while the change data keeps the text as it was sent.
TEST_F(ModelTest, KeyedRepliesReplaceTheirEntryOrTheirMap) {
    const WelfareCache& welfare = model().welfare();
    for (const char* day : {R"({"openday": 1, "showid": 5})", R"({"openday": 2})", R"({"showid": 6})"})
        push("MODULE_ID_ACTIVITY_OPENSERVER Require_BaseConfig", day);
    push("MODULE_ID_ACTIVITY_OPENSERVER Return_ChangeData", R"({"openday":2})");
    EXPECT_EQ(welfare.getRightServerRewardConfigInfo(1).dump(), R"({"showid":5})");
    EXPECT_EQ(welfare.getOpenServerRewardChangeInfo(2).asText(), R"({"openday":2})");

    const Json phone = ACCOUNT_TYPE::OP_BINDPHONE;
    // Two records share one idx. The later one, with flag 1, wins over the earlier one without a
    // flag.
    const Json flags =
        Json::array({Json::object({{"idx", phone}}), Json::object({{"idx", phone}, {"flag", 1}})});
    push("MODULE_ID_ACCOUNT_PROC FUN_CHG_INFO", Json::object({{"flags", flags}}).dump());
    EXPECT_EQ(welfare.getAccountChangeInfoWithType(ACCOUNT_TYPE::OP_BINDPHONE)["flag"], 1);

    push("MODULE_ID_NEW_ACTIVITY_MANAGER_YB FUNC_ID_SEND_CHGINFO", R"([{"id": 1}, {"id": 2}])");
    // This list replaces the whole map: id 1 was in the list before and is absent afterwards. The
    // gift reply below is read differently, since only its first element, 7, is kept.
    push("MODULE_ID_NEW_ACTIVITY_MANAGER_YB FUNC_ID_SEND_CHGINFO", R"([{"id": 2}])");
    push("MODULE_ID_NEW_ACTIVITY_OPEN_SERVER_GIFT FUN_QUERY_GIFT", R"([{"id": 7}, {"id": 8}])");
    EXPECT_TRUE(model().offers().getNewOpenServerRechargeChangeDataById(1).absent());
    EXPECT_EQ(model().offers().getAllNewOpenServerGiftInfo().dump(), R"({"7":{"id":7}})");

    for (const char* hot : {R"({"flag": 1})", ""})
        push("MODULE_ID_EQUIP_LUCK_DRAW_TIMES_TURNTABLE FUNC_SEND_HOTINFO", hot);
    EXPECT_EQ(model().draws().getLuckDrawFlag(), 1);
    EXPECT_EQ(model().draws().getLuckDrawRewardFlag(), 0);
}

// The amounts are chosen so that each result names its source: 1 + 2 = 3 for ids -140 and -141,
// and 10 + 20 = 30 for -142 and -143. The positive ids give one kind alone. 6002 is no currency,
// so its count of 4 comes from the pile in the bag list.
TEST_F(ModelTest, ANegatedCurrencyCountsBothKindsAndAnythingElseTheBag) {
    setValue(IntValueType::INTVALUE_GOLD, 1);
    setValue(IntValueType::INTVALUE_BINDGOLD, 2);
    setValue(IntValueType::INTVALUE_GAMEGOLD, 10);
    setValue(IntValueType::INTVALUE_BINDGAMEGOLD, 20);
    setValue(IntValueType::INTVALUE_CREDITPOINT, 7);
    push("SM_BAGITEM_LIST", R"({"Capacity": 9, "Items": [{"ItemID": 6002, "RecogID": 1, "PileCount": 4}]})");
    const std::pair<int, int> kCounts[] = {{140, 1},  {141, 2},   {-140, 3},  {-141, 3}, {142, 10},
                                           {143, 20}, {-142, 30}, {-143, 30}, {145, 7},  {6002, 4}};
    for (const auto& [id, count] : kCounts) EXPECT_EQ(player_getResCount(id), count) << id;
}
