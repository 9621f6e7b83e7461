/*
 * Covers the recharge and consumption rankings, two tabs that take replies of the same shape from
 * different modules. The recharge tab is already open when a test begins, and the tests push
 * rankings and prize tables over what the sandbox filled in. They check the rows, the button that
 * belongs to each state, and that a push to one module leaves the other tab's ranking alone.
 */
#include <fmt/core.h>

#include "app/views/common/lists/StripedList.h"
#include "core/MainPlayerModel.h"
#include "engine/widgets/ListView.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kRank = "MODULE_ID_AREA_ORDER FUN_ORDERINFO";
constexpr const char* kBase = "MODULE_ID_AREA_ORDER FUN_BASE_INFO";

// Builds a rank reply. Entries carry no number, so the place is the position in the list. The
// fixed orderid 7 lets the claim test see that the id sent back is the one from the reply.
Json ranking(int entries, int mine, int state) {
    Json list = Json::array();
    for (int i = 1; i <= entries; ++i)
        list.push(Json::object({{"rolename", fmt::format("侠客{}", i)}, {"areaname", "S1 风起云涌"}}));
    return Json::object({{"orderid", 7}, {"orderlist", list}, {"myRank", mine}, {"btnflag", state}});
}

/// The sandbox's cross-server recharge ranking (tab 28) and consumption ranking (tab 29).
class CrossRank : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        open(PanelID::LimitActivityPanel, Json::object({{"frameID", 28}}));
        settle();
    }
    StripedList& names() { return find<StripedList>("node_names/list_names"); }
};

TEST_F(CrossRank, SixPlacesAtLeastMedalsForTheFirstThreeAndTheButtonOfTheState) {
    // State 2 shows neither button, 1 the claim and 0 the recharge. The page keeps six rows even
    // with no entries, and it takes a seventh entry before the list can scroll.
    push(kRank, ranking(0, 0, 2));
    EXPECT_EQ(names().getPageRows(), 6);
    EXPECT_FALSE(names().isScrollEnabled()) << "an empty ranking";
    EXPECT_EQ(text("lab_myRank"), "未上榜");
    EXPECT_FALSE(isShown("btn_claim"));
    EXPECT_FALSE(isShown("btn_recharge")) << "claimed: neither";

    push(kRank, ranking(7, 5, 1));
    EXPECT_TRUE(names().isScrollEnabled());
    EXPECT_TRUE(isShown("place_1/img_rank"));
    EXPECT_FALSE(isShown("place_1/lab_rank"));
    EXPECT_EQ(text("place_4/lab_rank"), "4");
    EXPECT_EQ(text("lab_myRank"), "5");
    tap("btn_claim");
    EXPECT_EQ(lastSent("MODULE_ID_AREA_ORDER FUN_DRAWGIFT"), Json::parse(R"({"orderid": 7})"))
        << "the rank reply's own type";

    // A rank of -1 reads as unranked, just like the 0 of the first push.
    push(kRank, ranking(3, -1, 0));
    EXPECT_EQ(text("lab_myRank"), "未上榜");
    EXPECT_TRUE(isShown("btn_recharge"));
    tap("btn_recharge");
    EXPECT_TRUE(isShown("limitActivityView")) << "the recharge window opens over the frame";
}

TEST_F(CrossRank, ARepeatedBaseReplacesItsRowsAndEachTabHearsOnlyItsModule) {
    // The first entry has two prizes and the second four, one fewer and one more than the three
    // slots of a row.
    const char* base = R"({"Desc": "甲", "timeDesc": "乙", "entryList": [
        {"tipInfo": "第1名", "award": [{"id": 142, "num": 10}, {"id": 720, "num": 2}]},
        {"tipInfo": "第2名", "award": [{"id": 142, "num": 5}, {"id": 720, "num": 1}, {"id": 481, "num": 1},
                                        {"id": 193, "num": 1}]}]})";
    push(kBase, base);
    push(kBase, base);
    EXPECT_EQ(find<ListView>("list_award").getItemCount(), 2);
    EXPECT_FALSE(isShown("award_1/item_3")) << "two prizes leave the third slot empty";
    EXPECT_TRUE(isShown("award_2/item_3")) << "a fourth prize has no slot";

    tap("limitActivityView/tab_29");
    EXPECT_EQ(lastSent("MODULE_ID_AREA_ORDER_CONSUME FUN_ORDERINFO")["orderid"], 2);
    // Two entries go to the consumption module. If both tabs shared one ranking, the recharge page
    // would come back with two entries and not its twelve.
    push("MODULE_ID_AREA_ORDER_CONSUME FUN_ORDERINFO", ranking(2, 1, 1));
    tap("limitActivityView/tab_28");
    EXPECT_EQ(names().getEntryCount(), 12) << "the recharge page keeps the sandbox's twelve";
}

// The rank a page reports is the player's own row of its list: the sandbox's consumption ranking says 3, so
// its third place is the player, not a stranger.
TEST_F(CrossRank, TheRankShownIsThePlayersOwnPlaceInTheList) {
    tap("limitActivityView/tab_29");
    settle();
    // An ASSERT, because the place looked up next is only meaningful if the rank really is 3. The
    // neighbouring places are then checked for not repeating the player's name.
    ASSERT_EQ(text("lab_myRank"), "3");
    EXPECT_EQ(text("place_3/lab_name"), MainPlayerModel::getInstance().getName());
    for (int place : {1, 2, 4})
        EXPECT_NE(text(fmt::format("place_{}/lab_name", place)), MainPlayerModel::getInstance().getName());
}

}  // namespace
