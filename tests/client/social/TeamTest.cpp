/*
 * Pushes group messages from the server into a running game and checks what the team model makes
 * of them, along with the windows and menu that hang on it. The member list and the captain's name
 * arrive in separate messages, and together they decide whether the player is captain, member or
 * without a team. Model clicks and taps go the other way, to the game world, which answers after a
 * while, so the tests wait before they look. The model is a singleton fetched afresh at each use,
 * so the checks also hold after the game has been left and entered again.
 */
#include "app/views/social/sns/Dlg_SNS_Action.h"
#include "app/views/social/sns/Model_SNS_Team.h"
#include "app/views/social/sns/Window_SNS_Team.h"
#include "core/MainPlayerModel.h"
#include "core/MsgCenter.h"
#include "core/world/MapModel.h"
#include "tests/client/Fixtures.h"

namespace {

class Team : public InGame {
protected:
    Team() { wait(1); }

    static Model_SNS_Team& model() { return Model_SNS_Team::getInstance(); }
    static std::string self() { return MainPlayerModel::getInstance().getName(); }

    // Replaces the whole list at once. The group id is fixed at 77, and copyID 0 stands in the
    // tests that need no dungeon copy.
    void members(Json list, int copyID = 0) {
        push("SM_GROUPMEMBER", Json::object({{"CopyID", copyID}, {"GroupID", 77}, {"MemberInfoVec", list}}));
    }
    static Json member(const std::string& name, int level = 40) {
        return Json::object({{"RoleName", name}, {"Level", level}, {"Job", 2}, {"GuildName", "听雪楼"}});
    }
    // The captain's name travels as a text value of the player's own object, not as part of the
    // list, so it can change while the members stay as they are.
    void captain(const std::string& name) {
        push("SM_STRVALUE_CHANGED", Json::object({{"ObjID", MainPlayerModel::getInstance().getObjID()},
                                                  {"Type", "STRVALUE_GROUPNAME"},
                                                  {"String", name}}));
    }
};

TEST_F(Team, TheCaptainNameDecidesTheStatusAndMovesTheCaptainFirst) {
    // The first entry counts as the captain. Its blank name therefore gives no team, although the
    // player and 柳如烟 are listed too.
    members(Json::array({member(""), member(self()), member("柳如烟")}));
    EXPECT_EQ(model().getMyTeamStatus(), Model_SNS_Team::kNoTeam) << "an empty captain name is no team";
    captain("柳如烟");
    EXPECT_EQ(model().getMyTeamStatus(), Model_SNS_Team::kMember);
    ASSERT_TRUE(model().members());
    EXPECT_EQ(model().members()->front().name, "柳如烟");
    captain(self());
    EXPECT_EQ(model().getMyTeamStatus(), Model_SNS_Team::kCaptain);
    EXPECT_EQ(model().getMyTeamCaptainInfo()->name, self());

    // The blank entry was dropped, so two members stand here. The own name adds none, 青衫客 makes
    // three, removing the unknown 无名氏 changes nothing, and removing 青衫客 leaves two.
    push("SM_ADDGROUPMEMBER", member(self()));
    push("SM_ADDGROUPMEMBER", member("青衫客"));
    EXPECT_EQ(model().members()->size(), 3u) << "the own name adds nothing";
    push("SM_DELGROUPMEMBER", R"({"MemberName": "无名氏"})");
    push("SM_DELGROUPMEMBER", R"({"MemberName": "青衫客"})");
    EXPECT_EQ(model().members()->size(), 2u);
    captain("");
    EXPECT_EQ(model().getMyTeamStatus(), Model_SNS_Team::kNoTeam);
    EXPECT_EQ(model().members()->size(), 2u) << "an empty captain name leaves the members";
    push("SM_DISMISSGROUP");
    EXPECT_FALSE(model().members());
    EXPECT_TRUE(model().groupInfo()) << "the group ids outlast the team";
}

TEST_F(Team, AnyTextChangeClosesTheMenuButOnlyTheOwnTeamNameCounts) {
    Dlg_SNS_Action::snsDialog_open({.action = {"gc"}, .senderID = "青衫客"});
    settle();
    ASSERT_TRUE(Dlg_SNS_Action::instance());
    // Object 12345 is not the player, so its team name must not reach the status, yet the message
    // still closes the open menu.
    push("SM_STRVALUE_CHANGED", R"({"ObjID": 12345, "Type": "STRVALUE_GROUPNAME", "String": "青衫客"})");
    EXPECT_FALSE(Dlg_SNS_Action::instance());
    EXPECT_EQ(model().getMyTeamStatus(), Model_SNS_Team::kNoTeam);
}

TEST_F(Team, NearbyPlayersReadTheirFieldsAndInvitingAllStopsAtFifteen) {
    // The fields are name, level, career and gang, parted by bars. Level and career start at 1 and
    // gang at empty, and an empty field keeps its place: in 一剑寒||3|醉仙居 the level stays 1 while the
    // gang is still read from the fourth field.
    const auto read =
        Model_SNS_Team::readNearbyPlayers({"青衫客|12|2", "柳如烟", "一剑寒||3|醉仙居", "白衣秀士|x|2"});
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[0].level, 12);
    EXPECT_EQ(read[0].career, 2);
    EXPECT_EQ(read[0].gang, "");
    EXPECT_EQ(read[1].level, 1);
    EXPECT_EQ(read[1].career, 1);
    EXPECT_EQ(read[2].level, 1);
    EXPECT_EQ(read[2].gang, "醉仙居");
    EXPECT_EQ(read[3].level, 1) << "a field that is no number keeps its start";

    // Entering the game has sent messages of its own, so the record is emptied first and the count
    // below covers the invitations.
    forgetSent();
    model().onClick_inviteAll();
    const size_t nearby = MapModel::getInstance().getNearbyPlayers().size();
    // The number of players nearby depends on the world, so the limit is worked out from it: 4
    // nearby give 4 invitations, 20 would give 15.
    EXPECT_EQ(sent("CM_ADDGROUPMEMBER").size(), std::min<size_t>(nearby, 15));
    wait(0.6);
    EXPECT_TRUE(showsText("邀请信息已发出！"));
}

TEST_F(Team, TheDungeonDotIsOnlyForACaptainWithACopy) {
    // No captain message is needed here: 柳如烟 comes first in the list and so makes the player a
    // plain member, for whom copy 3 raises no dot.
    members(Json::array({member("柳如烟"), member(self())}), 3);
    EXPECT_EQ(model().getMyTeamStatus(), Model_SNS_Team::kMember);
    EXPECT_EQ(model().hasNew_JoinGroupCopyTeam(true), 0);
    captain(self());
    EXPECT_EQ(model().groupInfo()->copyID, 3);
}

TEST_F(Team, TheTeamAndItsCopyEndWithTheCharacter) {
    members(Json::array({member(self()), member("柳如烟")}), 2);
    captain(self());
    ASSERT_TRUE(model().groupInfo());
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_EXIT_GAME);
    // Leaving has to be finished before the next character enters, or the old model could still be
    // the one that is asked.
    settle();
    enterGame();
    wait(1);
    EXPECT_FALSE(model().groupInfo()) << "a new character's model knows no copy";
    EXPECT_EQ(model().getMyTeamStatus(), Model_SNS_Team::kNoTeam);
}

TEST_F(Team, AWindowThatClosedItselfOpensAgain) {
    model().onClick_getPlayers();
    settle();
    ASSERT_TRUE(Window_SNS_Team::instance());
    // Closing by the window's own button goes past the model, which must notice that the window is
    // gone and build another one for the next request.
    tap("btn_close");
    EXPECT_FALSE(Window_SNS_Team::instance());
    model().onClick_getTeams();
    wait(0.5);
    ASSERT_TRUE(Window_SNS_Team::instance());
    EXPECT_TRUE(showsText("醉卧沙场的队伍"));
}

TEST_F(Team, TappingTheCaptainAsAMemberMarksNothingAndOthersTellOnce) {
    members(Json::array({member("柳如烟"), member(self()), member("青衫客")}));
    const Rect box{{100, 100}, {60, 20}};
    // 柳如烟 is first in the list and hence the captain, so this tap leaves no mark, whereas 青衫客
    // further down gets one.
    model().onClick_hitOther_inOtherTeam("柳如烟", box);
    EXPECT_FALSE(model().hasVisitPlayer("柳如烟"));
    model().onClick_hitOther_inOtherTeam("青衫客", box);
    EXPECT_TRUE(model().hasVisitPlayer("青衫客"));
    EXPECT_TRUE(model().visitPlayer("青衫客")) << "already marked";
}

TEST_F(Team, TheStandInWorldPlayersJoinAndTheTeamWindowDismisses) {
    model().onClick_getPlayers();
    wait(0.2);
    ASSERT_TRUE(isShown("listview_players"));
    tap("btn_group/btn_right");
    wait(1);
    EXPECT_EQ(model().getMyTeamStatus(), Model_SNS_Team::kCaptain);
    ASSERT_TRUE(model().members());
    // How many of the world's players join is not fixed, so the check asks just for a list that is
    // not empty.
    EXPECT_GE(model().members()->size(), 1u);
    // The left button dismisses the team from this tab, so the tab has to be chosen before the
    // tap.
    tap("tab_0");
    tap("btn_group/btn_left");
    wait(1);
    EXPECT_EQ(model().getMyTeamStatus(), Model_SNS_Team::kNoTeam);
}

}  // namespace
