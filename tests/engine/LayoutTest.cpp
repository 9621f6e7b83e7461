/*
 * Checks how layout XML is parsed, expanded, arranged and cloned, by comparing the world boxes of
 * named nodes with numbers worked out by hand. Most of the tables of cases go through one path: a
 * snippet is wrapped in a page, parsed, cloned under the fixture's root, measured and removed
 * again. Other tests keep a layout on show and change it from code or by resizing the window, or
 * write XML files first so that includes and loading by name have something to find. Expected
 * sizes rest on a window of 960 by 640, and checks on live nodes need a step after a removal.
 */
#include "base/Random.h"
#include "engine/animation/Timeline.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/services/FileUtils.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/TableView.h"
#include "tests/engine/SceneFixture.h"

namespace {

class LayoutTest : public SceneFixture {
protected:
    // A failed ASSERT returns from this helper only, not from the test that called it; the search
    // path is then left as it was. The name is given without folder and extension, so "t/cell" is
    // written to layouts/t/cell.xml below the data folder.
    void write(const std::string& name, std::string_view xml) {
        FileUtils& files = FileUtils::getInstance();
        ASSERT_TRUE(Disk::writeAtomically(files.dataPath("layouts/" + name + ".xml"), xml));
        files.addSearchPathInFront(files.dataFolder());
    }
    /// "left bottom width height" in the world.
    std::string box(std::string_view path) {
        const Rect box = root->find(path).getWorldBox();
        // Rounding to whole units lets a case be written as plain text and keeps float noise out
        // of the comparison.
        return fmt::format("{:.0f} {:.0f} {:.0f} {:.0f}", box.left(), box.bottom(), box.size.width,
                           box.size.height);
    }
    /// The box of "a" among `children` of a page of 200 by 100 with `attributes`.
    std::string boxInPage(std::string_view attributes, std::string_view children) {
        // The lengths are a share of the parent plus an offset: in a window of 960 by 640,
        // 100%-760 gives 200 and 100%-540 gives 100. At any other window size the expected boxes
        // of the cases would not hold.
        const std::string xml =
            fmt::format(R"(<node at="0 0" size="100%-760 100%-540" {}>{}</node>)", attributes, children);
        Node& page = root->addChild(parseLayout(xml)->clone());
        std::string found = box("a");
        // The box is looked up from the root, so a page left in place could answer for the "a" of
        // the next case.
        page.removeFromParent();
        return found;
    }
};

// World y grows upwards, so a distance from the top is taken off the height. With right 10, top 5
// and scale 2, a box of 40 by 20 becomes 80 by 40 and stands at 200-10-80=110 and 100-5-40=55.
// Padding reads left, top, right, bottom: with "1 2 3 4" and gaps of 10, the unsized middle child
// of the column gets 100-2-4-20-10-20=44, and its bottom is 4+10+10=24. In the grid, the fourth
// child is centred in a cell of 30 by 20: 34+10=44 across, 54+5=59 up.
TEST_F(LayoutTest, PlacesAndSizesChildren) {
    // The parent's attributes, the children, and the box of "a" in a parent of 200 by 100.
    const std::array<const char*, 3> cases[] = {
        {"", R"(<node name="a"/>)", "0 0 200 100"},
        {"", R"(<node name="a" size="40 20" anchor="top-right"/>)", "80 40 40 20"},
        {"", R"(<node name="a" size="50% 100%-16" at="25% 4"/>)", "50 4 100 84"},
        {"", R"(<node name="a" size="40 20" right="10" top="5" anchor="center" scale="2"/>)", "110 55 80 40"},
        {"", R"(<node name="a" left="10" right="30" top="0" height="20"/>)", "10 80 160 20"},
        {"", R"(<node name="a" top="0" height="20"/>)", "0 80 200 20"},
        {"", R"(<node at="50 50"><node name="a" size="20 20"/></node>)", "40 40 20 20"},
        {R"(row="10" padding="5")", R"(<node size="30 30"/><node name="a" size="20 20"/>)", "45 40 20 20"},
        {R"(row="10" align="right top")", R"(<node name="a" size="30 30"/><node size="20 20"/>)",
         "140 70 30 30"},
        {R"(row="0" align="center")", R"(<node name="a" size="30 30"/><node size="10 20"/>)", "80 35 30 30"},
        {R"(row="0" align="spread")", R"(<repeat values="b a c"><node name="{i}" size="20 20"/></repeat>)",
         "90 40 20 20"},
        {R"(column="10" padding="1 2 3 4")", R"(<node height="20"/><node name="a"/><node height="10"/>)",
         "1 24 196 44"},
        {R"(column="0")", R"(<node z="-1"/><node top="0" size="9 9"/><node name="a" left="3" size="9 9"/>)",
         "3 91 9 9"},
        {R"(column="0" collapse="true")",
         R"(<node height="20" visible="false"/><node name="a" height="20"/>)", "0 80 200 20"},
        {R"(grid="2" gap="4 6")",
         R"(<repeat count="3"><node size="30 20"/></repeat><node name="a" size="10 10"/>)", "44 59 10 10"},
        {"", R"(<node name="a" row="4" padding="3"><node size="30 20"/><node size="10 100%"/></node>)",
         "75 37 50 26"},
        {"", R"(<scroll column="0"><node name="a" height="80"/><node height="80"/></scroll>)", "0 20 200 80"},
        {"", R"(<scroll grid="2"><node size="50 20"/><node name="a" size="50 20"/></scroll>)", "50 80 50 20"},
        {"", R"(<list><node height="30"/><node name="a" height="30"/></list>)", "0 40 200 30"},
    };
    for (const auto& [attributes, children, expected] : cases) {
        EXPECT_EQ(boxInPage(attributes, children), expected) << attributes << " " << children;
    }
}

TEST_F(LayoutTest, ConstraintsFollowTheWindowUntilCodeTakesOverOrGivesThemBack) {
    // The width is a share of the window while the place hangs on its top right corner, so one
    // resize puts both to the test.
    show(
        R"(<node><repeat values="kept moved"><node name="{i}" size="10% 10" right="0" top="0"/></repeat></node>)");
    // Setting the position takes over the position alone: after the resize the width is still 10%
    // of 1200, while the node stays at 5, 5.
    find("moved").setPosition({5, 5});
    Director::getInstance().setVisibleSize({1200, 700});
    EXPECT_EQ(box("kept"), "1080 690 120 10");
    EXPECT_EQ(box("moved"), "5 5 120 10");

    find("moved").setScale(0.5F);
    find("moved").setContentSize({30, 30});
    // Gives back all that code had set. Were the scale of 0.5 kept, the box would come out 60 wide
    // instead of 120.
    find("moved").followLayout();
    EXPECT_EQ(box("moved"), "1080 690 120 10");
    // A second resize shows that the node follows later changes too, and was not merely put back
    // once.
    Director::getInstance().setVisibleSize({1000, 600});
    EXPECT_EQ(box("moved"), box("kept"));
}

TEST_F(LayoutTest, ALineFollowsItsTextsButNotTheDrawingOrder) {
    show(R"(<node name="line" left="0" row="8"><text name="a"/><node name="b" size="20 20"/></node>)");
    // Raising the z order makes "a" draw last, yet it must stay first in the row, which goes by
    // the order of the children.
    find("a").setLocalZOrder(5);
    find<Label>("a").setString("云中客");
    const float width = find("a").getContentSize().width;
    EXPECT_EQ(find("a").getWorldBox().left(), 0);
    // No step has run since the text changed, so the row has to be up to date without waiting for
    // a frame.
    EXPECT_EQ(find("b").getWorldBox().left(), width + 8);

    find("line").add<Node>().setContentSize({30, 10});
    find("line").arrange();
    // The row is now the text, 20 and 30 with two gaps of 8: width+8+20+8+30.
    EXPECT_EQ(find("line").getContentSize().width, width + 66);

    show(
        R"(<node name="note" width="60" column="0"><text width="100%" text="一二三四五六七八九十"/></node>)");
    // Ten characters do not fit a width of 60, so the text wraps and the column grows with it. "a"
    // is still on show from the first layout and serves as the height of a single line.
    EXPECT_GT(find("note").getContentSize().height, 2 * find("a").getContentSize().height);
}

TEST_F(LayoutTest, AGrowingSideThatCodeSizesTakesUpToThatAndLeavesTheRestToTheOthers) {
    struct Case {
        const char* children;
        std::vector<float> heights;  // given to "a" in turn; a negative one gives the layout back
        const char* expected;        // the heights of "a", "b" and of the line
    };
    const Case cases[] = {
        // Within a line of 100, another that grows takes what "a" leaves, and "a" takes no more than its
        // share.
        {R"(<node name="a" height="*"/><node name="b" height="*"/>)", {20}, "20 80 100"},
        {R"(<node name="a" height="*"/><node name="b" height="*"/>)", {500}, "50 50 100"},
        {R"(<node name="a" height="*"/><node name="b" height="20"/>)", {500}, "80 20 100"},
        {R"(<node name="a" height="*"/><node name="b" height="*"/>)", {20, -1}, "50 50 100"},
        // A line that takes its content's length holds all that code gives, however little it held before.
        {R"(<node name="line" column="0" left="0"><node name="a" height="*"/><node name="b" height="10"/></node>)",
         {30, 60},
         "60 10 70"},
    };
    for (const Case& test : cases) {
        const std::string xml = fmt::format(
            R"(<node name="page" at="0 0" size="50 100" column="0" align="top">{}</node>)", test.children);
        Node& page = root->addChild(parseLayout(xml)->clone());
        // The heights are given one after the other to the same node, so a later one must replace
        // what the earlier one did: 30 and then 60 beside a "b" of 10 end in a line of 70.
        for (const float height : test.heights) {
            if (height < 0) {
                page.find("a").followLayout();
            } else {
                // 50 is the width of the page, so only the height differs from what the layout
                // would give.
                page.find("a").setContentSize({50, height});
            }
        }
        // Null when the case has no node named "line"; the page is then itself the line whose
        // height is measured.
        const Node* line = page.seek("line");
        EXPECT_EQ(fmt::format("{:.0f} {:.0f} {:.0f}", page.find("a").getContentSize().height,
                              page.find("b").getContentSize().height,
                              (line ? *line : page).getContentSize().height),
                  test.expected)
            << xml;
        page.removeFromParent();
    }
}

// A list told the height of its rows takes of its room its padding and whole rows with their gaps, keeps its
// top and leaves the rest below (or to what follows it in a column); a room short of one row it takes whole.
TEST_F(LayoutTest, AListToldItsRowsTakesWholeOnesOfItsRoomAndKeepsItsTop) {
    // The parent's attributes, the children, and the box of "a" in a parent of 200 by 100.
    const std::array<const char*, 3> cases[] = {
        {"", R"(<list name="a" top="10" bottom="0" gap="5" whole-rows="20"/>)", "0 20 200 70"},
        {"", R"(<list name="a" whole-rows="20" padding="4" gap="5" top="10" bottom="0"/>)", "0 12 200 78"},
        // A padding wider than the gap would show the next row's top in it: the foot keeps a gap's worth.
        {"", R"(<list name="a" whole-rows="20" padding="8" gap="4" top="10" bottom="0"/>)", "0 10 200 80"},
        {"", R"(<list name="a" height="100%-10" y="0" anchor="bottom" whole-rows="30"/>)", "0 0 200 90"},
        {"", R"(<list name="a" whole-rows="25"/>)", "0 0 200 100"},
        {"", R"(<list name="a" top="10" bottom="0" whole-rows="120"/>)", "0 0 200 90"},
        {R"(column="0" align="top")",
         R"(<list name="a" height="*" whole-rows="40"/><node name="b" height="10"/>)", "0 20 200 80"},
        {R"(column="0" align="top")", R"(<list height="*" whole-rows="40"/><node name="a" height="10"/>)",
         "0 10 200 10"},
    };
    // Third case: the room is 100-10=90, the head keeps its padding of 8 and the foot only the gap
    // of 4. Three rows of 20 with two gaps of 4 make 68, in all 80, and a fourth row would need
    // 104. The top stays at 90, so the bottom is at 10. In the last case two rows of 40 fit the 90
    // left by "a", which then follows directly below at 10.
    for (const auto& [attributes, children, expected] : cases) {
        EXPECT_EQ(boxInPage(attributes, children), expected) << attributes << " " << children;
    }
}

// Rows that code adds show whole at rest, as the window changes size; code may tell the list or free it.
TEST_F(LayoutTest, AListOfWholeRowsFollowsTheWindowAndCodeTellsOrFreesIt) {
    // The cast is to a reference, so a layout that yields another kind of node throws here instead
    // of going on with a null pointer.
    auto& list = dynamic_cast<ListView&>(
        show(R"(<list top="30" bottom="0" left="0" right="0" gap="6" padding="4"/>)"));
    // Twenty rows need 20*50+19*6+8=1122, more than the room at both window sizes, so there is
    // always a row at the lower edge that could be cut.
    for (int i = 0; i < 20; ++i) list.pushBackItem(make<Node>()).setContentSize({100, 50});
    // Counts the rows shown in part. Half a unit of tolerance at both ends keeps rounding from
    // turning a row that is just hidden or just whole into a cut one.
    const auto cut = [&] {
        const Rect view = list.getWorldBox();
        int cut = 0;
        for (const Ref<Node>& row : list.getItems()) {
            const Rect box = row->getWorldBox();
            const float shown = box.intersects(view) ? box.intersection(view).size.height : 0;
            cut += shown > 0.5F && shown < box.size.height - 0.5F;
        }
        return cut;
    };
    // The room is 640-30=610. The eleventh row starts 4+10*56=564 below the top and would end at
    // 614, so 46 of its 50 show.
    EXPECT_EQ(cut(), 1) << "a list not told cuts a row";
    list.setWholeRows(50);
    // 610 of room: the padding and ten rows of 50 with their gaps.
    EXPECT_EQ(list.getContentSize().height, 562);
    EXPECT_EQ(list.getWorldBox().top(), 610);
    EXPECT_EQ(cut(), 0);
    Director::getInstance().setVisibleSize({1000, 700});
    // The room is now 670: eleven rows take 11*50+10*6+8=618, and a twelfth would need 674.
    EXPECT_EQ(list.getContentSize().height, 618);
    EXPECT_EQ(list.getWorldBox().top(), 670);
    EXPECT_EQ(cut(), 0);
    // Zero frees the list, which then fills its room again, cut row or not.
    list.setWholeRows(0);
    EXPECT_EQ(list.getContentSize().height, 670);
    // Back to the size that boxInPage reckons with.
    Director::getInstance().setVisibleSize({960, 640});
}

TEST_F(LayoutTest, IncludesAndRepeatsExpandAndFilesAreRecorded) {
    write("t/cell", R"(<node size="10 10" tag="1"><text name="title" text="?"/></node>)");
    // In the outer repeat, "|" parts the rounds and "," the values, which go to the names in "as"
    // in turn. The inner one counts 0, 5, so the cells are atk0, atk5, def0 and def5, each made 20
    // wide by the include.
    write(
        "t/page",
        R"(<node row="0" at="0 0"><repeat as="id label" values="atk,攻击 | def,防御"><repeat count="2" from="0" step="5">
        <include file="t/cell" name="{id}{i}" width="20" title.text="{label}{x}"/></repeat></repeat></node>)");
    // The name has another folder and extension than the file written above, and must still lead
    // to layouts/t/page.xml.
    root->addLayout("csb/t/page.csb");
    // def5 is the fourth cell of a row without gaps, hence 3*20=60.
    EXPECT_EQ(box("def5"), "60 0 20 10");
    // A name in braces that no repeat defines stays in the text as it is written.
    EXPECT_EQ(text("def5"), "防御{x}");
    // What an include sets on its copy must not reach the file's own layout: the title there still
    // reads "?".
    EXPECT_EQ(loadLayout("t/cell")->find<Label>("title").getString(), "?");
    EXPECT_EQ(LayoutLibrary::getInstance().loadedFiles(),
              (std::set<std::string>{"layouts/t/cell.xml", "layouts/t/page.xml"}));
}

/// Each node's kind, box, visibility and text, its children indented below it.
std::string treeOf(const Node& node, int depth = 0) {
    const Rect box = node.getWorldBox();
    const auto* label = dynamic_cast<const Label*>(&node);
    // The empty string padded to a width of depth gives the indent. typeid on a reference names
    // the actual class of the node, so a child of the wrong kind shows up as a difference.
    std::string tree = fmt::format("{:{}}{} {:.1f} {:.1f} {:.1f} {:.1f} {} {}\n", "", depth,
                                   typeid(node).name(), box.left(), box.bottom(), box.size.width,
                                   box.size.height, node.isVisible(), label ? label->getString() : "");
    for (const Ref<Node>& child : node.getChildren()) tree += treeOf(*child, depth + 1);
    return tree;
}

TEST_F(LayoutTest, TheRoundsOfARepeatComeOutAsIfEachWereBuiltAloneAndStandApart) {
    write(
        "t/cell",
        R"(<panel size="90 60" picture="cell/2"><text name="count" style="small" right="4" text="7"/></panel>)");
    // Rounds that use a variable differ, and so are each built from their element.
    const auto page = [](std::string_view variable) {
        // The tag is the one thing that differs between the two pages, and treeOf does not print
        // it, so equal trees mean that both ways of building agree.
        return fmt::format(R"(<node row="4"><repeat count="3"><panel tag="{}" size="120 90" column="2">
            <text name="title" text="名"/><button style="close"/><include file="t/cell"/><repeat count="2"><sprite/></repeat>
            <table name="rows" size="100 40"><node height="20"><text name="row"/></node></table>
            <clip name="shown"><fade node="title" keys="0: 0, 1: 1"/></clip></panel></repeat></node>)",
                           variable);
    };
    write("t/same", page("1"));
    write("t/apart", page("{i}"));
    // Taken after the files are written but before either is loaded, so the last check covers all
    // that loading made.
    const int nodes = Node::liveCount();
    Node& same = root->addLayout("t/same");
    Node& apart = root->addLayout("t/apart");
    EXPECT_EQ(treeOf(same), treeOf(apart));

    // A copy of the list, whose references would keep the rounds alive; it is cleared before nodes
    // are counted again.
    std::vector<Ref<Node>> rounds = same.getChildren();
    ASSERT_EQ(rounds.size(), 3u);
    // Each round is changed in a different part, and the checks then read that part in another
    // round, where a shared node would give the change away.
    rounds[0]->find<Label>("title").setString("改");
    rounds[1]->find<Label>("count").setString("8");
    auto& table = rounds[2]->find<TableView>("rows");
    table.onFillCell(unowned([](Node& cell, int index) { cell.find<Label>("row").setNumber(index); }));
    table.reloadData(2);
    rounds[1]->timeline().play("shown");
    step();
    EXPECT_EQ(rounds[0]->find<Label>("title").getString(), "改");
    EXPECT_EQ(rounds[1]->find<Label>("title").getString(), "名");
    EXPECT_EQ(rounds[2]->find<Label>("count").getString(), "7");
    EXPECT_TRUE(table.cellAtIndex(1));
    EXPECT_FALSE(rounds[1]->find<TableView>("rows").cellAtIndex(0));
    EXPECT_FALSE(rounds[0]->timeline().isPlaying());

    rounds.clear();
    root->removeAllChildren();
    // Removed nodes live until the frame ends, so the count is right only after a step.
    step();
    EXPECT_EQ(Node::liveCount(), nodes);
}

TEST_F(LayoutTest, RoundsThatReadAlikeKeepTheirNumberAndTheirPlaceAmongTheOthersAndInAClip) {
    Node& page = show(R"(<node><node name="a"/><repeat count="3"><node name="x"/></repeat>
        <repeat count="2"><node name="y"/><node name="z"/></repeat><node name="b"/>
        <clip name="c" duration="1"><repeat count="3"><event name="e" time="0.5"/></repeat></clip></node>)");
    std::vector<std::string> names;
    for (const Ref<Node>& child : page.getChildren()) names.push_back(child->getName());
    // A round of several elements comes out whole before the next begins: y z y z, not y y z z.
    EXPECT_EQ(join(names, " "), "a x x x y z y z b");
    page.timeline().setFrameEventCallFunc(
        owner->guarded([this](std::string_view event) { log.emplace_back(event); }));
    page.timeline().play("c");
    // Longer than the clip's one second, so all three events at 0.5 have come by now, each heard
    // although they are alike.
    wait(2);
    EXPECT_EQ(heard(), "e e e");
}

TEST_F(LayoutTest, WhatTheLibraryKeepsIsNoLeak) {
    write("t/ranks", R"(<table><node height="40"><text/></node></table>)");
    // Counted before the first load: what the library holds on to after the page is gone must not
    // raise the number.
    const int nodes = Node::liveCount();
    root->addLayout("t/ranks").removeFromParent();
    step();
    EXPECT_EQ(Node::liveCount(), nodes);
}

TEST_F(LayoutTest, MistakesAndHostileInputNameTheirLine) {
    write("t/loop", R"(<include file="t/loop"/>)");
    write("t/many", R"(<node><repeat count="2000"><node/></repeat></node>)");
    std::string deep;
    // Each pass wraps the text once more, giving 200 nested elements.
    for (int i = 0; i < 200; ++i) deep = "<node>" + deep + "</node>";
    const std::pair<std::string, const char*> cases[] = {
        {"<nod/>", "no element <nod>"},
        {R"(<node sise="1 1"/>)", "no attribute 'sise'"},
        {R"(<node size="1"/>)", "two lengths"},
        {R"(<node x="nan"/>)", "a number"},
        {R"(<node style="nope"/>)", "no style 'nope'"},
        {"<node", "Error parsing"},
        {R"(<include file="../secret"/>)", "there is no"},
        {R"(<include file="t/loop"/>)", "includes itself"},
        {R"(<clip name="c"><fade node="gone" keys="0: 1"/></clip>)", "no node 'gone'"},
        {R"(<effect file="effect/glow" clip="nope"/>)", "no clip 'nope'"},
        {R"(<repeat count="9999"><repeat count="9999"/></repeat>)", "too large"},
        {R"(<repeat count="2000"><include file="t/many"/></repeat>)", "too large"},
        {deep, "too deeply"},
    };
    for (const auto& [xml, problem] : cases) {
        const std::string failure =
            failureOf([text = "<node>\n" + xml + "</node>"] { parseLayout(text, "f.xml"); });
        EXPECT_TRUE(failure.starts_with("f.xml:2: ") && failure.find(problem) != std::string::npos)
            << failure;
    }
}

TEST_F(LayoutTest, DamagedTextLoadsOrThrows) {
    const std::string sound =
        R"(<panel size="100%-8 50%" column="4" padding="2" align="left"><repeat count="3" from="2">
        <text name="t{i}" left="1" right="2" text="a{#}"/></repeat><scroll grid="2" gap="1"><button scale="2"/></scroll>
        <effect file="effect/glow"/><clip name="c" play="loop"><move node="t2" keys="0: 1 1, 1: 2 2"/></clip></panel>)";
    constexpr std::string_view kNoise = "0-9e%* {}\"/<,:";
    // The seed is fixed, so each run damages the same places and a failure can be repeated.
    Random random(1);
    int loaded = 0;
    for (int round = 0; round < 1500; ++round) {
        // Each round starts from the sound text, so exactly one byte is overwritten, at times with
        // the character it already was.
        std::string xml = sound;
        xml[random.between(0, std::ssize(xml) - 1)] = kNoise[random.between(0, kNoise.size() - 1)];
        loaded += failureOf([&] { show(xml); }) == "no error";
        // A damaged layout that loads must also get through a frame, in which its looping clip
        // runs.
        step();
        root->removeAllChildren();
    }
    // Without this the test would pass even if nothing loaded at all, for instance because the
    // sound text itself had become invalid.
    EXPECT_GT(loaded, 0);
}

TEST_F(LayoutTest, EveryShippedLayoutLoads) {
    for (const std::string& file : LayoutLibrary::allFiles()) {
        // The file's name goes along to the parser so that a failure says which layout is broken,
        // and the loop goes on to the others.
        EXPECT_EQ(failureOf([&] { parseLayout(*FileUtils::getInstance().read(file), file); }), "no error");
    }
}

}  // namespace
