/*
 * Covers the cross-server wars in their two places: the activity page inside the cross-server
 * frame, and the separate war panel that the server opens with a push. In both, a module's base
 * message brings lists and texts, and its change message brings flags, states and owners. The
 * tests push such messages and then read the nodes, or count the requests that a tap has caused.
 * The two places number their war nodes differently: the activity page by list item id from 1, the
 * panel by position from 0.
 */
#include <fmt/core.h>

#include "app/views/activities/centre/ActivityPage.h"
#include "app/views/bosses/KuaFuZhan/KuaFuZhanView.h"
#include "app/views/bosses/crossService/CrossActivity.h"
#include "app/views/bosses/crossService/CrossFrameView.h"
#include "app/views/stage/UIRootView.h"
#include "core/HTMLLabel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"
#include "tests/client/Recipes.h"
#include "tests/harness/tour/Room.h"

namespace {

constexpr const char* kListBase = "MODULE_ID_JUMPAREA_LIMIT_ACTIVITY_PANEL FUNC_ID_SEND_BASECONFIG";
constexpr const char* kListChange = "MODULE_ID_JUMPAREA_LIMIT_ACTIVITY_PANEL FUNC_ID_SEND_CHGINFO";
constexpr const char* kMeleeBase = "MODULE_ID_JUMPAREA_FIGHTING FUNC_ID_SEND_BASECONFIG";
constexpr const char* kMeleeChange = "MODULE_ID_JUMPAREA_FIGHTING FUNC_ID_SEND_CHANGEINFO";
constexpr const char* kCastleChange = "MODULE_ID_JUMPAREA_VLG FUNC_ID_SEND_CHANGEINFO";
constexpr const char* kPanel = "MODULE_ID_JUMP_AREA_PANEL FUNC_ID_SEND_BASECONFIG";

class CrossWars : public InGame {
protected:
    void openWars() { open(PanelID::JumpAreaLimitActivityPanel, Json::object({{"frameID", 1}})); }
};

TEST_F(CrossWars, TheFirstShowingAsksTheListThenItsChangesThenTheChosenWar) {
    openWars();
    // The instance is dereferenced further down, so the test stops here if the page was not built.
    ASSERT_NE(CrossActivity::getInstance(), nullptr);
    // The page focuses on entering and again on the frame's showing; each base reply asks the changes.
    EXPECT_FALSE(sent(kListBase).empty());
    // The two counts are compared with each other and not with a fixed number, because the list
    // may be asked for more than once.
    EXPECT_EQ(sent(kListChange).size(), sent(kListBase).size());
    EXPECT_TRUE(isShown("war_1"));
    EXPECT_FALSE(isShown("war_6")) << "hidden by its change";
    ASSERT_NE(CrossActivity::getInstance()->page(), nullptr);
    EXPECT_EQ(text("Panel_ActivityDetailInfo/page/Text_OpenTime"), "每周二、四 20:00");
}

// A list of fewer wars than its column holds ends under its last line, with nothing drawn in the room below,
// and grows again for the wars that a later change shows.
TEST_F(CrossWars, AShortListEndsUnderItsLastLineAndGrowsForTheWarsShownLater) {
    openWars();
    // Builds a change for all six wars with the first ones shown: showing(2) gives HideFlag 0 to
    // wars 1 and 2 and HideFlag 1 to wars 3 to 6.
    const auto showing = [](int wars) {
        Json changes = Json::array();
        for (int id = 1; id <= 6; ++id)
            changes.push(Json::object({{"ListItemID", id}, {"HideFlag", id <= wars ? 0 : 1}}));
        return changes;
    };
    const Node& list = find("ListView_ActivityItems");
    // The order makes the list grow from 1 to 5 and then shrink to 2, so a height that follows in
    // one direction only would fail.
    for (const int wars : {1, 5, 2}) {
        push(kListChange, showing(wars));
        for (int id = 1; id <= 6; ++id) EXPECT_EQ(isShown(fmt::format("war_{}", id)), id <= wars) << id;
        EXPECT_LT(largestEmptyBand(list), list.getContentSize().height / 3) << wars;
        const float foot = find(fmt::format("war_{}", wars)).getWorldBox().bottom();
        // The foot of the last shown war and the foot of the list must meet within half a unit.
        EXPECT_NEAR(list.getWorldBox().bottom(), foot, 0.5F) << wars;
    }
}

TEST_F(CrossWars, ChoosingAWarAsksOnlyItsChangeOnceHeldAndAnotherModuleAsksNothing) {
    openWars();
    // Opening on war 1 has already fetched the melee's base. That is why the return to war 1 below
    // asks for its change alone.
    ASSERT_FALSE(sent(kMeleeBase).empty());
    tap("war_3");
    EXPECT_EQ(text("Panel_ActivityDetailInfo/page/Text_OpenTime"), "每周五 20:00");
    // The tap on war 3 sends requests of its own, and they must not count towards the return to
    // war 1.
    forgetSent();
    tap("war_1");
    EXPECT_TRUE(sent(kMeleeBase).empty());
    EXPECT_EQ(sent(kMeleeChange).size(), 1u);
    forgetSent();
    tap("war_5");
    // Four modules with two functions each make eight keys, and choosing war 5 may send none of
    // them.
    for (const char* war : {"FIGHTING", "VLG", "ATTACK_DEFENCE", "DIG_MINE"}) {
        for (const char* function : {"FUNC_ID_SEND_BASECONFIG", "FUNC_ID_SEND_CHANGEINFO"})
            EXPECT_TRUE(sent(fmt::format("MODULE_ID_JUMPAREA_{} {}", war, function)).empty());
    }
    EXPECT_EQ(text("Panel_ActivityDetailInfo/page/Text_OpenTime"), "每周二、四 20:00")
        << "a war without a page keeps the page before";
}

TEST_F(CrossWars, TheHotSignalLightsTheCellsAndMainTabTwoEvenForAHiddenWar) {
    openWars();
    // Only war 9 carries a HotFlag, and the next push hides it. War 1 is shown without a flag, so
    // its cell has to stay dark while the main tab lights up.
    push(kListBase, R"([{"ListItemID": 1, "ModuleID": 1119, "ListItemName": "跨服乱战", "IconID": 5831},
                        {"ListItemID": 9, "ModuleID": 1121, "ListItemName": "跨服攻城", "IconID": 5830, "HotFlag": 2}])");
    push(kListChange, R"([{"ListItemID": 1, "HideFlag": 0}, {"ListItemID": 9, "HideFlag": 1}])");
    // The signal has no body of its own, so the list and its changes must be in place before it
    // arrives.
    push("MODULE_ID_JUMPAREA_LIMIT_ACTIVITY_PANEL FUNC_ID_SEND_ALL_HOT_INFO", "");
    EXPECT_FALSE(isShown("war_1/Image_HasNew"));
    EXPECT_TRUE(isShown("tab_main_2/img_hasNew_1"));
}

TEST_F(CrossWars, BelowTheLevelTheWarShowsItsGateInPlaceOfTheWayIn) {
    // The level is set before the page opens, and 52 falls short of the 55 that the war asks for.
    server(R"({"attr": {"INTVALUE_LEVEL": 52}})");
    openWars();
    EXPECT_FALSE(isShown("Panel_Entry/Button_Enter"));
    EXPECT_EQ(text("Panel_NoEntry/Text_NeedLevel"), "55级开启");
}

// The cross-server boss's row shows the boss, not the flag of the activity centre's tower, and a castle's
// vacant seat an empty seat of its own, not the figure that any unknown person gets.
TEST_F(CrossWars, TheBossWarAndAVacantSeatShowDrawingsOfTheirOwn) {
    openWars();
    const Recipes recipes;
    // Follows a picture to its drawing: the recipe names an art file, and the title inside that
    // file says what is drawn. The path is cut from "art/" up to and including ".svg", which is
    // where the + 4 comes from.
    const auto drawingOf = [&](const std::string& picture) {
        const std::string recipe = recipes.of(picture);
        const size_t at = recipe.find("art/");
        // A picture whose recipe has no art file gives an empty name, which fails the comparison
        // with the expected title.
        if (at == std::string::npos) return std::string();
        const std::string file = recipe.substr(at, recipe.find(".svg", at) + 4 - at);
        const std::string art = Disk::read(FileUtils::shippedFolder() + "/theme/" + file).value_or("");
        // Seven is the length of "<title>", so this points at the first character of the title.
        const size_t open = art.find("<title>") + 7;
        return art.substr(open, art.find("</title>") - open);
    };
    const Node& quality = find("war_5/Image_Quality");
    // The icon is taken as the first child, so there must be exactly one for the test to look at
    // the right picture.
    ASSERT_EQ(quality.getChildrenCount(), 1);
    const std::string icon = dynamic_cast<const Sprite&>(*quality.getChildren().front()).getPictureName();
    EXPECT_EQ(recipes.icons(icon), std::set<std::string>()) << icon;
    EXPECT_EQ(drawingOf(icon), "跨服首领") << icon;

    tap("war_2");
    const std::string seat =
        find<Sprite>("Panel_ActivityDetailInfo/page/Image_Manager1Placeholder").getPictureName();
    EXPECT_TRUE(isShown("Panel_ActivityDetailInfo/page/Image_Manager1Placeholder"));
    EXPECT_EQ(recipes.icons(seat), std::set<std::string>()) << seat;
    EXPECT_EQ(drawingOf(seat), "虚位以待") << seat;
}

class WarPanel : public InGame {
protected:
    // The push itself opens the panel. Its wars become nodes by position: war_0 is the melee,
    // war_1 the castle and war_2 the third entry.
    void openPanel() {
        push(
            kPanel,
            R"([{"ListItemName": "跨服乱战", "ModuleID": 1119}, {"ListItemName": "跨服攻城", "ModuleID": 1121},
                        {"ListItemName": "跨服攻防", "ModuleID": 1113}])");
    }
    // Null while no panel stands, which the tests use to tell whether it has opened or closed.
    static Node* panel() { return UIRootView::getKuaFuZhanView(); }
};

TEST_F(WarPanel, ACastleLeftWithoutAGuildEmptiesItsSeatsAndItsName) {
    openPanel();
    tap("war_1");
    // The castle starts with an owner, so the emptiness checked below is a change and not the
    // initial state.
    EXPECT_EQ(text("Text_GuildName"), "断剑门");
    EXPECT_TRUE(showsText("铁无涯"));
    // The chief is still sent although the guild name is empty, so the seats must be emptied
    // because of the missing guild and not because of a missing chief.
    push(kCastleChange, R"({"VLGGuildName": "", "VLGGuildChief": "铁无涯|1|2|3302|3410|3703"})");
    EXPECT_EQ(text("Text_GuildName"), "");
    EXPECT_FALSE(showsText("铁无涯"));
    for (const auto& [seat, post] :
         {std::pair{"Chief", "城  主"}, {"Manager1", "副城主"}, {"Manager2", "副城主"}}) {
        EXPECT_TRUE(isShown(fmt::format("Node_{}/noPlayer", seat))) << seat;
        // An empty seat is drawn, as the activity centre's castle draws it, not left an empty frame, and
        // still names its post, as the seats beside it do.
        EXPECT_EQ(find<Sprite>(fmt::format("Node_{}/noPlayer/img_vacant", seat)).getPictureName(),
                  "figure/vacant-post")
            << seat;
        EXPECT_EQ(text(fmt::format("Node_{}/noPlayer", seat)), fmt::format("{} 虚位以待", post)) << seat;
    }

    push("MODULE_ID_JUMPAREA_VLG FUNC_ID_SEND_BASECONFIG",
         R"({"PrizeInfo": "城主俸禄", "VLGWarRuleInfo": "规则"})");
    EXPECT_EQ(text("rich_prizeInfo"), "城主俸禄") << "a later base replaces the prize text";
    // The siblings are counted by name, because a lookup by name could not tell one text from two.
    int prizeTexts = 0;
    for (const Ref<Node>& child : find("rich_prizeInfo").getParent()->getChildren())
        prizeTexts += child->getName() == "rich_prizeInfo";
    EXPECT_EQ(prizeTexts, 1) << "replaced, not doubled";
}

TEST_F(WarPanel, TheMeleeWaysInFollowCanGoToAndCloseThePanelButTheCastlesStays) {
    openPanel();
    ASSERT_NE(panel(), nullptr);
    // The number of nodes beside the panel would rise if the second push stacked another panel on
    // the first.
    const size_t count = panel()->getParent()->getChildrenCount();
    Node* first = panel();
    openPanel();
    EXPECT_EQ(panel(), first) << "one panel at a time";
    EXPECT_EQ(first->getParent()->getChildrenCount(), count);
    // With CanGoTo at 0 the melee's button is disabled, whatever its Status says.
    push(kMeleeChange, R"({"Status": 1, "CanGoTo": 0})");
    EXPECT_FALSE(find<Button>("Button_Enter").isEnabled());
    tap("war_1");
    // Entering the castle sends its request and leaves the panel open, so the test can go on to
    // the melee.
    tap("Button_Enter");
    EXPECT_EQ(sent("MODULE_ID_JUMPAREA_VLG FUNC_ID_ENTER_ACTIVITY").size(), 1u);
    ASSERT_NE(panel(), nullptr);
    // The melee has to be chosen again, since Button_Enter acts for the war on show.
    tap("war_0");
    push(kMeleeChange, R"({"Status": 1, "CanGoTo": 1})");
    tap("Button_Enter");
    EXPECT_EQ(sent("MODULE_ID_JUMPAREA_FIGHTING FUNC_ID_ENTER_ACTIVITY").size(), 1u);
    // Entering the melee, unlike the castle, closes the panel.
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(WarPanel, AMeleePrizeRowEndsAtTheFirstUnknownItem) {
    push(kPanel, R"([{"ListItemName": "跨服乱战", "ModuleID": 1119}])");
    // The unknown item stands between two others. A row that merely skipped it would hold two
    // items, but this one ends after the first.
    push(kMeleeBase,
         R"({"RuleInfo": "规则", "PrizeList": [{"ItemID": 141, "QualityLv": 5}, {"ItemID": 999999},
                                                           {"ItemID": 406}]})");
    EXPECT_EQ(find<ListView>("ListView_Prize").getItemCount(), 1);
}

// Long rules and the castle's prize text wrap at their area's width and keep their size, rather than
// shrinking to one line's width.
TEST_F(WarPanel, ItsTextsWrapAtTheirAreaInTheirOwnSize) {
    // Wrapping needs all three checks: the size stays at 18, the text takes more than one line,
    // and no line runs past the width of its area.
    const auto expectWrapped = [](const Label& text, float width) {
        EXPECT_EQ(text.getDrawnFontSize(), 18.f);
        EXPECT_GT(text.getLineCount(), 1);
        EXPECT_LE(text.getTextBox().size.width, width);
    };
    constexpr const char* kLong =
        "每场乱战分红蓝两队，击败敌方玩家为本队积分，限时结束时积分高的一方获胜，胜方全员获得丰厚奖励。";
    openPanel();
    push(kMeleeBase, fmt::format(R"({{"RuleInfo": "{}"}})", kLong));
    auto& area = find<ScrollView>("ScrollView_Rule");
    // The rule text is the first child of the scroll area's inner container, and at(0) throws if
    // the container is empty.
    expectWrapped(dynamic_cast<const Label&>(*area.getInnerContainer().getChildren().at(0)),
                  area.getContentSize().width);

    tap("war_1");
    push("MODULE_ID_JUMPAREA_VLG FUNC_ID_SEND_BASECONFIG", fmt::format(R"({{"PrizeInfo": "{}"}})", kLong));
    const auto& prizes = find<Label>("rich_prizeInfo");
    // The width to keep to is that of the neighbouring Text_PrizeInfo, not that of the wrapped
    // label itself.
    expectWrapped(prizes, prizes.getParent()->getChildByName("Text_PrizeInfo")->getContentSize().width);
}

TEST_F(WarPanel, TheServerOffersItsWarsWhenTheFerryReachesTheOtherSide) {
    postLinkClick("", "Walk.Npc~1~40~29~守桥人老秦");
    // The walk to the ferryman takes time, and the ferry link is clicked only after it.
    wait(6);
    postLinkClick("", "Npc.Ferry");
    // The crossing has no fixed length, so the loop looks every quarter of a second and gives up
    // after 40 turns, that is 10 seconds. It ends as soon as the panel stands.
    for (int turn = 0; turn < 40 && !panel(); ++turn) wait(0.25);
    ASSERT_NE(panel(), nullptr);
    // Positions start at 0, so war_3 is the fourth war on offer, one more than openPanel() pushes.
    EXPECT_TRUE(isShown("war_3"));
}

}  // namespace
