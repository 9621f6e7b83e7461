/*
 * Tests the enchanting of a halo in two layers: first the rules that word, colour and save
 * abilities, on plain data, then the window that shows them. The window's fixture equips a halo
 * with known abilities, counts out the gems and silences the create, save and unlock requests. A
 * test sets the reply to the query before it opens the window, then pushes the other answers
 * itself. The last test opens the window over the bag at several screen sizes.
 */
#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/ConstTexts.h"
#include "app/Features.h"
#include "app/views/growth/haloFuMo/HaloEnchantRules.h"
#include "app/views/stage/UIRootView.h"
#include "base/Math.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ListView.h"
#include "tests/client/Fixtures.h"

namespace {

using enum AllTAbility;
using namespace HaloEnchantRules;

constexpr const char* kQuery = "MODULE_ID_GUANGHUAN_RANDOM_ABILITY FUNC_EQUIP_RANDOMAB_QUERY";
constexpr const char* kCreate = "MODULE_ID_GUANGHUAN_RANDOM_ABILITY FUNC_EQUIP_RANDOMAB_CREATE";
constexpr const char* kSave = "MODULE_ID_GUANGHUAN_RANDOM_ABILITY FUNC_EQUIP_RANDOMAB_SAVE";
constexpr const char* kUnlock = "MODULE_ID_GUANGHUAN_RANDOM_ABILITY FUNC_EQUIP_RANDOMAB_UNLOCK";
constexpr int kGem = 7401, kBetterGem = 7403, kWorseGem = 7400;

/// Life, attack and the rate of life; attack's top is 60, its upper half purple.
Json allAbilities() {
    return Json::parse(R"([
        {"id": 1, "maxvalue": 1500, "colors": [{"minvalue": 1, "maxvalue": 1500, "color": 2}]},
        {"id": 4, "maxvalue": 60, "colors": [{"minvalue": 1, "maxvalue": 30, "color": 1}, {"minvalue": 31, "maxvalue": 60, "color": 3}]},
        {"id": 34, "maxvalue": 1000, "colors": []}])");
}

TEST(HaloEnchantTexts, ReadByKindRangeAndCareer) {
    const Json all = allAbilities();
    struct Case {
        AllTAbility id;
        int64_t low, high;
        Job career;
        std::string text;
    };
    // Rates count hundredths of a percent: 150 reads 1.5% and 200 reads 2%, without a trailing
    // zero. ABILITY_DMSC_ADDRATE is worded by career, differently for a wizard and a taoist, and
    // the last case takes its name from AllTAbilityName.
    const Case cases[] = {
        {ABILITY_MAXDC, 8, 22, Job::JOB_WARRIOR, "攻　　击：8 ~ 22"},
        {ABILITY_MAXHP, 0, 460, Job::JOB_WARRIOR, "生　　命：460"},
        {ABILITY_MAXHP_ADDRATE, 0, 150, Job::JOB_WARRIOR, "生命加成：1.5%"},
        {ABILITY_MAXHP_ADDRATE, 0, 200, Job::JOB_WARRIOR, "生命加成：2%"},
        {ABILITY_DMSC_ADDRATE, 0, 300, Job::JOB_WIZARD, "魔法加成：3%"},
        {ABILITY_DMSC_ADDRATE, 0, 300, Job::JOB_TAOIST, "道术加成：3%"},
        {ABILITY_CRITRATE, 0, 7, Job::JOB_WARRIOR, std::string(AllTAbilityName(ABILITY_CRITRATE)) + "：7"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(abilityText(each.id, each.low, each.high, each.career), each.text);

    // 31 is the first value of attack's upper band, so a band's lower bound belongs to it. Outside
    // the bands, and for an ability without an entry, the colour falls back to 1.
    EXPECT_EQ(colourOf(all, ABILITY_MAXDC, 31), 3);
    EXPECT_EQ(colourOf(all, ABILITY_MAXDC, 61), 1) << "outside every band";
    EXPECT_EQ(colourOf(all, ABILITY_MAXMC, 5), 1) << "no bands at all";
    EXPECT_TRUE(isHighest(all, ABILITY_MAXDC, 60));
    EXPECT_FALSE(isHighest(all, ABILITY_MAXMC, 60));
}

TEST(HaloEnchantTexts, ASaveReplacesTheSlotAndItsPartnerGoesWithIt) {
    // Life over attack: attack's lower partner goes, rather than staying without a name.
    std::vector<Ability> copy = {{ABILITY_DC, 8}, {ABILITY_MAXDC, 22}, {ABILITY_MAXHP, 460}};
    // The last argument names the slot to replace by its ability. Three entries become two: the
    // rate takes the place of attack's maximum and ABILITY_DC goes.
    save(copy, {ABILITY_MAXHP_ADDRATE, 150}, ABILITY_MAXDC);
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy[0].id, ABILITY_MAXHP_ADDRATE);
    EXPECT_EQ(copy[1].id, ABILITY_MAXHP);

    // Magic over attack: the partner turns with it.
    copy = {{ABILITY_DC, 8}, {ABILITY_MAXDC, 22}};
    // The new ability carries its upper value, 30, and then its lower, 12; the lower lands in the
    // partner, ABILITY_MC.
    save(copy, {ABILITY_MAXMC, 30, 12}, ABILITY_MAXDC);
    EXPECT_EQ(copy[0].id, ABILITY_MC);
    EXPECT_EQ(copy[0].value, 12);
    EXPECT_EQ(copy[1].id, ABILITY_MAXMC);

    // Attack over life, and attack into an empty slot: the partner joins.
    copy = {{ABILITY_MAXHP, 460}};
    save(copy, {ABILITY_MAXDC, 30, 9}, ABILITY_MAXHP);
    // A zero ability names no slot, so the pair is appended, lower end first, at 2 and 3. When
    // attack took life's place before, its lower end went behind it, to index 1, so a partner is
    // to be found by its id and not by its position.
    save(copy, {ABILITY_MAXSC, 20, 5}, AllTAbility{});
    ASSERT_EQ(copy.size(), 4u);
    EXPECT_EQ(copy[1].id, ABILITY_DC);
    EXPECT_EQ(copy[2].id, ABILITY_SC);
    EXPECT_EQ(copy[3].id, ABILITY_MAXSC);
}

/// A halo of the test's own, worn, with attack 8 ~ 22 and life 460, and gems of its own; the server's
/// state replies are the test's too.
class HaloEnchanting : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // Stored with attack before life, so that rows ordered by the ability's number can be told
        // from rows in the stored order.
        server(
            Json::parse(R"({"give": [{"item": 60001, "to": "body", "fields": {"RandomAbilities": {"Values": [
            {"ID": 3, "Value": 8}, {"ID": 4, "Value": 22}, {"ID": 1, "Value": 460}]}}}]})"));
        // fmt turns the doubled braces into single ones, giving ${count(7400)}, so the server
        // takes away as many as there are. Starting from none, the picker lists just the gems that
        // a test gives.
        for (int gem = kWorseGem; gem <= kBetterGem; ++gem) {
            server(Json::parse(
                fmt::format(R"({{"take": [{{"item": {0}, "count": "${{count({0})}}"}}]}})", gem)));
        }
        give(kGem, 4);
        answer(kCreate);
        answer(kSave);
        answer(kUnlock);
    }
    // The defaults, an ability of id 0 and a target of 0, mean that nothing is pending. Three of
    // the four slots are open, and attack's pool range, 13 ~ 24, differs from the halo's 8 ~ 22,
    // so the two texts cannot be mistaken for each other.
    Json state(Json pending = Json::object({{"id", 0}}), int target = 0) {
        return Json::object(
            {{"unlockNeedYB", 200},
             {"targAbilityID", target},
             {"allRandomABInfo", allAbilities()},
             {"createRandomAB", pending},
             {"ballRandomABInfo", Json::parse(R"([{"id": 4, "minvalue": 13, "maxvalue": 24}])")},
             {"maxRandomABNum", 4},
             {"validRandomABNum", 3},
             {"ballRecogID", 77}});
    }
    // The reply is a message under the query's own name. Call this before openWindow, for the
    // window asks as it opens.
    void answerQuery(const Json& reply) {
        answer(kQuery, Json::object({{"send", Json::array({kQuery, reply})}}));
    }
    void openWindow(int gem = kGem) {
        UIRootView::addHaloFuMoView(
            Features::getInstance().createView("haloFuMoView", Json::object({{"itemID", gem}})));
        wait(0.1);
    }
    bool chosen(int row) const {
        return find<CheckBox>("node_property_" + std::to_string(row) + "/check_choice").isSelected();
    }
};

TEST_F(HaloEnchanting, SlotsShowTheHalosAbilitiesAndLockedRowsOfferUnlocking) {
    answerQuery(state());
    openWindow();
    // In the order of the abilities' numbers.
    EXPECT_EQ(text("node_property_1/lab_property"), "生　　命：460");
    EXPECT_EQ(text("node_property_2/lab_property"), "攻　　击：8 ~ 22");
    // Slot 3 is open but empty, while slot 4 lies past validRandomABNum, 3, and offers the
    // unlocking instead.
    EXPECT_EQ(text("node_property_3/lab_property"), "");
    EXPECT_FALSE(isShown("node_property_3/btn_unlock"));
    EXPECT_TRUE(isShown("node_property_4/btn_unlock"));
    EXPECT_TRUE(chosen(1));
    EXPECT_EQ(text("list_pool/lab_text"), "攻　　击：13 ~ 24");

    tap("node_property_4/btn_unlock");
    EXPECT_TRUE(showsText("解锁需花费200元宝。"));
    tapText("确  定");
    forgetSent();
    push(kUnlock, R"({"curValidRandomABNum": 4})");
    EXPECT_FALSE(isShown("node_property_4/btn_unlock"));
    EXPECT_TRUE(sent(kQuery).empty()) << "an unlock redraws without asking";
    tap("node_property_4");
    EXPECT_TRUE(chosen(4));
}

TEST_F(HaloEnchanting, ANegativeCountOfSlotsShowsNone) {
    Json reply = state();
    reply.set("maxRandomABNum", -1);
    answerQuery(reply);
    openWindow();
    for (int row = 1; row <= 4; ++row) EXPECT_FALSE(isShown(fmt::format("node_property_{}", row)));
}

TEST_F(HaloEnchanting, OneCreationAtATimeAndAnyAnswerFreesTheButton) {
    answerQuery(state());
    openWindow();
    tap("node_property_2");
    tap("btn_enchant");
    tap("btn_enchant");
    ASSERT_EQ(sent(kCreate).size(), 1u);
    // 77 is the ballRecogID of the query's reply and 4 the ability in the chosen second row. Two
    // taps gave one request because no answer came between them.
    EXPECT_EQ(lastSent(kCreate), Json::parse(R"({"ballrecogid": 77, "srcAbilityID": 4})"));

    push(kCreate, R"({"retCode": -1, "createAbility": {"id": 0}})");
    tap("btn_enchant");
    EXPECT_EQ(sent(kCreate).size(), 2u) << "a refused creation leaves the button alive";
}

TEST_F(HaloEnchanting, APendingAbilityFreezesTheChoiceAndASaveClearsIt) {
    // An ability is waiting for a decision: its 60 equals attack's top, hence the (MAX), and lies
    // in the band 31 to 60, hence colour 3.
    answerQuery(state(Json::parse(R"({"id": 4, "minvalue": 20, "value": 60})"), toInt(ABILITY_MAXDC)));
    openWindow();
    EXPECT_EQ(text("lab_result"), "攻　　击：20 ~ 60(MAX)");
    EXPECT_EQ(find<Label>("lab_result").getTextColor(), EquipColor(3));
    EXPECT_TRUE(chosen(2)) << "the target's row";
    EXPECT_TRUE(isShown("btn_giveUp"));
    EXPECT_FALSE(isShown("btn_enchant"));
    tap("node_property_1");
    EXPECT_TRUE(chosen(2));
    tap("panel_gem");
    wait(0.5);
    EXPECT_TRUE(showsText("附魔属性已经生成不能切换宝珠！"));
    EXPECT_FALSE(isShown("list_gems"));

    tap("btn_save");
    tapText("确  定");
    EXPECT_EQ(sent(kSave).size(), 1u);
    // Set before the save's answer arrives, so that a query after it finds nothing pending. The
    // new text in row 2 has to come from the pending ability, for the silenced save leaves the
    // server's halo at 8 ~ 22.
    answerQuery(state());
    push(kSave, R"({"retCode": 1})");
    wait(0.1);
    EXPECT_EQ(text("node_property_2/lab_property"), "攻　　击：20 ~ 60(MAX)");
    EXPECT_FALSE(isShown("lab_result")) << "nothing pending is left to show";
    EXPECT_TRUE(find<Button>("btn_enchant").isEnabled());
}

TEST_F(HaloEnchanting, ThePickerListsEachGemOnceTheBestFirstAndPlacesTheChoice) {
    answerQuery(state());
    // With the fixture's four, stacks of one, four and two make three rows, not seven: a row
    // stands for a kind of gem.
    give(kBetterGem, 1);
    give(kWorseGem, 2);
    openWindow();
    tap("panel_gem");
    const ListView& list = find<ListView>("list_gems");
    ASSERT_EQ(list.getItemCount(), 3);
    // The box closes up under its rows, so that no bare band stands below them.
    const float underRows =
        list.getItems()[2]->getWorldBox().bottom() - list.getParent()->getWorldBox().bottom();
    EXPECT_LE(underRows, 32);
    EXPECT_EQ(list.getItems()[0]->getName(), "gem_7403");
    EXPECT_EQ(list.getItems()[2]->getName(), "gem_7400");
    forgetSent();
    tap("gem_7403/btn_use");
    EXPECT_FALSE(isShown("list_gems"));
    EXPECT_EQ(sent(kQuery).size(), 1u);
    EXPECT_EQ(text("lab_gemName"), "附魔宝珠·极品");
}

using HaloEnchantingOverTheBag = InGame;

TEST_F(HaloEnchantingOverTheBag, ItsMoneyBarLeavesTheBagsTitleToRead) {
    // The shapes run from 4:3 to wider than 2:1, and each size takes a fresh start of the client.
    for (const Size size : {Size{960, 640}, Size{1024, 768}, Size{1386, 640}, Size{2048, 1536}}) {
        restart({.size = size});
        goTo("growth/enchant");
        const Rect bar = find("panel_bg").getParent()->getChildByName("panel_gameMoneyRes")->getWorldBox();
        const Rect title = find("view_root/title_bar").getWorldBox();
        EXPECT_FALSE(bar.intersects(title)) << size.width << "x" << size.height;
        EXPECT_GE(find("panel_bg").getWorldBox().bottom(), 0) << size.width << "x" << size.height;
    }
}

}  // namespace
