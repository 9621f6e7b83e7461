/*
 * Drives one character's bag, worn gear, piles and warehouse through client requests, then checks
 * both the replies and the state read back with expressions. The fixture enters kFreshRealm on
 * construction, so a test starts with the character already in the game. Items come in through
 * give, whose returned RecogID is the handle that later requests use.
 */
#include "tests/sandbox/SandboxFixture.h"

namespace sandbox {
namespace {

class Items : public SandboxTest {
protected:
    Items() { enter(kFreshRealm); }

    Json give(int item, int count = 1) {
        apply(fmt::format(R"({{"give": {{"item": {}, "count": {}}}}})", item, count));
        // Reads the last bag entry, so the handle fits only if the new item landed at the end.
        return valueOf("bag[len(bag) - 1].RecogID");
    }
    Json use(const Json& recogID, int count = 1) {
        return ask("CM_USEITEM", Json::object({{"RecogID", recogID}, {"UseCount", count}}));
    }
};

TEST_F(Items, WearingRaisesTheScoreAndTakingOffLowersIt) {
    const Json bare = valueOf("combatScore");
    const Json sword = give(20001);
    const Json worn = use(sword);
    EXPECT_EQ(worn["SM_EQUIP_ADD"]["ItemInfo"]["RecogID"], sword);
    EXPECT_EQ(worn["SM_BAGITEM_DEL"]["ItemRecogID"], sword);
    EXPECT_GT(worn["SM_INTVALUE_CHANGED"]["Value"].asInt(), bare.asInt());

    // The displaced sword returns under its old RecogID, so a handle outlives wearing.
    EXPECT_EQ(use(give(20501))["SM_BAGITEM_ADD"]["ItemInfo"]["RecogID"], sword)
        << "the former sword goes back";
    ask("CM_TAKEOFF", R"({"Pos": "EQUIPPOS_WEAPON"})");
    EXPECT_EQ(valueOf("combatScore"), bare);
    EXPECT_EQ(valueOf("count(20001) + count(20501)"), 2);
}

TEST_F(Items, RingsFillBothHandsAndUnfitGearIsRefused) {
    EXPECT_EQ(use(give(20006))["SM_EQUIP_ADD"]["Pos"], EquipPos::EQUIPPOS_L_RING);
    EXPECT_EQ(use(give(20006))["SM_EQUIP_ADD"]["Pos"], EquipPos::EQUIPPOS_R_RING);
    for (const int unfit : {20011 /* a wizard's */, 20003 /* a woman's */, 25001 /* level 50 */}) {
        const Json answer = use(give(unfit));
        EXPECT_TRUE(answer.has("SM_TEXTMESSAGE") && !answer.has("SM_EQUIP_ADD")) << unfit;
    }
}

TEST_F(Items, StacksSplitAndTidyWithoutLoss) {
    const Json stones = give(406, 10);
    // Of 10, splitting off 4 leaves 6; 0 and -2 change nothing, and neither does 6, which would
    // take the whole pile.
    for (const int pieces : {4, 0, -2, 6})
        ask("CM_SPLIT_ITEM", Json::object({{"ItemRecogID", stones}, {"SplitNum", pieces}}));
    EXPECT_EQ(valueOf("[len(bag), bag[1].PileCount, bag[2].PileCount]").dump(), "[3,6,4]");
    ask("CM_OVERLAP_ITEM");
    EXPECT_EQ(valueOf("[len(bag), bag[1].PileCount]").dump(), "[2,10]");
    // 10 + 9995 = 10005 passes the pile limit of 9999, so 6 start another pile.
    give(406, 9995);
    EXPECT_EQ(valueOf("[bag[1].PileCount, bag[2].PileCount]").dump(), "[9999,6]");
    ask("CM_DROPITEM", Json::object({{"RecogID", stones}}));
    EXPECT_EQ(valueOf("count(406)"), 6);
}

TEST_F(Items, UsingSpendsNoMoreThanIsThereAndExperienceRaisesTheLevel) {
    // Asking for 5 spends the 2 there are, each yielding 10000 of item 141.
    use(give(180, 2), 5);
    EXPECT_EQ(valueOf("[count(180), count(141)]").dump(), "[0,20000]");
    const Json ability = use(give(170))["SM_PLAYER_ABILITY"];
    EXPECT_GT(ability["Level"].asInt(), 2);
    EXPECT_LT(ability["Exp"].asInt(), ability["NextExp"].asInt());
}

TEST_F(Items, AFullBagKeepsTheStoredItemInTheWarehouse) {
    const Json request = Json::object({{"ItemRecogID", give(406)}});
    EXPECT_TRUE(ask("CM_STORAGEITEM_ADD", request).has("SM_STORAGEITEM_ADD"));
    // Fills the bag up to its limit, so the stored item can't come back until one sword is
    // dropped.
    const Json sword = give(20001, 100);
    EXPECT_EQ(valueOf("len(bag)"), valueOf("value(IntValueType.INTVALUE_BAG_SPACE)"));
    EXPECT_FALSE(ask("CM_STORAGEITEM_DEL", request).has("SM_STORAGEITEM_DEL"));
    ask("CM_DROPITEM", Json::object({{"RecogID", sword}}));
    ask("CM_STORAGEITEM_DEL", request);
    EXPECT_EQ(valueOf("count(406)"), 1);
}

}  // namespace
}  // namespace sandbox
