#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/views/social/sns/Model_SNS_Team.h"
#include "app/views/social/sns/TeamRow.h"
#include "app/views/stage/Window.h"

class Button;
class SortHeader;
class StripedList;

/// A room of a team dungeon: the player's own team bound to the copy, the copy's open rooms and, for a
/// captain, the join requests. The buttons below follow the tab and the team status; the team model redraws
/// it, and the server alone decides who is ready and when the team goes in.
class Window_GroupCopy_Team : public Window, public TeamWidget {
public:
    static constexpr int myTeam = 0, nearTeam = 1, joinReq = 2, MaxTab = 3;
    static constexpr int ITEM_CONTENT_TAG = 1000;
    static constexpr int kReminderSeconds = 10;

    /// {copyid, ico, name}. Nothing without an icon number.
    static Ref<Window_GroupCopy_Team> create(const Json& copy);

    Window_GroupCopy_Team(int copyID, int iconID, std::string copyName);

    void onSwtich(int code) override;
    void onAction_visitPlayer(const std::string& name) override;
    void onAction_addTeamMember(const TeamMember& member) override;
    void onAction_removeTeamMember(const std::string& name) override;
    void onAction_changeReadyStatus(const TeamMember& member) override;

    /// A room of the copy, as listed.
    struct Room {
        int64_t groupid = 0;
        std::string name;
        int level = 0;
        int job = 1;
        int curnum = 0;
        int maxnum = 0;
        int status = 0;
    };
    /// A player who asks to join the captain's room.
    struct JoinRequest {
        std::string name;
        int level = 0;
        int job = 1;
        int64_t tranid = 0;
        /// Consented to: the row stays empty until the next answer.
        bool agreed = false;
    };
    const std::vector<Room>& rooms() const { return _copyGroupList; }

protected:
    void onOpen() override;
    void onClose() override;

private:
    struct MemberRow {
        TeamMember member;
        Color color;
        TeamRow::Touch touch;
        bool captain;
        bool kick;
    };
    struct Action {
        const char* button;
        const char* caption;
        Callback<> act;
        int lockSeconds = 0;
    };

    void selectTab(int tab);
    void onRefresh_tabView(int tab);
    void onRefresh_myTeam();
    void onRefresh_groupCopyTeam();
    void onRefresh_joinReq();
    void showNotice(const char* text);
    void showActions(std::vector<Action> actions);
    void setReadyButton();
    void updateTipsButton();
    void resetCaptainTipsBtnStatus();

    void onReply_rooms(const Json& rooms);
    void onReply_joined(const Json& reply);
    void onReply_joinReqs(const Json& requests);
    void onRefresh_leaveTime(const Json& push);
    void sortRooms();
    void sortRequests();

    void doAction_createTeam();
    void doAction_queryTeams();
    void doAction_joinTeam(int64_t groupID);
    void doAction_joinAllTeam();
    void doAction_queryJoinReqs();
    void doAction_agree(int index);
    void doAction_postTips();
    void doAction_ready();
    void doAction_unready();
    void doAction_entryCopy();
    void doAction_recruit();
    static void kickoutPlayer(const std::string& name);

    void fillMember(Node& row, int index);
    void fillRoom(Node& row, int index);
    void fillRequest(Node& row, int index);
    StripedList& list(int tab, const char* content);

    int _copyID;
    int iconID;
    std::string _copyName;
    int selected_ = -1;
    std::vector<Room> _copyGroupList;
    std::vector<JoinRequest> _joinGroupMemberList;
    std::vector<MemberRow> memberRows_;
    std::array<Ref<StripedList>, MaxTab> lists_;
    Ref<SortHeader> roomHeader_, requestHeader_;
    Ref<Button> captainTipsButton;
};
