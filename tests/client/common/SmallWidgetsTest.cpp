/*
 * Exercises small shared widgets on pages built from short layout strings, with no game running
 * behind them. A test shows a page, attaches callbacks made by note(), taps or lets time pass, and
 * then reads heard(), which gives the noted words in order and starts afresh after each reading.
 * That makes it possible to check both that a callback ran and that another did not. The last two
 * tests work out where a pointing hand is drawn and whether it avoids nearby text.
 */
#include <functional>

#include "app/ConstColors.h"
#include "app/views/common/Buttons.h"
#include "app/views/common/CountStepper.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Labels.h"
#include "app/views/common/Layer_SwallowTouch.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/Placeholders.h"
#include "app/views/common/TableViewGridLayout.h"
#include "app/views/common/ViewFunctions.h"
#include "app/views/common/Widget_Switch.h"
#include "engine/services/FileUtils.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "tests/engine/SceneFixture.h"

namespace {

struct SmallWidgets : SceneFixture {
    // Writes the layout into the data folder and puts that folder first in the search path, so
    // that it is found by its bare name. A failed ASSERT leaves only this function, not the test
    // that called it.
    static void addLayoutFile(const std::string& name, std::string_view xml) {
        FileUtils& files = FileUtils::getInstance();
        ASSERT_TRUE(Disk::writeAtomically(files.dataPath("layouts/" + name + ".xml"), xml));
        files.addSearchPathInFront(files.dataFolder());
    }
};

TEST_F(SmallWidgets, ASwitchFlipsOnlyWithAListenerAndNoLock) {
    Widget_Switch& toggle = show("<node/>").add<Widget_Switch>();
    toggle.centerInParent();
    // Without a listener the tap must do nothing. Had it flipped the switch, the locked tap could
    // not undo it and isOn() would be true at the first check.
    tap(toggle);
    toggle.addSwitchListener(note("switched"));
    toggle.setLock(true);
    tap(toggle);
    EXPECT_FALSE(toggle.isOn());
    toggle.setLock(false);
    tap(toggle);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(heard(), "switched");
}

TEST_F(SmallWidgets, TheTouchLockRestartsAndSparesItsExceptions) {
    Node& page = show(R"(<node><button name="forge" y="100"/><button name="stop" y="200"/></node>)");
    const auto tapBoth = [&] {
        for (const char* name : {"forge", "stop"}) tapAt(find(name).getWorldBox().center());
        return heard();
    };
    for (const char* name : {"forge", "stop"}) find(name).onClick(note(name));
    Layer_SwallowTouch& lock = page.add<Layer_SwallowTouch>();

    lock.setCanTouchTime(2);
    EXPECT_EQ(tapBoth(), "");
    wait(1);
    // One second into the first lock of 2, this one starts the time over, so it ends at 3 and not
    // at 2. The check at 2.5 therefore still finds "forge" blocked while "stop" gets through, and
    // the one at 3 finds both free. The null entry must do no harm.
    lock.setCanTouchTimeNotIncludeWidgets(2, {find("stop"), nullptr});
    wait(1.5);
    EXPECT_EQ(tapBoth(), "stop");
    wait(0.5);
    EXPECT_EQ(tapBoth(), "forge stop");
}

TEST_F(SmallWidgets, AOneShotEffectEndsAndLeavesWithOrWithoutItsClip) {
    addLayoutFile("flash", R"(<node><clip name="animation0" duration="1"/></node>)");
    Node& page = show("<node/>");
    playEffectOnce(page, "flash", note("played"));
    // The layout has no clip called "absent", so this one ends at once and is heard by 0.5
    // seconds, while the clip of 1 second is heard only by 1.1. Both must have left the page by
    // then.
    page.addChild(createTimeline_autoRmoveSelf("flash", note("skipped"), "absent"));
    wait(0.5);
    EXPECT_EQ(heard(), "skipped");
    wait(0.6);
    EXPECT_EQ(heard(), "played");
    EXPECT_EQ(page.getChildrenCount(), 0);
}

TEST_F(SmallWidgets, ANewCountdownReplacesTheRunningOne) {
    show(R"(<text name="left"/>)");
    CountdownLabel::start(find<Label>("left"), 1, {}, note("former"));
    // Started on the same label before the first has run out. If the first of 1 second lived on,
    // "former" would be heard as well.
    CountdownLabel::start(find<Label>("left"), 2, {Time_sencondToMMSS, "", "后免费"}, note("ended"));
    // The text is read at 0, 1, 2 and 3 seconds: it stops at zero and keeps its suffix after the
    // countdown has ended.
    for (const char* shown : {"00:02后免费", "00:01后免费", "00:00后免费", "00:00后免费"}) {
        EXPECT_EQ(text("left"), shown);
        wait(1);
    }
    EXPECT_EQ(heard(), "ended");
}

TEST_F(SmallWidgets, ButtonsCountDownInTheirTitles) {
    show(R"(<button name="go"/>)");
    Button& button = find<Button>("go");
    // The button is locked for 2 seconds at the start and again after each accepted tap, with the
    // time left added to its title.
    button_addListener_delayCanTouch(button, "刷新", note("click"), 2);
    EXPECT_EQ(text("go"), "刷新(2)秒");
    EXPECT_FALSE(button.isEnabled());
    wait(2);
    EXPECT_EQ(text("go"), "刷新");
    tap("go");
    EXPECT_FALSE(button.isEnabled());

    // Takes over a button that is still locked by the former listener and must free it at once.
    // Nobody taps it: the action runs by itself after 3 seconds, and waiting 5 shows that it runs
    // once and that "click" does not come again.
    button_addListener_delayExec(button, "继续", note("auto"), 3);
    EXPECT_TRUE(button.isEnabled());
    wait(5);
    EXPECT_EQ(heard(), "click auto");
}

TEST_F(SmallWidgets, ASteppedOrTypedCountStaysInItsRange) {
    show(R"(<node row="60"><button name="less"/><text name="count" text="1"/><button name="ten"/></node>)");
    CountStepper& stepper = CountStepper::over(find<Label>("count"), 1, 29);
    stepper.bindStep(find("less"), -1);
    stepper.bindStep(find("ten"), 10, CountStepper::Overshoot::Ignore);
    // From 1, a step down would leave the range and is refused; the tens then give 11 and 21. The
    // third would give 31, above 29, and Overshoot::Ignore drops it instead of stopping at 29.
    for (const char* name : {"less", "ten", "ten", "ten"}) tap(name);
    EXPECT_EQ(text("count"), "21");

    // Typed values behave differently at the two ends: "0" and "abc" leave the count at 21, while
    // a number too large even for an int is brought down to 29.
    for (const auto& [typed, count] : {std::pair{"0", 21}, {"abc", 21}, {"99999999999999", 29}, {"7", 7}}) {
        type("count_edit", typed);
        EXPECT_EQ(stepper.getCount(), count);
    }
    EXPECT_EQ(text("count"), "7");
}

TEST_F(SmallWidgets, AReplacementKeepsThePlaceholdersTurnInItsColumn) {
    show(
        R"(<node column="8"><text name="about" width="100" text="-"/><text name="field" size="100 32"/></node>)");
    // The lower placeholder is replaced first. If a replacement were merely appended to the
    // column, the rich text would end up below the field, and the check of the gap of 8 between
    // them would fail.
    replaceWithEditBox(find("field"));
    const RichText& rich =
        replaceWithRichText(find<Label>("about"), "<font color='0xff0000'>一二三四五六七八</font>");
    EXPECT_EQ(rich.getLineCount(), 2);
    EXPECT_EQ(find<EditBox>("field").getWorldBox().top() + 8, rich.getWorldBox().bottom());
}

TEST_F(SmallWidgets, PricesAndPartsTakeTheirColours) {
    show(R"(<text name="price"/>)");
    Label& label = find<Label>("price");
    updateDiscountPrice(label, 100, 60, 80);
    EXPECT_EQ(label.find<Label>("lab_discountPrice").getTextColor(), TextColor::cl_more_discount);
    // With 0 in place of the discount, the child label from the call before must be gone and the
    // label itself turns red.
    updateDiscountPrice(label, 100, 0, 80);
    EXPECT_EQ(label.getTextColor(), TextColor::cl_red);
    EXPECT_EQ(label.getChildrenCount(), 0);

    // The line break is dropped, so the letters are counted without it: 0 and 1 are blue, 2 is the
    // space and 3 the plus sign.
    Label_setColorString(label, {{"攻\n击", Color::Blue}, {" +5", Color::Green}});
    EXPECT_EQ(label.getString(), "攻击 +5");
    EXPECT_EQ(label.getLetterColor(1), Color::Blue);
    EXPECT_EQ(label.getLetterColor(3), Color::Green);
}

TEST_F(SmallWidgets, StarRowsStartOverAfterTen) {
    // 13 stars are drawn as 13 - 10 = 3, and 8 as a row of five.
    for (const auto& [count, stars] : {std::pair{0, 0}, {3, 3}, {8, 5}, {13, 3}}) {
        const Ref<Node> cell = make<Node>();
        game_setItemStars(count, *cell, {});
        EXPECT_EQ(cell->getChildrenCount(), stars);
    }
}

TEST_F(SmallWidgets, APopupCoversTheScreenFromAnyParentAndClosesBesideItsPanel) {
    addLayoutFile("popup",
                  R"(<node><panel name="mask"><panel name="box" size="200 100" at="0 0"/></panel></node>)");
    // The parent stands off the origin, so a popup placed merely in its space would miss the
    // middle of the screen.
    show(R"(<node><node name="corner" at="300 200"/></node>)");
    const Popup popup = GameView_AddPopupDialog(find("corner"), "popup", "mask", "box", "", true);
    const Vec2 middle = Director::getInstance().getVisibleSize().center();
    EXPECT_EQ(popup.panel->getWorldBox().center(), middle);
    tapAt(middle);
    EXPECT_TRUE(popup.root->isRunning());
    tapAt({5, 5});
    EXPECT_FALSE(popup.root->isRunning());
}

TEST_F(SmallWidgets, AGridFillsItsPageAndItsSelectionFollowsTheEntry) {
    addLayoutFile("slot", R"(<node><panel name="layout" size="100 50"/></node>)");
    const TableViewGridLayout::Callbacks callbacks{
        .getCells = [] { return 5; },
        .refresh = [](Node& cell, Node&, bool, int) { cell.setVisible(cell.getTag() <= 5); },
        .hit = [] {}};
    const TableViewGridLayout::Template slot{"slot"};
    auto& grid = show("<node/>").add<TableViewGridLayout>(TableViewGridLayout::Config{{100, 400}}, slot,
                                                          callbacks, slot);
    grid.reloadData();

    tapAt(find("cellGrid#8").getWorldBox().center());
    EXPECT_EQ(grid.getSelectedIndex(), -1);
    tapAt(find("cellGrid#5").getWorldBox().center());
    // The selection stays with its entry, not its place: removing 2 moves it from 5 to 4, and
    // adding at 4 pushes it back to 5. Removing the selected entry itself leaves -1.
    grid.removeCellAtIndex(2);
    EXPECT_EQ(grid.getSelectedIndex(), 4);
    grid.addCellAtIndex(4);
    EXPECT_EQ(grid.getSelectedIndex(), 5);
    grid.removeCellAtIndex(5);
    EXPECT_EQ(grid.getSelectedIndex(), -1);
}

TEST_F(SmallWidgets, AHandTurnsClearOfATextInAScrolledListBesideItsButton) {
    // The list is scrolled part of the way: its texts stand where the scroll puts them, not where they lie
    // in its content.
    auto& target = root->add<Node>();
    target.setContentSize({40, 40});
    target.setPosition({280, 280});
    auto& hand = target.add<Node>();
    hand.setPosition({20, 20});
    auto& list = root->add<ScrollView>(Size{200, 200});
    list.setPosition({310, 100});
    list.setInnerContainerSize({200, 1000});
    // Scrolled 300 down, the list of 1000 shows its content from 500 to 700. The text at 680 is
    // thus about 180 above the list's foot, beside the target.
    list.scrollTo({0, 300});
    auto& text = list.add<Label>("说明文字", 16);
    text.setPosition({40, 680});
    keepHandClear(hand, &target);
    step();
    constexpr float kReach = 56;
    const Vec2 tip = hand.getWorldBox().center();
    // The hand node has no size, so its centre is its tip. The picture hangs right of and below
    // the tip, and a negative scale mirrors it: a tip at 300, 300 with positive scales covers 300
    // to 356 across and 244 to 300 upwards.
    const Rect drawn{
        {hand.getScaleX() > 0 ? tip.x : tip.x - kReach, hand.getScaleY() > 0 ? tip.y - kReach : tip.y},
        {kReach, kReach}};
    const Rect shown = text.getWorldBox();
    // A text scrolled out of sight would make the last check pass without proving anything.
    ASSERT_TRUE(shown.intersects({{310, 100}, {200, 200}})) << "the text is out of the list's sight";
    EXPECT_FALSE(drawn.intersects(shown)) << "hand at " << drawn.left() << "," << drawn.bottom();
}

// The hand keeps its last look while nothing that a look reads has changed: after each kind of change, what
// it shows is what a hand that looks for the first time finds.
TEST_F(SmallWidgets, AHandsKeptLookIsTheOneWorkedOutAnewAfterEachChange) {
    auto& target = root->add<Node>();
    target.setContentSize({40, 40});
    target.setPosition({280, 280});
    constexpr Vec2 kHome{20, 20};
    auto& hand = target.add<Node>();
    hand.setPosition(kHome);
    keepHandClear(hand, &target);
    // Below the target and to its right, where the hand hangs unless something stands there.
    constexpr Vec2 kInTheWay{340, 265}, kAside{800, 500};
    // The Ref keeps the label alive between "removed" and "added", while it has no parent.
    Ref<Label> text = make<Label>("说明文字", 16);
    // Of a set size, so that only its words come and go.
    text->setTextAreaSize({70, 22});
    root->addChild(text).setPosition(kAside);
    struct Look {
        Vec2 at;
        Vec2 scale;
        bool shown;
        bool operator==(const Look&) const = default;
    };
    const auto lookOf = [](const Node& each) {
        return Look{each.getPosition(), {each.getScaleX(), each.getScaleY()}, each.isVisible()};
    };
    // A second hand starts from the same home, looks for the first time within one step, and is
    // removed so that it does not stand beside the first for the next change.
    const auto anew = [&] {
        auto& other = target.add<Node>();
        other.setPosition(kHome);
        keepHandClear(other, &target);
        step();
        const Look found = lookOf(other);
        other.removeFromParent();
        return found;
    };
    // The order matters: the changes by turns put the text in the way and take it out again, so
    // each must alter the look. A new entry that does not switch between the two would fail the
    // EXPECT_NE below.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"moved into its way", [&] { text->setPosition(kInTheWay); }},
        {"hidden", [&] { text->setVisible(false); }},
        {"shown", [&] { text->setVisible(true); }},
        {"removed", [&] { text->removeFromParent(); }},
        {"added", [&] { root->addChild(text); }},
        {"emptied", [&] { text->setString(""); }},
        {"written", [&] { text->setString("说明文字"); }},
        {"moved aside", [&] { text->setPosition(kAside); }},
    };
    // Lets the hand settle with the text still aside, which is the look the first change is
    // compared with.
    wait(0.5);
    Look before = lookOf(hand);
    for (const auto& [change, make] : changes) {
        make();
        wait(0.5);
        const Look kept = lookOf(hand);
        EXPECT_NE(kept, before) << "a text " << change << " left the hand where it was";
        EXPECT_EQ(kept, anew()) << "a text " << change;
        before = kept;
        // The hand looks again once the other has gone.
        wait(0.5);
        // The next round compares against this look, so the hand must have returned to it after
        // the second hand came and went.
        ASSERT_EQ(lookOf(hand), kept) << "a text " << change;
    }
}

}  // namespace
