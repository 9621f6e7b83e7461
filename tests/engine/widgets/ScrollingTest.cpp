#include "engine/text/Label.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/TableView.h"
#include "tests/engine/SceneFixture.h"

namespace {

struct Scrolling : SceneFixture {
    /// Twenty buttons of 50 points in a view of 200.
    ScrollView& showRows(std::string_view attributes = "") {
        showAlone(fmt::format(R"(<scroll name="view" size="200 200" column="0" {}>
                              <repeat count="20"><button name="row{{i}}" size="200 50"/></repeat></scroll>)",
                              attributes));
        return find<ScrollView>("view");
    }

    /// Lifts the finger while it is still moving.
    void fling(std::string_view path, Vec2 perStep, int steps = 5) {
        Vec2 finger = find(path).getWorldBox().center();
        Director::getInstance().touch(TouchPhase::Began, 0, finger);
        for (int i = 0; i < steps; ++i) {
            finger = finger + perStep;
            Director::getInstance().touch(TouchPhase::Moved, 0, finger);
            step();
        }
        Director::getInstance().touch(TouchPhase::Ended, 0, finger);
    }

    float distanceFromTop(std::string_view view, const Node& node) const {
        return find(view).getWorldBox().top() - node.getWorldBox().top();
    }
};

TEST_F(Scrolling, ADragThatStartsOnARowScrollsAndDoesNotClick) {
    ScrollView& view = showRows();
    find("row3").onClick(note("click"));
    drag("row3", {0, 100});
    wait(1);
    EXPECT_NEAR(view.getScrollOffset().y, 100, 10);
    EXPECT_EQ(heard(), "");
    tap("row3");
    EXPECT_EQ(heard(), "click");
}

TEST_F(Scrolling, AFlingCoastsUntilATouchStopsIt) {
    ScrollView& view = showRows();
    fling("view", {0, 20});
    const float released = view.getScrollOffset().y;
    step(5);
    tapAt(view.getWorldBox().center());
    const float caught = view.getScrollOffset().y;
    wait(1);
    EXPECT_GT(caught, released + 40);
    EXPECT_EQ(view.getScrollOffset().y, caught);
}

TEST_F(Scrolling, AnEdgeIsReportedOnceAndTheContentSpringsBackToIt) {
    for (const bool bounces : {true, false}) {
        ScrollView& view = showRows(bounces ? "" : R"(bounce="false")");
        view.scrollTo({0, 780});
        view.onScroll(unowned(
            [bottom = Callback<>(note("bottom")), stopped = Callback<>(note("stopped"))](ScrollEvent event) {
                if (event == ScrollEvent::ReachedBottom) bottom();
                if (event == ScrollEvent::Stopped) stopped();
            }));
        fling("view", {0, 20});
        EXPECT_EQ(view.getScrollOffset().y > 800, bounces);
        wait(2);
        EXPECT_EQ(view.getScrollOffset().y, 800);
        EXPECT_EQ(heard(), "bottom stopped");
    }
}

TEST_F(Scrolling, CodeAndTheWheelKeepWithinTheContent) {
    ScrollView& view = showRows();
    view.scrollIntoView(view.find("row10"));
    EXPECT_EQ(view.getScrollOffset().y, 300);
    view.scrollIntoView(view.find("row8"));
    EXPECT_EQ(view.getScrollOffset().y, 300);

    view.scrollTo({500, 5000}, 0.5);
    wait(0.25);
    EXPECT_LT(view.getScrollOffset().y, 800);
    wait(0.25);
    EXPECT_EQ(view.getScrollOffset(), Vec2(0, 800));

    Director::getInstance().wheel(view.getWorldBox().center(), {0, 100});
    EXPECT_EQ(view.getScrollOffset(), Vec2());
}

TEST_F(Scrolling, ChildrenAddedByCodeScrollAndCanBeArranged) {
    show(R"(<scroll name="view" size="200 100"/>)");
    ScrollView& view = find<ScrollView>("view");
    for (int i = 0; i < 7; ++i) view.addChild(make<Panel>(Size(50, 40)), 0, i);
    view.arrangeInGrid(3, {10, 10}, 5);
    EXPECT_EQ(view.getInnerContainerSize(), Size(200, 150));
    view.scrollToBottom();
    EXPECT_EQ(view.getChildByTag(6)->getWorldBox().origin, view.getWorldBox().origin + Vec2(5, 5));

    view.removeAllChildren();
    const Node& only = view.add<Panel>(Size(50, 40));
    view.arrangeInColumn();
    EXPECT_EQ(distanceFromTop("view", only), 0);
}

TEST_F(Scrolling, NestedViewsEachTakeTheDragsOfTheirOwnDirection) {
    const struct {
        const char* innerDirection;
        Vec2 way;
        bool innerMoves;
    } cases[] = {
        {"horizontal", {-80, 20}, true}, {"horizontal", {-20, 80}, false}, {"vertical", {0, 80}, true}};
    for (const auto& example : cases) {
        for (const char* touchable : {"true", "false"}) {
            showAlone(fmt::format(R"(<scroll name="outer" size="300 300" inner-size="300 900">
                <scroll name="inner" top="0" size="300 200" inner-size="900 900" direction="{}">
                  <panel touch="{}"/></scroll></scroll>)",
                                  example.innerDirection, touchable));
            drag("inner", example.way);
            EXPECT_EQ(find<ScrollView>("inner").getScrollOffset() != Vec2(), example.innerMoves);
            EXPECT_EQ(find<ScrollView>("outer").getScrollOffset() != Vec2(), !example.innerMoves);
        }
    }
}

TEST_F(Scrolling, AListFollowsItsItemsAndItsSelectionFollowsTheItem) {
    show(
        R"(<list name="list" size="200 300" gap="10"><panel name="a" height="40"/><panel name="b" height="40"/></list>)");
    ListView& list = find<ListView>("list");
    const Node& last = find("b");
    list.onItemSelected(note("selected"));
    tapAt(last.getWorldBox().center());
    EXPECT_EQ(heard(), "selected");

    list.insertItem(make<Panel>(Size(200, 20)), 1);
    EXPECT_EQ(list.getCurSelectedIndex(), 2);
    EXPECT_EQ(distanceFromTop("list", last), 80);

    list.getItem(1)->setContentSize({200, 400});
    find("a").removeFromParent();
    step();
    EXPECT_EQ(distanceFromTop("list", last), 410);
    EXPECT_EQ(list.getMaxScrollOffset().y, 150);
}

TEST_F(Scrolling, PagesTurnOnALongDragOrAFlickAndReportWhereTheyRest) {
    show(R"(<pages name="pages" size="400 200"><repeat count="3"><panel/></repeat></pages>)");
    PageView& pages = find<PageView>("pages");
    pages.onPageTurned(note("turned"));
    const auto expectPage = [&](int page, std::string_view notes) {
        wait(1);
        EXPECT_EQ(pages.getCurrentPageIndex(), page);
        EXPECT_EQ(pages.getScrollOffset().x, 400 * page);
        EXPECT_EQ(heard(), notes);
    };
    drag("pages", {-60, 0});
    expectPage(0, "");
    drag("pages", {-160, 0});
    expectPage(1, "turned");
    fling("pages", {-12, 0});
    expectPage(2, "turned");
    fling("pages", {-12, 0});
    expectPage(2, "");
    pages.setCurrentPageIndex(1);
    expectPage(1, "");
    pages.removeAllItems();
    for (int i = 0; i < 3; ++i) pages.addPage();
    expectPage(0, "");
}

struct Table : Scrolling {
    TableView& showTable(std::string_view attributes, std::string_view cell = R"(height="50")") {
        show(
            fmt::format(R"(<table name="table" size="200 200" {}><panel {}><text name="n"/></panel></table>)",
                        attributes, cell));
        TableView& table = find<TableView>("table");
        table.onFillCell([](Node& row, int index) { row.find<Label>("n").setNumber(index); });
        return table;
    }
};

TEST_F(Table, HasNodesOnlyForTheRowsInSight) {
    TableView& table = showTable("");
    table.reloadData(10000);
    EXPECT_EQ(text("table"), "0 1 2 3");
    table.scrollTo({0, 25});
    const int nodes = Node::liveCount();
    table.scrollTo({0, 250025});
    EXPECT_EQ(text("table"), "5000 5001 5002 5003 5004");
    EXPECT_EQ(distanceFromTop("table", *table.cellAtIndex(5001)), 25);
    EXPECT_EQ(Node::liveCount(), nodes);

    table.onCellTouched(unowned([hit = Callback<>(note("5002"))](int index) {
        if (index == 5002) hit();
    }));
    tapAt(table.getWorldBox().center());
    EXPECT_EQ(heard(), "5002");
}

TEST_F(Table, ReloadingKeepsTheOffsetAsFarAsTheRowsReach) {
    TableView& table = showTable("");
    table.reloadData(20);
    table.scrollToCell(10);
    for (const auto& [count, shown] : {std::pair{30, "10 11 12 13"}, {6, "2 3 4 5"}, {1, "0"}, {0, ""}}) {
        table.reloadData(count);
        EXPECT_EQ(text("table"), shown);
    }
}

TEST_F(Table, LaysOutGridsRowsAndCellsOfDifferentLengths) {
    TableView& grid = showTable(R"(columns="2" gap="20")", R"(size="90 90")");
    grid.reloadData(7);
    grid.revealCell(6);
    EXPECT_EQ(text("table"), "4 5 6");
    EXPECT_EQ(grid.cellAtIndex(5)->getWorldBox().right(), grid.getWorldBox().right());

    TableView& strip = showTable(R"(direction="horizontal")");
    strip.setCellLength([](int index) { return 50.0f * static_cast<float>(index + 1); });
    strip.reloadData(5);
    strip.scrollToCell(2);
    EXPECT_EQ(text("table"), "2 3");
    EXPECT_EQ(strip.cellAtIndex(2)->getWorldBox(), (Rect{strip.getWorldBox().origin, {150, 200}}));
}

}  // namespace
