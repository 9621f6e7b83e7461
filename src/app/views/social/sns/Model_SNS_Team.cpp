/*
 * Keeps the client's picture of the player's team and of the players and teams nearby. Server
 * messages subscribed in init() rewrite the stored records, while button handlers open windows and
 * send requests as sns_msg_post() codes, whose answers come back as such messages. A change is
 * stored first and then told to the registered widgets through eachWidget(), mostly as a bare
 * number, so a widget that reads the getters back sees the new state. captainName_ decides whether
 * there is a team at all; members_ holds the other members without the player, whose own record is
 * heroInfo_.
 */
#include "app/views/social/sns/Model_SNS_Team.h"

#include <algorithm>

#include "app/models/Model_ModuleSwitch.h"
#include "app/views/social/sns/Dlg_SNS_Action.h"
#include "app/views/social/sns/SnsActions.h"
#include "app/views/social/sns/Window_SNS_Team.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "core/world/MapModel.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Dungeons.h"
#include "protocol/messages/Group.h"
#include "protocol/messages/Player.h"

namespace {

// Players A and B become [{"name":"A"},{"name":"B"}], the form that forEachName() in
// SnsActions.cpp reads. It serves players and teams alike, since both records have a name.
Json namesOf(const auto& records) {
    Json list = Json::array();
    for (const auto& record : records) list.push(Json::object({{"name", record.name}}));
    return list;
}

// The action strings are codes of the table in SnsActions.cpp, so a new menu entry needs a row
// there too.
void openMenu(const std::string& name, std::vector<std::string> actions, const Rect& box) {
    Dlg_SNS_Action::snsDialog_open({.action = std::move(actions), .sender = box, .senderID = name});
}

void askForTheCopy() {
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_GROUPCOPY, GROUPCOPY_FUNCID::FUNC_CHG_INFO);
}

}  // namespace

Model_SNS_Team& Model_SNS_Team::getInstance() {
    return gameInstance<Model_SNS_Team>();
}

// The old subscriptions end before init() makes new ones; otherwise a second entry would handle
// each server message twice.
void Model_SNS_Team::enterGame() {
    Model_SNS_Team& model = getInstance();
    model.endSubscriptions();
    model.init();
}

void Model_SNS_Team::exitGame() {
    getInstance().endSubscriptions();
}

// The widget list is emptied too, so a screen registered before this point hears nothing until it
// calls addWidget() again.
void Model_SNS_Team::init() {
    heroInfo_ = {};
    members_.reset();
    captainName_.reset();
    players_.reset();
    teams_.reset();
    visitList_.clear();
    widgetList_.clear();
    captainTipsTime = 0;
    onNet<SM_StrValueChanged>(NetMsgID::SM_STRVALUE_CHANGED, &Model_SNS_Team::onRecvMsg_changeOfTeam);
    onNet(NetMsgID::SM_PLAYER_ABILITY, &Model_SNS_Team::readOwnRecord);
    onNet<SM_AckAroundGroupInfo>(NetMsgID::SM_ACK_AROUNDGROUPINFO,
                                 &Model_SNS_Team::onRecvMsg_queryAroundGroupInfo);
    onNet<SM_AddGroupMember>(NetMsgID::SM_ADDGROUPMEMBER, &Model_SNS_Team::onRecvMsg_addTeamMember);
    onNet<SM_DelGroupMember>(NetMsgID::SM_DELGROUPMEMBER, &Model_SNS_Team::onRecvMsg_removeTeamMember);
    onNet(NetMsgID::SM_DISMISSGROUP, &Model_SNS_Team::onRecvMsg_leaveTeam);
    onNet<SM_GroupMember>(NetMsgID::SM_GROUPMEMBER, &Model_SNS_Team::onRecvMsg_listMember);
    onNet(NetMsgID::SM_LEAVEGROUP, &Model_SNS_Team::onRecvMsg_leaveTeam);
    onNet<SM_GroupMemberStatus>(NetMsgID::SM_GROUP_MEMBER_STATUS,
                                &Model_SNS_Team::onRecvMsg_changeGroupStatus);
    // The record was blanked above, and getMyTeamStatus() compares the captain with its name, so
    // it is filled now rather than at the next ability message.
    readOwnRecord();
}

// Leaves heroInfo_.status alone, because the ready flag comes from the group messages and not from
// the player model. Handlers call this before they compare a name with the player's own.
void Model_SNS_Team::readOwnRecord() {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    heroInfo_.name = player.getName();
    heroInfo_.level = player.getLevel();
    heroInfo_.career = static_cast<int>(player.getCareer());
    heroInfo_.gang = player.getGuildName();
}

void Model_SNS_Team::addWidget(Node& widget) {
    if (!dynamic_cast<TeamWidget*>(&widget)) return;
    if (std::ranges::any_of(widgetList_,
                            [&widget](const Weak<Node>& each) { return each.lock().get() == &widget; }))
        return;
    widgetList_.emplace_back(widget);
}

void Model_SNS_Team::removeWidget(const Node& widget) {
    // Entries whose node has died are swept out along with the one asked for.
    std::erase_if(widgetList_, [&widget](const Weak<Node>& each) {
        const Ref<Node> live = each.lock();
        return !live || live.get() == &widget;
    });
}

template <class F>
void Model_SNS_Team::eachWidget(F call) {
    // Loops over a copy, because a widget may add or remove widgets while it is being told, which
    // would invalidate iterators into widgetList_. The locked reference keeps each node alive for
    // the length of its call.
    const std::vector<Weak<Node>> widgets = widgetList_;
    for (const Weak<Node>& each : widgets) {
        if (const Ref<Node> live = each.lock()) {
            if (auto* widget = dynamic_cast<TeamWidget*>(live.get())) call(*widget);
        }
    }
}

void Model_SNS_Team::onSwtich(int code) {
    eachWidget([code](TeamWidget& widget) { widget.onSwtich(code); });
}

int Model_SNS_Team::getMyTeamStatus() const {
    // An unset name and an empty one both mean no team: leaving unsets it, and a change to an
    // empty group name stores it empty. With captain "A", the player "A" gets kCaptain and the
    // player "B" gets kMember.
    if (!captainName_ || captainName_->empty()) return kNoTeam;
    return *captainName_ == heroInfo_.name ? kCaptain : kMember;
}

std::optional<TeamMember> Model_SNS_Team::getMyTeamCaptainInfo() const {
    const int status = getMyTeamStatus();
    if (status == kNoTeam) return std::nullopt;
    // A leading player is not in members_, so his own record is the answer; a search of the list
    // would miss him.
    if (status == kCaptain) return heroInfo_;
    if (!members_) return std::nullopt;
    const auto found = std::ranges::find(*members_, *captainName_, &TeamMember::name);
    return found == members_->end() ? std::nullopt : std::optional(*found);
}

bool Model_SNS_Team::visitPlayer(const std::string& name) {
    // insert() reports true for a new name, hence the negation: the first call with "A" returns
    // false, the second true.
    return !visitList_.insert(name).second;
}

int Model_SNS_Team::hasNew_JoinGroupCopyTeam(bool query) const {
    // groupInfo_ outlives a team, so having one is not enough: the player must lead a team now,
    // and copy id 0 counts as no dungeon. The news query is made only when all of this holds.
    if (getMyTeamStatus() != kCaptain || !groupInfo_ || groupInfo_->copyID == 0) return 0;
    return Model_ModuleSwitch::queryHasNew(PanelID::GroupCopyTeamPanel, query) ? groupInfo_->copyID : 0;
}

// "Ann|35" gives level 35, while career stays 1 and the guild stays empty. Each text yields one
// record, even when its fields are missing, so the result is as long as the input.
std::vector<TeamMember> Model_SNS_Team::readNearbyPlayers(const std::vector<std::string>& texts) {
    std::vector<TeamMember> players;
    for (const std::string& text : texts) {
        const std::vector<std::string> fields = stringSplit(text, "|");
        TeamMember player{.name = ""};
        if (!fields.empty()) player.name = fields[0];
        // A field that is no number keeps the start value.
        const auto number = [&fields](size_t index, int& into) {
            if (index >= fields.size() || fields[index].empty()) return;
            if (const auto value = Json(fields[index]).toInt()) into = *value;
        };
        number(1, player.level);
        number(2, player.career);
        if (fields.size() > 3) player.gang = fields[3];
        players.push_back(std::move(player));
    }
    return players;
}

void Model_SNS_Team::onClick_gotoMyTeam() {
    Window_SNS_Team::openWindows(Window_SNS_Team::kMyTeamTab);
    onSwtich(1);
}

void Model_SNS_Team::onClick_createTeam() {
    // Until a later "fjdw" request is answered, teams() is absent again.
    teams_.reset();
    sns_msg_post("cjdw", {});
    Window_SNS_Team::openWindows(Window_SNS_Team::kMyTeamTab);
}

void Model_SNS_Team::onClick_getPlayers() {
    // Cleared before the window opens, so that nothing drawn during opening shows the previous
    // list. The new one comes from the map model at once, without a request, and code 3 then
    // announces it.
    players_.reset();
    Window_SNS_Team::openWindows(Window_SNS_Team::kPlayersTab);
    players_ = readNearbyPlayers(MapModel::getInstance().getNearbyPlayers());
    onSwtich(3);
}

// Unlike the players, the teams must be asked for: onRecvMsg_queryAroundGroupInfo() stores the
// answer and sends code 4. The earlier list stays in place until then.
void Model_SNS_Team::onClick_getTeams() {
    readOwnRecord();
    Window_SNS_Team::openWindows(Window_SNS_Team::kTeamsTab);
    sns_msg_post("fjdw", {});
}

void Model_SNS_Team::onClick_inviteAll() {
    // Reads the surroundings afresh instead of using the list on screen, so the invitations go to
    // those near at this moment. The "yjyq" action sends at most kSnsBulkLimit of them.
    players_ = readNearbyPlayers(MapModel::getInstance().getNearbyPlayers());
    sns_msg_post("yjyq", namesOf(*players_));
    showTip("邀请信息已发出！");
}

void Model_SNS_Team::onClick_apply() {
    // Does nothing until a team list has come. A team is named by its leader, so the names sent
    // are leaders' names, cut to kSnsBulkLimit by the action.
    if (teams_) sns_msg_post("sqrd", namesOf(*teams_));
}

void Model_SNS_Team::onClick_quitTeam() {
    sns_msg_post("tcdw", {});
}

void Model_SNS_Team::onClick_dismissTeam() {
    sns_msg_post("jsdw", {});
}

void Model_SNS_Team::onAction_visitPlayer(const std::string& name) {
    // Only the first tap on a name reaches the widgets; later ones find it marked and stop here.
    if (visitPlayer(name)) return;
    eachWidget([&name](TeamWidget& widget) { widget.onAction_visitPlayer(name); });
}

void Model_SNS_Team::onClick_freePlayers(const std::string& name, const Rect& box) {
    onAction_visitPlayer(name);
    openMenu(name, {"gc", "sl", "zd", "jhy"}, box);
}

void Model_SNS_Team::onClick_freeTeams(const std::string& name, const Rect& box) {
    onAction_visitPlayer(name);
    openMenu(name, {"gc", "sl", "sqrd", "jhy"}, box);
}

// The leader's menu on his own name holds just "jsdw", which dismisses the team; a member's own
// name gets "tcdw", which leaves it. Neither marks the name as visited.
void Model_SNS_Team::onClick_hitMe_inMyTeam(const std::string& name, const Rect& box) {
    openMenu(name, {"jsdw"}, box);
}

void Model_SNS_Team::onClick_hitOther_inMyTeam(const std::string& name, const Rect& box) {
    onAction_visitPlayer(name);
    openMenu(name, {"gc", "sl", "qcdw", "jhy"}, box);
}

void Model_SNS_Team::onClick_hitMe_inOtherTeam(const std::string& name, const Rect& box) {
    openMenu(name, {"tcdw"}, box);
}

void Model_SNS_Team::onClick_hitOther_inOtherTeam(const std::string& name, const Rect& box) {
    // The captain's name is not marked as visited. Without a captain the comparison is with an
    // empty name, so any real name is marked.
    if (name != captainName_.value_or("")) onAction_visitPlayer(name);
    openMenu(name, {"gc", "sl", "jhy"}, box);
}

void Model_SNS_Team::onClick_hitOtherRoom(const std::string& name, const Rect& box) {
    onAction_visitPlayer(name);
    openMenu(name, {"gc", "sl", "jhy"}, box);
}

// The menu's sender is a guild name here, not a player's; "sqrh" passes it on as the guild to
// join.
void Model_SNS_Team::onClick_applyGang(const std::string& gang, const Rect& box) {
    openMenu(gang, {"sqrh"}, box);
}

void Model_SNS_Team::onRecvMsg_changeOfTeam(const SM_StrValueChanged& change) {
    // The message type covers many texts of many objects; only the group name of the player's own
    // object says who leads his team.
    if (change.getType() == StrValueChangeType::STRVALUE_GROUPNAME &&
        change.getObjID() == MainPlayerModel::getInstance().getObjID()) {
        onAction_changeTeamLeader(change.getString());
    }
    Dlg_SNS_Action::snsDialog_close();
}

void Model_SNS_Team::onAction_changeTeamLeader(const std::string& name) {
    readOwnRecord();
    captainName_ = name;
    // An empty name means that the team is gone, which is told as code 5 instead of 7.
    if (name.empty()) return onSwtich(5);
    if (name != heroInfo_.name && members_) {
        // Moves the new captain to the front: with B leading, [A, B, C] becomes [B, A, C]. The
        // search runs backwards, and a reverse iterator's base() lies one element past it, so
        // std::next() is needed to erase B and not C. The record is copied first because erase()
        // destroys it.
        const auto last = std::ranges::find(members_->rbegin(), members_->rend(), name, &TeamMember::name);
        if (last != members_->rend()) {
            const TeamMember captain = *last;
            members_->erase(std::next(last).base());
            members_->insert(members_->begin(), captain);
        }
    }
    onSwtich(7);
}

void Model_SNS_Team::onRecvMsg_listMember(const SM_GroupMember& list) {
    readOwnRecord();
    // The message carries the whole team, so the list is rebuilt from empty rather than merged.
    members_.emplace();
    groupInfo_ = GroupInfo{list.getCopyID(), list.getGroupID(), list.getGroupType()};
    for (const GroupMemberInfo& each : list.getMemberInfoVec()) {
        // With no captain known yet, the first name listed is taken; a stored one is kept. This
        // must come before the skip below, since the first entry may be the player himself.
        if (!captainName_) captainName_ = each.getRoleName();
        if (each.getRoleName() == heroInfo_.name) {
            heroInfo_.status = each.getStatus();
            continue;
        }
        members_->push_back({each.getRoleName(), each.getLevel(), static_cast<int>(each.getJob()),
                             each.getGuildName(), each.getStatus()});
    }
    onSwtich(7);
    Dlg_SNS_Action::snsDialog_close();
    askForTheCopy();
}

void Model_SNS_Team::onRecvMsg_addTeamMember(const SM_AddGroupMember& added) {
    readOwnRecord();
    if (added.getRoleName() != heroInfo_.name) {
        // The first member may join before any list has come, so the list is created on demand.
        // The player's own joining adds nothing, as he never stands in members_.
        if (!members_) members_.emplace();
        const TeamMember member{added.getRoleName(), added.getLevel(), static_cast<int>(added.getJob()),
                                added.getGuildName(), added.getStatus()};
        members_->push_back(member);
        eachWidget([&member](TeamWidget& widget) { widget.onAction_addTeamMember(member); });
    }
    Dlg_SNS_Action::snsDialog_close();
}

void Model_SNS_Team::onRecvMsg_removeTeamMember(const SM_DelGroupMember& removed) {
    const std::string& name = removed.getMemberName();
    if (members_ && !name.empty()) {
        if (const auto found = std::ranges::find(*members_, name, &TeamMember::name);
            found != members_->end())
            members_->erase(found);
        // The widgets are told even if the name was not in the list.
        eachWidget([&name](TeamWidget& widget) { widget.onAction_removeTeamMember(name); });
    }
    Dlg_SNS_Action::snsDialog_close();
}

// Serves both the dismissal and the leaving message. Captain and members go before code 5 is sent,
// so a widget that asks gets kNoTeam.
void Model_SNS_Team::onRecvMsg_leaveTeam() {
    members_.reset();
    captainName_.reset();
    onSwtich(5);
    Dlg_SNS_Action::snsDialog_close();
    askForTheCopy();
}

void Model_SNS_Team::onRecvMsg_queryAroundGroupInfo(const SM_AckAroundGroupInfo& around) {
    // An answer with no teams leaves an empty list, not an absent one, so "none nearby" differs
    // from "not known".
    teams_.emplace();
    for (const AroundGroupInfo& each : around.getAroundGroupInfoVec())
        teams_->push_back({each.getLeaderName(), each.getMemberNum(), each.getLeaderGuildName()});
    onSwtich(4);
    Dlg_SNS_Action::snsDialog_close();
}

void Model_SNS_Team::onRecvMsg_changeGroupStatus(const SM_GroupMemberStatus& status) {
    // Drops a status of another group, and any that comes before a member list has set the group
    // id.
    if (!groupInfo_ || status.getGroupID() != groupInfo_->groupID) return;
    TeamMember* record = nullptr;
    if (status.getRoleName() == heroInfo_.name) {
        record = &heroInfo_;
    } else if (members_) {
        const auto found = std::ranges::find(*members_, status.getRoleName(), &TeamMember::name);
        if (found != members_->end()) record = &*found;
    }
    if (!record) return;
    record->status = status.getStatus();
    // Passes on a copy, because record may point into members_, and a widget's reaction could
    // change that vector.
    const TeamMember changed = *record;
    eachWidget([&changed](TeamWidget& widget) { widget.onAction_changeReadyStatus(changed); });
}
