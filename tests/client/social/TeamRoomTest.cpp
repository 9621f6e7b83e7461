/*
 * Tests the team room of a group dungeon from both sides, as the captain who creates a room and as
 * the member who joins one. Taps go to the window, the server's answers or pushed messages change
 * Model_SNS_Team, and the buttons, tabs and rows are checked against that state. Several checks
 * rest on timing: the poll for requests, the reminder's lock, the entry count-down and the talk
 * bubble each run on their own clock. forgetSent() before a tap or a wait makes the counts that
 * follow cover that step alone.
 */
#include "app/views/social/roleChat/ChatView.h"
#include "app/views/social/sns/Model_SNS_Team.h"
#include "app/views/social/sns/RoomTalk.h"
#include "app/views/social/sns/Window_GroupCopy_Team.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Dungeons.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr auto kCopy = ModuleID::MODULE_ID_GROUPCOPY;

class TeamRoom : public InGame {
protected:
    TeamRoom() {
        wait(1);
        openRoom();
    }
    // Apart from the constructor so that a test can close the window and open it afresh.
    void openRoom() {
        open(PanelID::GroupCopyTeamPanel, Json::object({{"frameID", 1}}));
        wait(0.5);
    }
    static Model_SNS_Team& model() { return Model_SNS_Team::getInstance(); }
    // Looked up at each call, since reopening the window replaces it.
    Window_GroupCopy_Team& window() const { return find<Window_GroupCopy_Team>("Window_GroupCopy_Team"); }
    // The same button changes its caption with the player's standing: btn_left reads 解散队伍 for a
    // captain and 退出队伍 for a member.
    Button& button(std::string_view name) const {
        return find<Button>(std::string("btn_group/") + std::string(name));
    }
    // A failed ASSERT leaves this helper only, and the calling test runs on.
    void createRoom() {
        tap("btn_group/btn_mid");
        wait(1);
        ASSERT_EQ(model().getMyTeamStatus(), Model_SNS_Team::kCaptain);
    }
    // Puts a room list in place as if the server had sent it, so that ids, levels and states are
    // known.
    void rooms(const char* list) {
        push(kCopy, GROUPCOPY_FUNCID::FUNC_QUERY_ROOM, Json::parse(list));
        settle();
    }
};

TEST_F(TeamRoom, AnIconIsNeededAndTheCaptainOfANewRoomLeadsItsCopy) {
    EXPECT_FALSE(Window_GroupCopy_Team::create(Json::object({{"copyid", 1}, {"name", "沉沙古窟"}})));

    ASSERT_TRUE(showsText("创建队伍"));
    EXPECT_FALSE(isShown("btn_tips")) << "only a captain reminds";
    createRoom();
    EXPECT_EQ(model().groupInfo()->copyID, 1);
    EXPECT_EQ(sent(kCopy, GROUPCOPY_FUNCID::FUNC_CREATE_ROOM).back()["copyid"], 1);
    EXPECT_EQ(button("btn_left").getTitleText(), "解散队伍");
    EXPECT_EQ(button("btn_right").getTitleText(), "进入副本");
    auto& tips = find<Button>("btn_tips");
    EXPECT_FALSE(tips.isEnabled()) << "a captain alone has nobody to remind";
    EXPECT_TRUE(isShown("tab_2"));
}

TEST_F(TeamRoom, RoomsSortByLevelAndApplyingAllSkipsThoseAppliedTo) {
    tap("tab_1");
    // By level the order is 乙 50, 丙 40, 甲 30. 乙 has status 1, applied to already, and the room
    // with id 0 is dropped although its level is the highest.
    rooms(R"([{"groupid": 1, "name": "甲", "level": 30, "job": 1, "curnum": 1, "maxnum": 5},
              {"groupid": 2, "name": "乙", "level": 50, "job": 2, "curnum": 2, "maxnum": 5, "status": 1},
              {"groupid": 3, "name": "丙", "level": 40, "job": 3, "curnum": 3, "maxnum": 5},
              {"groupid": 0, "name": "无", "level": 99}])");
    const auto& listed = window().rooms();
    ASSERT_EQ(listed.size(), 3u) << "a room without an id is left out";
    EXPECT_EQ(listed[0].name, "乙") << "no arrow: the highest level first";
    EXPECT_EQ(listed[2].name, "甲");

    forgetSent();
    tap("btn_group/btn_right");
    const auto joins = sent(kCopy, GROUPCOPY_FUNCID::FUNC_JOIN_ROOM);
    ASSERT_EQ(joins.size(), 1u);
    // One message carries the ids in the order listed, 丙 and then 甲; room 2 is skipped for its
    // status.
    EXPECT_EQ(joins[0].dump(), "[3,1]");

    // A retcode other than 0 is a refusal. Room 3 is 丙, second in the list, hence index 1 below.
    push(kCopy, GROUPCOPY_FUNCID::FUNC_JOIN_ROOM, Json::parse(R"({"retcode": 7, "groupid": 3})"));
    EXPECT_EQ(window().rooms()[1].status, 0) << "a refusal changes nothing";
    for (const int id : {3, 1}) {
        push(kCopy, GROUPCOPY_FUNCID::FUNC_JOIN_ROOM, Json::object({{"retcode", 0}, {"groupid", id}}));
    }
    settle();
    EXPECT_FALSE(showsText("申请加入"));
    forgetSent();
    tap("btn_group/btn_right");
    EXPECT_TRUE(sent(kCopy, GROUPCOPY_FUNCID::FUNC_JOIN_ROOM).empty()) << "every room is applied to";

    // Sorts by curnum, which is 1 for 甲, 2 for 乙 and 3 for 丙; a second tap on the same title turns
    // the order round.
    tap("content_title/sort_3");
    EXPECT_EQ(window().rooms()[0].name, "甲") << "members, fewest first";
    tap("content_title/sort_3");
    EXPECT_EQ(window().rooms()[0].name, "丙");
}

TEST_F(TeamRoom, AJoinedMemberSeesTheCaptainSecondAndOnlyTheServerSetsHisFlag) {
    tap("tab_1");
    wait(0.5);
    ASSERT_TRUE(showsText("醉卧沙场"));
    tap("btn_group/btn_right");
    // Leaves the server time to admit the applicant; the test pushes no consent of its own.
    wait(3.5);
    ASSERT_EQ(model().getMyTeamStatus(), Model_SNS_Team::kMember);
    tap("tab_0");
    const Node* own = tryFindText(MainPlayerModel::getInstance().getName());
    const Node* captain = tryFindText(*model().captainName());
    ASSERT_TRUE(own && captain);
    // y grows upwards, so the greater value is the higher row.
    EXPECT_GT(own->getWorldBox().origin.y, captain->getWorldBox().origin.y) << "the own row first";
    EXPECT_TRUE(captain->getParent()->find("img_flag").isVisible());
    EXPECT_EQ(button("btn_left").getTitleText(), "退出队伍");
    EXPECT_FALSE(isShown("tab_2"));

    forgetSent();
    // The tap only sends the request; the caption and the model's status are checked after the
    // wait, once the answer is in.
    tap("btn_group/btn_right");
    ASSERT_EQ(sent(kCopy, GROUPCOPY_FUNCID::FUNC_ALREADY).size(), 1u);
    EXPECT_EQ(sent(kCopy, GROUPCOPY_FUNCID::FUNC_ALREADY)[0]["flag"], 1);
    wait(0.5);
    EXPECT_EQ(button("btn_right").getTitleText(), "取消准备") << "the server's status came back";
    EXPECT_EQ(model().heroInfo().status, 1);
}

TEST_F(TeamRoom, ConsentingAdmitsTheApplicantAndThePollAsksAgain) {
    // tab_2 shows for a captain and not for a member, so a room has to be created first.
    createRoom();
    tap("tab_2");
    wait(0.5);
    ASSERT_TRUE(showsText("北冥听风"));
    forgetSent();
    // The name's parent is the applicant's row, so this finds the button of that row and not
    // another's.
    tap(tryFindText("北冥听风")->getParent()->find("btn"));
    const auto commits = sent("CM_TRAN_COMMIT");
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(commits[0]["Result"], 1);
    EXPECT_EQ(commits[0]["TranID"], 9102);
    EXPECT_FALSE(showsText("北冥听风")) << "his row empties at once";
    // Just over one round of the poll, which therefore asks once more after the tap.
    wait(5.2);
    EXPECT_EQ(sent(kCopy, GROUPCOPY_FUNCID::FUNC_QUERY_JOINREQ).size(), 1u);

    tap("tab_0");
    wait(2.5);
    EXPECT_TRUE(showsText("北冥听风"));
    EXPECT_TRUE(showsText("已准备"));
    // Another member has joined, so there is now somebody to remind.
    EXPECT_TRUE(find<Button>("btn_tips").isEnabled());
    forgetSent();
    // Longer than the 5.2 seconds that brought a query above, so a poll still running would show
    // itself.
    wait(6);
    EXPECT_TRUE(sent(kCopy, GROUPCOPY_FUNCID::FUNC_QUERY_JOINREQ).empty()) << "the poll ends with its tab";
}

TEST_F(TeamRoom, ACaptainsNewsLightsTheRequestTabAndTheTaskPanelsTeamTab) {
    wait(2.1);
    EXPECT_FALSE(isShown("tab_team/img_hasNew_1"));
    createRoom();
    wait(4.2);
    EXPECT_TRUE(isShown("tab_2/img_hasNew_1"));
    EXPECT_TRUE(isShown("tab_team/img_hasNew_1"));
    // For a captain btn_left disbands the team, which must put the mark out again.
    tap("btn_group/btn_left");
    wait(4.2);
    EXPECT_FALSE(isShown("tab_team/img_hasNew_1")) << "no team, no news";
}

TEST_F(TeamRoom, TheReminderLockOutlastsTheWindow) {
    createRoom();
    // A captain alone cannot use the reminder, so a member is added first.
    push("SM_ADDGROUPMEMBER", R"({"RoleName": "柳如烟", "Level": 38, "Job": 2})");
    settle();
    // A pointer and not a reference, because it has to be set to the new button once the window is
    // reopened.
    auto* tips = &find<Button>("btn_tips");
    ASSERT_TRUE(tips->isEnabled());
    tap("btn_tips");
    EXPECT_EQ(sent(kCopy, GROUPCOPY_FUNCID::FUNC_REQ_NOTIFY_GROUP).size(), 1u);
    EXPECT_EQ(tips->getTitleText(), "10秒");
    wait(3);
    tap("btn_close");
    openRoom();
    tips = &find<Button>("btn_tips");
    // Of 10 seconds, 3 went by before closing and 0.5 in openRoom(); the 6.5 or so left show as
    // 7秒. A lock kept in the window would have been lost with it.
    EXPECT_EQ(tips->getTitleText(), "7秒");
    EXPECT_FALSE(tips->isTouchEnabled());
    wait(7.5);
    EXPECT_EQ(tips->getTitleText(), "提醒进入");
}

TEST_F(TeamRoom, TheEntryCountsDownAndAnEmptyCountIsIgnored) {
    push(kCopy, GROUPCOPY_FUNCID::FUNC_START_COLD_TIME, Json::parse(R"({"lefttime": 0})"));
    settle();
    EXPECT_FALSE(isShown("leaveTime"));
    push(kCopy, GROUPCOPY_FUNCID::FUNC_START_COLD_TIME, Json::parse(R"({"lefttime": 3})"));
    settle();
    EXPECT_EQ(text("leaveTime"), "3秒后进入副本");
    // 3 - 2.05 leaves 0.95, shown as 1; the next wait takes the total to 3.15, past the end.
    wait(2.05);
    EXPECT_EQ(text("leaveTime"), "1秒后进入副本");
    wait(1.1);
    EXPECT_FALSE(isShown("leaveTime"));
}

TEST_F(TeamRoom, TheBubbleShowsTeamGuildAndPrivateTextAndMarksAHiddenChat) {
    RoomTalk& talk = find<RoomTalk>("btn_talk/RoomTalk");
    ASSERT_EQ(talk.status(), RoomTalk::Status::Idle);
    push("SM_TEXTMESSAGE", R"({"Type": "MSGTYPE_HORN", "MsgSender": "青衫客", "MsgContent": "世界喊话"})");
    settle();
    EXPECT_EQ(talk.status(), RoomTalk::Status::Idle) << "the world is not shown";
    EXPECT_FALSE(isShown("btn_talk/img_hasNew_1"));

    push("SM_TEXTMESSAGE", R"({"Type": "MSGTYPE_GROUP", "MsgSender": "柳如烟", "MsgContent": "第一句"})");
    settle();
    EXPECT_EQ(talk.status(), RoomTalk::Status::FadingIn);
    EXPECT_TRUE(isShown("btn_talk/img_hasNew_1")) << "the chat window is hidden";
    wait(1);
    ASSERT_EQ(talk.status(), RoomTalk::Status::Showing);
    push("SM_TEXTMESSAGE", R"({"Type": "MSGTYPE_GUILD", "MsgSender": "青衫客", "MsgContent": "第二句"})");
    // The second text came with the bubble already showing. It is still up 2.5 seconds later and
    // gone after 4, counted from that text and not from the first.
    wait(2.5);
    EXPECT_EQ(talk.status(), RoomTalk::Status::Showing) << "a new text starts the showing again";
    EXPECT_TRUE(showsText("第二句"));
    wait(1.5);
    EXPECT_EQ(talk.status(), RoomTalk::Status::Idle);
    EXPECT_EQ(talk.shownRow(), nullptr);

    // Opening the chat from the bubble selects list 4 and clears the mark for unread talk.
    tap("btn_talk");
    ChatView* chat = ChatView::getInstance();
    ASSERT_TRUE(chat);
    EXPECT_TRUE(chat->isVisible());
    EXPECT_EQ(chat->shownList(), 4);
    EXPECT_FALSE(isShown("btn_talk/img_hasNew_1"));
}

}  // namespace
