/*
 * Shows the team window's three tabs and redraws them when the team model reports a change. onOpen
 * builds the lists and registers the window with the model. A tab press draws the player's own
 * team at once, but only asks the model for nearby players or teams, which are drawn later through
 * onSwtich. selected_ decides which draw method a notification reaches. Head and member rows come
 * from vectors kept here, while player and team rows are read from the model as they are filled.
 */
#include "app/views/social/sns/Window_SNS_Team.h"

#include "app/ConstTexts.h"
#include "app/views/common/Buttons.h"
#include "app/views/common/Placing.h"
#include "app/views/common/lists/StripedList.h"
#include "app/views/stage/OpenScreen.h"
#include "app/views/stage/UIRootView.h"
#include "base/Runtime.h"
#include "engine/layout/Layout.h"
#include "engine/services/Audio.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace {

constexpr int kLock = 5;

Model_SNS_Team& model() {
    return Model_SNS_Team::getInstance();
}

}  // namespace

// Callers count tabs from 1 and selectTab from 0, so kTeamsTab, 3, selects index 2. The window is
// looked up again after it is added, because the first lookup found none.
void Window_SNS_Team::openWindows(int tab) {
    if (!instance()) UIRootView::addSettingView(make<Window_SNS_Team>());
    if (Window_SNS_Team* window = instance()) window->selectTab(tab - 1);
}

Window_SNS_Team* Window_SNS_Team::instance() {
    return OpenScreen<Window_SNS_Team>::find();
}

void Window_SNS_Team::onOpen() {
    cover_.enter(*this);
    OpenScreen<Window_SNS_Team>::opened(*this);
    // Paired with removeWidget in onClose, as the cover's enter is with its exit; a new way of
    // closing has to keep both pairs.
    model().addWidget(*this);
    Audio::getInstance().playEffect("sound/CS6.mp3");
    addLayout("csb/sns_team_window.csb");
    find("btn_close").onClick(Sound::Close, guarded(&View::close));
    for (int tab = 0; tab < 3; ++tab) {
        find("tab_" + std::to_string(tab)).onClick(Sound::Click, guarded([this, tab] {
                                                       selectTab(tab);
                                                       if (tab == 0) return drawMyTeam();
                                                       tab == 1 ? model().onClick_getPlayers()
                                                                : model().onClick_getTeams();
                                                   }));
    }
    head_ = &list("listview_head", "sns_item_info_player", 2);
    members_ = &list("listview_member", "sns_item_info_player");
    players_ = &list("listview_players", "sns_item_info_player");
    teams_ = &list("listview_team", "sns_item_info_team");
    // The row callbacks index these vectors without a check, so the count given to reload must be
    // the vector's size.
    head_->onFillRow(guarded([this](Node& row, int index) {
        const Row& each = headRows_[static_cast<size_t>(index)];
        fillPlayer(row, each.member, each.color, each.touch, each.gangTouch);
    }));
    members_->onFillRow(guarded([this](Node& row, int index) {
        const Row& each = memberRows_[static_cast<size_t>(index)];
        fillPlayer(row, each.member, each.color, each.touch, each.gangTouch);
    }));
    // Rows index straight into the model's list, so the list has to be present and hold the index
    // whenever a row is filled; drawPlayers reloads only when it is neither null nor empty.
    players_->onFillRow(guarded([this](Node& row, int index) {
        const TeamMember& player = (*model().players())[static_cast<size_t>(index)];
        fillPlayer(row, player, TeamRow::playerColor(player.name), &Model_SNS_Team::onClick_freePlayers,
                   true);
    }));
    teams_->onFillRow(guarded([](Node& row, int index) {
        const NearbyTeam& team = (*model().teams())[static_cast<size_t>(index)];
        // The suffix is for display only: the colour and the touch handler get the bare name.
        TeamRow::showName(row.find<Label>("name"), team.name + "的队伍", TeamRow::teamColor(team.name),
                          team.name, &Model_SNS_Team::onClick_freeTeams);
        row.find<Label>("count").setNumber(team.count);
        TeamRow::showGang(row.find<Label>("groupName"), team.gang);
    }));
    model().onSwtich(1);
}

void Window_SNS_Team::onClose() {
    cover_.exit();
    model().removeWidget(*this);
}

// Builds the row that the list is made from: the shared background, stretched to the holder's
// width but keeping its own height, with the content layout on top.
StripedList& Window_SNS_Team::list(const char* name, const char* content, int firstStriped) {
    Node& holder = find(name);
    const Ref<Node> row = loadLayout("csb/sns_item_bg.csb");
    row->setContentSize({holder.getContentSize().width, row->getContentSize().height});
    row->addChild(loadLayout(content));
    return StripedList::in(holder, row, {.firstStriped = firstStriped});
}

void Window_SNS_Team::selectTab(int index) {
    // An index outside 0 to 2 leaves the present tab as it was, so openWindows(0), which arrives
    // here as -1, changes nothing.
    if (index < 0 || index > 2) return;
    selected_ = index;
    for (int tab = 0; tab < 3; ++tab) {
        auto& button = find<Button>("tab_" + std::to_string(tab));
        button.setSelected(tab == index);
        // The selected tab takes no touches, so pressing it again cannot repeat its request.
        button.setTouchEnabled(tab != index);
    }
    // Team rows fill a name, a count and a gang, while player rows have both level and job. The
    // second heading therefore changes its text and the third is hidden for teams.
    find<Label>("lab_col2").setString(index == 2 ? "人数" : "等级");
    find("lab_col3").setVisible(index != 2);
}

void Window_SNS_Team::onSwtich(int code) {
    // A notification can come before openWindows has chosen a tab; there is nothing to draw then.
    if (selected_ < 0) return;
    if (selected_ == 0) return drawMyTeam();
    if (selected_ == 1) return drawPlayers();
    drawTeams(code);
}

// Shows the one panel with this name and hides its siblings; a name that matches none would leave
// the whole group hidden.
void Window_SNS_Team::showPanel(const char* name) {
    for (const Ref<Node>& panel : find("content_group").getChildren())
        panel->setVisible(panel->getName() == name);
}

void Window_SNS_Team::drawMyTeam() {
    Model_SNS_Team& team = model();
    const int status = team.getMyTeamStatus();
    using M = Model_SNS_Team;
    if (status == M::kNoTeam) {
        showPanel("panel_none");
        sns_team::info_no_in_team(find<Label>("lab_title"));
        return updateBtnGroup({{"btn_mid", "创建队伍", &M::onClick_createTeam}});
    }
    showPanel("panel_hasMember");
    // Without a member list the rows and buttons stay as they are; only the panel has been
    // switched.
    if (!team.members()) return;
    headRows_.clear();
    memberRows_.clear();
    if (status == M::kCaptain) {
        // The captain's own row is made from heroInfo, and every entry of members() then gets a
        // row below, so two members give one head row and two member rows.
        headRows_.push_back(
            {team.heroInfo(), TeamRow::player_titleColor_my, &M::onClick_hitMe_inOtherTeam, false});
        for (const TeamMember& member : *team.members())
            memberRows_.push_back(
                {member, TeamRow::playerColor(member.name), &M::onClick_hitOther_inMyTeam, true});
        updateBtnGroup({{"btn_left", "解散队伍", &M::onClick_dismissTeam},
                        {"btn_right", "一键邀请", &M::onClick_inviteAll, true}});
    } else {
        const std::vector<TeamMember>& members = *team.members();
        // For an ordinary member the first entry is taken as the leader, so the order of members()
        // matters. With A, B and C in it, A goes to the head list and the member list shows the
        // player, B and C. An empty list leaves just the player's own row.
        if (!members.empty())
            headRows_.push_back(
                {members.front(), TeamRow::player_titleColor_leader, &M::onClick_hitOther_inOtherTeam, true});
        memberRows_.push_back(
            {team.heroInfo(), TeamRow::player_titleColor_my, &M::onClick_hitMe_inOtherTeam, false});
        for (size_t i = 1; i < members.size(); ++i)
            memberRows_.push_back(
                {members[i], TeamRow::playerColor(members[i].name), &M::onClick_hitOther_inOtherTeam, false});
        updateBtnGroup({{"btn_left", "退出队伍", &M::onClick_quitTeam},
                        {"btn_right", "一键邀请", &M::onClick_inviteAll}});
    }
    // Reloading comes after both vectors are complete, since the row callbacks read them by index.
    head_->reload(static_cast<int>(headRows_.size()));
    members_->reload(static_cast<int>(memberRows_.size()));
}

void Window_SNS_Team::drawPlayers() {
    using M = Model_SNS_Team;
    const auto& players = model().players();
    // No list and an empty list look the same to the player: a notice and a single refresh button.
    if (!players || players->empty()) {
        showPanel("panel_none");
        find<Label>("lab_title").setString(sns_team::info_no_player);
        return updateBtnGroup({{"btn_mid", "刷新", &M::onClick_getPlayers, true}});
    }
    showPanel("panel_hasPlayers");
    players_->reload(static_cast<int>(players->size()));
    updateBtnGroup({{"btn_left", "刷新", &M::onClick_getPlayers, true},
                    {"btn_right", "一键邀请", &M::onClick_inviteAll}});
}

void Window_SNS_Team::drawTeams(int code) {
    using M = Model_SNS_Team;
    // Code 4 is the only one that draws the teams. Any other hides all the panels and leaves the
    // buttons alone, which is why a plain redraw of this tab must not go through onSwtich with
    // another code.
    if (code != 4) {
        for (const Ref<Node>& panel : find("content_group").getChildren()) panel->setVisible(false);
        return;
    }
    const auto& teams = model().teams();
    if (!teams || teams->empty()) {
        showPanel("panel_none");
        find<Label>("lab_title").setString(sns_team::info_no_team);
        return updateBtnGroup({{"btn_mid", "刷新", &M::onClick_getTeams, true}});
    }
    showPanel("panel_hasTeam");
    teams_->reload(static_cast<int>(teams->size()));
    updateBtnGroup(
        {{"btn_left", "刷新", &M::onClick_getTeams, true}, {"btn_right", "一键申请", &M::onClick_apply}});
}

void Window_SNS_Team::updateBtnGroup(std::initializer_list<TeamButton> buttons) {
    for (const Ref<Node>& child : find("btn_group").getChildren()) {
        // The cast is to a reference and throws for anything but a Button, so btn_group may hold
        // only buttons.
        auto& button = dynamic_cast<Button&>(*child);
        // Each button first gets an empty listener under its present caption, so none keeps an
        // action from the tab drawn before.
        button_addListener_delayCanTouch(button, button.getTitleText(), {}, 0);
        button.setVisible(false);
        button.setTouchEnabled(false);
    }
    for (const TeamButton& entry : buttons) {
        auto& button = find<Button>(entry.name);
        button_addListener_delayCanTouch(button, entry.caption,
                                         unowned([action = entry.action] { (model().*action)(); }),
                                         entry.locked ? kLock : 0, "104");
    }
}

void Window_SNS_Team::fillPlayer(Node& row, const TeamMember& member, Color color, TeamRow::Touch touch,
                                 bool gangTouch) {
    TeamRow::showName(row.find<Label>("name"), member.name, color, member.name, touch);
    row.find<Label>("lv").setString(std::to_string(member.level) + "级");
    row.find<Label>("type").setString(roleJob(static_cast<Job>(member.career)));
    auto& gang = row.find<Label>("groupName");
    if (gangTouch) {
        TeamRow::showGang(gang, member.gang);
    } else {
        gang.setString(member.gang);
        // Touch is switched off explicitly, so a label that was touchable from an earlier fill
        // does not stay so.
        gang.setTouchEnabled(false);
    }
}

void Window_SNS_Team::onAction_visitPlayer(const std::string&) {
    // The teams tab reloads its rows directly, since onSwtich(1) would make drawTeams hide the
    // panels. The other tabs ignore the code and can take the usual path.
    if (selected_ != 2) return onSwtich(1);
    if (model().teams()) teams_->reload(static_cast<int>(model().teams()->size()));
}

void Window_SNS_Team::onAction_addTeamMember(const TeamMember&) {
    // The member passed in is not used: the whole tab is rebuilt from the model. Other tabs show
    // no members and need no redraw.
    if (selected_ == 0) drawMyTeam();
}

void Window_SNS_Team::onAction_removeTeamMember(const std::string&) {
    if (selected_ == 0) drawMyTeam();
}
