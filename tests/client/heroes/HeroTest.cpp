/*
 * Runs the hero panel, its handbook and chooser, the HUD's hero list and the gender dialog against
 * a sandbox server whose start has one hero called, one dead and one more on board. State is
 * changed in three ways: server() and the session's raise() alter the sandbox itself, push() hands
 * the client a record directly, and tap() acts as the player. After a change on the server's side
 * settle() lets its effects reach the client before anything is checked. Several tests measure
 * world boxes instead of texts, since they guard the layout. Expected values are mostly read from
 * the live model or worked out from the numbers pushed.
 */
#include "app/Format.h"
#include "app/views/heroes/Hero/HeroMagicCell.h"
#include "app/views/heroes/Hero/HeroRedDots.h"
#include "core/MainPlayerModel.h"
#include "core/data/SkillInfo.h"
#include "engine/animation/Timeline.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Shell.h"
#include "sandbox/game/Session.h"
#include "tests/client/Fixtures.h"
#include "tests/client/Recipes.h"
#include "tests/harness/tour/Room.h"

#include <set>
#include <vector>

namespace {

// The advanced start: 燕北辰 (4) called in slot 1, 姬流火 (8) dead in slot 2, 白鹿翁 (6) in slot 3.
class Heroes : public InGame {
protected:
    // The request picks what the panel opens on: extParam asks for a job's slot and frameID for a
    // page. Left empty, the panel chooses for itself.
    void openHeroes(const Json& request = {}) { open(PanelID::HeroPanel, request); }
    // Read from the model so that the level cap can be tested whatever level the start gives the
    // player.
    int playerLevel() const { return MainPlayerModel::getInstance().getLevel(); }
};

TEST_F(Heroes, TheFirstHeroShownIsTheCalledOneOrTheAskedJobs) {
    openHeroes();
    EXPECT_EQ(text("Text_HeroName"), "燕北辰");
    closeAll();
    // The asked job sits above the low 16 bits: 2 * 65536 + 2 is 131074, whose upper part is 2,
    // and that leads to the wizard in slot 2, dead though he is.
    openHeroes(Json::object({{"extParam", 2 * 65536 + 2}}));
    EXPECT_EQ(text("Text_HeroName"), "姬流火");
    closeAll();

    server(R"({"attr": {"INTVALUE_SELECTED_HEROID": 0}})");
    openHeroes();
    EXPECT_EQ(text("Text_HeroName"), "姬流火") << "with none called, slot 2 comes first";
}

TEST_F(Heroes, EachHeroWearsClothesOfItsOwn) {
    openHeroes();
    // A set keeps equal names once, so two heroes sharing a body picture would leave fewer than
    // three entries.
    std::set<std::string> bodies;
    for (const char* slot : {"Node_CardSlot1", "Node_CardSlot2", "Node_CardSlot3"}) {
        tap(slot);
        // The figure is looked up again after each tap, so the picture read belongs to the slot
        // just chosen.
        const Node& figure = *find("Node_Figure").getChildren().front();
        bodies.insert(figure.find<Sprite>("body").getPictureName());
    }
    EXPECT_EQ(bodies.size(), 3u) << *bodies.begin();
}

TEST_F(Heroes, EverySoulStoneIsTheOneStoneNeitherAFaceNorGear) {
    const Recipes recipes;
    const ItemTable& items = LocalDataManager::getInstance().items();
    // Collects the icons that a soul stone must not use: those of the twelve avatars and those of
    // the items whose race lies below ITEM_RACE_EQUIP_MAX.
    std::set<std::string> faces;
    for (int hero = 1; hero <= 12; ++hero)
        faces.merge(recipes.icons(fmt::format("image/textures/Hero/HeroAvatar/hero_{}.png", hero)));
    for (const int id : items.ids())
        if (const Ref<ItemInfo> item = items.find(id); item->getRace() < TItemRace::ITEM_RACE_EQUIP_MAX)
            faces.merge(recipes.icons(itemPicture(item->getPicID())));
    std::set<std::string> stones;
    for (const int id : items.ids()) {
        const Ref<ItemInfo> item = items.find(id);
        if (item->getRace() != TItemRace::ITEM_RACE_HEROCARD) continue;
        const std::string picture = itemPicture(item->getPicID());
        // Stones may differ in their icons but not in outline, so the outline's path is gathered
        // here and must come to a single entry.
        stones.insert(recipes.record(picture)["path"].asText());
        for (const std::string& icon : recipes.icons(picture))
            EXPECT_FALSE(faces.contains(icon)) << item->getName() << " is drawn as " << icon;
    }
    // Has to stop the test on an empty set, because the next line dereferences begin(). One entry
    // is not enough by itself: stones that all lack a path would also collapse into one, the empty
    // string, which is why that is checked next.
    ASSERT_EQ(stones.size(), 1u) << "soul stones of differing shapes";
    EXPECT_NE(*stones.begin(), "") << "a soul stone is drawn from the stone's outline";
}

TEST_F(Heroes, AnEmptySlotOfTheAskedJobShowsNoHeroAndIgnoresTaps) {
    // Takes hero 6 out of slot 3 on the server's side, before the panel is opened, so that the
    // slot of job 3 is empty when it is asked for.
    servers().session().raise("CM_HEROCARD_CHGSTATUS", Json::object({{"HeroID", 6}, {"Status", 1}}));
    settle();
    openHeroes(Json::object({{"extParam", 3 * 65536}}));
    EXPECT_TRUE(isShown("Node_NoHeroInfo"));
    EXPECT_EQ(text("Node_CardSlot3/Text_Lock"), "未解锁");
    EXPECT_FALSE(find("Node_CardSlot3").isTouchEnabled());
    // With no hero to show, the numbers read zero and do not keep those of another hero.
    EXPECT_EQ(text("Text_Level"), "0");
    EXPECT_EQ(text("Text_DC"), "0~0");
    EXPECT_FALSE(find("Button_Upgrade").isEnabled());
}

TEST_F(Heroes, TheHeroCannotRiseAboveThePlayerAndNoGoldIsTestedBeforeSending) {
    openHeroes();
    // A hero level equal to the player's is already too high to rise from. One below, as pushed
    // further down, is the highest level that lets the request out.
    push("SM_HERO_ABILITY", Json::object({{"HeroID", 4}, {"Level", playerLevel()}, {"NextExp", 1}}));
    tap("Button_QuickUpgrade");
    EXPECT_TRUE(sent("CM_HERO_REQ_UPGRADE").empty());
    // The refusal's message is looked for after a second has passed, not straight after the tap.
    wait(1);
    EXPECT_TRUE(showsText("英雄等级不可超过主号等级！"));
    push("SM_HERO_ABILITY",
         Json::object({{"HeroID", 4}, {"Level", playerLevel() - 1}, {"NextExp", 1'000'000'000}}));
    // Held replies keep the pushed level in place between the two taps. The next level costs a
    // thousand million here, and the requests still leave, since the client does not weigh the
    // cost itself.
    servers().holdReplies();
    tap("Button_Upgrade");
    // Both buttons send the same message and differ in UpgradeMode: 0 for the plain one, 1 for the
    // quick one.
    EXPECT_EQ(lastSent("CM_HERO_REQ_UPGRADE")["UpgradeMode"], 0);
    tap("Button_QuickUpgrade");
    EXPECT_EQ(lastSent("CM_HERO_REQ_UPGRADE")["UpgradeMode"], 1);
}

TEST_F(Heroes, ABarWithoutAHighestIsEmptyAndLuckBelowZeroReadsZero) {
    openHeroes();
    // No highest HP or MP is given, so the bar would have to divide 5 by 0; it must stay at 0
    // percent while the text still shows both numbers.
    push("SM_HERO_ABILITY", R"({"HeroID": 4, "Level": 3, "HP": 5, "MP": 0, "Abilities": {"Values": [
        {"ID": "ABILITY_LUCK", "Value": -3}]}})");
    EXPECT_EQ(find<ProgressBar>("LoadingBar_HP").getPercent(), 0);
    EXPECT_EQ(text("Text_HP"), "5/0");
    EXPECT_EQ(text("Text_Luck"), "0");
}

TEST_F(Heroes, AHeroOnBoardInTheChosenSlotIsShownOnTheVisiblePage) {
    openHeroes();
    tap("Button_HeroOperate");
    // The menu's caption has one space between its characters and the card's button has two. The
    // texts are compared as they stand, so the spacing matters.
    tapText("替 换");
    EXPECT_EQ(text("hero_1/Button_Onboard"), "替  换");
    EXPECT_FALSE(isShown("hero_4/Button_Onboard")) << "the hero already in the slot";
    tap("hero_1/Button_Onboard");
    // ReadyIdx is the slot to fill. Hero 1 goes into slot 1 in place of hero 4, and the page
    // behind must change to him without another tap.
    EXPECT_EQ(lastSent("CM_HEROCARD_CHGSTATUS")["ReadyIdx"], 1);
    EXPECT_EQ(text("Text_HeroName"), "石惊川");
    EXPECT_EQ(text("Text_Level"), "30");
}

// A slot's few heroes stand in the middle of the chooser's room, a row of the grid apart, rather than in its
// top left corner over a blank page.
TEST_F(Heroes, TheChoosersFewCardsStandInTheMiddleOfItsRoom) {
    openHeroes();
    tap("Button_HeroOperate");
    tapText("替 换");
    const Rect first = find("hero_1").getWorldBox();
    const Rect second = find("hero_4").getWorldBox();
    EXPECT_NEAR(second.left() - first.left(), 136, 0.5F);
    EXPECT_NEAR(second.top(), first.top(), 0.5F);
    // The cards begin 20 points inside this area, so it is the area that gets centred within its
    // parent, and the cards with it.
    const Node& area = find("Node_HeroCardDisplay");
    EXPECT_NEAR(first.left() - area.getWorldBox().left(), 20, 0.5F) << "the grid's inset";
    const Node& room = *area.getParent();
    EXPECT_LT(largestEmptyBand(room), room.getContentSize().height / 3);
    // The middle lies between the first card's left edge and the second's right edge. Twelve
    // points of play allow for uneven margins.
    EXPECT_NEAR((first.left() + second.right()) / 2, room.getWorldBox().center().x, 12);
}

// The handbook's twelve heroes take three rows of the Part's 198-point cells, more than its room holds: it
// shows the two whole rows that fit, and the third wholly out of sight until scrolled to.
TEST_F(Heroes, TheHandbooksRowsShowWholeWhereTheyOverflowItsRoom) {
    openHeroes();
    tap("Button_PictorialHandbook");
    const auto& area = find<ScrollView>("Node_HeroCardDisplay");
    // Checked first, because a grid that fits could not have a row cut and the next check would
    // then prove nothing.
    EXPECT_GT(area.getInnerContainerSize().height, area.getContentSize().height) << "the grid overflows";
    EXPECT_EQ(rowsCutByTheView(area), std::vector<float>{});
    // Three rows need 3 * 198 = 594 points; the view is cut to two, 396, so that its lower edge
    // falls between rows.
    EXPECT_NEAR(area.getContentSize().height, 2 * 198, 0.5F);
}

// The detail tabs belong to the hero detail panel: the handbook and the chooser, which take its place, hide
// them, so no tab stands lit beside cards it does not turn, and the slot's hero brings them back.
TEST_F(Heroes, TheCardAreaHidesTheDetailTabsAndTheSlotsHeroBringsThemBack) {
    openHeroes();
    ASSERT_TRUE(isShown("tab_1"));
    tap("Button_PictorialHandbook");
    EXPECT_FALSE(isShown("tab_1")) << "the handbook";
    // A second tap on the handbook does not work as a toggle: the cards stay and the tabs stay
    // hidden.
    tap("Button_PictorialHandbook");
    EXPECT_FALSE(isShown("tab_1")) << "the handbook again";
    // The operate button belongs to a hero's page, so the test goes back to a slot before it opens
    // the chooser.
    tap("Node_CardSlot1");
    EXPECT_TRUE(isShown("tab_1"));
    tap("Button_HeroOperate");
    tapText("替 换");
    EXPECT_FALSE(isShown("tab_1")) << "the chooser";
}

// The chosen entry of the left column shows: a slot by its frame, the handbook and god-skills buttons by the
// looping mark that stands 20 points left of the chosen one; a slot's hero takes the choice back and hides
// it.
TEST_F(Heroes, TheMarkOfTheChosenButtonFollowsTheChoiceAndASlotHidesIt) {
    openHeroes();
    EXPECT_FALSE(isShown("img_btnSelAni")) << "a slot is chosen";
    // The ASSERT inside leaves only this lambda, not the test, so the later choices are still
    // checked when one fails; the trace names the button concerned.
    const auto expectBeside = [&](const char* name) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(isShown("img_btnSelAni"));
        Node& mark = find("img_btnSelAni");
        EXPECT_TRUE(mark.timeline().isPlaying());
        const Rect button = find(name).getWorldBox();
        const Rect box = mark.getWorldBox();
        EXPECT_NEAR(box.center().x, button.left() - 20, 0.5F);
        EXPECT_NEAR(box.center().y, button.center().y, 0.5F);
        EXPECT_LE(box.right(), button.left()) << "beside the button, not over it";
    };
    tap("Button_PictorialHandbook");
    expectBeside("Button_PictorialHandbook");
    tap("Button_heroCommonSkill");
    expectBeside("Button_heroCommonSkill");
    // Going back to the handbook shows that the mark moves up the column as well as down and is
    // not left at its last place.
    tap("Button_PictorialHandbook");
    expectBeside("Button_PictorialHandbook");
    tap("Node_CardSlot3");
    EXPECT_FALSE(isShown("img_btnSelAni")) << "the slot's hero";
    EXPECT_TRUE(isShown("Node_CardSlot3/img_selFrame"));
}

// The operate menu rises from its button over the hero's side; what the hero is doing (out, resting or its
// revival wait) stays in sight beside it.
TEST_F(Heroes, TheOperateMenuLeavesTheHerosStateInSight) {
    openHeroes();
    // Slot 1 holds a living hero and slot 2 a dead one, which covers both state nodes.
    for (const char* slot : {"Node_CardSlot1", "Node_CardSlot2"}) {
        SCOPED_TRACE(slot);
        tap(slot);
        tap("Button_HeroOperate");
        const Node& state = isShown("Node_WaitForRelive") ? find("Node_WaitForRelive") : find("Node_Alive");
        std::vector<Rect> lines;
        // Gathers the boxes of the shown nodes that carry text; the ASSERT below keeps an empty
        // list from passing the overlap check unnoticed.
        for (const Ref<Node>& node : Driver::shownBelow(state))
            if (Driver::textOf(*node)) lines.push_back(node->getWorldBox());
        ASSERT_FALSE(lines.empty());
        int entries = 0;
        for (const char* caption : {"下 阵", "替 换", "重 置", "复 活"}) {
            // The menu offers only the entries that suit the hero, so a missing caption is
            // skipped. The count of at least two makes sure that a menu did open.
            const Node* entry = tryFindText(caption);
            if (!entry) continue;
            ++entries;
            // The caption may be the button's own or that of a label inside it. In the second case
            // the parent's box is taken, as the whole entry must stay clear of the text.
            const Rect box = (dynamic_cast<const Button*>(entry) ? entry : entry->getParent())->getWorldBox();
            for (const Rect& line : lines) EXPECT_FALSE(box.intersects(line)) << caption;
        }
        EXPECT_GE(entries, 2);
        // A tap in the corner puts the menu away before the next slot is tapped.
        tapAt({4, 4});
    }
}

TEST_F(Heroes, TakingOffSendsTheReliveWaitAndAnyRestEmptiesTheSide) {
    openHeroes();
    tap("Node_CardSlot2");
    EXPECT_EQ(text("Text_ReliveCountDownTime"), "00:30:00");
    wait(2);
    EXPECT_EQ(text("Text_ReliveCountDownTime"), "00:29:58");
    tap("Button_HeroOperate");
    tapText("下 阵");
    // Taking a hero off reuses ReadyIdx for the seconds left until revival: 00:30:00 is 1800, and
    // two seconds later 1798 are sent.
    EXPECT_EQ(lastSent("CM_HEROCARD_CHGSTATUS")["ReadyIdx"].asInt(), 1798);
    EXPECT_TRUE(isShown("Node_NoHeroInfo"));
}

TEST_F(Heroes, ADeadHerosCardShowsItsWaitAtOnce) {
    openHeroes();
    tap("Node_CardSlot2");
    tap("Button_HeroOperate");
    tapText("替 换");
    // Read after the taps, since the wait has been running meanwhile; a fixed 00:30:00 could be a
    // second out.
    const int wait =
        MainPlayerModel::getInstance().getHeroManager()->getHeroCardInfoWithHeroID(8)->getWaitReliveSec();
    EXPECT_EQ(text("hero_8/Text_ReliveCountDownTime"), Time_sencondToHHMMSS(wait));
    EXPECT_FALSE(isShown("hero_8/Button_Onboard"));
    EXPECT_TRUE(find("hero_8/Sprite_HeroAvatar").isGrey());
    EXPECT_FALSE(find("hero_8/card").isGrey())
        << "a recruited hero's frame, and its relive button, stay bright";
    EXPECT_FALSE(find("hero_8/Button_Relive").isGrey());
    EXPECT_EQ(text("hero_2/Button_Onboard"), "替  换");
}

TEST_F(Heroes, TheHandbookListsEveryCardOfAJobWithItsStones) {
    openHeroes();
    tap("Button_PictorialHandbook");
    EXPECT_EQ(text("Text_Complete"), "8/12");
    tap("tab_sub4");
    // Text_Info serves two ends: the stones held and needed before recruiting, and the hero's
    // level once recruited.
    EXPECT_EQ(text("hero_9/Text_Info"), "60/60");
    EXPECT_TRUE(isShown("hero_9/Button_Recruit"));
    EXPECT_TRUE(find("hero_9/Sprite_HeroAvatar").isGrey());
    EXPECT_TRUE(find("hero_9/card").isGrey()) << "its frame";
    EXPECT_FALSE(find("hero_9/Button_Recruit").isGrey()) << "what takes the tap reads so";
    EXPECT_FALSE(find("hero_9/Text_HeroName").isGrey());
    EXPECT_FALSE(isShown("hero_1")) << "a warrior";
    // Recruiting must redraw the open card at once, taking the grey off frame and avatar and
    // raising the count from 8 to 9.
    tap("hero_9/Button_Recruit");
    EXPECT_EQ(text("hero_9/Text_Info"), "1级");
    EXPECT_FALSE(find("hero_9/card").isGrey());
    EXPECT_FALSE(find("hero_9/Sprite_HeroAvatar").isGrey());
    EXPECT_EQ(text("Text_Complete"), "9/12");
}

TEST_F(Heroes, TheRedDotsFollowGoldLevelAndTheCalledHero) {
    EXPECT_TRUE(HeroRedDots::hasNew());
    // The count is an expression that the sandbox works out, here the whole holding, so no gold is
    // left whatever the start gave.
    server(R"({"take": [{"item": -141, "count": "${count(-141)}"}]})");
    settle();
    EXPECT_FALSE(HeroRedDots::canLevelUp(4));
    server(R"({"give": [{"item": 141, "count": 1000000}]})");
    settle();
    EXPECT_TRUE(HeroRedDots::checkShowHeroByLevel());
    // At level 100 the two checks part: the floating button's goes false while hero 4 can still
    // rise.
    server(R"({"attr": {"INTVALUE_LEVEL": 100}})");
    settle();
    EXPECT_FALSE(HeroRedDots::checkShowHeroByLevel()) << "the floating button stops at level 100";
    EXPECT_TRUE(HeroRedDots::canLevelUp(4));
    server(R"({"attr": {"INTVALUE_SELECTED_HEROID": 0}})");
    settle();
    EXPECT_FALSE(HeroRedDots::checkShowHeroByLevel());
}

TEST_F(Heroes, TheEquipmentTabSoundsOnlyWithItsTidyUp) {
    openHeroes();
    // The first entry spells out its type, from which that of the whole braced list is deduced.
    for (const auto& [tab, sounds] :
         {std::pair<const char*, std::vector<std::string>>{"tab_2", {"sound/104.mp3"}},
          {"tab_3", {"sound/112.mp3"}},
          {"tab_1", {"sound/112.mp3"}}}) {
        // Cleared for each tab, as the whole list of sounds is compared: a second sound, or a
        // wrong one, fails.
        forgetSounds();
        tap(tab);
        EXPECT_EQ(playedSounds(), sounds) << tab;
    }
}

// A fixed text ("1|" and the text) shows as it stands, in full colour, whatever the player holds.
TEST_F(Heroes, AStudyableSkillsFixedTextStandsAsItIsWithoutALearnButton) {
    const auto skill = SkillInfo::create();
    skill->setMagicID(199);
    skill->setName("破军");
    skill->setMagicTag(MagicTag::hero);
    skill->setNeedItemID(8006);
    skill->setNeedItemCnt(1);
    skill->setEffect("1|<font color='0xFFFFCB5A'>英雄觉醒后领悟</font>");
    // The needed item is held and canStudy is set below, so the learn button is hidden because of
    // the fixed text and not for want of something.
    give(8006);
    openHeroes();
    tap("tab_3");
    const auto cell =
        make<HeroMagicCell>(skill, LearnMagicInfo{.canStudy = true, .MagicID = 199, .LearnNeedItem = 8006});
    find("Node_HeroMagicInfo").addChild(cell);
    cell->updateDisplay();
    // The font tag is markup and the leading "1|" a marker; neither may appear in what the player
    // reads.
    EXPECT_EQ(Driver::textOf(cell->find("panel_noDes")), "英雄觉醒后领悟");
    EXPECT_FALSE(cell->find("Button_LearnMagic").isVisible());
    EXPECT_FALSE(cell->find("Text_MagicNotLearnedTip").isVisible());
    EXPECT_FALSE(cell->find("Sprite_MagicIcon").isGrey()) << "in full colour";
}

TEST_F(Heroes, AHeroSkillRisesByItsMissingExperienceOnceUntilAnswered) {
    openHeroes();
    tap("tab_3");
    push("SM_HERO_MAGICADD",
         R"({"HeroID": 4, "MagicInfo": {"MagicID": 102, "Level": 2, "MaxLevel": 5, "Exp": 40,
        "MaxExp": 100, "AddExpItemID": 242, "AddExpItemNum": 2, "NextNeedLevel": 10, "IsSwitchOpen": true}})");
    tapText("旋刃");
    // From 40 to 100 experience 60 are missing, and at two items a point that costs 120. The
    // request below carries the 60, not the number of items.
    EXPECT_EQ(text("Text_NeedItemCnt"), "x120");
    // The request gets an empty answer, so no acknowledgement arrives and the second tap finds the
    // button locked.
    answer("CM_HERO_REQ_ADDSKILLEXP");
    tap("Button_Upgrade1");
    tap("Button_Upgrade1");
    EXPECT_EQ(sent("CM_HERO_REQ_ADDSKILLEXP").size(), 1u);
    EXPECT_EQ(lastSent("CM_HERO_REQ_ADDSKILLEXP")["Param"], 60);
    // The acknowledgement names skill 999, not the 102 that was raised, and must free the button
    // all the same.
    push("SM_HERO_ACK_ADDSKILLEXP", R"({"HeroID": 4, "SkillID": 999})");
    tap("Button_Upgrade1");
    EXPECT_EQ(sent("CM_HERO_REQ_ADDSKILLEXP").size(), 2u) << "any answer unlocks";
}

TEST_F(Heroes, TheComboSkillTakesOneStepAndNamesItsShortage) {
    openHeroes();
    tap("tab_3");
    push("SM_HERO_MAGICADD",
         R"({"HeroID": 4, "MagicInfo": {"MagicID": 201, "Level": 1, "MaxLevel": 5, "Exp": 0,
        "MaxExp": 10, "AddExpItemID": 725, "AddExpItemNum": 5, "NextNeedLevel": 200, "IsSwitchOpen": true}})");
    // Takes all but four of the pages, one short of the five that a step costs.
    server(R"({"take": [{"item": 725, "count": "${count(725) - 4}"}]})");
    settle();
    tapText("双锋破阵");
    EXPECT_EQ(text("Text_NeedItemInfo"), "合击书页  x  4/5");
    tap("Button_Upgrade1");
    EXPECT_TRUE(sent("CM_HERO_REQ_ADDSKILLEXP").empty());
    give(725);
    tap("Button_Upgrade1");
    // Ten points of experience are missing, yet one step is sent: this skill is not raised by the
    // whole shortage as the others are. NextNeedLevel is 200 and does not hold the request back.
    EXPECT_EQ(lastSent("CM_HERO_REQ_ADDSKILLEXP")["Param"], 1) << "the hero's level is not asked";
}

TEST_F(Heroes, TheHudPanelListsTheOtherHeroesAndItsHintShowsUntilOpened) {
    EXPECT_TRUE(isShown("clickSwitchTips"));
    tap("Panel_Hero1/Button_Hero");
    EXPECT_TRUE(isShown("Panel_Hero2") && isShown("Panel_Hero3"));
    EXPECT_FALSE(isShown("clickSwitchTips"));
    tap("Panel_Hero2/Button_Hero");
    EXPECT_TRUE(sent("CM_HERO_RECALL").empty()) << "a dead hero is not called";
    // The second tap on the called hero folds the list again, and the hint must not return with
    // that.
    tap("Panel_Hero1/Button_Hero");
    EXPECT_FALSE(isShown("Panel_Hero2"));
    EXPECT_FALSE(isShown("clickSwitchTips")) << "for good";
    server(R"({"attr": {"INTVALUE_SELECTED_HEROID": 0}})");
    settle();
    EXPECT_FALSE(isShown("Panel_Hero1"));
}

TEST_F(Heroes, TheAdvancePageOpensByItsFrameAndFollowsANewHeroOnBoard) {
    openHeroes(Json::object({{"frameID", 5}, {"guideMode", 1}}));
    EXPECT_EQ(text("txt_now_lv"), "3阶");
    EXPECT_FALSE(isShown("tab_5"));
    // Puts hero 1 into slot 1 on the server's side while the page shows hero 4, so the page has to
    // ask for the newcomer's rank by itself.
    servers().session().raise("CM_HEROCARD_CHGSTATUS",
                              Json::object({{"HeroID", 1}, {"Status", 2}, {"ReadyIdx", 1}}));
    settle();
    EXPECT_EQ(lastSent("MODULE_ID_HERO_RANK FUNC_UPDATE_HERO_RANK_INFO")["HeroID"], 1);
    EXPECT_EQ(text("txt_now_lv"), "0阶") << "the former hero's record is not drawn for the new one";
}

TEST_F(Heroes, AnAdvanceShortOfGoldWithStonesHeldAsksWhereGoldComesFrom) {
    server(R"({"take": [{"item": -141, "count": "${count(-141)}"}]})");
    openHeroes(Json::object({{"frameID", 5}}));
    tap("btn_advance");
    EXPECT_TRUE(sent("MODULE_ID_HERO_RANK FUNC_UPGRADE_HERO_RANK_LEVEL").empty());
    // The tap is turned into a question about item 141, the gold, because that is what is short;
    // no advance is sent.
    EXPECT_EQ(lastSent("MODULE_ID_QUICK_HELP FUNC_ID_REQ_ITEMID")["itemid"], 141);
}

TEST_F(Heroes, TheGenderChoiceAnswersByItselfAfterThirtySeconds) {
    push(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_SHOW_HERO_GENDER_UI,
         R"({"job": 3, "gender": 2})");
    EXPECT_EQ(text("textTime"), "(30秒后自动确认当前选择)");
    // Stops just short of the thirty seconds; the next wait reaches 30.5 and passes the limit.
    wait(29.5);
    EXPECT_TRUE(sent("MODULE_ID_UI FUN_CHOOSE_HERO_GENDER").empty());
    wait(1);
    // Untouched, the dialog sends back the job and gender it was opened with. The text is compared
    // whole, so a further field would fail too.
    EXPECT_EQ(lastSent("MODULE_ID_UI FUN_CHOOSE_HERO_GENDER").dump(), R"({"job":3,"gender":2})");
    EXPECT_FALSE(isShown("btnSure"));
}

}  // namespace
