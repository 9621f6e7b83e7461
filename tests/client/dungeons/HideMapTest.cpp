/*
 * Checks the hidden map panel: when its button is lit, how drop logs are kept for each map, and
 * what the ticket cost and the gates show. SetUp scripts a log reply that depends on the map asked
 * for, so a log filed under the wrong map is recognised by its text. Tickets are given and taken
 * through the server, and the panel is expected to follow while it stays open.
 */
#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/Features.h"
#include "app/views/common/Labels.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kLog = "MODULE_ID_HIDE_MAP FUN_QUERY_DROPLOG";

/// The first two maps open in the world, each with a log of its own: 45 lines for map 1, two for map 2.
class HideMap : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        answer("MODULE_ID_HIDE_MAP FUN_CHG_INFO", Json::parse(R"({"send": ["MODULE_ID_HIDE_MAP FUN_CHG_INFO",
                   {"datalist": [{"status": 1}, {"status": 1}, {"status": 0}]}]})"));
        std::string first;
        // Gives '甲1', '甲2' and so on, with a comma before each but the first. The 45 lines exceed
        // the 30 that the panel shows.
        for (int i = 1; i <= 45; ++i) first += fmt::format("{}'甲{}'", i > 1 ? ", " : "", i);
        answer(kLog,
               Json::object(
                   {{"send",
                     Json::array({kLog, fmt::format("${{req.idx == 1 ? [{}] : ['乙1', '乙2']}}", first)})}}));
    }
    // The server works out the amount itself, so a test need not know how many the player starts
    // with, and the condition skips the taking when there are none.
    void takeAll(int itemID) {
        const std::string owned = fmt::format("count({})", itemID);
        server(Json::object(
            {{"if", owned + " > 0"},
             {"take", Json::array({Json::object({{"item", itemID}, {"count", "${" + owned + "}"}})})}}));
    }
    static bool hot() { return Features::getInstance().test("HideMapView.checkCanShowHideMap"); }
    std::string firstLine(int map) const {
        const auto& list = find<ListView>(fmt::format("log_{}", map));
        return Driver::textOf(*list.getItem(0)).value_or("");
    }
};

TEST_F(HideMap, TheButtonFollowsTheTicketsWhateverTheLevelGate) {
    for (const int ticket : {4741, 4742, 4743}) takeAll(ticket);
    EXPECT_FALSE(hot());
    give(4743, 3);  // map 3's gate lies above the player's level
    EXPECT_TRUE(hot());
    server(R"({"take": [{"item": 4743, "count": 1}]})");
    EXPECT_FALSE(hot()) << "three are needed";
}

TEST_F(HideMap, EachDropLogIsFiledUnderTheMapItWasAskedFor) {
    give(4741, 1);
    // Holding the replies leaves the requests for maps 1 and 2 open together. When they are let
    // go, map 1's log arrives while tab 2 is on show, so the shown tab cannot tell whose log it
    // is.
    servers().holdReplies(true);
    open(PanelID::HideMapPanel);
    tap("tab_2");
    EXPECT_EQ(sent(kLog).size(), 2u);
    servers().holdReplies(false);
    settle();
    EXPECT_EQ(firstLine(2), "乙2") << "the last line first";
    tap("tab_1");
    const auto& list = find<ListView>("log_1");
    // The log runs backwards and stops at 30 lines: from 45 down to 45 - 29 = 16.
    EXPECT_EQ(list.getItemCount(), 30);
    EXPECT_EQ(firstLine(1), "甲45");
    EXPECT_EQ(Driver::textOf(*list.getItem(29)).value_or(""), "甲16");
    forgetSent();
    tap("tab_2");
    EXPECT_TRUE(sent(kLog).empty()) << "a fetched log is kept";
}

// The drop log's lines stand in from the edges of the pane that frames them, as the rules beside them do,
// rather than running against its border.
TEST_F(HideMap, TheDropLogStandsInFromItsPanesEdges) {
    constexpr float kRoom = 8;
    give(4741, 1);
    open(PanelID::HideMapPanel);
    const Rect pane = find("Panel_Record").getWorldBox();
    const auto& list = find<ListView>("log_1");
    ASSERT_GT(list.getItemCount(), 0);
    for (const Ref<Node>& line : list.getItems()) {
        const Rect box = line->getWorldBox();
        EXPECT_GE(box.left() - pane.left(), kRoom) << Driver::textOf(*line).value_or("");
        EXPECT_GE(pane.right() - box.right(), kRoom) << Driver::textOf(*line).value_or("");
    }
    // Height is measured on the list itself and not on its lines, since those can scroll beyond
    // it. The y axis points up, so the top has the larger value.
    EXPECT_GE(pane.top() - list.getWorldBox().top(), kRoom);
    EXPECT_GE(list.getWorldBox().bottom() - pane.bottom(), kRoom);
}

TEST_F(HideMap, SpendingATicketTurnsTheCostRedAndGatesShowTheirShortfall) {
    // Clearing first makes the count exactly one, so taking a single ticket is enough to fall
    // short.
    takeAll(4741);
    give(4741, 1);
    open(PanelID::HideMapPanel, Json::parse(R"({"frameID": 1})"));
    EXPECT_EQ(find<Label>("lab_cost").getColor(), Color(TextColor::cl_green));
    server(R"({"take": [{"item": 4741, "count": 1}]})");
    EXPECT_EQ(find<Label>("lab_cost").getColor(), Color(TextColor::cl_red));
    EXPECT_EQ(text("node_unlock/lab_myCnt"), "(雾隐令剩余数量：0)");

    // Map 3 fails both gates, by status 0 in SetUp and by the player's level, so both lines are
    // filled in.
    tap("tab_3");
    EXPECT_TRUE(isShown("node_lock"));
    EXPECT_EQ(text("lab_myLimit"), "您离开放等级还差5级，再接再厉");
    EXPECT_EQ(text("lab_worldLimit"), "寒潭秘窟暂未开放！(敬请期待)");
}

}  // namespace
