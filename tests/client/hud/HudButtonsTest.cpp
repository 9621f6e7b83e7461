/*
 * Drives the running HUD as a player and a server would, and checks what its buttons, menus and
 * bubbles then show. A test pushes a message or taps a node by name, lets time pass, and reads
 * visibility, texts or world boxes. Places that serve as expected values are read before the
 * message that moves them. The fixtures differ in their screen: one is tall, one is resized while
 * the game runs, and one restarts at size after size. The closing tests follow data from messages
 * and the config cache to an advertised text and a gift list.
 */
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/ClientPanel.h"
#include "app/SharedRecords.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/views/stage/HudLanes.h"
#include "app/views/stage/HudLanesClear.h"
#include "app/views/stage/UIRootView.h"
#include "engine/animation/Effect.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/window/ScreenFit.h"
#include "protocol/ModuleSwitchID.h"
#include "tests/client/hud/HudTest.h"

namespace {

class HudButtons : public HudTest {
protected:
    // Sends all six switch words with every bit set but that of id. Ids count from 1, so id 34 is
    // bit 33: SwitchFlag2 gets ~(1u << 1) = 4294967293 and the other five get 4294967295. Six
    // words hold ids 1 to 192. Since each call sends the whole set, it also reopens what an
    // earlier call closed.
    void closeSwitch(Module_Switch_ID id) {
        const int bit = static_cast<int>(id) - 1;
        Json words = Json::object();
        for (int word = 0; word < 6; ++word) {
            // % binds tighter than <<, so the shift is by bit % 32, and the unsigned 1u lets bit
            // 31 be set.
            words.set("SwitchFlag" + std::to_string(word + 1), ~(word == bit / 32 ? 1u << bit % 32 : 0u));
        }
        push("MODULE_ID_MODULE_MANAGER FUNC_ID_SEND_MODULE_SWITCH_INFO", words);
    }
    void bowl(int draws, int seconds) {
        push("MODULE_ID_TREASURE_BOWL FUNC_ID_CHGINFO",
             Json::object({{"leftDrawTimes", draws}, {"nextDrawSeconds", seconds}}));
    }
};

TEST_F(HudButtons, AClosedModuleGivesItsPlaceToTheNextButton) {
    const std::tuple<Module_Switch_ID, const char*, const char*> kCases[] = {
        {Module_Switch_ID::MODULE_SWITCH_PET, "Button_Pet", "Button_weaponSoul"},
        {Module_Switch_ID::GAMESTORE, "Button_shop", "Button_recharge"},
    };
    for (const auto& [id, closed, next] : kCases) {
        // Read before the switch closes, since the next button has to stand exactly here
        // afterwards.
        const Vec2 place = part(closed).getPosition();
        closeSwitch(id);
        EXPECT_FALSE(part(closed).isVisible());
        EXPECT_EQ(part(next).getPosition(), place) << next;
    }
    closeSwitch(Module_Switch_ID::RECHARGE);
    EXPECT_TRUE(isShown("Button_recharge"));
}

// With one to three buttons the menu is one column, as high as its buttons with a margin of 4 about each.
TEST_F(HudButtons, TheMenuIsAsHighAsTheButtonsItShows) {
    using Switches = std::vector<Module_Switch_ID>;
    // The reverse of closeSwitch: the bits start at 0 and just the listed modules get theirs, so
    // an empty list closes every module in the six words.
    const auto showOnly = [this](const Switches& open) {
        Json words = Json::object();
        for (int word = 0; word < 6; ++word) {
            uint32_t bits = 0;
            for (const Module_Switch_ID id : open) {
                const int bit = static_cast<int>(id) - 1;
                if (bit / 32 == word) bits |= 1u << bit % 32;
            }
            words.set("SwitchFlag" + std::to_string(word + 1), bits);
        }
        push("MODULE_ID_MODULE_MANAGER FUNC_ID_SEND_MODULE_SWITCH_INFO", words);
    };
    tap("btn_op_switch");
    const auto& container = find<ScrollView>("panel_mainMenu");
    Node& panel = container.find("panel");
    // A button is 66 high and neighbours share the margin of 4, so a column measures 70 for each
    // button plus 4: 74 for one, 144 for two, 214 for three. The empty list still gives 74, the
    // height of one button that needs none of the switches.
    const std::vector<std::pair<Switches, float>> cases = {
        {{}, 74},
        {{Module_Switch_ID::MODULE_SWITCH_MAIN_PACKAGE}, 144},
        {{Module_Switch_ID::MODULE_SWITCH_MAIN_PACKAGE, Module_Switch_ID::SKILL}, 214}};
    for (const auto& [open, height] : cases) {
        showOnly(open);
        EXPECT_EQ(panel.getContentSize(), Size(container.getContentSize().width, height));
        const Rect role = find("Button_Role").getWorldBox();
        EXPECT_LE(role.top(), panel.getWorldBox().top()) << height;
        // The first button must lie within the top 74 of the panel, one button with both its
        // margins, however high the panel grows.
        EXPECT_GE(role.bottom(), panel.getWorldBox().top() - 74) << "the first button stands on top";
        EXPECT_EQ(panel.getWorldBox().top(), container.getWorldBox().top()) << "under the switch button";
    }
    // Four modules and the button that needs no switch make five. The panel stops at four rows, 4
    // * 70 + 4 = 284, and the pet's button goes to a column 66 further left.
    showOnly({Module_Switch_ID::MODULE_SWITCH_MAIN_PACKAGE, Module_Switch_ID::SKILL, Module_Switch_ID::HERO,
              Module_Switch_ID::MODULE_SWITCH_PET});
    EXPECT_EQ(panel.getContentSize().height, 284);
    EXPECT_EQ(find("Button_Pet").getPosition().x, find("Button_Role").getPosition().x - 66)
        << "a second column";
}

TEST_F(HudButtons, ClearingTheScreenRemembersTheMenu) {
    MainUIView& hud = *MainUIView::getInstance();
    tap("btn_op_switch");
    tap("btn_clearScreen");
    EXPECT_FALSE(isShown("Button_Role") || isShown("Button_shop") || isShown("Button_Boss"));
    tap("btn_clearScreen");
    EXPECT_TRUE(isShown("Button_Role") && isShown("Button_shop") && isShown("Button_Boss"));

    // Two hides and one show must leave the menu's button hidden, though one hide and one show by
    // the taps above brought it back.
    hud.swtichGameStageShowStatusEx(false);
    hud.swtichGameStageShowStatusEx(false);
    hud.swtichGameStageShowStatusEx(true);
    EXPECT_FALSE(isShown("Button_Role"));
}

TEST_F(HudButtons, OnlyTheDynamicAreaHidesWhenDisabled) {
    push("SM_SHOW_EXTBUTTON", R"({"ButtonID": "BUTTONID_UPPERGROUP", "OperType": "disable"})");
    push("SM_SHOW_EXTBUTTON", R"({"ButtonID": "BUTTONID_RIGHTGROUP", "OperType": "disable"})");
    EXPECT_TRUE(isShown("panel_on"));
    EXPECT_FALSE(isShown("panel_dynamic"));
}

TEST_F(HudButtons, TheUpperChargeRowTakesTheRowsThatTheActivityGroupLeaves) {
    // World boxes are compared because the rows lie in different panels, whose local positions
    // share no origin.
    const auto top = [](std::string_view path) { return part(path).getWorldBox().top(); };
    const float upper = top("panel_3/Button_mustBuy");
    const float lower = top("Panel_child/Button_shop");
    const float rows[] = {top("panel_up/Button_Boss"), top("panel_down/btn_sc")};
    push("SM_SHOW_EXTBUTTON", R"({"ButtonID": "BUTTONID_UPPERGROUP", "OperType": "invisible"})");
    push("SM_SHOW_EXTBUTTON", R"({"ButtonID": "BUTTONID_UPPERCROSS", "OperType": "visible"})");
    step();
    // The cross-server button keeps the first row; the charge row moves up into the second, on the same grid.
    EXPECT_FLOAT_EQ(top("panel_3/Button_mustBuy"), rows[1]);
    EXPECT_FLOAT_EQ(top("Panel_child/Button_shop"), lower);
    push("SM_SHOW_EXTBUTTON", R"({"ButtonID": "BUTTONID_UPPERGROUP", "OperType": "visible"})");
    push("SM_SHOW_EXTBUTTON", R"({"ButtonID": "BUTTONID_UPPERCROSS", "OperType": "invisible"})");
    step();
    EXPECT_FLOAT_EQ(top("panel_3/Button_mustBuy"), upper);
    EXPECT_FLOAT_EQ(top("Panel_child/Button_shop"), lower);
    // Heights grow upwards, so the charge row began below the second row and did move up.
    EXPECT_LT(upper, rows[1]);
}

// A glow rings its button from behind: drawn after the caption, its sparkle lay over the caption's letters.
TEST_F(HudButtons, AGlowingButtonsCaptionIsDrawnOverItsGlow) {
    // Counted so that the test cannot pass by finding no glow: the checks in the loop run only for
    // effects whose parent is a button.
    int glows = 0;
    for (const Ref<Node>& node : Driver::shownBelow(*MainUIView::getInstance())) {
        if (!dynamic_cast<const Effect*>(node.get()) || !dynamic_cast<const Button*>(node->getParent()))
            continue;
        ++glows;
        const std::vector<Ref<Node>>& siblings = node->getParent()->getChildren();
        // Children are drawn in the order of this list, so a label ahead of the glow would be
        // painted first and covered by it.
        const auto glow = std::ranges::find(siblings, node);
        for (auto sibling = siblings.begin(); sibling != glow; ++sibling) {
            EXPECT_FALSE(dynamic_cast<const Label*>(sibling->get()))
                << Driver::describe(**sibling) << " is drawn under " << Driver::describe(*node);
        }
        // A negative order puts a child behind its parent's own picture.
        EXPECT_LT(node->getLocalZOrder(), 0)
            << Driver::describe(*node) << " is drawn over its button's picture";
    }
    EXPECT_GE(glows, 4);
}

TEST_F(HudButtons, AFloatingMenusButtonOpensItsPanel) {
    // The record grows after it is returned: calls is const, yet its size is read anew after each
    // visit.
    const Json calls = watchOpener(PanelID::ArenaPanel);
    for (int visit = 1; visit <= 2; ++visit) {
        tap("Button_singleChallenge");
        wait(1);
        tap("Button_Arena");
        wait(1);
        EXPECT_EQ(calls.size(), visit);
    }
}

TEST_F(HudButtons, TheBowlOpensWhileCountingAndClaimsWhenDue) {
    const Json opened = watchOpener(ClientPanel::TreasureBowl);
    // Three seconds show as 00:02 at once, and two seconds later the label offers the claim. The
    // first tap falls within the countdown and opens the window; the second comes when the draw is
    // due and sends the claim without opening it again.
    bowl(2, 3);
    EXPECT_EQ(text("btn_treasureBowl/lab_time"), "00:02");
    tap("btn_treasureBowl");
    wait(2);
    EXPECT_EQ(text("btn_treasureBowl/lab_time"), "领取");
    tap("btn_treasureBowl");
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(sent("MODULE_ID_TREASURE_BOWL FUNC_ID_DRAW_REWARD").size(), 1u);
}

TEST_F(HudButtons, NoDrawsLeftStopsTheBowlsCountdown) {
    answer("MODULE_ID_TREASURE_BOWL FUNC_ID_CHGINFO");  // the bowl's window, which the tap opens, asks too
    bowl(2, 3);
    // Takes the draws away while the first countdown runs. The wait of 4 seconds outlasts its 3,
    // so a countdown left running would be due by then and the tap would claim.
    bowl(0, 0);
    wait(4);
    tap("btn_treasureBowl");
    EXPECT_FALSE(isShown("img_time_bg"));
    EXPECT_TRUE(sent("MODULE_ID_TREASURE_BOWL FUNC_ID_DRAW_REWARD").empty());
}

TEST_F(HudButtons, TheLampDrawsAttentionAtBothEndsOfItsBuff) {
    push("MODULE_ID_ACTIVITY_CONTINUE_RECHARGE FUNC_ID_SEND_CHGINFO", R"({"buff_left_time": 70})");
    EXPECT_EQ(text("layout_testTips/lab_time"), "00:01:10");
    // Held by a Ref, so the node can still be asked after the lamp has gone.
    const Ref<Node> effect = part("layout_testTips").getChildren().back();
    // The waits add up. After 28 seconds, with 42 left, the effect shows; after 32, with 38 left,
    // it rests; after 42, with 28 left, it shows again; after 71 the 70 seconds are over and the
    // lamp goes too.
    for (const auto& [seconds, shown] : {std::pair{28, true}, {4, false}, {10, true}, {29, false}}) {
        wait(seconds);
        EXPECT_EQ(effect->isShown(), shown) << seconds;
    }
    EXPECT_FALSE(isShown("layout_testTips"));
}

TEST_F(HudButtons, ATriggeredGiftGoesAfterShowingZero) {
    push("MODULE_ID_TRIGGER_LIMIT_GIFT FUNC_ID_UPDATE_CURRGIFT", R"({"leftseconds": 3})");
    wait(3.5);
    EXPECT_EQ(text("btn_limitBuyGift/text_limit"), "00:00:01");
    wait(1);
    EXPECT_FALSE(isShown("btn_limitBuyGift"));
}

TEST_F(HudButtons, ABubbleOpensItsOwnPageAndNeedsItsButton) {
    const Json monthCard = watchOpener(PanelID::SupremePanel);
    push("MODULE_ID_PRIVILEGE_CARD FUN_SHOW_GUIDE_BUY_TIP", R"({"showvalue": 300})");
    wait(1);
    tap("Button_recharge/layout_supreme_tips");
    EXPECT_EQ(monthCard.size(), 1);
    EXPECT_FALSE(isShown("Button_recharge/layout_supreme_tips"));

    // The offer still arrives while the first charge's module is closed, and its bubble must stay
    // off.
    closeSwitch(Module_Switch_ID::FIRSTRECHARGE);
    push("MODULE_ID_RECHARGE FUN_SHOW_FIRST_RECHARGE_TIP");
    EXPECT_FALSE(part("layout_levelBuy_tips_0").isVisible());
}

TEST_F(HudButtons, AnOfferBubbleStandsBesideItsButtonClearOfTheHudWithItsTailOnTheButton) {
    push("MODULE_ID_PRIVILEGE_CARD FUN_SHOW_GUIDE_BUY_TIP", R"({"showvalue": 300})");
    wait(1);
    const Node& bubble = part("Button_recharge/layout_supreme_tips");
    const Rect box = bubble.getWorldBox();
    // The bubble is the button's child, so it is passed along to be left out of the reach; counted
    // in, it would overlap itself and the next check could not hold.
    const Rect reach = HudLanes::reachOf(part("Button_recharge"), &bubble);
    EXPECT_FALSE(box.intersects(reach));
    const Rect tail = bubble.find("tail").getWorldBox();
    // Grown by 1 on each side, so a tail that ends flush with the button counts as touching: a
    // reach from 100 to 152 becomes 99 to 153.
    const Rect touching{{reach.left() - 1, reach.bottom() - 1},
                        {reach.size.width + 2, reach.size.height + 2}};
    EXPECT_TRUE(touching.intersects(tail));
    // Its own texts aside, it covers nothing that the HUD shows.
    for (const Rect& kept : HudLanes::keptClear()) {
        // A rectangle that equals its own overlap with the bubble lies wholly inside it and is
        // taken for one of its texts. In a bubble from 0 to 100, one from 10 to 30 is skipped,
        // while one from 90 to 120 is checked and fails.
        if (kept.intersection(box) == kept) continue;
        EXPECT_FALSE(kept.intersects(box)) << kept.left() << " " << kept.bottom();
    }
}

TEST_F(HudButtons, WhereNoSideHasRoomABubbleWrapsNarrowerAndTheUpperChargeRowStepsAsideAlone) {
    reopenFirstRecharge(*this);
    // Under the first charge's button the upper charge row stands, with the map beside it and the top row
    // above: wrapped over two rows, the bubble has room once that row steps left, the lower one staying.
    constexpr std::array kUpperRow = {"btn_limitBuyGift", "Button_mustBuy", "btn_treasureBowl",
                                      "Button_YXSJ"};
    std::vector<Rect> homes;
    for (const char* name : kUpperRow) homes.push_back(part(name).getWorldBox());
    const Rect lowerHome = part("Panel_child/Button_shop").getWorldBox();
    // Another offer's bubble gives the width of a single row; the last check relies on both being
    // equally wide when unwrapped.
    const float oneRow = part("Button_recharge/layout_supreme_tips").getContentSize().width;
    push("MODULE_ID_RECHARGE FUN_SHOW_FIRST_RECHARGE_TIP");
    wait(1);
    const Node& bubble = part("btn_sc/layout_levelBuy_tips_0");
    const Rect box = bubble.getWorldBox();
    const auto& text = bubble.find<Label>("txt_tips");
    EXPECT_EQ(text.getLineCount(), 2);
    EXPECT_LT(bubble.getContentSize().width, oneRow);
    // Within the bubble's frame, by its edges: the rows stand smaller here, so boxes need not be whole
    // numbers.
    const Rect words = text.getWorldBox();
    constexpr float kRounding = 1e-3F;
    EXPECT_TRUE(words.left() > box.left() - kRounding && words.right() < box.right() + kRounding &&
                words.bottom() > box.bottom() - kRounding && words.top() < box.top() + kRounding);
    for (size_t index = 0; index < kUpperRow.size(); ++index) {
        const Node& button = part(kUpperRow[index]);
        // Full opacity tells stepping aside from fading out: the buttons move left and can still
        // be seen.
        EXPECT_EQ(button.getOpacity(), 255) << kUpperRow[index];
        EXPECT_LT(button.getWorldBox().left(), homes[index].left()) << kUpperRow[index];
        EXPECT_FALSE(HudLanes::reachOf(button, nullptr).intersects(box)) << kUpperRow[index];
    }
    EXPECT_EQ(part("Panel_child/Button_shop").getWorldBox(), lowerHome);
    for (const Rect& kept : HudLanes::keptClear()) {
        if (kept.intersection(box) == kept) continue;
        EXPECT_FALSE(kept.intersects(box)) << kept.left() << " " << kept.bottom();
    }

    // Twelve seconds outlast the bubble, and each button must then be back on the very box it
    // left.
    wait(12);
    EXPECT_FALSE(bubble.isVisible());
    for (size_t index = 0; index < kUpperRow.size(); ++index)
        EXPECT_EQ(part(kUpperRow[index]).getWorldBox(), homes[index]) << kUpperRow[index];

    // With the charge rows folded in, it has room in its one row again.
    tap("btn_op_charge");
    // The same offer now fits in one line, so the two lines before came from lack of room and not
    // from the text.
    push("MODULE_ID_RECHARGE FUN_SHOW_FIRST_RECHARGE_TIP");
    wait(1);
    EXPECT_EQ(text.getLineCount(), 1);
    EXPECT_EQ(bubble.getContentSize().width, oneRow);
}

TEST_F(HudButtons, OnTheSmallestScreenTheTopRowsStandSmallerOnTheirOneGrid) {
    reopenFirstRecharge(*this);
    // The upper charge row ends where the activity rows end, a column of the smaller grid further down, and
    // each row's buttons follow one another at that grid's pitch.
    const Rect upRight = part("panel_up/Button_openServer").getWorldBox();
    const Rect downRight = part("panel_down/btn_sc").getWorldBox();
    const Rect chargeRight = part("panel_3/Button_mustBuy").getWorldBox();
    const Rect chargeNext = part("panel_3/btn_treasureBowl").getWorldBox();
    const Rect lowerRight = part("Panel_child/Button_shop").getWorldBox();
    // One button's width serves as the grid's pitch: the other rows must match it, and offsets are
    // multiples of it. At a pitch of 48 the lower charge row would end 3 * 48 = 144 to the right
    // of the others.
    const float column = upRight.size.width;
    EXPECT_LT(column, 52);
    EXPECT_GE(column, 44);
    for (const Rect& box : {downRight, chargeRight, lowerRight}) EXPECT_NEAR(box.size.width, column, 1e-3);
    EXPECT_NEAR(downRight.right(), upRight.right(), 1e-3);
    EXPECT_NEAR(chargeRight.right(), upRight.right(), 1e-3);
    EXPECT_NEAR(chargeNext.right(), chargeRight.left(), 1e-3);
    EXPECT_NEAR(lowerRight.right(), upRight.right() + 3 * column, 1e-3);
    // Two activity rows, then the charge rows under them, as on every screen.
    EXPECT_LT(chargeRight.top(), downRight.bottom());
    EXPECT_LT(lowerRight.top(), chargeRight.bottom());
}

/// A screen taller than the layout's, with room under the charge rows.
class HudOnATallScreen : public PlayerTest {
protected:
    HudOnATallScreen() : PlayerTest({.size = {1024, 768}}) {}
};

TEST_F(HudOnATallScreen, TheChargeRowsStepAsideWhileABubbleNeedsTheirRoomAndComeBackAfter) {
    reopenFirstRecharge(*this);
    // Under the first charge's button the upper charge row stands, with the map beside it and the top row
    // above: the bubble has room only once the rows step aside.
    constexpr std::array kUpperRow = {"btn_limitBuyGift", "Button_mustBuy", "btn_treasureBowl",
                                      "Button_YXSJ"};
    const auto part = [](std::string_view path) -> Node& { return MainUIView::getInstance()->find(path); };
    std::vector<Rect> homes;
    for (const char* name : kUpperRow) homes.push_back(part(name).getWorldBox());
    push("MODULE_ID_RECHARGE FUN_SHOW_FIRST_RECHARGE_TIP");
    wait(1);
    const Node& bubble = part("btn_sc/layout_levelBuy_tips_0");
    const Rect box = bubble.getWorldBox();
    const Rect reach = HudLanes::reachOf(part("btn_sc"), &bubble);
    EXPECT_LE(box.top(), reach.bottom());
    for (size_t index = 0; index < kUpperRow.size(); ++index) {
        const Node& button = part(kUpperRow[index]);
        EXPECT_EQ(button.getOpacity(), 255) << kUpperRow[index];
        // A move in whatever direction will do here; the next check sees that it went far enough
        // to clear the bubble.
        EXPECT_NE(button.getWorldBox(), homes[index]) << kUpperRow[index];
        EXPECT_FALSE(HudLanes::reachOf(button, nullptr).intersects(box)) << kUpperRow[index];
    }
    for (const Rect& kept : HudLanes::keptClear()) {
        if (kept.intersection(box) == kept) continue;
        EXPECT_FALSE(kept.intersects(box)) << kept.left() << " " << kept.bottom();
    }

    wait(12);
    EXPECT_FALSE(bubble.isVisible());
    for (size_t index = 0; index < kUpperRow.size(); ++index)
        EXPECT_EQ(part(kUpperRow[index]).getWorldBox(), homes[index]) << kUpperRow[index];
}

/// A desktop window that its player resizes after the game has begun.
class HudOnAResizedWindow : public PlayerTest {
protected:
    static constexpr Size kSmall{960, 640};
    static constexpr Size kWide{1280, 720};
    HudOnAResizedWindow() : PlayerTest({.size = kWide}) {}

    // Changes only the visible size while the game runs on. Nothing is restarted, so the HUD has
    // to refit what it already shows.
    static void resize(Size pixels) {
        Director::getInstance().setVisibleSize(
            ScreenFit::of(static_cast<int>(pixels.width), static_cast<int>(pixels.height)).visibleSize);
    }
    /// A countdown, a bubble of each row and one that needs the upper charge row's room at 960x640.
    void popOffers() {
        // 5400 seconds, an hour and a half, keep the countdown from running out during the test.
        push("MODULE_ID_TRIGGER_LIMIT_GIFT FUNC_ID_UPDATE_CURRGIFT", R"({"leftseconds": 5400})");
        wait(1);
        push("MODULE_ID_PRIVILEGE_CARD FUN_SHOW_GUIDE_BUY_TIP", R"({"showvalue": 300})");
        push("MODULE_ID_RECHARGE FUN_SHOW_FIRST_RECHARGE_TIP");
        wait(1);
    }
    /// The top rows' buttons, with what each shows beside it (caption, countdown, tag, glow, bubble), as they
    /// stand on the screen.
    static std::vector<std::pair<std::string, Rect>> topRows() {
        std::vector<std::pair<std::string, Rect>> boxes;
        // The lambda receives itself as an argument so that it can recurse. It goes down until it
        // meets a button, notes it with its visible direct children and goes no deeper; an
        // invisible node drops out with everything below it.
        const auto add = [&](const auto& self, const Node& node) -> void {
            if (!node.isVisible()) return;
            if (!dynamic_cast<const Button*>(&node)) {
                for (const Ref<Node>& child : node.getChildren()) self(self, *child);
                return;
            }
            boxes.emplace_back(node.getName(), node.getWorldBox());
            for (const Ref<Node>& shown : node.getChildren()) {
                if (shown->isVisible())
                    boxes.emplace_back(node.getName() + "/" + shown->getName(), shown->getWorldBox());
            }
        };
        for (const char* slot : {"panel_activity", "panel_charge"})
            add(add, MainUIView::getInstance()->find(slot));
        return boxes;
    }
    static void expectSame(const std::vector<std::pair<std::string, Rect>>& seen,
                           const std::vector<std::pair<std::string, Rect>>& wanted, const char* size) {
        // Fatal, since the loop indexes wanted by the positions of seen. It leaves only this
        // function, so the calling test goes on to its next size.
        ASSERT_EQ(seen.size(), wanted.size()) << size;
        constexpr float kRounding = 1e-2F;
        for (size_t index = 0; index < seen.size(); ++index) {
            const auto& [name, box] = seen[index];
            const Rect& want = wanted[index].second;
            EXPECT_EQ(name, wanted[index].first) << size;
            // All four edges are compared with a tolerance of 0.01: 100.004 passes for 100, 100.02
            // does not.
            EXPECT_TRUE(std::abs(box.left() - want.left()) < kRounding &&
                        std::abs(box.right() - want.right()) < kRounding &&
                        std::abs(box.bottom() - want.bottom()) < kRounding &&
                        std::abs(box.top() - want.top()) < kRounding)
                << size << " " << name << ": " << box.left() << "," << box.bottom() << " " << box.size.width
                << "x" << box.size.height << ", not " << want.left() << "," << want.bottom() << " "
                << want.size.width << "x" << want.size.height;
        }
    }
};

TEST_F(HudOnAResizedWindow, TheTopRowsRefitBothWaysAsAWindowOpenedAtTheNewSizeHasThem) {
    // Both expected lists come from fresh starts. The wide one is made last because that same
    // running game is then resized down and up again.
    restart({.size = kSmall});
    popOffers();
    const auto small = topRows();
    restart({.size = kWide});
    popOffers();
    const auto wide = topRows();

    // The world follows in a frame, and the bubbles beside it in the next.
    resize(kSmall);
    // Short enough for the bubbles of popOffers to be still up: they are not pushed again, and a
    // missing one would change the list's length.
    wait(0.1);
    expectSame(topRows(), small, "960x640");
    resize(kWide);
    wait(0.1);
    expectSame(topRows(), wide, "1280x720");
}

/// A player whose window takes one size after another.
class HudAtEachSize : public PlayerTest {
protected:
    HudAtEachSize() : PlayerTest({.start = StartAt::Nothing}) {}
};

TEST_F(HudAtEachSize, TheTopRowsBubblesStandAMarginClearOfNamesButtonsAndGlows) {
    // Where two of them stand beside one another or beside the lamp, the wish lamp's bubble lies between a
    // person's name and a glow, and the others near the map and the menu's buttons.
    constexpr float kMargin = 4;
    for (const Size size : {Size{960, 640}, Size{1386, 640}, Size{1024, 768}, Size{1280, 720}}) {
        restart({.size = size});
        reopenFirstRecharge(*this);
        push("MODULE_ID_TRIGGER_LIMIT_GIFT FUNC_ID_UPDATE_CURRGIFT", R"({"leftseconds": 5400})");
        push("MODULE_ID_PRIVILEGE_CARD FUN_SHOW_GUIDE_BUY_TIP", R"({"showvalue": 3000})");
        push("MODULE_ID_RECHARGE FUN_SHOW_FIRST_RECHARGE_TIP");
        push("MODULE_ID_ACTIVITY_CONTINUE_RECHARGE FUNC_ID_MAIN_TIPS");
        wait(1);
        // Fetched anew after each restart, so no reference to the former size's HUD is used.
        const MainUIView& hud = *MainUIView::getInstance();
        const std::tuple<const char*, const char*> kBubbles[] = {
            {"Button_recharge/layout_supreme_tips", "Button_recharge"},
            {"btn_sc/layout_levelBuy_tips_0", "btn_sc"},
            {"layout_sevenStar_tips", "Button_WishLamp"},
        };
        for (const auto& [path, speaksFor] : kBubbles) {
            const Node& bubble = *UIRootView::getInstance()->seek(path);
            const Node& button = hud.find(speaksFor);
            ASSERT_TRUE(bubble.isShown()) << path;
            // Growing the bubble turns the distance check into an overlap check: a bubble from 100
            // to 200 becomes 96 to 204, so a name that begins at 203 fails.
            const Rect around = HudLanes::grown(bubble.getWorldBox(), kMargin);
            const Rect reach = HudLanes::reachOf(button, &bubble);
            std::vector<Rect> kept = HudLanes::keptClearBy(bubble, true);
            // Adds the glows of the other buttons to what must stay clear. The one on the bubble's
            // own button is left out, as the bubble is meant to stand next to it.
            const auto addGlows = [&](const auto& self, const Node& node) -> void {
                if (!node.isVisible()) return;
                if (node.getName() == "glow" && node.getParent() != &button)
                    kept.push_back(node.getWorldBox());
                for (const Ref<Node>& child : node.getChildren()) self(self, *child);
            };
            for (const char* slot : {"panel_activity", "panel_charge"}) addGlows(addGlows, hud.find(slot));
            for (const Rect& other : kept) {
                // What lies wholly within the reach of the bubble's own button needs no margin.
                if (other.intersection(reach) == other) continue;
                EXPECT_FALSE(other.intersects(around))
                    << size.width << "x" << size.height << " " << path << " near " << other.left() << ","
                    << other.bottom() << " " << other.size.width << "x" << other.size.height;
            }
        }
    }
}

TEST_F(HudButtons, LimitedGoodsAreAdvertisedInTurnUntilSoldOut) {
    constexpr const char* kChange = "MODULE_ID_ACTIVITY_LIMITBUY FUNC_ID_SEND_LIMITBUY_CHGINFO";
    push("MODULE_ID_COMBINE_UI_PANEL FUNC_ID_SEND_COMBINE_UI_PANEL1", R"([{"CanShow": true}])");
    push("MODULE_ID_ACTIVITY_LIMITBUY FUNC_ID_SEND_LIMITBUY_BASECONFIG", R"([
        {"id": 1, "stayseconds": 5, "advertisement": "甲"}, {"id": 2, "stayseconds": 4, "advertisement": "乙"},
        {"id": 3, "stayseconds": 5, "advertisement": "丙"}])");
    // The expected texts fit a turn without the second entry, which has been bought once: 5 + 5 =
    // 10 seconds. After 11 seconds the turn is 1 second into 甲; 1.5 more make 2.5, still 甲, and
    // another 3 make 5.5, which is 丙.
    push(kChange, R"({"buydata": [{"id": 2, "playerBuyNum": 1, "serverBuyNum": 0}],
                      "startLeftTime": -1, "startAlreadyTime": 11, "endLeftTime": 60})");
    wait(1.5);
    EXPECT_EQ(text("panel_bubble/txt_tips"), "甲");
    wait(3);
    EXPECT_EQ(text("panel_bubble/txt_tips"), "丙");

    push(kChange, "{}");
    wait(1);
    EXPECT_FALSE(isShown("Button_rechargeBoard/panel_bubble"));
}

TEST_F(HudButtons, LevelGiftsOpenOnceWithTheHighestRankFirst) {
    const Json offers = Json::array();
    // A probe takes the gift window's place: it notes what it is opened with and returns an empty
    // node. The captured offers is const inside the lambda, so a copy does the push; the copies
    // share one array, which is how the test sees the entry.
    Features::getInstance().addView("Widget_LevelBuy_New", unowned([offers](const Json& gifts) -> Ref<Node> {
                                        Json(offers).push(gifts);
                                        return make<Node>();
                                    }));
    // Gift 9 has no entry in the table and must drop out of the list, and gift 2 must come before
    // gift 1 although curInfo names it last.
    g_gameConfCache().set("levelBuy", Json::parse(R"({"1": {"rankid": 10}, "2": {"rankid": 20},
        "curInfo": [{"id": 1, "bhavelooked": true}, {"id": 9}, {"id": 2, "bhavelooked": false}]})"));
    open(PanelID::LevelGiftExPanel);
    EXPECT_TRUE(isShown("btn_levelBuy/img_hasNew_1"));
    tap("btn_levelBuy");
    // One entry in the outer list means one opening; the inner list runs from rankid 20 down to
    // 10.
    EXPECT_EQ(offers.dump(), R"([[{"rankid":20},{"rankid":10}]])");
}

}  // namespace
