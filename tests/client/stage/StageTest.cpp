/*
 * Covers the parts that surround the game's views: the root view's slots, windows that fail while
 * opening, module switches, red dots and hot activities. Switches and dots are driven by server
 * messages, while tests registered with a button are polled on a timer, so those cases wait some
 * seconds for the next poll. A small owner with a flag supplies such tests, and the outcome is
 * read from node visibility or from posted local messages.
 */
#include "app/models/Model_ModuleSwitch.h"
#include "app/views/stage/HotActivities.h"
#include "app/views/stage/HotPoints.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/Window.h"
#include "protocol/ModuleSwitchID.h"
#include "tests/client/Fixtures.h"

namespace {

using Stage = InGame;

constexpr const char* kSwitches = "MODULE_ID_MODULE_MANAGER FUNC_ID_SEND_MODULE_SWITCH_INFO";

// The cast lets the tests ask for numbers outside the enumeration, such as -1 or 193.
bool isOpen(int id) {
    return Model_ModuleSwitch::isOpen(static_cast<Module_Switch_ID>(id));
}

struct Flag : Owner {
    bool value = false;
    // The closure reads the flag at each call, so a test can register it first and change the
    // value later.
    Callback<bool()> test() {
        return guarded([this] { return value; });
    }
};

TEST_F(Stage, SlotsStackKeepOrReplace) {
    // Offers two nodes to one slot and tells which are on the stage afterwards: both for a stack,
    // the first where the slot keeps its view, the second where it replaces it.
    const auto offerTwo = [](const AddToSlot& add) {
        const auto first = make<Node>(), second = make<Node>();
        add(first);
        add(second);
        return std::pair(first->isRunning(), second->isRunning());
    };
    EXPECT_EQ(offerTwo(UIRootView::addRoleInfoView), std::pair(true, true));
    EXPECT_EQ(offerTwo(UIRootView::addHeroCompareView), std::pair(true, false));
    EXPECT_EQ(offerTwo(UIRootView::addGoldExchangeRewardView), std::pair(false, true));

    // Leaving the game takes the root view down. Later offers then land nowhere, and the message
    // to show it does not bring it back.
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_EXIT_GAME);
    EXPECT_EQ(offerTwo(UIRootView::addRoleInfoView), std::pair(false, false));
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_SHOW_UIROOT_VIEW);
    EXPECT_EQ(UIRootView::getInstance(), nullptr);
}

TEST_F(Stage, AWindowThatFailsToBuildClosesItself) {
    struct Broken : Window {
        void onOpen() override { find("no_such_node"); }
    };
    const auto window = make<Broken>();
    UIRootView::addGeneralView(window);
    EXPECT_FALSE(window->isRunning());
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(Stage, SwitchBitsCountFromOneAndMissingWordsAreClosed) {
    // Each word holds 32 switches, the lowest bit first. 5 has bits 0 and 2, so switches 1 and 3;
    // the second word starts at 33; the sign bit of the sixth is 5 * 32 + 32 = 192. Words 3 to 5
    // are absent, so 65 is closed.
    push(kSwitches, R"({"SwitchFlag1": 5, "SwitchFlag2": 1, "SwitchFlag6": -2147483648})");
    for (const int id : {1, 3, 33, 192}) EXPECT_TRUE(isOpen(id)) << id;
    for (const int id : {-1, 0, 2, 32, 65, 191, 193}) EXPECT_FALSE(isOpen(id)) << id;
}

TEST_F(Stage, ButtonsFollowAnyOfTheirSwitchesAndCloseUpTheirRow) {
    const auto row = make<Node>();
    row->setContentSize({300, 50});
    for (const int id : {1, 2, 3}) {
        Node& button = row->addChild(make<Node>(), 0, id);
        button.setContentSize({50, 50});
        Model_ModuleSwitch::registerModuleButton(static_cast<Module_Switch_ID>(id), button, true);
    }
    Node& last = *row->getChildByTag(3);
    // The last button now hangs on switches 3 and 4, and either one is enough to show it.
    Model_ModuleSwitch::registerModuleButton(static_cast<Module_Switch_ID>(4), last, true);

    // 9 opens switches 1 and 4: button 2 goes and the last one stays through switch 4. The later 3
    // opens 1 and 2, so both of its switches are closed.
    push(kSwitches, R"({"SwitchFlag1": 9})");
    EXPECT_FALSE(row->getChildByTag(2)->isVisible());
    EXPECT_TRUE(last.isVisible());
    EXPECT_EQ(last.getBoundingBox().right(), 250);
    push(kSwitches, R"({"SwitchFlag1": 3})");
    EXPECT_FALSE(last.isVisible());
}

TEST_F(Stage, ARedDotShowsForAnyOfItsIdentifiersAndATestOverrulesTheServer) {
    const auto widget = make<Node>();
    Node& dot = widget->add<Node>();
    dot.setName("img_hasNew_1");
    const auto news = make<Flag>();
    HotPoints& points = HotPoints::getInstance();
    // One dot serves two identifiers. 9001 has a test, which the poll asks, and 9002 has none and
    // keeps the status it was given.
    points.registerHotPointWidget(9001, *widget, news->test());
    points.registerHotPointWidget(9002, *widget);
    EXPECT_FALSE(dot.isVisible());

    push("SM_MOBILE_CLIENT_TIP",
         Json::object({{"TipType", "hasNewMessage"}, {"Params", Json::array({9001, 3})}}));
    EXPECT_TRUE(dot.isVisible());
    // The server's status shows the dot at once, but the next poll asks the test, which says false
    // and clears it.
    wait(2);
    EXPECT_FALSE(dot.isVisible());

    points.changeHotPointStatus(9002, 1);
    wait(2);
    EXPECT_TRUE(dot.isVisible());
}

TEST_F(Stage, AHotActivityIsPostedOnlyWhenItChanges) {
    constexpr int kButton = 9001;
    const Json statuses = Json::array();
    const auto listener = make<Model>();
    listener->onKiv(LocalMsgID::LM_HOTACTIVITY_INFO, unowned([list = statuses](const Json& record) mutable {
                        // Other buttons may post through the same message, so records are filtered
                        // by id before they count.
                        if (record["btnid"] == kButton) list.push(record["status"]);
                    }));
    const auto due = make<Flag>();
    HotActivities::getInstance().registerHotActivityButton(kButton, Json::object({{"ico", 1}}), due->test());
    wait(4);
    due->value = true;
    // Ten seconds span several polls, yet the list holds one 0 and one 1, because an unchanged
    // status is not posted again.
    wait(6);
    EXPECT_EQ(statuses, Json::array({0, 1}));
}

}  // namespace
