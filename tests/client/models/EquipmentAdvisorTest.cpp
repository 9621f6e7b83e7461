/*
 * Checks the advice given on equipment: where an item would go, whether it beats what is worn, and
 * whether it can be composed or completes a suit. Small helpers build items from JSON fields, and
 * the fixture dresses the player by sending a complete equipment list. The advisor then judges new
 * items against that state, against the bag and against the player's level.
 */
#include "app/models/EquipmentAdvisor.h"
#include "app/models/SkillListCache.h"
#include "core/LocalDataManager.h"
#include "protocol/EquipPos.h"
#include "protocol/ItemEnums.h"
#include "protocol/ItemInfo.h"
#include "protocol/PlayerEnums.h"
#include "tests/client/models/ModelTest.h"

namespace {

using enum EquipPos;
using enum ItemVerdict;

Json piece(TItemRace race, int subRace, Json fields) {
    // The handle is shared, so these writes also reach the caller's object; callers pass a freshly
    // built one.
    fields.set("Race", race);
    fields.set("SubRace", subRace);
    return fields;
}

Json ring(int rank, int stars = 0, int needLv = 1) {
    // Rings carry the left-hand position as SubRace even when the right hand turns out to be the
    // place for them.
    return piece(TItemRace::ITEM_RACE_NORMALEQUIP, static_cast<int>(EQUIPPOS_L_RING),
                 Json::object({{"EquipRank", rank}, {"StarNum", stars}, {"NeedLv", needLv}}));
}

Ref<ItemInfo> itemOf(const Json& fields) {
    const auto item = ItemInfo::create();
    EXPECT_TRUE(item->fill(fields));
    return item;
}

class Advice : public ModelTest {
protected:
    void wear(std::initializer_list<std::pair<EquipPos, Json>> worn) {
        Json entries = Json::array();
        for (const auto& [position, item] : worn) {
            // An absent item means an empty slot and is left out. An empty object is present and
            // does fill the slot, which the zodiac check relies on.
            if (item.present()) entries.push(Json::object({{"Pos", position}, {"ItemInfo", item}}));
        }
        push("SM_EQUIP_LIST", Json::object({{"Entries", entries}}).dump());
    }

    const EquipmentAdvisor& advisor_ = model().equipment();
};

}  // namespace

TEST_F(Advice, ARingIsMeasuredAgainstTheWeakerHand) {
    // An empty hand is the weakest, and on a tie the left one is chosen. Rank counts before stars:
    // rank 3 with 9 stars is weaker than rank 5 with none. A NeedLv of 51 turns Better into
    // BetterLater but leaves Worse as it is.
    const struct {
        Json left, right, offered;
        EquipPos position;
        ItemVerdict verdict;
    } kCases[] = {
        {{}, ring(9), ring(1), EQUIPPOS_L_RING, Better},
        {ring(9), {}, ring(1), EQUIPPOS_R_RING, Better},
        {ring(9), {}, ring(1, 0, 51), EQUIPPOS_R_RING, BetterLater},
        {ring(3), ring(3), ring(3), EQUIPPOS_L_RING, Equal},
        {ring(3, 2), ring(3, 1), ring(3, 2), EQUIPPOS_R_RING, Better},
        {ring(3, 9), ring(5), ring(4), EQUIPPOS_L_RING, Better},
        {ring(3), ring(5), ring(2, 9, 51), EQUIPPOS_L_RING, Worse},
    };
    for (const auto& hands : kCases) {
        // The pointer difference is the index of the case, so a failure names its row.
        SCOPED_TRACE(&hands - kCases);
        wear({{EQUIPPOS_L_RING, hands.left}, {EQUIPPOS_R_RING, hands.right}});
        EXPECT_EQ(advisor_.getEquipTakeOnPos(itemOf(hands.offered)), hands.position);
        EXPECT_EQ(advisor_.compItemCombatScore(itemOf(hands.offered)), hands.verdict);
    }
}

TEST_F(Advice, WhatDoesNotFitOrIsNotRankedGetsNoVerdict) {
    Json forAnotherJob = ring(9);
    forAnotherJob.set("NeedJob", 2);
    EXPECT_EQ(advisor_.compItemCombatScore(itemOf(forAnotherJob)), None);
    EXPECT_EQ(advisor_.compItemCombatScore(nullptr), None);

    const Json rat = piece(TItemRace::ITEM_RACE_ZODIAC, 0, Json::object({{"RecogID", 1}}));
    push("SM_BAGITEM_LIST", Json::object({{"Capacity", 9}, {"Items", Json::array({rat})}}).dump());
    EXPECT_TRUE(advisor_.isRecommendEquipInBag());
    // The worn piece has no rank at all, yet filling the slot is enough to end the recommendation.
    wear({{EQUIPPOS_ZODIAC_1, Json::object()}});
    EXPECT_FALSE(advisor_.isRecommendEquipInBag());
}

TEST_F(Advice, AnItemIsRecommendedBetweenItsNeededAndItsLastLevel) {
    const auto early = itemOf(Json::object({{"ItemID", 13000}, {"NeedLv", 40}}));
    const auto timeless = itemOf(Json::object({{"ItemID", 9100}}));
    // The window for this item runs from its NeedLv of 40 up to and including 54. The item without
    // NeedLv is recommended at all four levels.
    for (const auto& [level, recommended] : {std::pair(39, false), {40, true}, {54, true}, {55, false}}) {
        setValue(IntValueType::INTVALUE_LEVEL, level);
        EXPECT_EQ(advisor_.isRecommendItem(early), recommended) << level;
        EXPECT_TRUE(advisor_.isRecommendItem(timeless));
    }
    EXPECT_FALSE(advisor_.isRecommendItem(itemOf(Json::object({{"ItemID", 101}}))));
}

TEST_F(Advice, ComposingCountsTheItemItself) {
    Json shard = Json::object(
        {{"ItemID", 5}, {"RecogID", 1}, {"PileCount", 3}, {"CtrlFlags", CtrlFlag::ITEMFLAG_CAN_COMPOSE}});
    push("SM_BAGITEM_LIST", Json::object({{"Capacity", 9}, {"Items", Json::array({shard})}}).dump());
    // The pile of 3 in the bag is the item itself, and it covers a need of 3 but not of 4. A need
    // of 0 means that nothing can be composed.
    for (const auto& [needed, possible] : {std::pair(0, false), {3, true}, {4, false}}) {
        shard.set("ComposeNeedEquipCnt", needed);
        EXPECT_EQ(advisor_.canCompose(itemOf(shard)), possible) << needed;
    }
}

TEST_F(Advice, ASuitPieceCountsTowardsEveryLowerSuit) {
    const auto suits = advisor_.getSeriseAllSuitConfigInfo({}, Job{1});
    ASSERT_GE(suits.size(), 3u);
    // The boot of the second suit counts for suits 0 and 1, the helmet of the first only for suit
    // 0, and the belt with SuitID -1 for none: 2, 1, 0.
    wear({{EQUIPPOS_SUIT_BOOT, Json::object({{"SuitID", suits[1]->getSuitID()}})},
          {EQUIPPOS_SUIT_HELMET, Json::object({{"SuitID", suits[0]->getSuitID()}})},
          {EQUIPPOS_SUIT_BELT, Json::object({{"SuitID", -1}})}});
    const auto counts = advisor_.getSuitActivateinfo(TItemRace::ITEM_RACE_SUITEQUIP);
    EXPECT_EQ(std::tuple(counts[0].cnt, counts[1].cnt, counts[2].cnt), std::tuple(2, 1, 0));
}

TEST_F(Advice, AWarriorGainsOneMeridianSkillEveryTenAcupoints) {
    const CareerSkills& skills = model().skills().getPlayerAllSkillListWithJob(Job{1});
    EXPECT_FALSE(skills.normal.empty());
    // Asserted rather than expected, since the loop indexes all twelve entries. Their opening
    // levels run from 10 to 120.
    ASSERT_EQ(skills.meridian.size(), 12u);
    for (int layer = 0; layer < 12; ++layer) EXPECT_EQ(skills.meridian[layer].openLv, 10 * (layer + 1));
}
