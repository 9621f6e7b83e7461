/*
 * Checks how the hero manager turns server messages into records and local notices. Most tests
 * enter the game with four hero cards, push further messages and compare the manager's answers and
 * the words that listeners noted, in their order. The manager exists only while the player is in
 * the game, so heroes() may be called only after enterGame().
 */
#include "CoreFixture.h"
#include "base/Math.h"
#include "core/MainPlayerModel.h"
#include "protocol/messages/Hero.h"
#include "protocol/messages/Item.h"

namespace {

using enum ServerMsgID;
using enum LocalMsgID;

HeroManager& heroes() {
    return *MainPlayerModel::getInstance().getHeroManager();
}

class CoreHeroes : public Core {
protected:
    // The cards cover the cases that the counts tell apart: hero 1 stands in slot 1, hero 2 is
    // recruited, hero 3 is not, and hero 4 is recruited but waits 3 s to revive.
    void enterWithCards() {
        enterGame();
        push<SM_HeroCardsInfo>(SM_HEROCARDS_INFO, R"({"Cards": [
            {"HeroID": 1, "Job": "JOB_WARRIOR", "Status": "onboard", "ReadyIdx": 1, "StoneItemID": 7600},
            {"HeroID": 2, "Job": "JOB_WIZARD", "Status": "recruited", "StoneItemID": 7601},
            {"HeroID": 3, "Job": "JOB_TAOIST", "Status": "notRecruited", "StoneItemID": 7602, "MaxPics": 20},
            {"HeroID": 4, "Job": "JOB_WARRIOR", "Status": "recruited", "WaitReliveSec": 3, "StoneItemID": 7603}]})");
    }

    // Adds the hero's number to the word, so a rest notice for hero 1 is heard as "rest1".
    void noteHeroes(LocalMsgID id, std::string word) {
        listener->onLocal<LM_HeroNotice>(id, unowned([log = &heard, word](const LM_HeroNotice& notice) {
                                             log->push_back(word + std::to_string(notice.getHeroID()));
                                         }));
    }
};

TEST_F(CoreHeroes, IsAbsentOutsideTheGameAndKeepsCardsBeforeAnyListener) {
    EXPECT_FALSE(MainPlayerModel::getInstance().getHeroManager());
    // Registered before the manager exists, this listener still finds all four cards when it is
    // called: the manager takes in the message before the listeners hear it.
    listener->onNet(SM_HEROCARDS_INFO, unowned([log = &heard] {
                        log->push_back(std::to_string(heroes().getHeroCardCntWithJobID(0)));
                    }));
    enterWithCards();
    EXPECT_EQ(takeHeard(), (Words{"4"}));
    // Job 0 stands for every job. A hero on board counts as recruited too, so heroes 1, 2 and 4
    // make three.
    EXPECT_EQ(heroes().getRecruitedHeroCardCntWithJobID(0), 3);
    EXPECT_EQ(heroes().getRecruitedHeroCardCntWithJobID(toInt(Job::JOB_WARRIOR)), 2);
    EXPECT_EQ(heroes().getHeroCardCntWithJobID(toInt(Job::JOB_TAOIST)), 1);
    EXPECT_TRUE(heroes().getIsHeroRecruitedByHeroStoneItemID(7601));
    EXPECT_FALSE(heroes().getIsHeroRecruitedByHeroStoneItemID(7602));
    const auto slots = heroes().getOnboardHeroCardMap();
    ASSERT_EQ(slots.size(), 1u);
    // The map's keys are slot numbers written as text, not hero numbers.
    EXPECT_EQ(slots.at("1")->getHeroID(), 1);
}

TEST_F(CoreHeroes, ALineUpChangeIsAnnouncedAfterTheListeners) {
    enterWithCards();
    listener->onNet(SM_HEROCARD_UPDATE, note("update"));
    listener->onLocal<LM_HeroOnBoard>(LM_HERO_ON_BOARD, unowned([log = &heard](const LM_HeroOnBoard& notice) {
                                          log->push_back("on" + std::to_string(notice.getHeroID()) + " slot" +
                                                         std::to_string(notice.getReadyIdx()));
                                      }));
    noteHeroes(LM_HERO_REST, "rest");
    push<HeroCardInfo>(SM_HEROCARD_UPDATE,
                       R"({"HeroID": 2, "Job": "JOB_WIZARD", "Status": "onboard", "ReadyIdx": 2})");
    // Hero 1 goes from on board to recruited, which empties slot 1 and brings the rest notice; the
    // level in the same message is stored as well.
    push<HeroCardInfo>(SM_HEROCARD_UPDATE,
                       R"({"HeroID": 1, "Job": "JOB_WARRIOR", "Status": "recruited", "Level": 9})");
    // A card that only changes its level is no line-up change.
    push<HeroCardInfo>(
        SM_HEROCARD_UPDATE,
        R"({"HeroID": 2, "Job": "JOB_WIZARD", "Status": "onboard", "ReadyIdx": 2, "Level": 3})");
    // Each message is heard as "update" first, and its notice follows only if the line-up changed,
    // so the third has none.
    EXPECT_EQ(takeHeard(), (Words{"update", "on2 slot2", "update", "rest1", "update"}));
    EXPECT_EQ(heroes().getHeroCardInfoWithHeroID(1)->getLevel(), 9);
    EXPECT_EQ(heroes().getOnboardHeroCardMap().count("1"), 0u);
}

TEST_F(CoreHeroes, ReliveWaitsFallWithTime) {
    enterWithCards();
    // Sixty steps make one second, so 3 falls to 2; the 300 steps below are five seconds more, and
    // the wait stops at 0 instead of going negative.
    for (int step = 0; step < 60; ++step) client.step();
    EXPECT_EQ(heroes().getHeroCardInfoWithHeroID(4)->getWaitReliveSec(), 2);
    for (int step = 0; step < 300; ++step) client.step();
    EXPECT_EQ(heroes().getHeroCardInfoWithHeroID(4)->getWaitReliveSec(), 0);
}

TEST_F(CoreHeroes, KeepsEachHerosRecords) {
    enterWithCards();
    noteHeroes(LM_HERO_HPMP_CHANGED, "hp");
    const std::string ability = R"({"HeroID": 1, "HeroRecogID": 90, "Job": "JOB_WARRIOR", "Level": 12,
        "NextExp": 3000, "HP": 40, "MP": 5, "Abilities": {"Values": [
        {"ID": "ABILITY_MAXHP", "Value": 80}, {"ID": "ABILITY_DC", "Value": 6}]}})";
    push<SM_HeroAbility>(SM_HERO_ABILITY, ability);
    // The same values again are no change, so the two messages give one "hp1".
    push<SM_HeroAbility>(SM_HERO_ABILITY, ability);
    EXPECT_EQ(takeHeard(), (Words{"hp1"}));
    const Ref<HeroAbility> record = heroes().getHeroAbilityWithHeroID(1);
    ASSERT_TRUE(record);
    EXPECT_EQ(std::tuple(record->getHeroRecogID(), record->getHP(), record->getMaxHP(), record->getDC()),
              std::tuple(int64_t{90}, 40, 80, 6));
    // A hero whose abilities have not arrived has no record, even though the card is known.
    EXPECT_FALSE(heroes().getHeroAbilityWithHeroID(2));

    push<SM_HeroMagicList>(SM_HERO_MAGICLIST, R"({"HeroID": 1, "Magics": [{"MagicID": 101, "Level": 1}],
        "Learnable": [{"MagicID": 101, "LearnNeedItem": 8006}, {"MagicID": 201, "LearnNeedItem": 725}]})");
    // Magic 101 is in the list already, so this raises its level to 2 in place; 201 is new and
    // makes the second entry. The switch message comes after it because it names a magic by its
    // number.
    push<SM_HeroMagicAdd>(SM_HERO_MAGICADD, R"({"HeroID": 1, "MagicInfo": {"MagicID": 101, "Level": 2}})");
    push<SM_HeroMagicAdd>(SM_HERO_MAGICADD, R"({"HeroID": 1, "MagicInfo": {"MagicID": 201, "Level": 1}})");
    push<SM_HeroMagicStatus>(SM_HERO_MAGICSTATUS, R"({"HeroID": 1, "MagicID": 201, "IsOpen": true})");
    const Ref<HeroMagicList> magics = heroes().getHeroMagicListWithHeroID(1);
    ASSERT_TRUE(magics);
    EXPECT_EQ(magics->getMagicNum(), 2);
    EXPECT_EQ(magics->getMagicInfoWithID(101)->getLevel(), 2);
    EXPECT_TRUE(magics->getMagicInfoWithID(201)->getIsSwitchOpen());
    // Learning 201 does not take it off the list of learnable magics.
    EXPECT_EQ(magics->getLearnMagicInfoVec().size(), 2u);
    // Indexes count from 0, so of two magics index 2 is past the end and gives null.
    EXPECT_FALSE(magics->getMagicInfoWithIndex(2));

    push<SM_HeroTrainingInfo>(SM_HERO_UPDATE_TRAININGINFO, R"({"HeroID": 1, "CurTrainingLevel": 9,
        "Now": {"Values": [{"ID": "ABILITY_DC", "Value": 4}]}, "NextItemInfoForSuperUpgrade": [7323, 30]})");
    const Ref<SM_HeroTrainingInfo> training = heroes().getHeroTrainingInfoWithHeroID(1);
    ASSERT_TRUE(training);
    EXPECT_EQ(training->getAbility(AllTAbility::ABILITY_DC), 4);
    // An ability that the message does not list reads as -1, which keeps it apart from a listed 0.
    EXPECT_EQ(training->getAbility(AllTAbility::ABILITY_MC), -1);

    push<SM_HeroEquipList>(SM_HERO_EQUIP_LIST, R"({"HeroID": 1, "EquipList": {"Entries": [
        {"Pos": "EQUIPPOS_WEAPON", "ItemInfo": {"RecogID": 30, "EquipRank": 1}}]}})");
    push<SM_HeroEquipAdd>(
        SM_HERO_EQUIP_ADD,
        R"({"HeroID": 1, "EquipInfo": {"Pos": "EQUIPPOS_HELMET", "ItemInfo": {"RecogID": 31}}})");
    // The change names the piece by its RecogID and gives no position, so the weapon must be found
    // by 30 among the worn pieces; the removal below goes by position instead.
    push<SM_HeroItemChange>(
        SM_HERO_ITEM_CHANGE,
        R"({"HeroID": 1, "ItemRecogID": 30, "ItemInfo": {"RecogID": 30, "EquipRank": 2}})");
    push<SM_HeroEquipDel>(SM_HERO_EQUIP_DEL, R"({"HeroID": 1, "Pos": "EQUIPPOS_HELMET"})");
    const Ref<EquipList> worn = heroes().getHeroEquipListWithHeroID(1);
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->getItemInfoWithPos(EquipPos::EQUIPPOS_WEAPON)->getEquipRank(), 2);
    EXPECT_FALSE(worn->getItemInfoWithPos(EquipPos::EQUIPPOS_HELMET));
}

TEST_F(CoreHeroes, TheHeroBagMirrorsTheHeroEquipmentOfTheBagInItsCells) {
    enterGame();
    listener->onLocal<LM_HeroBagItem>(LM_HERO_BAG_ITEM_ADD,
                                      unowned([log = &heard](const LM_HeroBagItem& cell) {
                                          log->push_back("add" + std::to_string(cell.getPos()));
                                      }));
    listener->onLocal<LM_HeroBagItem>(LM_HERO_BAG_ITEM_DEL,
                                      unowned([log = &heard](const LM_HeroBagItem& cell) {
                                          log->push_back("del" + std::to_string(cell.getPos()));
                                      }));
    // The material gets no cell in the hero bag: pieces 2 and 3 take cells 0 and 1, whatever their
    // places in the player's bag.
    push<SM_ItemList>(SM_BAGITEM_LIST, R"({"Capacity": 10, "Items": [
        {"RecogID": 1, "ItemID": 406, "Race": "ITEM_RACE_MATERIAL"},
        {"RecogID": 2, "ItemID": 8300, "Race": "ITEM_RACE_HEROEQUIP", "NeedJob": "JOB_WIZARD"},
        {"RecogID": 3, "ItemID": 8301, "Race": "ITEM_RACE_HEROEQUIP", "NeedJob": "JOB_WARRIOR"}]})");
    push<SM_ItemDel>(SM_BAGITEM_DEL, R"({"ItemRecogID": 2})");
    push<SM_ItemAdd>(
        SM_BAGITEM_ADD,
        R"({"ItemInfo": {"RecogID": 4, "ItemID": 8302, "Race": "ITEM_RACE_HEROEQUIP", "NeedJob": "JOB_TAOIST"}})");
    // Removing piece 2 frees cell 0 without moving piece 3 up from cell 1, and the new piece 4
    // takes the freed cell.
    EXPECT_EQ(takeHeard(), (Words{"add0", "add1", "del0", "add0"}));
    const ItemList& bag = heroes().getHeroBagItemList();
    EXPECT_EQ(bag.getItemPosWithRecogID(3), 1);
    EXPECT_EQ(bag.getItemPosWithRecogID(1), -1);

    // Tidying puts the warrior's piece 3 first, where piece 4 lay. It sends no add or delete
    // notice, so a view of the cells cannot learn the new order from those.
    heroes().tidyUpItemsByJob(toInt(Job::JOB_WARRIOR));
    EXPECT_EQ(takeHeard(), Words{});
    EXPECT_EQ(heroes().getBagItemInfoWithPos(0)->getRecogID(), 3);
}

TEST_F(CoreHeroes, TheCalledHeroAndItsModeAreThePlayersValues) {
    enterWithCards();
    listener->onLocal(LM_HERO_MODE_CHANGED, note("mode"));
    push<SM_IntValueChanged>(SM_INTVALUE_CHANGED,
                             R"({"ObjID": 7, "Type": "INTVALUE_SELECTED_HEROID", "Value": 1})");
    // Object 7 is the player that enterGame() named, and object 8 is another, whose mode must not
    // count as the player's. Choosing the hero brings no mode notice either, so one word is heard
    // for the three messages.
    push<SM_IntValueChanged>(SM_INTVALUE_CHANGED,
                             R"({"ObjID": 8, "Type": "INTVALUE_HERO_AIMODE", "Value": 4})");
    push<SM_IntValueChanged>(SM_INTVALUE_CHANGED,
                             R"({"ObjID": 7, "Type": "INTVALUE_HERO_AIMODE", "Value": 4})");
    EXPECT_EQ(takeHeard(), (Words{"mode"}));
    EXPECT_EQ(heroes().getCurCalledHeroID(), 1);
    EXPECT_EQ(heroes().getCurCalledHeroMode(), HeroMode::guard);
}

}  // namespace
