/*
 * Builds small layouts in a test scene and drives the shared list pieces with taps, reloads and
 * changes of size. Callbacks write what they were told into a log, which the tests read and empty
 * through heard(), while rows and arrows are summed up as short strings. The striped list, the
 * sort headers, the underlined name and the medal row come first. The last two tests check that a
 * list whose rows differ in height shows no row cut in two, also while the window changes size.
 */
#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/common/Placing.h"
#include "app/views/common/lists/MedalRow.h"
#include "app/views/common/lists/SortHeader.h"
#include "app/views/common/lists/StripedList.h"
#include "app/views/common/lists/UnderlinedName.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ListView.h"
#include "tests/engine/SceneFixture.h"

namespace {

// Rows are 40 high, which the expected page sizes rest on: a list of 200 holds five.
constexpr std::string_view kRow =
    R"(<node size="300 40"><image name="img_grid" picture="list/stripe" size="100% 100%"/>)"
    R"(<text name="label" text="·"/></node>)";

struct Lists : SceneFixture {
    StripedList& striped(std::string_view holder, StripedLook look = {}) {
        StripedList& list = StripedList::in(show(holder), parseLayout(kRow), std::move(look));
        list.onFillRow(owner->guarded([](Node& row, int index) {
            row.find<Label>("label").setString(fmt::format("第{}名", index + 1));
        }));
        list.onRowTouched(owner->guarded([this](int index) { log.push_back(std::to_string(index)); }));
        return list;
    }
    /// For each row: "s" striped, "e" an entry, "-" neither.
    static std::string rowsOf(const StripedList& list) {
        // A capital marks an entry: "S" is an entry with the stripe, "E" one without. A small "s"
        // is a filler with the stripe and "-" a filler without.
        std::string rows;
        for (int index = 0; index < list.getCellCount(); ++index) {
            const Node* row = list.cellAtIndex(index);
            // A row that is not built ends the string with "?", and the rows after it are not
            // looked at.
            if (!row) return rows + "?";
            const bool striped = row->find("img_grid").isVisible(), entry = row->find("label").isVisible();
            rows += striped ? (entry ? "S" : "s") : (entry ? "E" : "-");
        }
        return rows;
    }
};

TEST_F(Lists, AStripedListFillsItsPageAndItsFillersShowOnlyTheStripe) {
    StripedList& list = striped(R"(<node size="300 200"/>)");
    list.reload(3);
    // Three entries and two fillers make up the page of five, and the stripes go on through the
    // fillers on rows 0, 2 and 4.
    EXPECT_EQ(rowsOf(list), "SES-s") << "five rows of 40 in 200";
    tap(*list.cellAtIndex(1));
    tap(*list.cellAtIndex(3));
    EXPECT_EQ(heard(), "1") << "a filler takes no tap";

    const auto stripe = [&](int index) { return list.cellAtIndex(index)->find("img_grid").getOpacity(); };
    EXPECT_LT(stripe(4), stripe(0) / 2) << "a filler's stripe is faint, not a bar of its own";

    list.reload(6);
    EXPECT_EQ(rowsOf(list), "SESES?") << "a page in sight, and one more below";
    // Row 4 was a filler under three entries and is an entry under six, so its faint stripe has to
    // be undone.
    EXPECT_EQ(stripe(4), stripe(0)) << "a filler that becomes an entry shows the whole stripe again";
    EXPECT_EQ(list.getCellCount(), 6);
    list.reload(0);
    // With no entries the whole page consists of fillers.
    EXPECT_EQ(rowsOf(list), "s-s-s");
}

TEST_F(Lists, TheStripeMayStartOnTheSecondRowAndAPageMayBeCounted) {
    StripedList& list = striped(R"(<node size="300 400"/>)", {.firstStriped = 2, .pageRows = 6});
    list.reload(4);
    // firstStriped counts from 1, so the indices 1, 3 and 5 are striped. The given page of 6
    // stands in place of the ten rows that 400 would hold.
    EXPECT_EQ(rowsOf(list), "ESES-s");
}

TEST_F(Lists, AListWithoutHeightOrRowsHasNoPageAndStillTakesEntries) {
    StripedList& flat = striped(R"(<node size="300 200"/>)");
    flat.setContentSize({300, 0});
    flat.reload(0);
    EXPECT_EQ(flat.getCellCount(), 0);
    // This row layout has no height, so no number of rows can be worked out for a page; the list
    // then holds its entries and no fillers.
    StripedList& rowless = StripedList::in(show(R"(<node size="300 200"/>)"), parseLayout("<node/>"));
    EXPECT_EQ(rowless.getPageRows(), 0);
    rowless.reload(2);
    EXPECT_EQ(rowless.getCellCount(), 2);
}

TEST_F(Lists, AThousandRowsBuildOnlyThoseInSight) {
    StripedList& list = striped(R"(<node size="300 200"/>)");
    list.reload(1000);
    list.scrollToCell(995);
    int built = 0;
    for (int index = 0; index < 1000; ++index) built += list.cellAtIndex(index) != nullptr;
    // Five rows fill the view, and the limit of seven leaves room for two more at its ends.
    // Building every row would give 1000.
    EXPECT_LE(built, 7);
    EXPECT_NE(list.cellAtIndex(999), nullptr);
    EXPECT_EQ(list.cellAtIndex(999)->find<Label>("label").getString(), "第1000名");
}

struct Sorting : SceneFixture {
    Sorting() {
        show(R"(<node><repeat count="3">
            <node name="h{i}" size="80 40" x="{i}00" y="300"><text text="列"/>
            <sprite name="img_up" visible="false"/><sprite name="img_down" visible="false"/></node>
            </repeat></node>)");
    }
    SortHeader& over(SortHeader::Rule rule) {
        // Takes over the arrows as they stand at this call, so a test that wants one shown from
        // the start must set it before.
        SortHeader& sorting = SortHeader::over(*root, {&find("h1"), &find("h2"), &find("h3")}, rule);
        sorting.onSort(owner->guarded([this](int column, bool ascending) {
            // Written as the column counted from 0 and the direction, so "1-" is h2 descending.
            log.push_back(fmt::format("{}{}", column, ascending ? "+" : "-"));
        }));
        return sorting;
    }
    std::string arrows() {
        std::string shown;
        for (const std::string name : {"h1", "h2", "h3"}) {
            // If both arrows were visible the string would show "u"; the down arrow counts only
            // while the up arrow is hidden.
            const bool up = root->find(name + "/img_up").isVisible();
            const bool down = root->find(name + "/img_down").isVisible();
            shown += up ? "u" : down ? "d" : ".";
        }
        return shown;
    }
};

TEST_F(Sorting, ATapTurnsTheColumnsArrowByItsRuleAndHidesTheOthers) {
    SortHeader& downFirst = over(SortHeader::Rule::DownFirst);
    EXPECT_EQ(downFirst.getColumn(), -1);
    // Reversing turns the meaning of the column's arrow, not the arrow itself.
    downFirst.reverse(0);
    for (const char* name : {"h2", "h2", "h2", "h1", "h1"}) tap(name);
    // Column 1 goes down, up, down. Column 0 also starts with its arrow down, but reversed this
    // means ascending: "0+", then "0-".
    EXPECT_EQ(heard(), "1- 1+ 1- 0+ 0-") << "the first column is reversed";
    EXPECT_EQ(arrows(), "u..");
    // The arrow points up, yet 5 comes before 3 because the column is reversed. Equal values are
    // not before each other in either direction, which a sort needs from its comparison.
    EXPECT_TRUE(downFirst.before(5, 3) && !downFirst.before(3, 5) && !downFirst.before(3, 3))
        << "up, reversed";
}

TEST_F(Sorting, UpFirstStartsFromTheLayoutsArrowAndANewListMayShowAnother) {
    // Has to happen before the header is made, which then starts on column 1, ascending.
    root->find("h2/img_up").setVisible(true);
    SortHeader& upFirst = over(SortHeader::Rule::UpFirst);
    EXPECT_EQ(upFirst.getColumn(), 1);
    EXPECT_TRUE(upFirst.isAscending());
    for (const char* name : {"h2", "h3", "h3"}) tap(name);
    // The first tap on h2 turns the arrow the layout gave it, so it gives "1-". h3 had none and
    // starts with up.
    EXPECT_EQ(heard(), "1- 2+ 2-");
    upFirst.show(0, SortHeader::Arrow::Up);
    EXPECT_EQ(arrows(), "u..");
    // The three taps were read and emptied from the log above, so anything found here would come
    // from show().
    EXPECT_EQ(heard(), "") << "showing sorts nothing";
}

TEST_F(Lists, AnUnderlineFollowsTheNameAndATapGivesItsBox) {
    show(R"(<node><text name="name" x="200" y="200"/></node>)");
    Label& name = find<Label>("name");
    // The callback is set along with the first name, and the second set() below must keep it: the
    // later tap is heard with the box of the new name.
    UnderlinedName::set(name, "柳如烟").onNameTapped(owner->guarded([this](const Rect& box) {
        log.push_back(fmt::format("{:.0f}x{:.0f}", box.size.width, box.size.height));
    }));
    UnderlinedName& line = UnderlinedName::set(name, "白露横江");
    EXPECT_EQ(&line, UnderlinedName::of(name)) << "one underline, reused";
    EXPECT_FLOAT_EQ(line.getContentSize().width, name.getContentSize().width);
    EXPECT_LT(line.getWorldBox().top(), name.getWorldBox().bottom() + 0.1f) << "below the name";
    tap(name);
    EXPECT_EQ(heard(),
              fmt::format("{:.0f}x{:.0f}", name.getContentSize().width, name.getContentSize().height));

    // An empty callback takes the touch off the label again, so the name can no longer be tapped.
    line.onNameTapped({});
    EXPECT_FALSE(name.isTouchEnabled()) << "the player's own name";
    EXPECT_EQ(UnderlinedName::set(name, "").getChildrenCount(), 0) << "no name, no line";
}

TEST_F(Lists, PlacesOneToThreeShowAMedalAndTheirColour) {
    Node& row =
        show(R"(<node><sprite name="medal"/><text name="rank"/><text name="name" text="青衫旧梦"/></node>)");
    // Place 0 is below the medals' range and is treated like a place after the third: no medal,
    // its number and white.
    const struct {
        int place;
        bool medal;
        std::string number;
        Color colour;
    } cases[] = {{1, true, "", GameColorDefine::Rank_1},
                 {3, true, "", GameColorDefine::Rank_3},
                 {4, false, "4", GameColorDefine::White},
                 {0, false, "0", GameColorDefine::White}};
    for (const auto& [place, medal, number, colour] : cases) {
        // Cleared so that a number left by the case before cannot pass for this one's.
        row.find<Label>("rank").setString("");
        MedalRow::show(place, row.find<Sprite>("medal"), row.find<Label>("rank"), &row.find<Label>("name"),
                       {.colorsName = true});
        EXPECT_EQ(row.find("medal").isVisible(), medal) << place;
        EXPECT_EQ(row.find("rank").isVisible(), !medal) << place;
        if (!medal) EXPECT_EQ(text("rank"), number);
        // The row is used again for each case, so place 4 also shows that the colour of place 3 is
        // taken back.
        EXPECT_EQ(row.find<Label>("name").getTextColor(), colour) << place;
    }
    MedalRow::show(2, row.find<Sprite>("medal"), row.find<Label>("rank"));  // no name, no colour
    EXPECT_TRUE(row.find("medal").isVisible());
}

}  // namespace

// Rows of differing heights, oldest first. At the end the list rests at, the row that its other end cuts
// stands wholly out of sight, a line hanging below its box (a name's underline) counting; a row taller than
// the list is left as it is; and called again in a larger room, the list takes that room anew.
TEST_F(Lists, AListOfRowsOfDifferingHeightsKeepsWholeRowsAtTheEndItRestsAt) {
    struct Case {
        ListEnd end;
        std::vector<float> rows;
        int hangs;  // the row with a line 4 below its box, or -1
        float height;
    };
    // From the head in 200: 50 + 30 + 50 + 30 = 160, and the next 50 would be cut. In the second
    // case five rows make exactly 200, but the fifth's line hangs 4 lower, so that row goes too.
    // From the foot: 81 + 60 + 59 = 200 fits exactly; with a line below row 1, which would show in
    // the topmost 4, the list takes 196. In the last, 90 + 70 = 160, and 60 more would be too
    // much.
    const Case cases[] = {
        {ListEnd::Head, {50, 30, 50, 30, 50, 30}, -1, 160},
        {ListEnd::Head, {50, 30, 50, 30, 40, 30}, 4, 160},
        {ListEnd::Head, {250, 30}, -1, 200},
        {ListEnd::Foot, {30, 40, 59, 60, 81}, -1, 200},
        {ListEnd::Foot, {30, 40, 59, 60, 81}, 1, 196},
        {ListEnd::Foot, {30, 50, 60, 70, 90}, -1, 160},
    };
    for (const Case& c : cases) {
        const std::string trace =
            fmt::format("{} rows from {}", c.end == ListEnd::Head ? "head" : "foot", c.rows[0]);
        Node& holder = showAlone(R"(<node size="300 200" left="100" bottom="100">
            <list name="log" left="0" right="0" top="0" bottom="0" gap="0"/></node>)");
        auto& list = find<ListView>("log");
        for (size_t i = 0; i < c.rows.size(); ++i) {
            Node& row = list.pushBackItem(make<Node>());
            row.setContentSize({300, c.rows[i]});
            // The other rows end here; just the row named by hangs gets a line below its box.
            if (static_cast<int>(i) != c.hangs) continue;
            Node& line = row.addChild(make<Node>());
            line.setContentSize({60, 1});
            line.setPosition({0, -4});
        }
        trimToWholeRows(list, c.end);
        const Rect view = list.getWorldBox();
        EXPECT_FLOAT_EQ(view.size.height, c.height) << trace;
        // The holder stands at 100 and is 200 high, so a list resting at its head keeps its top at
        // 300 and one resting at its foot its bottom at 100.
        EXPECT_FLOAT_EQ(c.end == ListEnd::Head ? view.top() : view.bottom(),
                        c.end == ListEnd::Head ? 300 : 100)
            << trace << ": the end it rests at stays";
        // Of all the cases only the one with a line, resting at the foot, goes on to the larger
        // room.
        if (c.end != ListEnd::Foot || c.hangs < 0) continue;
        holder.setContentSize({300, 260});
        trimToWholeRows(list, c.end);
        // 81 + 60 + 59 + 40 = 240, and the last 30 would make 270. The height must come from the
        // room of 260, not from the 196 the list was trimmed to before.
        EXPECT_FLOAT_EQ(list.getWorldBox().size.height, 240) << trace << " in a room of 260";
    }
}

// A list of rows of differing heights in a frame that closes up under it: as the window grows and shrinks
// again, the list takes the whole rows that its room in the frame now holds, and the frame keeps its margins
// round the list, not the room that the rows left.
TEST_F(Lists, ATrimmedListAndItsFrameFollowTheWindowAsItChangesSize) {
    showAlone(R"(<node size="100% 100%"><panel name="frame" size="300 50%">
        <list name="rows" left="0" right="0" top="40" bottom="10" gap="0"/></panel></node>)");
    auto& list = find<ListView>("rows");
    // The 24 rows add up to 960, more than the largest room here, so the list is never short of
    // rows to fill it.
    for (int i = 0; i < 24; ++i) list.pushBackItem(make<Node>()).setContentSize({300, i % 2 ? 30.f : 50.f});
    Node& frame = find("frame");
    // Called once, before the sizes change; the loop below calls nothing more to trim the list, so
    // it has to follow the window by itself.
    keepToWholeRows(list, ListEnd::Head, &frame);
    // The list's room is half the height less 50; rows of 50 and 30 by turns fill it.
    const struct {
        Size window;
        // At 640 the room is 320 - 50 = 270: three pairs make 240, and another 50 is too much. At
        // 768 it is 334, and four pairs make 320. At 1536 it is 718: eight pairs and a 50 make
        // 690, and the next 30 would reach 720. Going back to 640 must give 240 again.
        float rows;
    } cases[] = {{{960, 640}, 240}, {{1024, 768}, 320}, {{2048, 1536}, 690}, {{960, 640}, 240}};
    for (const auto& [window, rows] : cases) {
        Director::getInstance().setVisibleSize(window);
        const std::string trace = fmt::format("{}x{}", window.width, window.height);
        const Rect view = list.getWorldBox(), around = frame.getWorldBox();
        EXPECT_FLOAT_EQ(view.size.height, rows) << trace;
        EXPECT_FLOAT_EQ(around.top() - view.top(), 40) << trace << ": the list's place in its frame";
        EXPECT_FLOAT_EQ(view.bottom() - around.bottom(), 10) << trace << ": the frame closed up under it";
        // The frame becomes lower than half the window as it closes up, yet stays centred at half
        // the window's height.
        EXPECT_FLOAT_EQ(around.center().y, window.height / 2)
            << trace << ": the frame where its layout puts it";
        for (const Ref<Node>& row : list.getItems()) {
            const Rect box = row->getWorldBox();
            // y grows upwards. No row may reach above the view's top, and each must either end at
            // or above the view's bottom or begin at or below it; half a unit is allowed for
            // rounding.
            EXPECT_TRUE(box.top() <= view.top() + 0.5f &&
                        (box.bottom() >= view.bottom() - 0.5f || box.top() <= view.bottom() + 0.5f))
                << trace << ": a row cut at " << box.bottom();
        }
    }
}
