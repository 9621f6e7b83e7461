/*
 * Tests the shared message boxes, day prompts, shortage dialog, tab frame, drop-down list and text
 * boxes. Most cases hand the widget handlers that write into one shared Json array, act on it by
 * taps, and then compare the array to see which handlers ran and in what order. The later cases
 * look at the screen as a whole: how many money bars are shown, and how tall a box grows with its
 * text.
 */
#include <algorithm>
#include <array>

#include "app/models/Model_ModuleSwitch.h"
#include "app/views/common/DropDownListView.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/boxes/MessageHelper.h"
#include "app/views/common/boxes/NavigationDialog.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/frames/TabButton.h"
#include "app/views/common/frames/Widget_CommonTabViewBackground.h"
#include "app/views/stage/UIRootView.h"
#include "base/Clock.h"
#include "tests/client/Fixtures.h"

namespace {

// Adds a record of the handlers that ran to the client fixture.
class Boxes : public InGame {
protected:
    /// A handler that notes its name in `calls_`.
    Callback<> noting(const std::string& name) {
        // The captured copy refers to the same array as calls_, so a push made in the handler
        // shows up in the member. Assigning a new array to calls_ cuts that link: handlers made
        // earlier go on writing to the old one.
        return unowned([calls = calls_, name]() mutable { calls.push(name); });
    }
    Json calls_ = Json::array();
};

TEST_F(Boxes, ButtonInfosGoToTheButtonsOfTheirStyle) {
    // The handlers are a, b and c in order, cut to the given number, and a row says which one a
    // button must run. With a corner close button and two infos, a goes to Button_Close and b to
    // Button_1. In the banner style a single info sits on Button_2, but with two the first moves
    // to Button_1.
    const struct {
        MessageBoxStyle style;
        int infos;
        const char* button;
        const char* handler;
    } cases[] = {
        {MessageBoxStyle::Standard, 1, "Button_1", "a"},
        {MessageBoxStyle::Standard, 3, "Button_3", "b"},
        {MessageBoxStyle::CornerClose, 2, "Button_Close", "a"},
        {MessageBoxStyle::CornerClose, 2, "Button_1", "b"},
        {MessageBoxStyle::CornerClose, 3, "Button_3", "c"},
        {MessageBoxStyle::Banner, 1, "Button_2", "a"},
        {MessageBoxStyle::Banner, 2, "Button_1", "a"},
    };
    for (const auto& [style, infos, button, handler] : cases) {
        // Must come before the handlers are made, since they keep the array that calls_ holds at
        // that moment.
        calls_ = Json::array();
        std::vector<ButtonInfo> buttons{{"", noting("a")}, {"", noting("b")}, {"", noting("c")}};
        buttons.resize(infos);
        const auto box =
            MessageBoxView::showMessageBoxView({.style = style, .text = "？", .buttonsInfo = buttons});
        wait(0.3);
        tap(box->find(button));
        EXPECT_EQ(calls_, Json::array({handler})) << button;
        EXPECT_FALSE(box->isRunning());
    }
}

TEST_F(Boxes, TheContainerHoldsOneBoxAndOnlyThatOneGoesWithTheWindows) {
    const auto show = [&](bool contained) {
        return MessageBoxView::showMessageBoxView(
            {.text = "？", .buttonsInfo = cancelAndConfirm(noting("yes"), noting("no"))}, nullptr, {},
            contained);
    };
    // Shown in this order: the second contained box pushes out the first, and the third stands
    // outside the container. The references kept here let the test ask a box whether it still runs
    // after it has left the screen.
    const auto replaced = show(true), contained = show(true), stacked = show(false);
    EXPECT_FALSE(replaced->isRunning());
    closeAll();
    EXPECT_FALSE(contained->isRunning());
    EXPECT_TRUE(stacked->isRunning());
    // The container takes a new box again after closeAll() has emptied it.
    EXPECT_TRUE(show(true)->isRunning());
    // Being replaced or closed along with the windows counts as no choice, so neither handler
    // runs.
    EXPECT_TRUE(calls_.empty());
}

TEST_F(Boxes, DoNotRemindHoldsForTheDayEvenAfterCancelling) {
    ASSERT_TRUE(MessageHelper::showDayPrompt("bossPark", "？", noting("yes")));
    tap("CheckBox_Prompt");
    tap("Button_2");
    // The result tells whether the prompt was shown. When it was skipped the handler does not run
    // either, as the empty record at the end shows, so a caller has to act on false itself.
    EXPECT_FALSE(MessageHelper::showDayPrompt("bossPark", "？", noting("yes")));
    // The skip is kept per prompt name, so ticking one leaves the others alone.
    EXPECT_FALSE(MessageHelper::isPromptSkippedToday("decompose"));
    // One full day after the start falls on the next date, whatever the hour of the start.
    Clock::getInstance().simulate(kStartTime + 24 * 3600);
    EXPECT_FALSE(MessageHelper::isPromptSkippedToday("bossPark"));
    EXPECT_TRUE(calls_.empty());
}

TEST_F(Boxes, OnlyAShortageOfIngotsIsAnsweredLocally) {
    constexpr const char* kHelp = "MODULE_ID_QUICK_HELP FUNC_ID_REQ_ITEMID";
    showLessResDialog(LessResErrorCode::Less_YuanBao);
    EXPECT_TRUE(showsText("您的元宝不足"));
    // Has to be checked before the second dialog, which does send this request.
    EXPECT_TRUE(sent(kHelp).empty());
    showLessResDialog(LessResErrorCode::Less_Money);
    EXPECT_EQ(lastSent(kHelp)["itemid"], 141);
}

TEST_F(Boxes, TabsBuildTheirPageOnceAndCloseUpOverASwitchedOffOne) {
    std::vector<TabInfo> tabs;
    for (const std::string name : {"a", "b", "c"}) {
        tabs.push_back({.title = name, .createHandler = unowned([note = noting(name)] {
                                           note();
                                           return make<Node>();
                                       })});
    }
    tabs[1].moduleID = static_cast<Module_Switch_ID>(1);
    tabs[2].helperInfo = "说明";
    const auto frame = make<Widget_CommonTabViewBackground>(false, false, Size{864, 509});
    frame->reloadTabInfo(tabs);
    UIRootView::addGeneralView(frame);

    // Read before the push, because switching off the second tab moves the third into this place.
    // getTab() counts from 1, so tab 2 is tabs[1].
    const float secondPlace = frame->getTab(2)->getPosition().y;
    push("MODULE_ID_MODULE_MANAGER FUNC_ID_SEND_MODULE_SWITCH_INFO", R"({"SwitchFlag1": 0})");
    EXPECT_EQ(frame->getTab(3)->getPosition().y, secondPlace);

    // Page a was built when the frame loaded with its first tab active, and c on the first tap of
    // tab_3. The two further taps return to built pages and note nothing.
    for (const char* tab : {"tab_3", "tab_1", "tab_3"}) tap(tab);
    EXPECT_EQ(calls_, Json::array({"a", "c"}));
    EXPECT_FALSE(frame->getTabContent(1)->isVisible());
    EXPECT_TRUE(frame->find("btn_helper").isVisible());

    // No tab has this number, so the frame falls back to the first.
    frame->setActiveTab(1000);
    EXPECT_EQ(frame->getActiveTab(), 1);
}

TEST_F(Boxes, ADropDownCallsBackOnlyForAChoiceAndClosesOnATouchElsewhere) {
    const auto list = make<DropDownListView>();
    list->setListItemInfo({"甲", "乙"});
    // Index 7 lies beyond the two entries, and the list shows the first one instead.
    list->setSelectedIndex(7);
    list->addItemSelectedCallback(unowned([calls = calls_](int index) mutable { calls.push(index); }));
    list->setPosition({400, 300});
    UIRootView::addDialog(list);
    EXPECT_EQ(text("Text_CurSelected"), "甲");

    tap("Button_DropDown");
    tapAt({620, 280});  // clear of the free VIP orb, which now opens its screen
    EXPECT_FALSE(isShown("ListView_Content"));
    tap("Button_DropDown");
    tapText("乙");
    // Opening the list twice and closing it by a touch elsewhere left no record; only the choice
    // of the second entry did, with its index counted from 0.
    EXPECT_EQ(calls_, Json::array({1}));
}

}  // namespace

TEST_F(Boxes, ADialogOverAWindowShowsTheOneMoneyBar) {
    // Counts the shown gold labels below the root, one for a money bar, so a dialog that brought
    // its own bar over the window's would give 2.
    const auto bars = [] {
        return std::ranges::count_if(
            Driver::shownBelow(*UIRootView::getInstance()),
            [](const Ref<Node>& node) { return node->getName() == "lab_count_Gold"; });
    };
    // A framed dialog, and a window of its own layout over the character window.
    const std::array<std::array<const char*, 3>, 2> cases{
        {{"strength/drop-stone", "btn_close", "myRes"},
         {"wings/preview", "btn_closePreview", "btn_previewRankUp"}}};
    // The third name is a node inside the window, and its disappearance proves that the tap closed
    // it.
    for (const auto& [stop, close, inside] : cases) {
        goTo(stop);
        EXPECT_EQ(bars(), 1) << stop;
        tap(close);
        EXPECT_FALSE(isShown(inside)) << stop;
        EXPECT_EQ(bars(), 1) << stop;
        closeAll();
    }
}

TEST_F(Boxes, AServerTextOrRuleStandsInABoxOfItsOwnSizeUpToTheLayouts) {
    const std::string shortText = "狼群出没，结伴而行。";
    std::string longText;
    for (int line = 0; line < 40; ++line) longText += "近日狼群在村外出没，已有商队遇袭。</br>";
    using Show = Ref<Node> (*)(const std::string&);
    // Removes the box once it is measured, so that the next one opens on a clear screen.
    const auto height = [](Show show, const std::string& text) {
        const Ref<Node> box = show(text);
        const float frame = box->find("img_frame").getContentSize().height;
        box->removeFromParent();
        return frame;
    };
    const Show shows[] = {
        [](const std::string& text) -> Ref<Node> {
            const auto dialog = make<NavigationDialog>(NavigationInfo{"边境告示", text});
            UIRootView::addGeneralView(dialog);
            return dialog;
        },
        [](const std::string& text) -> Ref<Node> { return RuleInfoView::showRuleInfoView(text); },
    };
    for (const Show show : shows) {
        const float small = height(show, shortText), tall = height(show, longText);
        // The long text fills the box up to the layout's limit, and the short one must stay
        // clearly below that: a short box of 220 needs a tall one of more than 370.
        EXPECT_GE(small, 200);
        EXPECT_LT(small, tall - 150);
    }
}
