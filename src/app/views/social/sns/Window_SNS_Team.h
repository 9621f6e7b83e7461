#pragma once

#include "app/views/social/sns/Model_SNS_Team.h"
#include "app/views/social/sns/TeamRow.h"
#include "app/views/stage/Window.h"
#include "app/views/stage/WorldCover.h"

class StripedList;

/// The team window: the player's own team, the players nearby and the teams nearby, each a striped list of
/// names with level, job and guild over buttons that the team model answers.
class Window_SNS_Team : public Window, public TeamWidget {
public:
    static constexpr int kMyTeamTab = 1, kPlayersTab = 2, kTeamsTab = 3;

    /// Opens the window, unless it is open, on that tab; the caller's notification draws it.
    static void openWindows(int tab);
    static Window_SNS_Team* instance();

    void onSwtich(int code) override;
    void onAction_visitPlayer(const std::string& name) override;
    void onAction_addTeamMember(const TeamMember& member) override;
    void onAction_removeTeamMember(const std::string& name) override;

protected:
    void onOpen() override;
    void onClose() override;

private:
    using Action = void (Model_SNS_Team::*)();
    struct TeamButton {
        const char* name;
        const char* caption;
        Action action;
        bool locked = false;
    };

    void selectTab(int index);
    void drawMyTeam();
    void drawPlayers();
    void drawTeams(int code);
    void showPanel(const char* name);
    void updateBtnGroup(std::initializer_list<TeamButton> buttons);
    void fillPlayer(Node& row, const TeamMember& member, Color color, TeamRow::Touch touch, bool gangTouch);
    StripedList& list(const char* name, const char* content, int firstStriped = 1);

    /// 0 my team, 1 nearby players, 2 nearby teams; -1 before any.
    int selected_ = -1;
    struct Row {
        TeamMember member;
        Color color;
        TeamRow::Touch touch;
        bool gangTouch;
    };
    /// Who stands in the rows of the head and member lists, top down.
    std::vector<Row> headRows_, memberRows_;
    Ref<StripedList> head_, members_, players_, teams_;
    CoverMark cover_;
};
