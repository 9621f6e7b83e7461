#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/Owner.h"
#include "core/Listening.h"
#include "engine/Geometry.h"
#include "engine/scene/Node.h"
#include "protocol/PlayerEnums.h"

class SM_AckAroundGroupInfo;
class SM_AddGroupMember;
class SM_DelGroupMember;
class SM_GroupMember;
class SM_GroupMemberStatus;
class SM_StrValueChanged;

/// A member of a team, or a player nearby.
struct TeamMember {
    std::string name;
    int level = 1;
    int career = 1;
    std::string gang;
    /// A team dungeon's ready flag.
    int status = 0;
};

/// A team nearby, known by its leader's name.
struct NearbyTeam {
    std::string name;
    int count = 0;
    std::string gang;
};

/// What the team model tells the screens that show a team.
class TeamWidget {
public:
    /// 1 redraw, 2 the HUD page entered, 3 nearby players read, 4 nearby teams came, 5 no team any more, 7
    /// the team changed.
    virtual void onSwtich(int code) = 0;
    virtual void onAction_visitPlayer(const std::string& name) = 0;
    virtual void onAction_addTeamMember(const TeamMember& member) = 0;
    virtual void onAction_removeTeamMember(const std::string& name) = 0;
    virtual void onAction_changeReadyStatus(const TeamMember&) {}

protected:
    ~TeamWidget() = default;
};

/// The player's team, the players and teams around him and the names he has tapped in a team list. It follows
/// the server's group messages and tells the registered widgets; it lives while the character is in the game,
/// and keeps the team's copy and group ids from one team to the next.
class Model_SNS_Team : public Listening<Owner> {
public:
    static constexpr int kNoTeam = 1, kCaptain = 4, kMember = 5;
    struct GroupInfo {
        int copyID = 0;
        int64_t groupID = 0;
        int groupType = 0;
    };

    static Model_SNS_Team& getInstance();
    /// Forgets everything but the group ids and listens again.
    static void enterGame();
    static void exitGame();

    /// A node that is a `TeamWidget`, once.
    void addWidget(Node& widget);
    void removeWidget(const Node& widget);
    void onSwtich(int code);

    int getMyTeamStatus() const;
    const TeamMember& heroInfo() const { return heroInfo_; }
    /// Absent in no team, or when the captain's record is missing.
    std::optional<TeamMember> getMyTeamCaptainInfo() const;
    const std::optional<std::string>& captainName() const { return captainName_; }
    const std::optional<std::vector<TeamMember>>& members() const { return members_; }
    const std::optional<std::vector<TeamMember>>& players() const { return players_; }
    const std::optional<std::vector<NearbyTeam>>& teams() const { return teams_; }
    const std::optional<GroupInfo>& groupInfo() const { return groupInfo_; }
    bool hasVisitPlayer(const std::string& name) const { return visitList_.contains(name); }
    /// Marks the name, and says whether it was marked already.
    bool visitPlayer(const std::string& name);
    /// The dungeon copy of the team that the player leads, when its panel has news; else 0.
    int hasNew_JoinGroupCopyTeam(bool query) const;
    /// "name|level|job|guild" of each player nearby; a field that is missing keeps its start value.
    static std::vector<TeamMember> readNearbyPlayers(const std::vector<std::string>& texts);

    // The buttons of the team screens.
    void onClick_gotoMyTeam();
    void onClick_createTeam();
    void onClick_getPlayers();
    void onClick_getTeams();
    void onClick_inviteAll();
    void onClick_apply();
    void onClick_quitTeam();
    void onClick_dismissTeam();

    /// The menus of a tapped name, beside its box.
    void onClick_freePlayers(const std::string& name, const Rect& box);
    void onClick_freeTeams(const std::string& name, const Rect& box);
    void onClick_hitMe_inMyTeam(const std::string& name, const Rect& box);
    void onClick_hitOther_inMyTeam(const std::string& name, const Rect& box);
    void onClick_hitMe_inOtherTeam(const std::string& name, const Rect& box);
    void onClick_hitOther_inOtherTeam(const std::string& name, const Rect& box);
    void onClick_hitOtherRoom(const std::string& name, const Rect& box);
    void onClick_applyGang(const std::string& gang, const Rect& box);

    /// The time of the captain's last reminder in a dungeon room.
    double captainTipsTime = 0;

private:
    void init();
    void readOwnRecord();
    void onAction_visitPlayer(const std::string& name);
    void onAction_changeTeamLeader(const std::string& name);
    void onRecvMsg_changeOfTeam(const SM_StrValueChanged& change);
    void onRecvMsg_listMember(const SM_GroupMember& list);
    void onRecvMsg_addTeamMember(const SM_AddGroupMember& added);
    void onRecvMsg_removeTeamMember(const SM_DelGroupMember& removed);
    void onRecvMsg_leaveTeam();
    void onRecvMsg_queryAroundGroupInfo(const SM_AckAroundGroupInfo& around);
    void onRecvMsg_changeGroupStatus(const SM_GroupMemberStatus& status);
    template <class F>
    void eachWidget(F call);

    TeamMember heroInfo_;
    std::optional<std::vector<TeamMember>> members_;
    std::optional<std::string> captainName_;
    std::optional<GroupInfo> groupInfo_;
    std::optional<std::vector<TeamMember>> players_;
    std::optional<std::vector<NearbyTeam>> teams_;
    std::set<std::string> visitList_;
    std::vector<Weak<Node>> widgetList_;
};
