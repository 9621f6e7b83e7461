/*
 * Plays the forging screens against the sandbox server: strengthening, soul levels, the super
 * weapon, gems, luck, stars and halo abilities. A test enters a realm, hands out items with apply,
 * sends a request with ask and reads the replies by message name. It then uses valueOf to evaluate
 * an expression on the player's state, so that replies and state are checked against each other.
 * Steps within a test build on what the earlier ones spent or raised, so their order matters.
 */
#include "sandbox/game/Attributes.h"
#include "tests/sandbox/SandboxFixture.h"

namespace sandbox {
namespace {

using Forging = SandboxTest;

constexpr const char* kStrengthen = "MODULE_EQUIP_STRENGTH FUNC_START_STRENGTH";
constexpr const char* kOneKey = "MODULE_EQUIP_STRENGTH FUNC_START_ONE_STRENGTH";

TEST_F(Forging, StrengtheningRaisesTheServersNextPositionAndItsPiece) {
    enter();
    const Json all =
        ask("MODULE_EQUIP_STRENGTH FUNC_ALLEQUIP_STRENGTH")["MODULE_EQUIP_STRENGTH FUNC_ALLEQUIP_STRENGTH"];
    // The positions before 3 are already a level ahead, so 3 is the one whose turn it is, at level
    // 12.
    EXPECT_EQ(all["nextpos"], 3);
    EXPECT_EQ(all["suitlv"], 10);
    EXPECT_EQ(all["equiplist"][3].dump(), R"({"pos":3,"curlv":12})");

    const Json score = valueOf("combatScore");
    EXPECT_EQ(ask(kStrengthen, R"({"pos": 5})")[kStrengthen]["retcode"], -1) << "only the next position";
    const Json answer = ask(kStrengthen, R"({"pos": 3})");
    // Position 3 goes from 12 to 13 and the turn passes to 5, because position 4 is left out of
    // the round.
    EXPECT_EQ(answer[kStrengthen].dump(), R"({"retcode":0,"pos":3,"curlv":13,"nextpos":5,"suitlv":10})");
    EXPECT_EQ(answer["SM_ITEM_UPDATE"]["StrengthLv"], 13);
    EXPECT_GT(valueOf("combatScore").asInt(), score.asInt());

    const Json info = ask("MODULE_EQUIP_STRENGTH FUNC_QUERY_STRENGTH", R"({"pos": 5})");
    EXPECT_EQ(info["MODULE_EQUIP_STRENGTH FUNC_QUERY_STRENGTH"]["curLv"], 12);
    // A step costs 2000 gold plus 800 for each level the position already has, which is 11600 at
    // level 12.
    EXPECT_EQ(info["MODULE_EQUIP_STRENGTH FUNC_QUERY_STRENGTH"]["nextNeedGoldNum"], 2000 + 800 * 12);
}

TEST_F(Forging, OneKeyGoesAsFarAsThePurseAndTheLevelAllow) {
    enter(kFreshRealm);
    apply(R"({"give": [{"item": 141, "count": 5000}, {"item": 406, "count": 10}]})");
    const Json answer = ask(kOneKey, "{}")[kOneKey];
    // At level 0 a step costs 2000, so 5000 gold pays for positions 0 and 1 and leaves 1000.
    EXPECT_EQ(answer["successlist"].dump(), R"([{"pos":0,"level":1},{"pos":1,"level":1}])");
    EXPECT_EQ(answer["nextpos"], 2);
    EXPECT_EQ(valueOf("count(-140)"), 1000);

    apply(R"({"give": [{"item": 141, "count": 100000}]})");
    // The eight positions still at level 0 finish the round of ten for 16000 gold. Plenty is left,
    // so what stops the next request is the player's level and not the purse.
    EXPECT_EQ(ask(kOneKey, "{}")[kOneKey]["successlist"].size(), 8) << "level 1 stops at the first round";
    EXPECT_EQ(ask(kOneKey, "{}")[kOneKey]["successlist"].size(), 0);

    apply(
        R"({"attr": {"INTVALUE_LEVEL": 4}, "give": [{"item": 141, "count": 100000}, {"item": 406, "count": 30}]})");
    const Json rounds = ask(kOneKey, "{}");
    // Thirty steps are three full rounds, taking ten positions from level 1 to 4. By the cost rule
    // they take 10 × (2800 + 3600 + 4400) = 108000 gold, and 185000 is at hand. The 40 of item 406
    // given so far equal the 2 + 8 + 30 steps taken.
    EXPECT_EQ(rounds[kOneKey]["successlist"].size(), 30) << "rounds on while level and purse allow";
}

TEST_F(Forging, TheAdvancedPiecesCarryTheirPositionsLevels) {
    enter();
    // Agrees with the first test: position 0 comes before the next position 3 and is at 13, while
    // 3 and 10 still wait at 12.
    EXPECT_EQ(valueOf("[worn(0).StrengthLv, worn(3).StrengthLv, worn(10).StrengthLv]").dump(), "[13,12,12]");
}

TEST_F(Forging, SoulLevelsAndTheSuperWeaponRaiseAbilities) {
    start("{}", {"forging"});
    enter();
    apply(R"({"give": [{"item": 8013, "count": 50}]})");
    const Json score = valueOf("combatScore");
    ask("MODULE_ID_EQUIP_ZHULING FUNC_UPGRADE", R"({"opertype": 0})");
    EXPECT_EQ(valueOf("worn(1).SoulAbilities").dump(), R"({"Values":[{"ID":68,"Value":50,"QualityLv":0}]})");
    EXPECT_GT(valueOf("combatScore").asInt(), score.asInt());

    ask("MODULE_ID_EQUIP_ZHULING FUNC_RECYCLE", R"({"opertype": 0})");
    EXPECT_EQ(valueOf("worn(1).SoulAbilities").dump(), R"({"Values":[]})");
    // Recycling must bring back the exact score, not just a lower one. This also lets the same
    // score serve as the base for the super weapon below.
    EXPECT_EQ(valueOf("combatScore"), score);

    ask("MODULE_ID_WEAPON_SUPER_POWER FUNC_ID_DO_UPGRADE");
    EXPECT_GT(valueOf("combatScore").asInt(), score.asInt()) << "the super weapon's next level";
}

TEST_F(Forging, AGemAddsItsLevelToItsColoursBonusAndItsSlot) {
    constexpr const char* kSlot = "MODULE_ID_GEM FUNC_SLOT_INFO";
    start("{}", {"gems"});
    enter();
    // Held by reference, so each call of life reads the session's current abilities and not a copy
    // from before the gem was moved.
    const Attributes& attributes = link_->session()->get<Attributes>();
    const auto life = [&] { return attributes.ability(AllTAbility::ABILITY_MAXHP); };
    const int defence = attributes.ability(AllTAbility::ABILITY_MAXAC);
    const int before = life();
    // Slots are numbered from 1 in requests and from 0 in slotGems, so pos 9 is index 8. The gem's
    // level is read from the MaxDura of an item made from its number.
    const int yellow = valueOf("newItem(gems.slotGems[8], 1).MaxDura").asInt();
    ASSERT_GT(yellow, 0) << "the advanced start mounts a yellow gem in the belt's slot";

    EXPECT_EQ(ask("MODULE_ID_GEM FUNC_TAKE_OFF", R"({"pos": 9})")[kSlot].dump(),
              R"({"pos":9,"itemid":0,"level":0,"bind":false})");
    // Each gem level is worth 200 life, so a level 3 gem taken off would cost 600.
    EXPECT_EQ(before - life(), 200 * yellow);

    const Json mounted = ask("MODULE_ID_GEM FUNC_TAKE_ON_QUICK", R"({"pos": 9})")[kSlot];
    // Quick mounting picks the gem itself and may choose another level than the one removed, so
    // the level is read again before the life is worked out.
    const int level = valueOf("newItem(gems.slotGems[8], 1).MaxDura").asInt();
    EXPECT_EQ(mounted["level"], level);
    EXPECT_EQ(life(), before - 200 * yellow + 200 * level);
    EXPECT_EQ(attributes.ability(AllTAbility::ABILITY_MAXAC), defence) << "another colour's";
}

TEST_F(Forging, BlessingSpendsOilAndRaisesTheWeaponsLuckUpToNine) {
    enter();
    const auto luck = [this] { return valueOf("worn(1).BaseAbilities").dump(); };
    // A chance of 100 makes the blessing below certain, so its result can be checked exactly.
    EXPECT_EQ(ask("CM_REQ_ADDLUCKPROP", R"({"OilItemNum": 1})")["SM_ACK_ADDLUCKPROP"]["SuccessProp"], 100);
    const Json blessed = ask("CM_REQ_ADDLUCK", R"({"OilItemNum": 1, "AddLuckItemNum": 1})");
    EXPECT_EQ(blessed["SM_ACK_ADDLUCK"]["RetCode"], 1);
    // The comma after the value keeps a luck of 10 or more from matching as 1.
    EXPECT_NE(blessed["SM_ITEM_UPDATE"].dump().find(R"({"ID":16,"Value":1,)"), std::string::npos) << luck();
    EXPECT_EQ(valueOf("[count(137), count(6000)]").dump(), "[39,9]");
    // Asking with no oil gives the same code, -2, as asking for oil that the bag lacks, as happens
    // below once the oil is taken away.
    EXPECT_EQ(ask("CM_REQ_ADDLUCK", R"({"OilItemNum": 0})")["SM_ACK_ADDLUCK"]["RetCode"], -2);

    apply(R"({"take": [{"item": 137, "count": 39}]})");
    EXPECT_EQ(ask("CM_REQ_ADDLUCK", R"({"OilItemNum": 1})")["SM_ACK_ADDLUCK"]["RetCode"], -2);
    EXPECT_EQ(valueOf("count(6000)"), 9) << "no charm is spent without oil";
}

TEST_F(Forging, StarsTakeIdenticalPiecesAndAScrollSetsThemAtOnce) {
    const Json entered = enter();
    EXPECT_EQ(entered["MODULE_ID_EQUIP_SHENGXING FUNC_QUERY"].size(), 15);
    EXPECT_EQ(valueOf("[worn(0).StarNum, count(worn(0).ItemID), worn(1).StarNum]").dump(), "[5,3,0]");
    const Json answer = ask("MODULE_ID_EQUIP_SHENGXING FUNC_UPGRADE", R"({"equipPos": 0})");
    const int code = answer["MODULE_ID_EQUIP_SHENGXING FUNC_UPGRADE"]["retcode"].asInt();
    // The upgrade is a matter of chance, so both outcomes are allowed. Either way two of the three
    // identical pieces are spent and one is left; only the star count depends on the code.
    EXPECT_TRUE(code == 1 || code == -2) << code;
    EXPECT_EQ(valueOf("[worn(0).StarNum, count(worn(0).ItemID)]").dump(), code == 1 ? "[6,1]" : "[5,1]");
    // An attempt needs two pieces and one is left, so this is refused with -1 whichever way the
    // first attempt went.
    EXPECT_EQ(ask("MODULE_ID_EQUIP_SHENGXING FUNC_UPGRADE",
                  R"({"equipPos": 0})")["MODULE_ID_EQUIP_SHENGXING FUNC_UPGRADE"]["retcode"],
              -1)
        << "one piece is short";

    apply(R"({"give": [{"item": 7413}]})");
    // The new scroll is the last entry in the bag. Its RecogID is kept because the second use must
    // name the same scroll after it is gone.
    const Json scroll = valueOf("bag[len(bag) - 1].RecogID");
    const auto use = [&](int position) {
        return ask(
            "MODULE_ID_EQUIP_SHENGXING FUNC_EQUIPSTAR_USE_SCROLL",
            Json::object({{"equipPos", position},
                          {"scrollItemID",
                           scroll}}))["MODULE_ID_EQUIP_SHENGXING FUNC_EQUIPSTAR_USE_SCROLL"]["retCode"];
    };
    // The scroll sets the piece to eight stars in one go, without identical pieces and without
    // chance.
    EXPECT_EQ(use(2), 1);
    EXPECT_EQ(valueOf("worn(2).StarNum"), 8);
    EXPECT_EQ(use(3), 0) << "the scroll is used up";
}

TEST_F(Forging, AHaloCreationStaysPendingUntilSavedIntoTheWornHalo) {
    constexpr const char* kQuery = "MODULE_ID_GUANGHUAN_RANDOM_ABILITY FUNC_EQUIP_RANDOMAB_QUERY";
    constexpr const char* kCreate = "MODULE_ID_GUANGHUAN_RANDOM_ABILITY FUNC_EQUIP_RANDOMAB_CREATE";
    constexpr const char* kSave = "MODULE_ID_GUANGHUAN_RANDOM_ABILITY FUNC_EQUIP_RANDOMAB_SAVE";
    constexpr const char* kUnlock = "MODULE_ID_GUANGHUAN_RANDOM_ABILITY FUNC_EQUIP_RANDOMAB_UNLOCK";
    enter();
    // Two gems are given because a creation uses one up; the other keeps the RecogID answering in
    // the queries that follow.
    apply(R"({"give": [{"item": 7403, "count": 2}, {"item": 142, "count": 1000}]})");
    const Json gem = valueOf("row(bag, 'ItemID', 7403).RecogID");
    const Json state = ask(kQuery, Json::object({{"ballrecogid", gem}}))[kQuery];
    EXPECT_EQ(state["ballRecogID"], gem);
    EXPECT_EQ(state["validRandomABNum"], 2);
    EXPECT_EQ(state["ballRandomABInfo"].size(), 12) << "the fourth grade carries every ability";
    EXPECT_EQ(ask(kQuery, R"({"ballrecogid": 0})")[kQuery]["ballRandomABInfo"].size(), 0);

    EXPECT_EQ(ask(kCreate, Json::object({{"ballrecogid", gem}, {"srcAbilityID", 0}}))[kCreate]["retCode"], 0)
        << "both unlocked slots are full";
    // With both slots full a creation has to name the ability it would replace, so source 1 is
    // accepted where 0 was refused.
    const Json created = ask(kCreate, Json::object({{"ballrecogid", gem}, {"srcAbilityID", 1}}))[kCreate];
    ASSERT_EQ(created["retCode"], 1);
    EXPECT_EQ(valueOf("count(7403)"), 1);
    // The result is held on the server as pending, so a later query must show the same ability
    // that the creation announced.
    EXPECT_EQ(ask(kQuery, Json::object({{"ballrecogid", gem}}))[kQuery]["createRandomAB"]["id"],
              created["createAbility"]["id"]);
    EXPECT_EQ(ask(kCreate, Json::object({{"ballrecogid", gem}, {"srcAbilityID", 1}}))[kCreate]["retCode"], 0)
        << "one pending at a time";

    // Saving names no gem: the pending ability goes into the worn halo, whose update must carry
    // the created value. Nothing is pending afterwards, so a second save returns 0.
    const Json saved = ask(kSave);
    EXPECT_EQ(saved[kSave]["retCode"], 1);
    EXPECT_TRUE(saved["SM_ITEM_UPDATE"]["RandomAbilities"].dump().find(
                    created["createAbility"]["value"].dump()) != std::string::npos);
    EXPECT_EQ(ask(kSave)[kSave]["retCode"], 0);

    EXPECT_EQ(ask(kUnlock)[kUnlock]["curValidRandomABNum"], 3);
    // The remainder by 1000 shows that the unlock took 200, whatever whole thousands the start had
    // already put in the purse.
    EXPECT_EQ(valueOf("count(142)").asInt() % 1000, 800);
}

}  // namespace
}  // namespace sandbox
