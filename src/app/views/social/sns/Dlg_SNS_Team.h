#pragma once

#include "app/views/social/sns/Model_SNS_Team.h"
#include "app/views/social/sns/TeamRow.h"
#include "app/views/stage/View.h"

class ListView;

/// The HUD's team page: the bonus of teaming up, the players or teams nearby, or the player's own team. It
/// draws what the team model holds whenever the model tells it to.
class Dlg_SNS_Team : public View, public TeamWidget {
public:
    Dlg_SNS_Team();

    void onSwtich(int code) override;
    void onAction_visitPlayer(const std::string& name) override;
    void onAction_addTeamMember(const TeamMember& member) override;
    void onAction_removeTeamMember(const std::string& name) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void drawView();
    using Action = void (Model_SNS_Team::*)();
    void showButtons(const char* group, Action left, Action right);
    void showInfo(const char* text);
    void addMemberRow(ListView& list, const TeamMember& member, Color color, TeamRow::Touch touch);

    int status_ = 0;
    bool loaded_ = false;
};
