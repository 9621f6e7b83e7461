/*
 * Sends server messages to the item, title, buff, UI, growth, rune, weapon soul, pet and tower
 * caches and compares the state they build up. Each test pushes a short sequence in which order
 * matters: duplicates, partial updates, rows for unknown keys and values just past a limit.
 * Results are read through the caches' getters, often as dumped JSON, which also fixes the key
 * order. Where a cache talks back, the test compares the requests it sent or counts the messages
 * it posted.
 */
#include "app/models/BuffCache.h"
#include "app/models/EndlessTowerCache.h"
#include "app/models/GrowthCache.h"
#include "app/models/ItemInfoCache.h"
#include "app/models/PetCache.h"
#include "app/models/Resources.h"
#include "app/models/RuneCache.h"
#include "app/models/TitleCache.h"
#include "app/models/UiCache.h"
#include "app/models/WeaponSoulCache.h"
#include "protocol/ItemID.h"
#include "protocol/ItemInfo.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/PlayerEnums.h"
#include "tests/client/models/ModelTest.h"

TEST_F(ModelTest, ItemsTitlesAndBuffsFollowTheirMessages) {
    push("SM_RESP_ITEMINFO", R"({"ItemID": 5, "Name": "old"})");
    push("SM_RESP_ITEMINFO", R"({"ItemID": 5, "Name": "new"})");
    // The later message for ItemID 5 wins. The second argument takes part in the lookup: -3 finds
    // the entry, 1 does not.
    EXPECT_EQ(model().items().findCacheItemInfo(5, -3)->getName(), "new");
    EXPECT_FALSE(model().items().findCacheItemInfo(5, 1));
    EXPECT_NE(model().items().getItemAttributeInfo(EquipNeedItemID::BloodChit), "");

    const TitleCache& titles = model().titles();
    push("SM_TITLE_ADD", R"({"TitleID": 1})");
    // The full list replaces what was there, so title 1, added just before, is gone; title 3 falls
    // to the delete message.
    push("SM_TITLE_LIST", R"({"TitleInfoVec": [{"TitleID": 2, "EndTime": 99}, {"TitleID": 3}]})");
    push("SM_TITLE_DEL", R"({"TitleID": 3})");
    EXPECT_FALSE(titles.getTitleState(1) || titles.getTitleState(3));
    EXPECT_EQ(titles.getTitleState(2).value().endTime, 99);
    push("SM_CLIENT_CONFIG", R"({"Type": "title", "ConfigStr": [{"id": 1}]})");
    // A second title config does not drop the entry that the first one brought.
    push("SM_CLIENT_CONFIG", R"({"Type": "title", "ConfigStr": [{"id": 2}]})");
    EXPECT_TRUE(titles.getSingleTitleInfo(1).present());

    // Buffs are kept for object 7001 only. The repeated 221 updates its entry in place, so these
    // four messages leave two buffs, 221 and 222.
    for (const char* buff :
         {R"({"ObjID": 7001, "BuffID": 221})", R"({"ObjID": 7001, "BuffID": 222})",
          R"({"ObjID": 1, "BuffID": 201})", R"({"ObjID": 7001, "BuffID": 221, "Duration": 8})"})
        push("SM_UPDATE_BUF", buff);
    // A delete for another object must not touch the buff with the same ID; the next one removes
    // 222, which leaves only 221 with duration 8.
    push("SM_DEL_BUF", R"({"ObjID": 1, "BuffID": 221})");
    push("SM_DEL_BUF", R"({"ObjID": 7001, "BuffID": 222})");
    const auto& buffs = model().buffs().getBuffData();
    ASSERT_EQ(buffs.size(), 1u);
    EXPECT_TRUE(buffs[0].isCover && buffs[0].duration == 8);
    EXPECT_TRUE(model().buffs().getBuffConfig(221).has("buffDesc"));
}

TEST_F(ModelTest, SwitchesGridsAndBatchUse) {
    const UiCache& ui = model().ui();
    // A numeric 0 reads as switched on. The literal false reads as off, and so does switch 3, for
    // which no message came.
    push("MODULE_ID_UI FUN_QUERY_SWITCH", R"({"switchid": 1, "flag": 0})");
    push("MODULE_ID_UI FUN_QUERY_SWITCH", R"({"switchid": 2, "flag": false})");
    EXPECT_TRUE(ui.getSwitchFlag(1));
    EXPECT_FALSE(ui.getSwitchFlag(2) || ui.getSwitchFlag(3));

    // The update may come before the base config: both are kept side by side under the grid's ID,
    // and neither overwrites the other.
    push("MODULE_ID_UI FUN_GRID_UPDATEDATA", R"({"gridid": 4})");
    push("MODULE_ID_UI FUN_GRID_BASECONFIG", R"({"gridid": 4})");
    EXPECT_TRUE(ui.getGridDataById(4).has("configInfo") && ui.getGridDataById(4).has("changeInfo"));

    const auto stack = ItemInfo::create();
    stack->fill(Json::object({{"RecogID", 9}, {"PileCount", 10}}));
    // With a pile of 10, the counts 0 and 11 lie just outside the valid range and send nothing;
    // only 10 leads to a request.
    for (const int count : {0, 11, 10}) ui.useItem_open(*stack, count);
    EXPECT_EQ(takeSent(), Texts{request("MODULE_ID_UI FUN_ONCE_MULTI_USE", R"({"recogid":9,"num":10})")});
}

TEST_F(ModelTest, GrowthCachesWithAShapeOfTheirOwn) {
    const GrowthCache& growth = model().growth();
    push("MODULE_ID_WING FUNC_ID_ABIL_REQ", R"({"reqid": 0, "level": 3})");
    push("MODULE_ID_WING FUNC_ID_ABIL_REQ", R"({"reqid": 1, "level": 3})");
    // The entry for reqid 0 is returned whatever level is asked for, while reqid 1 is found only
    // at the level it was sent with, 3.
    EXPECT_TRUE(growth.getWingAbilityAttr(0, 7).present() && growth.getWingAbilityAttr(1, 3).present());
    EXPECT_TRUE(growth.getWingAbilityAttr(1, 7).absent());
    EXPECT_EQ(growth.getCurofficerLvAndMaxLv(), std::pair(0, 1));

    for (const char* half :
         {"MODULE_ID_LUCK_DROP_STONE FUNC_SEND_BASE_INFO", "MODULE_ID_LUCK_DROP_STONE FUNC_SEND_CHG_INFO"}) {
        // The getter asks for one missing part at a time, the base info first. It yields nothing
        // until both parts are in, so the order of the loop's names matters.
        EXPECT_FALSE(growth.getluckDropStoneInfo());
        EXPECT_EQ(takeSent(), Texts{request(half)});
        push(half, "{}");
    }
    EXPECT_TRUE(growth.getluckDropStoneInfo());

    push("MODULE_ID_RUNE FUNC_ID_BASE_CONFIG",
         R"({"RunePosInfo": [{"pos": 1, "needlv": 60}], "RuneList": [{"Pos": 1}]})");
    // Position 2 has no RunePosInfo row, so its NeedLv falls back to 0, while position 1 takes 60
    // from its row.
    push("MODULE_ID_RUNE FUNC_ID_SINGLE_RUNE_INFO", R"({"Pos": 2})");
    EXPECT_EQ(model().runes().getRuneListInfo().dump(),
              R"({"1":{"Pos":1,"NeedLv":60},"2":{"Pos":2,"NeedLv":0}})");
}

TEST_F(ModelTest, WeaponSoulUpdatesLandAtTheirPositionOrNowhere) {
    push("MODULE_ID_POWER_SOUL FUNC_SEND_ALL_POWERSOUL_INFO",
         R"({"PowerSoulBase": [0, 0], "PowerSoulArtifact": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0]})");
    // Artifacts lie in one flat array, five to a soul: index (soul - 1) * 5 + artifact - 1, so (2,
    // 3) lands at 7. The others must be refused: (1, 6) would hit index 5 and (2, 0) index 4, both
    // slots of a neighbouring soul, (0, 5) gives -1, (3, 1) gives 10, and INT_MAX would overflow
    // the product.
    for (const auto& [soul, artifact] : {std::pair(2, 3), {1, 6}, {2, 0}, {0, 5}, {3, 1}, {INT_MAX, 1}}) {
        push("MODULE_ID_POWER_SOUL FUNC_UPDATE_POWERSOUL_ARTIFACT",
             Json::object({{"PowerSoulID", soul}, {"ArtifactID", artifact}}).dump());
    }
    // Souls count from 1, so 0 and 3 fall outside the two-entry array.
    for (const int soul : {0, 2, 3})
        push("MODULE_ID_POWER_SOUL FUNC_UPDATE_POWERSOUL_BASE", Json::object({{"PowerSoulID", soul}}).dump());
    EXPECT_EQ(model().weaponSoul().getPowerSoulConfigInfo().dump(),
              R"({"PowerSoulBase":[0,{"PowerSoulID":2}],)"
              R"("PowerSoulArtifact":[0,0,0,0,0,0,0,{"PowerSoulID":2,"ArtifactID":3},0,0]})");
}

TEST_F(ModelTest, ASoulLightsUpWhenItIsAffordableAndItsArtifactsAreHighEnough) {
    const WeaponSoulCache& souls = model().weaponSoul();
    push("MODULE_ID_POWER_SOUL FUNC_SEND_ALL_POWERSOUL_INFO", R"({
        "PowerSoulBase": [{"PowerSoulID": 1, "CurLv": 0, "NextLv": 1, "NeedGoldNum": 100, "NeedAllArtifactLevel": 5}],
        "PowerSoulArtifact": [{"PowerSoulID": 1, "ArtifactID": 1, "CurLv": 4, "NextLv": 4}]})");
    openOnly(Module_Switch_ID::MODULE_WEAPONSOUL);
    // Bound gold counts towards the price: 60 + 40 is exactly the 100 needed. The flag is still
    // off because the artifact has level 4 and level 5 is required.
    setValue(IntValueType::INTVALUE_GOLD, 60);
    setValue(IntValueType::INTVALUE_BINDGOLD, 40);
    EXPECT_FALSE(souls.getButtonRedFlag());
    push("MODULE_ID_POWER_SOUL FUNC_UPDATE_POWERSOUL_ARTIFACT",
         R"({"PowerSoulID": 1, "ArtifactID": 1, "CurLv": 5, "NextLv": 5})");
    EXPECT_TRUE(souls.getButtonRedFlag());
    // 59 + 40 = 99 is one short, which puts the flag out again.
    setValue(IntValueType::INTVALUE_GOLD, 59);
    EXPECT_FALSE(souls.getButtonRedFlag());

    openOnly(Module_Switch_ID::MODULE_SWITCH_WEAPON_SUPER_POWER);
    EXPECT_FALSE(souls.superPowerRedPoint());
    push("MODULE_ID_WEAPON_SUPER_POWER FUNC_ID_SEND_CURR_INFO", R"({"CurLv": 1, "NextLv": 2})");
    EXPECT_TRUE(souls.superPowerRedPoint());
}

TEST_F(ModelTest, AdoptionRowsAreReplacedRemovedOrAppended) {
    push("MODULE_ID_PET FUNC_SHOW_ALL_FEED_PET_INFO",
         R"([{"PetID": 1, "OwnerName": "a"}, {"PetID": 1, "OwnerName": "b"}])");
    // A row is identified by PetID and OwnerName together. The first replaces b's entry, the
    // second removes a's through status 0, the third has status 0 but no entry and is not added,
    // and the fourth is appended.
    for (const char* row :
         {R"({"PetID":1,"OwnerName":"b","PetStatus":2})", R"({"PetID":1,"OwnerName":"a","PetStatus":0})",
          R"({"PetID":2,"OwnerName":"a","PetStatus":0})", R"({"PetID":3,"OwnerName":"a","PetStatus":1})"})
        push("MODULE_ID_PET FUNC_SHOW_SINGLE_FEED_PET_INFO", row);
    EXPECT_EQ(model().pets().getPetAdoptInfo().dump(),
              R"([{"PetID":1,"OwnerName":"b","PetStatus":2},{"PetID":3,"OwnerName":"a","PetStatus":1}])");
}

TEST_F(ModelTest, PetAbilitiesGoByTheDescribedLevelAndTheLastSlotByQuality) {
    const PetCache& pets = model().pets();
    push("MODULE_ID_PET FUNC_SEND_ALL_PET_INFO",
         R"({"maxlv": 9, "AllPets": [{"PetID": 1, "QualityLv": 3}]})");
    push("MODULE_ID_PET FUNC_UPDATE_PET_INFO", R"({"PetID": 1, "Level": 5})");
    // This level message does not move the level that abilities are compared with. It stays at the
    // described 5, so the abilities for level 6 are not the current ones.
    push("MODULE_ID_PET FUNC_CHG_LEVELEXP", R"({"Level": 6})");
    push("MODULE_ID_PET FUNC_PET_ABIL", R"({"PetID": 1, "level": 6, "Abil": [6]})");
    EXPECT_TRUE(pets.getAbilityWithPetID(1).value().current.absent());
    push("MODULE_ID_PET FUNC_UPDATE_PET_INFO", R"({"PetID": 1, "Level": 9})");
    // At maxlv there is no higher level to show, so next equals current.
    push("MODULE_ID_PET FUNC_PET_ABIL", R"({"PetID": 1, "level": 9, "Abil": [9]})");
    EXPECT_EQ(pets.getAbilityWithPetID(1)->current.dump() + pets.getAbilityWithPetID(1)->next.dump(),
              "[9][9]");

    // The bag holds equipment for slot 4, which counts only once the pet has quality 4; at quality
    // 3 there is no red point.
    push("SM_BAGITEM_LIST",
         R"({"Capacity": 9, "Items": [{"RecogID": 1, "Race": "ITEM_RACE_PET_EQUIP", "SubRace": 4}]})");
    EXPECT_FALSE(pets.getPetRedPoint());
    push("MODULE_ID_PET FUNC_SEND_ALL_PET_INFO", R"({"AllPets": [{"PetID": 1, "QualityLv": 4}]})");
    // An empty pet list does not clear the pets already known.
    push("MODULE_ID_PET FUNC_SEND_ALL_PET_INFO", R"({"AllPets": []})");
    EXPECT_TRUE(pets.getPetRedPoint());
}

TEST_F(ModelTest, TheTowerKnowsWhatIsLeftToDoAndToClaim) {
    const EndlessTowerCache& tower = model().endlessTower();
    const char* change = "MODULE_ID_ENDLESS_FIGHTIN FUN_CHG_INFO";
    for (const auto& [progress, todo] : {std::pair(R"({"CurrFightingLv": 1})", true),
                                         {R"({"leftturn": 1})", true},
                                         {R"({"daygift": [1], "drawflag": 1})", true},
                                         {R"({"daygift": [], "drawflag": 1})", false}}) {
        // Each change replaces the progress before it. If leftturn from the second case survived,
        // the last case could not come out false.
        push(change, progress);
        EXPECT_EQ(tower.EndlessFightIn_canFightIn(), todo) << progress;
    }

    // Rewards come every 5 levels, one bit each, 32 to a word. Level 160 is number 32 and uses bit
    // 31, the sign bit, which is all that -2147483648 has set. Level 165 is bit 0 of the second
    // word, clear in 2, and level 170 is bit 1, set. Level 175 is still being fought, hence Ahead.
    push(change, R"({"CurrFightingLv": 175, "PrizeFlags": [-2147483648, 2]})");
    using enum EndlessRewardStatus;
    for (const auto& [level, status] :
         {std::pair(4, NoBoss), {5, Claimable}, {160, Taken}, {165, Claimable}, {170, Taken}, {175, Ahead}})
        EXPECT_EQ(tower.EndlessFightIn_getRewardStatus(level), status) << level;

    watch({LocalMsgID::LM_KIV_ENDLESSFIGHTIN});
    push("MODULE_ID_ENDLESS_FIGHTIN FUN_SHOW_PRIZE", "{}");
    push("MODULE_ID_ENDLESS_FIGHTIN FUN_SHOW_PRIZE", R"({"Level": 5})");
    // Only 165 costs a request: the prize for level 5 has already arrived, and 160 counts as
    // taken.
    for (const int level : {5, 160, 165}) tower.EndlessFightIn_doAction_lookupReward(level);
    EXPECT_EQ(takePosted().size(), 2u);
    EXPECT_EQ(takeSent(), Texts{request("MODULE_ID_ENDLESS_FIGHTIN FUN_SHOW_PRIZE", R"({"Level":165})")});
}
