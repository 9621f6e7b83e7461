/*
 * The tests cover the static tables of items, suits and skills, and the helpers that class items
 * by race. The first builds a small table of its own to pin down how a series unfolds into items.
 * The others read what LocalDataManager has loaded, so a bad row in the data fails them just as
 * wrong code would. Their loops follow references from one entry to another, such as yields,
 * gifts, suit pieces and pictures, and require that each one leads somewhere.
 */
#include <map>

#include "CoreFixture.h"
#include "core/GameItemHelper.h"
#include "core/LocalDataManager.h"
#include "engine/theme/Theme.h"
#include "protocol/ItemID.h"
#include "protocol/Names.h"

namespace {

using enum EquipPos;
using namespace GameItemHelper;

LocalDataManager& data() {
    return LocalDataManager::getInstance();
}

TEST(ItemTable, ASeriesMergesItsRowsAndHasNoItemsInItsGaps) {
    // The series has two levels, one with step 10 and the two rows called "ranks", one with step 1
    // and two rows written in place. An ID is the base plus one offset from each level, which
    // gives 100, 101, 110 and 111.
    const ItemTable table(Json::parse(R"({
        "items": [{"ItemID": 100, "Name": "铁", "PicID": 10, "flags": "BIND", "abilities": {"DC": 1}, "series": [
            [10, "ranks"], [1, [{"Name": "剑", "abilities": {"DC": 2}}, {"Name": "盔", "PicID": 1}]]]}],
        "rows": {"ranks": [{}, {"Name": "王", "PicID": 5, "scale": 1.5, "flags": "CAN_DROP"}]}})"));
    EXPECT_EQ(table.ids(), (std::vector{100, 101, 110, 111}));
    for (const int gap : {99, 102, 120}) EXPECT_FALSE(table.find(gap)) << gap;
    // Names are joined from the base through each level, and flags add up in the same way.
    EXPECT_EQ(table.find(110)->getName(), "铁王剑");
    // The base and the row give 1 + 2 = 3, the rank scales that by 1.5 to 4.5, and the result is
    // rounded to 5. Item 100 has the empty rank and stays at 3.
    EXPECT_EQ(table.find(110)->getBaseAbility(AllTAbility::ABILITY_DC), 5);
    EXPECT_TRUE(table.find(110)->isBound() && table.find(110)->checkCtrlFlag(CtrlFlag::ITEMFLAG_CAN_DROP));
    // Picture numbers add up too: 10 from the base, 5 from the rank and 1 from the row.
    EXPECT_EQ(table.find(111)->getIconID(), 16);
    EXPECT_EQ(table.find(100)->getBaseAbility(AllTAbility::ABILITY_DC), 3);

    // A key that the table does not know is an error and is not passed over. The lookup belongs to
    // the expression, so the error may come from reading the table or from finding the item.
    EXPECT_THROW(ItemTable(Json::parse(R"({"items": [{"ItemID": 1, "Nmae": ""}]})")).find(1), Error);
}

TEST_F(Core, EveryItemIsWholeAndHasItsPictures) {
    std::set<int> ids;
    std::set<std::string> pictures;
    for (const int id : data().items().ids()) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(ids.insert(id).second);
        const Ref<ItemInfo> item = data().lookupItemInfo(id);
        EXPECT_NE(item->getName(), "");
        EXPECT_LE(item->getQuality(), 5);
        // Numbers are padded to four digits, so 16 becomes itm0016.png. The set keeps a picture
        // shared by many items from being looked up more than once.
        pictures.insert({fmt::format("itm{:04}.png", item->getPicID()),
                         fmt::format("ui_itm{:04}.png", item->getIconID())});

        std::vector<int> named;
        for (const ItemCount& yield : item->getDecomposeYields()) named.push_back(yield.getItemID());
        // Gifts are keyed by item ID written as text, hence the conversion.
        for (const auto& gift : data().items().useOf(id)["give"].members())
            named.push_back(std::stoi(gift.first));
        // The strengthening item is followed only if some of it is needed, as its ID need not name
        // anything otherwise.
        if (item->getStrengthNeedItemNum() > 0) named.push_back(item->getStrengthNeedItemID());
        for (const int other : named) EXPECT_TRUE(data().lookupItemInfo(other)) << other;
    }
    for (const std::string& name : pictures) EXPECT_TRUE(Theme::getInstance().findPicture(name)) << name;
    // The IDs that the code knows by name must exist in the data as well.
    for (const protocol::NameTable table : {nameTable(CommonItemID{}), nameTable(EquipNeedItemID{})}) {
        for (const auto& member : protocol::membersOf(table))
            EXPECT_TRUE(ids.contains(member.value)) << member.name;
    }
}

TEST_F(Core, EachCurrencyHasAPictureOfItsOwn) {
    // A purse, a price and a prize tell the bound coins from the free ones by their picture alone.
    std::map<int, int> byPicture;
    for (const int id : data().items().ids()) {
        const Ref<ItemInfo> item = data().lookupItemInfo(id);
        if (item->getRace() != TItemRace::ITEM_RACE_CURRENCY) continue;
        // When the picture is already taken, emplace leaves the map alone and returns the earlier
        // entry, so the message can name both items.
        const auto [first, inserted] = byPicture.emplace(item->getPicID(), id);
        EXPECT_TRUE(inserted) << id << " is drawn as " << first->second;
    }
    // Without this the test would pass on a table that has no currencies.
    EXPECT_GT(byPicture.size(), 3u);
}

TEST_F(Core, EverySuitListsItsPiecesInTheOrderOfTheSlots) {
    ASSERT_FALSE(data().getSuitInfoVec().empty());
    for (const Ref<SuitInfo>& suit : data().getSuitInfoVec()) {
        for (size_t slot = 0; slot < suit->getSuitItemIDs().size(); ++slot) {
            const Ref<ItemInfo> piece = data().lookupItemInfo(suit->getSuitItemIDs().at(slot));
            EXPECT_EQ(piece->getSuitID(), suit->getSuitID());
            // Suits with a piece count are checked for membership alone. In the others the place
            // in the list decides the slot, and the pieces must fit the suit's job.
            if (suit->getPieceCount() > 0) continue;
            EXPECT_EQ(getEquipPos(*piece), SuitEquipPosList.at(slot));
            EXPECT_EQ(piece->getNeedJob(), suit->getSuitType());
        }
    }
}

TEST_F(Core, ACareerHasItsOwnSkillsAndTheCommonMeridianOnes) {
    EXPECT_TRUE(data().getSkillInfoWithJobAndMagicID(Job::JOB_WIZARD, 600));
    EXPECT_TRUE(data().getSkillInfoWithJobAndMagicID(Job::JOB_WIZARD, 610));
    EXPECT_FALSE(data().getSkillInfoWithJobAndMagicID(Job::JOB_WIZARD, 609));
    // Indexes start at zero, so the count is the first index past the end and must find nothing.
    EXPECT_FALSE(
        data().getSkillInfoWithJobAndIndex(Job::JOB_WIZARD, data().getSkillInfoNumWithJob(Job::JOB_WIZARD)));
    EXPECT_NE(data().lookupSkillInfo(600)->getDes(3).find(">7<"), std::string::npos);
}

TEST_F(Core, ItemsAreClassedByRace) {
    struct Case {
        int itemID;
        EquipPos pos, lowerLimit;
        bool equip, playerEquip, special, showsRank;
    };
    // A slot alone does not make an item equipment: 8300 maps to the helmet slot, yet both
    // equipment checks refuse it, and 8990 passes only the player's. EquipPos{} stands for a race
    // without a lower limit.
    const Case cases[] = {
        {12000, EQUIPPOS_WEAPON, EQUIPPOS_HELMET, true, true, false, true},
        {8300, EQUIPPOS_HELMET, EQUIPPOS_HELMET, false, false, false, true},
        {13000, EQUIPPOS_SUIT_NECKLACE, EQUIPPOS_SUIT_HELMET, true, true, false, false},
        {CommonItemID::CI_ID_FACE_Wizard, EQUIPPOS_FACE, EQUIPPOS_HAT, true, true, true, false},
        {CommonItemID::CI_ID_Pig_Taoist, EQUIPPOS_ZODIAC_12, EQUIPPOS_ZODIAC_1, true, false, true, false},
        {8990, EQUIPPOS_BLOOD_CHIT, EQUIPPOS_HAT, false, true, false, true},
        {60000, EQUIPPOS_GUANGHUAN, EquipPos{}, false, false, false, false},
        {9100, EQUIPPOS_NONE, EquipPos{}, false, false, false, true},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.itemID);
        const Ref<ItemInfo> item = data().lookupItemInfo(expected.itemID);
        EXPECT_EQ(getEquipPos(*item), expected.pos);
        EXPECT_EQ(game_getEquipPos_LowerLimit(item->getRace()), expected.lowerLimit);
        EXPECT_EQ(game_isEquip(item), expected.equip);
        EXPECT_EQ(game_isPlayerEquip(item->getRace()), expected.playerEquip);
        EXPECT_EQ(game_isSpecEquip(item->getRace()), expected.special);
        EXPECT_EQ(game_isShowEquipStage(item->getRace()), expected.showsRank);
    }

    // The edits go to a copy, so the item held by the tables keeps its own abilities.
    const Ref<ItemInfo> rare = data().lookupItemInfo(12000)->copy();
    rare->editRandomAbilities().add(AllTAbility::ABILITY_DC, 1).setQualityLv(2);
    rare->editRandomAbilities().add(AllTAbility::ABILITY_MAXDC, 4).setQualityLv(3);
    rare->editRandomAbilities().add(AllTAbility::ABILITY_MAXHP, 9);
    // Three abilities give a single level: the 2 of DC is not listed beside the 3 of MAXDC, and
    // MAXHP was given no level and adds nothing.
    EXPECT_EQ(game_getEquipAllRandomAbilityQualityLvs(rare), std::vector{3});
}

}  // namespace
