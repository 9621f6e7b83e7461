/*
 * Checks that the HUD's top rows and buttons hide while something stands over them and come back
 * once it has gone. The tests open windows or lay plain panels over the HUD, wait for fades to end
 * and read shownOpacity, which can be 0 whatever opacity the node's own code has set. One table of
 * such changes is run against both ways of hiding, a window that covers the world and
 * HudLanes::foldWhileShown. The last test also counts subscriptions, so that repeated calls do not
 * pile up watches.
 */
#include "app/views/common/items/ItemGrid.h"
#include "app/views/forging/equip/Widget_Equip_QuickInherit.h"
#include "app/views/hud/MainUIView.h"
#include "app/views/stage/HudLanes.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/WorldCover.h"
#include "core/MainPlayerModel.h"
#include "engine/actions/Action.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "tests/client/Fixtures.h"

namespace {

using HudCover = InGame;

constexpr int kBetterNecklace = 27304;

// Asks for the cover's state and for the opacity of both rows, since a cover that has ended could
// still leave a row faded.
bool topRowsShown() {
    const Node& root = MainUIView::getInstance()->mainUIViewRootLayer();
    return !WorldCover::getInstance().isCovered() && root.find("panel_role").shownOpacity() == 255 &&
           root.find("panel_map").shownOpacity() == 255;
}

/// What a node's own code does while the HUD hides it for what stands over it, and the opacity that it shows
/// once nothing does.
struct OwnFade {
    const char* name;
    void (*meanwhile)(Node& node);
    int after;
};

// The fades last 0.2 seconds and the tests wait 0.5, so each ends while the node is still hidden.
// Only the value it ends on may appear later: 255, 0 or 120.
constexpr OwnFade kOwnFades[] = {
    {"nothing", [](Node&) {}, 255},
    {"it fades in",
     [](Node& node) {
         node.setOpacity(0);
         node.runAction(act::fadeIn(0.2));
     },
     255},
    {"it fades out", [](Node& node) { node.runAction(act::fadeOut(0.2)); }, 0},
    {"it sets its opacity", [](Node& node) { node.setOpacity(120); }, 120},
};

// The bag must be open, as the cell is looked up in its grid. The item's id leads to its record,
// and the record's own id to its position in the bag. A failed assertion leaves only this helper.
void tapBagItem(Player& player, int itemID) {
    const ItemList& bag = MainPlayerModel::getInstance().getBagItemList();
    const Ref<ItemInfo> item = bag.getItemInfoWithItemID(itemID);
    ASSERT_TRUE(item);
    const Ref<ItemGrid> grid = player.find("scroll_bag").getChildren().front().as<ItemGrid>();
    player.tap(*grid->cellAt(bag.getItemPosWithRecogID(item->getRecogID())));
}

TEST_F(HudCover, TheTopRowsComeBackHoweverTheWindowsOverTheWorldGo) {
    struct Way {
        const char* name;
        void (*go)(HudCover&);
    };
    const Way ways[] = {
        {"a starred piece replaced from the bag, the offer to pass its stars on closed by its ×",
         [](HudCover& test) {
             test.give(kBetterNecklace);
             test.tap("btn_bag");
             tapBagItem(test, kBetterNecklace);
             test.tapText("替  换");
             test.wait(1);
             ASSERT_TRUE(test.showsText("星级传承"));
             // The first tap closes the offer, and the second the window left beneath it.
             test.tap("btn_close");
             test.tap("btn_close");
         }},
        {"a piece's details closed by a tap beside them",
         [](HudCover& test) {
             test.tap("btn_bag");
             tapBagItem(test, MainPlayerModel::getInstance().getBagItemInfoWithPos(0)->getItemID());
             test.tapAt({4, 4});
             test.tap("btn_close");
         }},
        {"a dialog that waits, hidden, for an answer that does not come",
         [](HudCover& test) {
             test.servers().holdReplies();
             Widget_Equip_QuickInherit::open(EquipPos::EQUIPPOS_NECKLACE, 1);
             test.wait(1);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(topRowsShown());
        way.go(*this);
        wait(0.5);
        EXPECT_TRUE(topRowsShown());
        // Let go only after the check, because an answer that came sooner would end the wait being
        // tested. Closing everything gives the next way a HUD without windows.
        servers().holdReplies(false);
        closeAll();
    }
}

TEST_F(HudCover, TheTopRowsStayHiddenBehindAWindowAndShowAsTheirOwnCodeLeavesThem) {
    Node& row = MainUIView::getInstance()->mainUIViewRootLayer().find("panel_map");
    for (const OwnFade& each : kOwnFades) {
        SCOPED_TRACE(each.name);
        tap("btn_bag");
        ASSERT_TRUE(WorldCover::getInstance().isCovered());
        EXPECT_EQ(row.shownOpacity(), 0);
        each.meanwhile(row);
        wait(0.5);
        EXPECT_EQ(row.shownOpacity(), 0);
        closeAll();
        wait(0.5);
        EXPECT_EQ(row.shownOpacity(), each.after);
        // The fade out leaves 0 and the third change 120, so the next entry needs the full opacity
        // restored.
        row.setOpacity(255);
    }
}

TEST_F(HudCover, AButtonFoldedUnderTwoOverlaysStaysHiddenTillBothGoAndShowsAsItsOwnCodeLeavesIt) {
    const auto overlayOver = [](const Node& button) {
        const Ref<Node> overlay = parseLayout(R"(<panel size="80 80" style="shade"/>)");
        UIRootView::addGeneralView(overlay);
        // Centres the 80 by 80 panel on the button: on a screen of 960 by 640 the button's centre
        // is 480, 320, so the panel spans 440 to 520 across and 280 to 360 up.
        overlay->setPosition(button.getWorldBox().center() - Vec2{40, 40});
        return overlay;
    };
    const Size screen = Director::getInstance().getVisibleSize();
    for (const OwnFade& each : kOwnFades) {
        SCOPED_TRACE(each.name);
        Node& button = MainUIView::getInstance()->mainUIViewRootLayer().addChild(
            parseLayout(R"(<button size="40 40"/>)"));
        button.setPosition({screen.width / 2 - 20, screen.height / 2 - 20});
        const Ref<Node> first = overlayOver(button);
        const Ref<Node> second = overlayOver(button);
        HudLanes::foldWhileShown({&button}, *first);
        HudLanes::foldWhileShown({&button}, *second);
        // Asked again, as a bubble placed anew asks.
        HudLanes::foldWhileShown({&button}, *first);
        each.meanwhile(button);
        wait(0.5);
        EXPECT_EQ(button.shownOpacity(), 0);
        first->removeFromParent();
        wait(0.5);
        EXPECT_EQ(button.shownOpacity(), 0) << "while the second stands";
        // The first overlay was removed and this one is only made invisible: either way must
        // release the button.
        second->setVisible(false);
        wait(0.5);
        EXPECT_EQ(button.shownOpacity(), each.after);
        button.removeFromParent();
        second->removeFromParent();
    }
}

TEST_F(HudCover, AnOverlayLeftOpenFoldsWhatComesUnderItLaterWithOneWatchThatEndsWithIt) {
    const Size screen = Director::getInstance().getVisibleSize();
    Node& hud = MainUIView::getInstance()->mainUIViewRootLayer();
    std::vector<Node*> buttons;
    for (int index = 0; index < 3; ++index) {
        Node& button = hud.addChild(parseLayout(R"(<button size="40 40"/>)"));
        // Measured from the middle of the screen, the buttons start at -100, -20 and 60 and are 40
        // wide, so the overlay from -120 to 120 covers all three.
        button.setPosition({screen.width / 2 - 100 + 80 * static_cast<float>(index), screen.height / 2 - 20});
        buttons.push_back(&button);
    }
    const Ref<Node> overlay = parseLayout(R"(<panel size="240 80" style="shade"/>)");
    UIRootView::addGeneralView(overlay);
    overlay->setPosition({screen.width / 2 - 120, screen.height / 2 - 40});
    // The game's own timers come and go meanwhile: the watches are counted across the calls alone.
    const auto added = [](const auto& call) {
        const int before = Subscription::liveCount();
        call();
        return Subscription::liveCount() - before;
    };
    // Shown and hidden again and again, as a menu left open while the HUD's buttons come and go under it.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        overlay->setVisible(true);
        // Expecting one new watch in every round also shows that the former round's watch ended
        // when the overlay was hidden.
        EXPECT_EQ(added([&] { HudLanes::foldWhileShown({buttons[0]}, *overlay); }), 1);
        for (Node* later : {buttons[1], buttons[2]}) {
            wait(0.5);
            EXPECT_EQ(added([&] {
                          HudLanes::foldWhileShown({later}, *overlay);
                          HudLanes::foldWhileShown({buttons[0], later}, *overlay);
                      }),
                      0)
                << "a watch for each button that comes under it";
            EXPECT_EQ(later->shownOpacity(), 0);
        }
        // Off the last one, which shows again while the others stay folded.
        overlay->setPosition(overlay->getPosition() - Vec2{80, 0});
        wait(0.5);
        EXPECT_EQ(buttons[2]->shownOpacity(), 255);
        EXPECT_EQ(buttons[0]->shownOpacity(), 0);
        overlay->setPosition(overlay->getPosition() + Vec2{80, 0});
        overlay->setVisible(false);
        wait(0.5);
        for (const Node* button : buttons) EXPECT_EQ(button->shownOpacity(), 255);
    }
    // Gone from the scene, it gives its buttons back at once, and its watch ends.
    overlay->setVisible(true);
    HudLanes::foldWhileShown(buttons, *overlay);
    // Removal has to end the watch within the call itself, and the opacities are read with no wait
    // in between.
    EXPECT_EQ(added([&] { overlay->removeFromParent(); }), -1);
    for (const Node* button : buttons) EXPECT_EQ(button->shownOpacity(), 255);
    for (Node* button : buttons) button->removeFromParent();
}

}  // namespace
