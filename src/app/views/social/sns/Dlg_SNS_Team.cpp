/*
 * Draws the team panel from two things: status_, the page last switched to, and the team data kept
 * by Model_SNS_Team. onSwtich picks the page and drawView rebuilds it, while the onAction methods
 * touch single rows without a redraw. Clicks go straight to the model through member pointers, and
 * the view does not change its own state on them. The view registers with the model in its
 * constructor and leaves it in onExit; until onEnter has loaded the layout, the switch, add and
 * remove calls are ignored.
 */
#include "app/views/social/sns/Dlg_SNS_Team.h"

#include "app/ConstColors.h"
#include "app/views/common/Placing.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"

namespace {

Model_SNS_Team& model() {
    return Model_SNS_Team::getInstance();
}

// Hides the direct children alone; nodes deeper down keep their own flag and appear again with
// their parent.
void hideAll(Node& group) {
    for (const Ref<Node>& child : group.getChildren()) child->setVisible(false);
}

}  // namespace

Dlg_SNS_Team::Dlg_SNS_Team() {
    model().addWidget(*this);
}

void Dlg_SNS_Team::onEnter() {
    addLayout("csb/sns_team.csb");
    // Set between the two calls: the layout's nodes must exist before drawView looks them up, and
    // onSwtich returns early without the flag.
    loaded_ = true;
    model().onSwtich(2);
}

void Dlg_SNS_Team::onExit() {
    model().removeWidget(*this);
}

void Dlg_SNS_Team::onSwtich(int code) {
    if (!loaded_) return;
    const int team = model().getMyTeamStatus();
    // These three pages are for a player without a team, so a late switch to one of them cannot
    // cover the own team's page.
    if (team != Model_SNS_Team::kNoTeam && (code == 2 || code == 3 || code == 4)) return;
    // Code 1 refreshes instead of naming a page. With a team, a status of 2, 3 or 4 moves to 6,
    // while 5, 6 and 7 stay; without one, the current page is drawn again.
    if (code == 1) {
        if (team != Model_SNS_Team::kNoTeam && status_ != 5 && status_ != 6 && status_ != 7) status_ = 6;
    } else {
        status_ = code;
    }
    drawView();
}

// A null text stands for the standing "no team" message, which sns_team writes into the label
// itself.
void Dlg_SNS_Team::showInfo(const char* text) {
    find("panel_info").setVisible(true);
    auto& info = find<Label>("txt_info");
    if (text) {
        info.setString(text);
        info.setTextColor(GameColorDefine::White);
    } else {
        sns_team::info_no_in_team(info);
    }
}

void Dlg_SNS_Team::drawView() {
    // Everything is hidden first, so each branch below has to show its own lists and buttons
    // again.
    hideAll(find("content_group"));
    hideAll(find("btn_group"));
    Model_SNS_Team& team = model();
    find("btn_createTeam").onClick(Sound::Tab, guarded([] { model().onClick_createTeam(); }));
    using M = Model_SNS_Team;
    switch (status_) {
        case 2:
        case 5:
            showInfo(nullptr);
            return showButtons("btn_group_noplayer", &M::onClick_getPlayers, &M::onClick_getTeams);
        case 3: {
            // Players that have not arrived and an empty list look the same: the message and the
            // buttons to search again.
            if (!team.players() || team.players()->empty()) {
                showInfo(sns_team::info_no_player);
                return showButtons("btn_group_noplayer", &M::onClick_getPlayers, &M::onClick_getTeams);
            }
            auto& list = find<ListView>("listview_1");
            list.removeAllItems();
            list.setVisible(true);
            for (const TeamMember& player : *team.players())
                addMemberRow(list, player, TeamRow::playerColor(player.name), &M::onClick_freePlayers);
            return showButtons("btn_group_hasPlayer", &M::onClick_inviteAll, &M::onClick_getTeams);
        }
        case 4: {
            if (!team.teams() || team.teams()->empty()) {
                showInfo(sns_team::info_no_team);
                return showButtons("btn_group_noplayer", &M::onClick_getPlayers, &M::onClick_getTeams);
            }
            auto& list = find<ListView>("listview_1");
            list.removeAllItems();
            list.setVisible(true);
            for (const NearbyTeam& each : *team.teams()) {
                const Ref<Node> row = loadLayout("csb/sns_item_info.csb");
                // The title carries the suffix, but the bare name is passed beside it, as it is in
                // addMemberRow.
                TeamRow::showName(row->find<Label>("title"), each.name + "的队伍",
                                  TeamRow::teamColor(each.name), each.name, &M::onClick_freeTeams);
                list.pushBackItem(row);
            }
            return showButtons("btn_group_hasTeam", &M::onClick_getPlayers, &M::onClick_apply);
        }
        // Any other status, such as 6 or 7, leaves the switch for the own team's page below.
        default: break;
    }
    // The own team.
    if (!team.members()) return;
    // Without member data the function has returned by here, with both groups left hidden.
    auto& head = find<ListView>("listview_head");
    auto& body = find<ListView>("listview_body");
    head.removeAllItems();
    body.removeAllItems();
    // As captain the player stands alone in the head list, with the members below; an empty team
    // still gets its page and buttons.
    if (team.getMyTeamStatus() == Model_SNS_Team::kCaptain) {
        head.setVisible(true);
        body.setVisible(true);
        addMemberRow(head, team.heroInfo(), TeamRow::player_titleColor_my, &M::onClick_hitMe_inMyTeam);
        for (const TeamMember& member : *team.members())
            addMemberRow(body, member, TeamRow::playerColor(member.name), &M::onClick_hitOther_inMyTeam);
        return showButtons("btn_group_myTeam", &M::onClick_dismissTeam, &M::onClick_gotoMyTeam);
    }
    if (team.members()->empty()) return;
    head.setVisible(team.getMyTeamCaptainInfo().has_value());
    if (team.getMyTeamCaptainInfo())
        addMemberRow(head, team.heroInfo(), TeamRow::player_titleColor_my, &M::onClick_hitMe_inOtherTeam);
    body.setVisible(true);
    // The first member gets the leader's colour by position alone, so the order of members()
    // matters here.
    bool first = true;
    for (const TeamMember& member : *team.members()) {
        addMemberRow(body, member,
                     first ? TeamRow::player_titleColor_leader : TeamRow::playerColor(member.name),
                     &M::onClick_hitOther_inOtherTeam);
        first = false;
    }
    showButtons("btn_group_otherTeam", &M::onClick_quitTeam, &M::onClick_gotoMyTeam);
}

void Dlg_SNS_Team::addMemberRow(ListView& list, const TeamMember& member, Color color, TeamRow::Touch touch) {
    const Ref<Node> row = loadLayout("csb/sns_item_info.csb");
    TeamRow::showName(row->find<Label>("title"), member.name, color, member.name, touch);
    // The row's name is the key by which onAction_visitPlayer and onAction_removeTeamMember find
    // it again.
    row->setName(member.name);
    list.pushBackItem(row);
}

void Dlg_SNS_Team::showButtons(const char* group, Action left, Action right) {
    Node& buttons = find(group);
    buttons.setVisible(true);
    // The handlers capture just the member pointer and fetch the model when clicked, so they do
    // not depend on this view.
    buttons.find("btn_left").onClick(Sound::Tab, unowned([left] { (model().*left)(); }));
    buttons.find("btn_right").onClick(Sound::Tab, unowned([right] { (model().*right)(); }));
}

void Dlg_SNS_Team::onAction_visitPlayer(const std::string& name) {
    const std::optional<std::string>& captain = model().captainName();
    for (const char* listName : {"listview_body", "listview_1"}) {
        auto& list = find<ListView>(listName);
        // A hidden list may still hold rows from an earlier page, which are left alone.
        if (!list.isVisible()) continue;
        // The captain keeps his own colour in the team's list; in the list of nearby players the
        // name is coloured like any other.
        if (std::string_view(listName) == "listview_body" && captain && *captain == name) continue;
        for (const Ref<Node>& row : list.getItems()) {
            if (row->getName() == name)
                row->find<Label>("title").setTextColor(TeamRow::player_titleColor_visit);
        }
    }
}

void Dlg_SNS_Team::onAction_addTeamMember(const TeamMember& member) {
    const int team = model().getMyTeamStatus();
    if (team == Model_SNS_Team::kNoTeam || !loaded_) return;
    // Appends one row at the end; the touch action depends on whether the player leads the team,
    // as in drawView.
    addMemberRow(find<ListView>("listview_body"), member, TeamRow::playerColor(member.name),
                 team == Model_SNS_Team::kCaptain ? &Model_SNS_Team::onClick_hitOther_inMyTeam
                                                  : &Model_SNS_Team::onClick_hitOther_inOtherTeam);
}

void Dlg_SNS_Team::onAction_removeTeamMember(const std::string& name) {
    if (!loaded_) return;
    auto& body = find<ListView>("listview_body");
    for (const Ref<Node>& row : body.getItems()) {
        // Leaves the loop at the first match, since the removal changes the list being searched;
        // an unknown name changes nothing.
        if (row->getName() == name) return body.removeItem(body.getIndex(*row));
    }
}
