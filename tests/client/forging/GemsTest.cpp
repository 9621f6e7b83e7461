/*
 * Exercises gem mounting through its model, its panel and its attribute texts. Most tests push
 * slot messages or change the bag and then ask the model which slots are flagged, which activation
 * level is new and which gems fit. The activation level already looked at is stored for each
 * character, so two tests leave the game and enter as another one. The last tests cover the stat
 * list, the names the guide uses and the rune tab.
 */
#include "app/Game_UserDefault.h"
#include "app/views/forging/gem/GemStatList.h"
#include "app/views/forging/gem/Model_Gem_Mountiong.h"
#include "app/views/forging/gem/Widget_Gem_Mountiong.h"
#include "app/views/stage/View_Guide.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/MsgCenter.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"
#include "tests/client/PastTheWelcome.h"
#include "tests/client/forging/Switches.h"

namespace {

constexpr int kRedSlot = 8;  // the right ring's, empty on the advanced server
// The slot that takes the green gems, items 521 and up in these tests.
constexpr int kGreenSlot = 5;

class Gems : public InGame {
protected:
    static Model_Gem_Mountiong& model() { return Model_Gem_Mountiong::getInstance(); }

    void gemServer(const char* rule) { server(Json::parse(rule), "gems"); }

    // The :: reaches the helper in Switches.h; a bare call would find this member and not compile.
    void openOnly(std::initializer_list<Module_Switch_ID> open) { ::openOnly(*this, open); }

    // Settles between the exit and the new entry, so that the first character is gone before the
    // second comes in.
    void leaveAndEnterAs(const std::string& name) {
        MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_EXIT_GAME);
        settle();
        enterGame(name);
    }
};

TEST_F(Gems, AlikeStacksMakeOneEntryAndBoundOnesComeFirst) {
    // 27 of the green gem lie in the bag; these fill that stack and start another.
    give(521, 9990);
    // One more green gem with a changed flag, which makes it bound, and a 524 whose MaxDura is 0.
    gemServer(R"({"give": [{"item": 521, "fields": {"CtrlFlags": "${newItem(521, 1).CtrlFlags + 1}"}},
                             {"item": 524, "fields": {"MaxDura": 0}}]})");
    const std::vector<BagGemEntry> gems = model().getPlayerGems(kGreenSlot);
    // The two entries are the bound 521 and the unbound 521 from several stacks; the 524 with
    // MaxDura 0 makes none.
    ASSERT_EQ(gems.size(), 2u);
    EXPECT_TRUE(gems[0].isBind);
    EXPECT_EQ(gems[1].count, 27 + 9990);
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    const auto stacks = player.getBagItemInfoVecWithItemID(521);
    // Works out by hand which stack the merged entry must point to: the unbound one in the lowest
    // bag cell. The start value 1 << 30 lies above the cells of the bag, so the first unbound
    // stack replaces it.
    int64_t lowest = 0;
    int lowestCell = 1 << 30;
    for (const Ref<ItemInfo>& stack : stacks) {
        const int cell = player.getBagItemList().getItemPosWithRecogID(stack->getRecogID());
        if (!stack->isBound() && cell < lowestCell)
            std::tie(lowestCell, lowest) = std::pair(cell, stack->getRecogID());
    }
    // The entry carries the RecogID of a real stack, not a place in the list.
    EXPECT_EQ(gems[1].idx, lowest);
    // A slot of another kind takes none of them.
    for (const BagGemEntry& gem : model().getPlayerGems(1)) EXPECT_LT(gem.itemID, 520);
}

TEST_F(Gems, ASlotIsFlaggedForAGemOfAHigherIdAndNotWhileTheModuleIsClosed) {
    // The weapon holds 505 and the bag only lower red gems; the empty ring takes any.
    std::vector<int> flagged = Model_Gem_Mountiong::hasNew();
    EXPECT_EQ(std::ranges::count(flagged, 2), 0);
    EXPECT_EQ(std::ranges::count(flagged, kRedSlot), 1);
    give(509);
    flagged = Model_Gem_Mountiong::hasNew();
    // 509 is higher than the mounted 505, so slot 2 is now flagged, and it is listed once.
    EXPECT_EQ(std::ranges::count(flagged, 2), 1);

    openOnly({Module_Switch_ID::MODUIE_RUNE});
    // The 509 is still in the bag; the closed module alone empties the list.
    EXPECT_TRUE(Model_Gem_Mountiong::hasNew().empty());
    EXPECT_FALSE(Model_Gem_Mountiong::hasNewActivate());
}

TEST_F(Gems, TheActivationLevelIsLookedAtOnceAndRemembered) {
    // The least mounted level of the advanced server is 0, for its empty slots.
    EXPECT_EQ(Model_Gem_Mountiong::getMountiongMiniActivateLevel(), 0);
    EXPECT_FALSE(Model_Gem_Mountiong::hasNewActivate());
    for (int pos = 1; pos <= 10; ++pos)
        push("MODULE_ID_GEM FUNC_SLOT_INFO", Json::object({{"pos", pos}, {"itemid", 502}, {"level", 2}}));
    // The progress adds up the ten slots, 10 * 2 = 20, while the activation level is the least of
    // them, 2.
    EXPECT_EQ(Model_Gem_Mountiong::getMountiongLoadingData().current, 20);
    EXPECT_TRUE(Model_Gem_Mountiong::hasNewActivate());
    // Looking stores the present level, and from then on a higher one is needed to count as new.
    Model_Gem_Mountiong::lookNewActivate();
    EXPECT_FALSE(Model_Gem_Mountiong::hasNewActivate());
    EXPECT_EQ(Game_UserDefault::get("gemActivateLevel").asInt(), 2);
    // Raises one slot of ten: the sum grows to 21 but the least level does not move.
    push("MODULE_ID_GEM FUNC_SLOT_INFO", R"({"pos": 1, "itemid": 503, "level": 3})");
    EXPECT_FALSE(Model_Gem_Mountiong::hasNewActivate());  // the least is still 2
}

TEST_F(Gems, WithoutSlotsNothingLightsAndNothingIsStored) {
    // Silenced before the new entry, so that the character comes in without any slots.
    answer("MODULE_ID_GEM FUNC_SEND_CONFIG");
    leaveAndEnterAs("青衫客");
    // No slots is a case of its own, apart from the level 0 that empty slots give.
    EXPECT_EQ(Model_Gem_Mountiong::getMountiongMiniActivateLevel(), Model_Gem_Mountiong::kNoActivation);
    EXPECT_FALSE(Model_Gem_Mountiong::hasNewActivate());
    Model_Gem_Mountiong::lookNewActivate();
    // Looking without slots must leave the key unset; a stored value would pass for a level
    // already seen.
    EXPECT_TRUE(Game_UserDefault::get("gemActivateLevel").absent());
    EXPECT_EQ(Model_Gem_Mountiong::getMountiongLoadingData().current, 0);
    EXPECT_TRUE(model().getPlayerGems(kRedSlot).empty());
}

TEST_F(Gems, EachCharacterRemembersItsOwnActivationLevel) {
    // The first character has seen level 5, so level 3 in each slot is nothing new to it.
    Game_UserDefault::set("gemActivateLevel", 5);
    for (int pos = 1; pos <= 10; ++pos)
        push("MODULE_ID_GEM FUNC_SLOT_INFO", Json::object({{"pos", pos}, {"itemid", 503}, {"level", 3}}));
    EXPECT_FALSE(Model_Gem_Mountiong::hasNewActivate());
    leaveAndEnterAs("青衫客");
    for (int pos = 1; pos <= 10; ++pos)
        push("MODULE_ID_GEM FUNC_SLOT_INFO", Json::object({{"pos", pos}, {"itemid", 503}, {"level", 3}}));
    // The same slots were pushed again, so the difference comes from the stored level: this
    // character has none.
    EXPECT_TRUE(Model_Gem_Mountiong::hasNewActivate());
}

// A mount sets the mark when its reply has retcode 0, and the next slot message uses it up. A
// reply of 1 leaves it unset, and so does sending a quick mount.
TEST_F(Gems, OnlyAMountThatSucceededPlaysOnTheNextRedraw) {
    Model_Gem_Mountiong::doAction_putOn(kRedSlot, 1);
    push("MODULE_ID_GEM FUNC_TAKE_ON", R"({"retcode": 0})");
    EXPECT_TRUE(model().willPutOn());
    push("MODULE_ID_GEM FUNC_SLOT_INFO", R"({"pos": 8, "itemid": 501, "level": 1})");
    EXPECT_FALSE(model().willPutOn());
    push("MODULE_ID_GEM FUNC_TAKE_ON", R"({"retcode": 1})");
    EXPECT_FALSE(model().willPutOn());
    Model_Gem_Mountiong::doAction_quickPutOn(kRedSlot);
    EXPECT_FALSE(model().willPutOn());
}

TEST_F(Gems, QuickMountGoesOutWithoutAFittingGemAndQuickAllOnlyForFlaggedSlots) {
    // With these gems out of the bag no slot is flagged, so the button for all slots has nothing
    // to send.
    server(
        R"({"take": [{"item": 501, "count": 27}, {"item": 503, "count": 6}, {"item": 511, "count": 27}]})");
    // Empties slot 1 before the panel opens, so that its button offers the quick mount.
    push("MODULE_ID_GEM FUNC_SLOT_INFO", R"({"pos": 1, "itemid": 0, "level": 0})");
    open(PanelID::GemMountingPanel);
    wait(0.5);
    forgetSent();
    tap("btn_quickAll");
    EXPECT_TRUE(sent("MODULE_ID_GEM FUNC_TAKE_ON_QUICK").empty());

    EXPECT_EQ(text("btn_action"), "快速镶嵌");
    tap("btn_action");
    // The single quick mount goes to the server even without a gem that fits, and the client also
    // asks where item 501 can be had.
    EXPECT_EQ(lastSent("MODULE_ID_GEM FUNC_TAKE_ON_QUICK")["pos"].asInt(), 1);
    EXPECT_EQ(lastSent("MODULE_ID_QUICK_HELP FUNC_ID_REQ_ITEMID")["itemid"].asInt(), 501);
}

TEST_F(Gems, TheAttributeTextWritesAPercentInFullOrWithTwoDecimals) {
    // Works on a copy, so the added abilities do not change the shared item data that other tests
    // read.
    const Ref<ItemInfo> gem = LocalDataManager::getInstance().lookupItemInfo(504)->copy();
    // The value is in hundredths of a percent: 250 is written 2.50%, and the 50 added below makes
    // 300, a whole 3% without decimals.
    gem->editBaseAbilities().add(AllTAbility::ABILITY_HP_INCREASE, 250);
    EXPECT_EQ(Widget_Gem_Mountiong::attributeText(*gem),
              "物理攻击:10 ~ 20\n魔法攻击:10 ~ 20\n道术攻击:10 ~ 20\n生命增幅:2.50%");
    gem->editBaseAbilities().add(AllTAbility::ABILITY_HP_INCREASE, 50);
    EXPECT_TRUE(Widget_Gem_Mountiong::attributeText(*gem).ends_with("\n生命增幅:3%"));
    // A pair shows only when both of its ends are there.
    const Ref<ItemInfo> blue = LocalDataManager::getInstance().lookupItemInfo(511)->copy();
    blue->editBaseAbilities().add(AllTAbility::ABILITY_AC, -1);
    // The pair was this gem's one line, so the text is empty and no half range is left.
    EXPECT_EQ(Widget_Gem_Mountiong::attributeText(*blue), "");
}

TEST_F(Gems, TheStatListGrowsWithTheServersAge) {
    // Day 1 shows five levels, day 2 seven and day 3 nine, where it stays; day 0 shows the full
    // nine too. Rows run from the highest level down to 1.
    const struct {
        int days;
        size_t rows;
        const char* highest;
    } cases[] = {{0, 9, "9级蓝宝石"},
                 {1, 5, "5级蓝宝石"},
                 {2, 7, "7级蓝宝石"},
                 {3, 9, "9级蓝宝石"},
                 {40, 9, "9级蓝宝石"}};
    for (const auto& [days, rows, highest] : cases) {
        const std::vector<GemAttr> list = GemStatList::rowsFor(2, days);
        // Has to stop the test on a wrong size, since front() and back() on an empty list are
        // undefined.
        ASSERT_EQ(list.size(), rows) << days;
        EXPECT_EQ(list.front().name, highest) << days;
        EXPECT_EQ(list.back().name, "1级蓝宝石");
        EXPECT_EQ(list.back().wufang, "100~200");
        EXPECT_EQ(list.back().gongji, "0");
    }
}

TEST_F(Gems, TheCloseButtonAnswersToBothOfTheGuidesNames) {
    restartPastTheWelcome(*this);
    open(PanelID::GemMountingPanel);
    wait(0.5);
    const View_Guide& guide = *View_Guide::getInstance();
    const Ref<Node> close = guide.getGuideWidget("btn_close", "turnTable");
    // Asserted first, because two missing widgets would compare equal below.
    ASSERT_TRUE(close);
    EXPECT_EQ(guide.getGuideWidget("btn_gem_close", "turnTable"), close);
    EXPECT_TRUE(guide.getGuideWidget("btn_gem_mounting", "turnTable"));
}

TEST_F(Gems, TheRunePanelOpensTheRuneTab) {
    open(PanelID::RunePanel);
    wait(0.5);
    EXPECT_EQ(text("lab_runeLevel"), "Lv.5");
    // The gem tab's slot name is absent, which shows that the panel did not open on that tab;
    // tryFind is used since find expects the node.
    EXPECT_FALSE(tryFind("lab_slotName"));
}

}  // namespace
