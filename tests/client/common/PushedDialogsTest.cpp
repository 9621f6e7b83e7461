/*
 * Plays the server's part against the running client: the tests push module messages with JSON
 * bodies, let time pass, then read the boxes and texts of nodes and the messages sent back. They
 * cover pushed buttons with their tips and hands, the menu that floats from a HUD button, a table,
 * an exchange list and the view of a lost fight. Places are compared as world boxes, so nodes
 * under different parents can be measured against one another. Two tests of activation bonuses
 * need no scene and call ActivateInfo::texts() on lists built in place.
 */
#include <fmt/core.h>

#include "app/views/common/floating/FloatDialog.h"
#include "app/views/common/floating/FloatMenuPanel.h"
#include "app/views/common/floating/Widget_CommonActivate.h"
#include "app/views/hud/MainUIView.h"
#include "app/views/stage/HudLanes.h"
#include "app/views/stage/HudLanesClear.h"
#include "engine/animation/Effect.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "tests/client/Fixtures.h"
#include "tests/client/common/HudTexts.h"

using PushedDialogs = InGame;

TEST_F(PushedDialogs, AButtonsTipPointsAtItWithItsTailAndCoversNothing) {
    const struct {
        const char* where;
        int x;
        int y;
    } cases[] = {
        {"in open ground", -400, 300},
        {"between the joystick and the chat", 250, 520},
    };
    for (const auto& each : cases) {
        // fmt::format turns each doubled brace into a single one, so only posx and posy are filled
        // in. The 30 seconds outlast the half second the round takes.
        push("MODULE_ID_UI SHOW_BUTTON", fmt::format(R"({{"btnid": 9, "btntype": 1, "posx": {}, "posy": {},
                                                          "caption": "报名参战", "lefttime": 30}})",
                                                     each.x, each.y));
        push("MODULE_ID_UI FUN_BUTTON_TIPINFO",
             R"({"buttonid": 9, "tipinfo": "报名即得丰厚奖励", "stayseconds": 0})");
        wait(0.5);
        const Node& bubble = find("ExtendButton_tips_9");
        const Rect box = bubble.getWorldBox();
        // The reach must not count the bubble itself, or the next check could not pass.
        const Rect reach = HudLanes::reachOf(find("Button_1"), &bubble);
        EXPECT_FALSE(box.intersects(reach)) << each.where;
        // The reach grown by 2 on each side: the corner moves back by 2 and the size grows by 4,
        // so a reach from 100 to 180 becomes 98 to 182. The tail may stop that far short of the
        // button, while the bubble may not overlap it at all.
        const Rect touching{{reach.left() - 2, reach.bottom() - 2},
                            {reach.size.width + 4, reach.size.height + 4}};
        EXPECT_TRUE(bubble.find("tail").isVisible() && touching.intersects(bubble.find("tail").getWorldBox()))
            << each.where;
        // An intersection equal to one of the two boxes means that this one lies wholly inside the
        // other. Such pairs are passed over, so what fails is a partial overlap.
        for (const Rect& kept : HudLanes::keptClear()) {
            // Its own texts, and the lane that holds it.
            if (kept.intersection(box) == kept || kept.intersection(box) == box) continue;
            EXPECT_FALSE(kept.intersects(box)) << each.where << ": " << kept.left() << " " << kept.bottom();
        }
        // The next round shows id 9 again and must start without this button and its tip.
        push("MODULE_ID_UI HIDE_BUTTON", R"({"btnid": 9})");
    }
}

TEST_F(PushedDialogs, AButtonCoolsDownAfterEachPress) {
    // Where no figure of the world stands at the server's place.
    server(R"({"run": "@teleport", "with": {"mapid": 1, "x": 8, "y": 8}})");
    wait(1);
    push("MODULE_ID_UI SHOW_BUTTON",
         R"({"btnid": 5, "btntype": 1, "posx": -400, "posy": -300, "caption": "鼓舞", "lefttime": 2})");
    // The server's place, 400 from the right and 300 from the top, or the nearest room clear of the HUD.
    constexpr float kNearest = 32;
    // On the 960 by 640 screen, 400 from the right is 960 - 400 = 560, and 300 from the top is 640
    // - 300 = 340, as y grows upwards.
    EXPECT_NEAR(find("Button_1").getWorldBox().right(), 560, kNearest);
    EXPECT_NEAR(find("Button_1").getWorldBox().top(), 340, kNearest);
    // The second round needs the first to have ended cleanly: 2.1 seconds outlast the cooldown of
    // 2, after which the caption must be back for tapText to find it. The messages sent add up
    // over the rounds, hence the comparison with the number of presses.
    for (size_t presses = 1; presses <= 2; ++presses) {
        tapText("鼓舞");
        EXPECT_EQ(text("Button_1"), "2秒");
        EXPECT_FALSE(find("Button_1").isEnabled());
        EXPECT_EQ(sent("MODULE_ID_UI CLICK_BUTTON").size(), presses);
        wait(2.1);
    }
}

TEST_F(PushedDialogs, TheFloatingMenuGivesItsButtonsBackHoweverItGoes) {
    const Ref<Node> button = find("Button_treasure");
    const Ref<Node> group = button->find("buttonGroups");
    // Counted before the first opening, so a button lost or doubled by either way of closing shows
    // up below. The second round also starts from whatever the first one left.
    const int buttons = group->getChildrenCount();
    for (const bool byOutsideTap : {true, false}) {
        tap(*button);
        wait(0.3);
        EXPECT_TRUE(group->isShown());
        byOutsideTap ? tapAt({480, 200}) : closeAll();
        wait(0.3);
        EXPECT_EQ(group->getParent(), button.get());
        EXPECT_TRUE(group->isRunning() && !group->isVisible());
        EXPECT_EQ(group->getChildrenCount(), buttons);
    }
}

TEST_F(PushedDialogs, TheHudsCaptionsThatAFloatingMenusEdgeCutsYieldWhileItStands) {
    for (const char* name : {"Button_treasure", "Button_singleChallenge"}) {
        SCOPED_TRACE(name);
        const Node& hud = MainUIView::getInstance()->mainUIViewRootLayer();
        // Gathered before the menu opens, so that the menu's own labels are not among them.
        std::vector<Ref<Node>> texts;
        for (const Ref<Node>& node : Driver::shownBelow(hud)) {
            if (const auto* label = dynamic_cast<const Label*>(node.get());
                label && !label->getString().empty())
                texts.push_back(node);
        }
        tap(name);
        const Node& strip = find("ani_node/img_bg");
        // A text is cut when it lies under the strip by more than 2 both ways, yet sticks out by
        // more than 2 in at least one. Of a text 60 by 20, a part of 30 by 20 under the strip is a
        // cut; 59 by 20 passes as covered whole, and 1 by 20 as untouched.
        const auto cutTexts = [&] {
            const Rect frame = strip.getWorldBox();
            std::vector<Ref<Node>> cut;
            for (const Ref<Node>& text : texts) {
                const Rect box = text->getWorldBox();
                const Rect under = box.intersection(frame);
                if (under.size.width > 2 && under.size.height > 2 &&
                    (under.size.width < box.size.width - 2 || under.size.height < box.size.height - 2))
                    cut.push_back(text);
            }
            return cut;
        };
        const auto shown = [](const std::vector<Ref<Node>>& nodes) {
            return std::ranges::count_if(nodes, [](const Ref<Node>& node) { return !hudPieceFaded(*node); });
        };
        wait(0.3);
        // Taken once while the menu stands and used again after it closes, so the very captions
        // that yielded are the ones that must return. An empty list would make the count of 0
        // below prove nothing.
        const std::vector<Ref<Node>> cut = cutTexts();
        ASSERT_FALSE(cut.empty()) << "the menu cuts no caption of the row it hangs from";
        EXPECT_EQ(shown(cut), 0);
        // Its own captions read.
        for (const Ref<Node>& node : Driver::shownBelow(strip)) {
            if (dynamic_cast<const Label*>(node.get())) EXPECT_FALSE(hudPieceFaded(*node));
        }
        tapAt({480, 300});
        wait(0.3);
        EXPECT_FALSE(isShown("ani_node"));
        EXPECT_EQ(shown(cut), static_cast<long>(cut.size()));
    }
}

TEST_F(PushedDialogs, AMenuThatOpensUpwardsStaysOnTheScreen) {
    Node& button = find("Button_treasure");
    // setPosition works in the parent's space, so the world point is converted first. At x 30 the
    // button is close enough to the left edge that the strip has to be held 5 inside the screen.
    button.setPosition(button.getParent()->convertToNodeSpace({30, 300}));
    FloatMenuPanel::showFloatMenuPanel(button, true);
    wait(0.3);
    const Rect strip = find("ani_node/img_bg").getWorldBox();
    EXPECT_NEAR(strip.left(), 5, 0.1);
    EXPECT_GE(strip.bottom(), button.getWorldBox().top());
    tap("Button_lotteryGold");
    wait(0.3);
    EXPECT_FALSE(isShown("ani_node"));
}

TEST_F(PushedDialogs, AFloatingDialogReadsEachAxisOfItsPosition) {
    // The two axes are read differently: 0.5 is a share of the width, 960 * 0.5 = 480, and -10 a
    // distance from the top edge, 640 - 10 = 630.
    FloatDialog::showFloatDialog({.pos = Vec2{0.5, -10}});
    EXPECT_EQ(find("layout").getWorldBox().center().x, 480);
    EXPECT_EQ(find("layout").getWorldBox().top(), 630);
}

TEST_F(PushedDialogs, ATableStandsWhereTheServerSaysAndTakesOddRows) {
    // Negative offsets count from the far edges: the frame's left is 960 - 10 - 300 = 650, and its
    // foot stands 20 above the bottom of the screen.
    push(
        "MODULE_ID_UI FUN_GRID_BASECONFIG",
        R"({"gridid": 3, "width": 300, "heigth": 200, "left": -10, "top": -20, "columns": [{"width": 100}]})");
    // Opened twice on purpose: a single closing message must still take the table away.
    for (int i = 0; i < 2; ++i) push("MODULE_ID_UI FUN_GRID_OPENCLOSE", R"({"gridid": 3, "status": 1})");
    EXPECT_EQ(find("img_frame").getWorldBox(), (Rect{{650, 20}, {300, 200}}));
    // The first row has two cells though one column is described, the second is a number instead
    // of a list, and the third is empty. The extra cell must still show.
    push("MODULE_ID_UI FUN_GRID_UPDATEDATA", R"({"gridid": 3, "data": [["甲", "乙"], 7, []]})");
    EXPECT_TRUE(showsText("乙"));
    push("MODULE_ID_UI FUN_GRID_OPENCLOSE", R"({"gridid": 3, "status": 0})");
    EXPECT_FALSE(isShown("img_frame"));
}

TEST_F(PushedDialogs, AnOfferOfAnUnknownItemHidesNoOther) {
    // The first offer names an item the client does not know and the second has no items at all,
    // so the button that can be tapped has to belong to the third, as the idx sent back proves.
    push("MODULE_ID_COMMON_EXCHANGE_ITEM_LIST FUNC_UPDATE_EXCHANGE_ITEM_LIST",
         R"({"ConfigID": 9, "ExchangeList": [
        {"idx": 1, "targitems": [{"id": 999999}]}, {"idx": 2}, {"idx": 3, "targitems": [{"id": 111, "num": 1}]}]})");
    EXPECT_FALSE(isShown("Text_ItemCnt"));
    tap("Button_Exchange");
    EXPECT_EQ(lastSent("MODULE_ID_COMMON_EXCHANGE_ITEM_LIST FUNC_EXCHANGE_ITEM"),
              Json::parse(R"({"configid": 9, "idx": 3})"));
}

// Below its panel the button and the countdown would stand over the HUD's chat; with no way to offer, the
// panel holds them alone.
TEST_F(PushedDialogs, ALostFightKeepsItsButtonAndCountdownOnItsPanel) {
    for (const char* helplist : {R"([{"icon": 99, "buttonenable": true}])", "[]"}) {
        push("MODULE_ID_UI FUN_SHOW_FIGHT_FAIL", fmt::format(R"({{"module": 4, "helplist": {}}})", helplist));
        wait(1.5);
        const Rect panel = find("panel_help").getWorldBox();
        for (const char* part : {"layout/panel_help/btn_Exit", "lab_AutoExitTip"}) {
            ASSERT_TRUE(isShown(part)) << part;
            // Uniting the panel with a box inside it leaves the panel unchanged, so equality means
            // the part does not stick out on any side.
            EXPECT_EQ(panel.united(find(part).getWorldBox()), panel) << part << " with " << helplist;
        }
        // The string_view makes this a comparison of characters; two plain char pointers would be
        // compared by address.
        EXPECT_EQ(isShown("panel_help/ListView_1"), helplist != std::string_view("[]"));
        tap("layout/panel_help/btn_Exit");
        wait(0.5);
        ASSERT_FALSE(isShown("panel_help"));
    }
}

TEST_F(PushedDialogs, ALostFightReportsItsClosingOnce) {
    push("MODULE_ID_UI FUN_SHOW_FIGHT_FAIL",
         R"({"module": 4, "helplist": [{"icon": 99, "buttonenable": true}]})");
    tap("Panel_Single/btn_Exit");  // it leads nowhere, so the view stays
    // After 5.1 seconds the countdown is in its last second, and one more ends it. The closing
    // must then have been reported exactly once, with the module that was pushed.
    wait(5.1);
    EXPECT_EQ(text("lab_AutoExitTip"), "1秒后自动离开");
    wait(1);
    EXPECT_FALSE(isShown("lab_AutoExitTip"));
    EXPECT_EQ(sent("MODULE_ID_UI FUN_FIGHT_FAIL_CLOSE"), std::vector{Json::object({{"module", 4}})});
}

TEST(ActivationBonus, ShowsTheTierReachedAndTheNextInAnyOrderOfTheList) {
    Json tiers;
    for (const std::string threshold : {"5", "1", "100000", "3", "0"}) {
        tiers.push(Json::object({{"n", threshold},
                                 {"ActivatedPropertyDesc", "+" + threshold},
                                 {"NonactivatedPropertyDesc", "-" + threshold}}));
    }
    // Thresholds arrive as strings but count as numbers: as text, "100000" would sort before "3".
    // Count 0 gives only the next tier although a tier of 0 is listed, and count 7 gives only "+5"
    // although 100000 lies ahead.
    const std::pair<int, std::vector<std::string>> cases[] = {{0, {"-1"}}, {3, {"+3", "-5"}}, {7, {"+5"}}};
    for (const auto& [count, texts] : cases) {
        EXPECT_EQ((ActivateInfo{count, tiers, "n", "", ActivateShowModel::CurrentAndNext}.texts()), texts);
    }
}

TEST(ActivationBonus, TheEqualTierIsReachedAndTheNextFollowsForTheJobAlone) {
    Json tiers;
    for (const int threshold : {10, 20, 30}) {
        tiers.push(Json::object({{"SuitLevel", threshold},
                                 {"ActivatedPropertyDesc", "+" + std::to_string(threshold)},
                                 {"NonactivatedPropertyDesc", "-" + std::to_string(threshold)}}));
    }
    // Same level as a later tier but for job 2, and placed first. Unless job 1 passes over it,
    // counts 10 and 15 would read "wizard" as their next tier. Entries without a job hold for job
    // 1 too.
    tiers.insert(0, Json::object({{"SuitLevel", 20}, {"job", 2}, {"NonactivatedPropertyDesc", "wizard"}}));
    // The reached tier needs an exact match here: 10 gives "+10" and "-20", while 15 gives only
    // "-20". Past the last tier, 35 gives nothing.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {0, {"-10"}}, {10, {"+10", "-20"}}, {15, {"-20"}}, {30, {"+30"}}, {35, {}}};
    for (const auto& [count, texts] : cases) {
        const ActivateInfo info{.activateCount = count,
                                .activateInfos = tiers,
                                .cmpkey = "SuitLevel",
                                .showModel = ActivateShowModel::EqualAndNext,
                                .job = 1};
        EXPECT_EQ(info.texts(), texts) << count;
    }
}

namespace {

/// The tapping hands that show on the screen.
std::vector<const Node*> shownHands() {
    std::vector<const Node*> hands;
    // A hand is known by its picture, compared by address, so the theme has to give out the same
    // object that the effects hold.
    const Picture* hand = Theme::getInstance().picture("effect/hand");
    // A lambda cannot call itself by name, so it is handed itself as the first argument.
    const auto visit = [&](const auto& self, const Node& node) -> void {
        // Leaving here skips the whole branch, so a hand under a hidden or fully transparent
        // parent is not counted.
        if (!node.isVisible() || node.shownOpacity() == 0) return;
        const auto* effect = dynamic_cast<const Effect*>(&node);
        if (effect && effect->picture() == hand) hands.push_back(&node);
        for (const Ref<Node>& child : node.getChildren()) self(self, *child);
    };
    visit(visit, *Director::getInstance().getRunningScene());
    return hands;
}

}  // namespace

// The drink's hand stays while a drink is on offer; a pushed button's call to tap it now takes the player's
// eye alone while it shows, and the drink's hand comes back once the button goes.
TEST_F(PushedDialogs, AHandPointsAtOneThingAtATime) {
    push("MODULE_ID_DRINK_WINE FUNC_ID_SEND_DRINKWINE_INFO",
         Json::object({{"DoDrinkFlag", 1}, {"WineItemIDs", Json::array({1})}}));
    wait(2);
    // It has to stop the test on failure, since front() on an empty vector is undefined.
    ASSERT_EQ(shownHands().size(), 1u);
    const Node* drink = shownHands().front();
    EXPECT_TRUE(drink->isDescendantOf(find("btn_drink")));
    push("MODULE_ID_UI SHOW_BUTTON",
         R"({"btnid": 3, "btntype": 1, "posx": 464, "posy": 440, "caption": "报名参战", "lefttime": 30})");
    push("MODULE_ID_UI FUN_BUTTON_TIPANI", R"({"buttonid": 3})");
    wait(0.5);
    ASSERT_EQ(shownHands().size(), 1u);
    EXPECT_EQ(shownHands().front()->getName(), "ExtendButton_Ani_3");
    push("MODULE_ID_UI HIDE_BUTTON", R"({"btnid": 3})");
    wait(0.5);
    // Compares addresses: the very hand seen at first must be back, not a new one in its place.
    EXPECT_EQ(shownHands(), std::vector<const Node*>{drink});
}
