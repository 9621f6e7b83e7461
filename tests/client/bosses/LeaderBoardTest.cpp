/*
 * Feeds the leaderboard its lists of types and its rankings and checks queries, rows, column
 * headers and taps on names. The lists must be pushed before the panel opens, as they decide the
 * entries, the tabs and the queries sent on opening. Replies are pushed per type afterwards, so a
 * type can be answered while another one is shown. Entries are named type_N by their position in
 * the list, whereas queries and replies carry the id.
 */
#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/common/lists/MedalRow.h"
#include "app/views/common/lists/UnderlinedName.h"
#include "app/views/social/sns/Dlg_SNS_Action.h"
#include "engine/text/Label.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

// Place 2 has an empty guild, which the board has to draw as 无. Values fall from 999, so the order
// of places and of values agree.
Json rows(int count, const std::string& prefix) {
    Json list = Json::array();
    for (int place = 1; place <= count; ++place) {
        list.push(Json::object({{"RankIndex", place},
                                {"CharName", fmt::format("{}{}", prefix, place)},
                                {"Job", 1},
                                {"GuildName", place == 2 ? "" : "听雪楼"},
                                {"RankValue", 1000 - place},
                                {"ValueName", fmt::format("{}", 1000 - place)}}));
    }
    return list;
}

class LeaderBoard : public InGame {
protected:
    // The outer array holds two lists: the first fills the ordinary entries and the second the
    // cross-server tab. Queries get no reply body, so rows appear only through reply().
    void openWith(const char* lists) {
        push("MODULE_ID_UI FUN_PLAYE_SORT_LIST", Json::parse(lists));
        answer("CM_RANKING_QUERY");
        open(PanelID::LeaderBoardPanel);
    }
    void reply(int type, int version, const Json& list) {
        push("SM_RANKING_QUERY",
             Json::object({{"RankType", type}, {"RankVersion", version}, {"RankInfoVec", list}}));
    }
    std::vector<Json> queries() const { return sent("CM_RANKING_QUERY"); }
    // A missing text throws and fails the test with the words it looked for, and the cast to a
    // reference throws too if the node is no Label.
    Label& label(std::string_view words) const {
        Node* node = tryFindText(words);
        if (!node) throw std::runtime_error(fmt::format("no text {}", words));
        return dynamic_cast<Label&>(*node);
    }
};

constexpr const char* kBoth =
    R"([[{"id": 5, "name": "战力榜"}, {"id": 1, "name": "等级榜"}, {"id": 2, "name": "战士榜"}, {"id": 6, "name": "竞技榜"}],
        [{"id": 7, "name": "跨服战力榜"}]])";

TEST_F(LeaderBoard, QueriesCarryTheLastVersionAndANewTypeShowsNoRowsUntilItsReply) {
    openWith(kBoth);
    // Four ordinary types and one cross-server type are each asked for once on opening, all with
    // version 0 as nothing has been received.
    ASSERT_EQ(queries().size(), 5u);
    for (const Json& query : queries()) EXPECT_EQ(query["RankVersion"], 0);
    EXPECT_TRUE(isShown("tab_crossServer"));

    reply(1, 9, rows(2, "等级"));
    EXPECT_FALSE(isShown("node_rows/row_0")) << "a reply for a hidden type changes nothing on screen";
    reply(5, 11, rows(3, "战力"));
    ASSERT_TRUE(tryFindText("战力1"));
    EXPECT_EQ(label("战力1").getTextColor(), MedalRow::placeColor(1));

    tap("type_1");
    EXPECT_EQ(queries().size(), 5u) << "the chosen type again sends nothing";
    // type_3 is id 2, which has had no reply, yet its query carries 11 from the reply for type 5.
    tap("type_3");
    EXPECT_EQ(queries().back()["RankVersion"], 11) << "one version for all types";
    EXPECT_FALSE(showsText("战力1")) << "no rows of the former type under the new title";
    tap("type_2");
    EXPECT_TRUE(showsText("等级1")) << "stored rows show at once";
    EXPECT_TRUE(showsText("无")) << "an empty guild";
    EXPECT_EQ(queries().back()["RankType"], 1);

    // An index of -1 means unranked; the next push is for type 5 while type 1 is shown and must
    // not change the label.
    push("SM_RANKING_QUERY_SELF", R"({"RankType": 1, "RankIdx": -1})");
    EXPECT_EQ(text("lab_myRank"), "未上榜");
    push("SM_RANKING_QUERY_SELF", R"({"RankType": 5, "RankIdx": 3})");
    EXPECT_EQ(text("lab_myRank"), "未上榜") << "only the shown type's place";

    tap("tab_crossServer");
    EXPECT_EQ(text("lab_guildHeader"), "服务器");
    EXPECT_EQ(queries().back()["RankType"], 7);
}

TEST_F(LeaderBoard, TheValueColumnIsHeadedByWhatTheChosenTypeRanksOn) {
    openWith(R"([[{"id": 5, "name": "战力榜"}, {"id": 1, "name": "等级榜"}, {"id": 3, "name": "法师榜"},
                  {"id": 6, "name": "竞技榜"}, {"id": 9, "name": "新榜"}], [{"id": 7, "name": "跨服战力榜"}]])");
    EXPECT_EQ(text("lab_valueHeader"), "战 力");
    // The header follows the id, not the position: id 1 gives 等 级, id 3 战 力 and id 6 积 分, and the
    // unknown id 9 falls back to 等 级.
    const std::pair<const char*, const char*> shown[] = {
        {"type_2", "等 级"}, {"type_3", "战 力"}, {"type_4", "积 分"}, {"type_5", "等 级"}};
    for (const auto& [entry, header] : shown) {
        tap(entry);
        EXPECT_EQ(text("lab_valueHeader"), header) << entry;
    }
    tap("tab_crossServer");
    EXPECT_EQ(text("lab_valueHeader"), "战 力");
}

TEST_F(LeaderBoard, TheFourthEntryAndTheOwnNameTakeNoTaps) {
    openWith(kBoth);
    Json list = rows(2, "竞技");
    // The second row takes the player's own name, and the same list serves types 6 and 5, so the
    // two views differ only in how they treat taps.
    list[1].set("CharName", kCharacterName);
    reply(6, 1, list);
    reply(5, 1, list);
    tap("type_4");
    tap(label("竞技1"));
    settle();
    EXPECT_FALSE(Dlg_SNS_Action::instance()) << "a row that showed a tappable name before takes no tap now";
    tap("type_1");
    ASSERT_NE(UnderlinedName::of(label("竞技1")), nullptr);
    tap(label(kCharacterName));
    settle();
    EXPECT_FALSE(Dlg_SNS_Action::instance()) << "the own name opens nothing";
    // Another player's name opens the menu on the same page, which shows that the silence before
    // was not due to taps missing their target.
    tap(label("竞技1"));
    settle();
    EXPECT_TRUE(Dlg_SNS_Action::instance()) << "a name opens the player menu";
}

TEST_F(LeaderBoard, WithoutCrossServerTypesThereAreNoTabs) {
    // The second list is present but empty, so no tab appears and just the one type is queried.
    openWith(R"([[{"id": 5, "name": "战力榜"}], []])");
    EXPECT_FALSE(isShown("tab_crossServer"));
    EXPECT_EQ(queries().size(), 1u);
}

}  // namespace
