/*
 * Runs the team panel of one dungeon copy: the own team is read from the team model, while open
 * rooms and join requests are asked from the server. A tab choice enters through selectTab and
 * every full draw passes through onRefresh_tabView, which drops a draw for a tab that is no longer
 * chosen. Answers replace or patch the vectors behind the lists, and the fill methods read those
 * vectors by row index, so a vector must be complete and sorted before its list reloads. The model
 * may call the onAction hooks from addWidget in onOpen until removeWidget in onClose.
 */
#include "app/views/social/sns/Window_GroupCopy_Team.h"

#include <algorithm>
#include <cmath>

#include "app/ConstColors.h"
#include "app/ConstTexts.h"
#include "app/NotifyCenter.h"
#include "app/views/common/Buttons.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/Placing.h"
#include "app/views/common/lists/SortHeader.h"
#include "app/views/common/lists/StripedList.h"
#include "app/views/social/sns/RoomTalk.h"
#include "app/views/social/sns/SnsActions.h"
#include "app/views/stage/HotPoints.h"
#include "app/views/world/tips/TransactionView.h"
#include "base/Clock.h"
#include "base/Math.h"
#include "core/Requests.h"
#include "engine/actions/Action.h"
#include "engine/layout/Layout.h"
#include "engine/services/Audio.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Dungeons.h"

namespace {

constexpr auto kModule = ModuleID::MODULE_ID_GROUPCOPY;
// Seconds passed as the lock of the refresh button when rooms are listed, to space out the room
// queries.
constexpr int kRefreshLock = 5;
constexpr double kPollSeconds = 5;
constexpr int kTipsActionTag = 11;
// Positions of the sort columns, counted from 0. The room list has a third one, the head count,
// which sortRooms takes for every other column.
constexpr int kLevelColumn = 0, kJobColumn = 1;

Model_SNS_Team& model() {
    return Model_SNS_Team::getInstance();
}

const char* jobName(int job) {
    return roleJob(static_cast<Job>(job));
}

void post(GROUPCOPY_FUNCID function, const Json& payload = {}) {
    JsonMsg_postToGameServer(kModule, function, payload);
}

void showReady(Label& label, int flag) {
    label.setString(flag == 0 ? "准备中" : "已准备");
    label.setTextColor(flag == 0 ? TextColor::cl_red : TextColor::cl_green);
}

/// Orders records by a column's key; with no column chosen, by level from the highest.
template <class Record, class Key>
void sortBy(std::vector<Record>& records, const SortHeader& header, Key key) {
    // A stable sort keeps equal records in the order they had, so levels 50, 60, 50 become 60 and
    // then the two 50s with the earlier one still in front.
    if (header.getColumn() < 0) {
        std::ranges::stable_sort(records, [](const Record& a, const Record& b) { return b.level < a.level; });
        return;
    }
    std::ranges::stable_sort(records, [&header, &key](const Record& a, const Record& b) {
        return header.before(key(a, header.getColumn()), key(b, header.getColumn()));
    });
}

}  // namespace

Ref<Window_GroupCopy_Team> Window_GroupCopy_Team::create(const Json& copy) {
    // The icon number names the title picture in onOpen, so a copy without one opens no window and
    // the caller has to expect null.
    if (!copy["ico"].isNumber()) return nullptr;
    return make<Window_GroupCopy_Team>(copy["copyid"].asInt(), copy["ico"].asInt(), copy["name"].asText());
}

Window_GroupCopy_Team::Window_GroupCopy_Team(int copyID, int iconID, std::string copyName)
    : Window({.guideViewName = "guide_GCT_View"}),
      _copyID(copyID),
      iconID(iconID),
      _copyName(std::move(copyName)) {
    setName("Window_GroupCopy_Team");
}

// The order matters: the headers, the lists and the captain's button are stored before the closing
// updateTipsButton and selectTab calls, which use them, and the reply handlers are in place before
// any tab can send a query.
void Window_GroupCopy_Team::onOpen() {
    model().addWidget(*this);
    addLayout("csb/sns_team_window_copy.csb");
    find("btn_close").onClick(Sound::Close, guarded(&View::close));
    const std::string title = "ui_crevice_word_" + std::to_string(iconID) + ".png";
    // Icon 3 asks for "ui_crevice_word_3.png". If the theme lacks that picture, the one from the
    // layout stays.
    if (Theme::getInstance().hasPicture(title)) find<Sprite>("img_title").setPicture(title);
    onKiv(LocalMsgID::LM_KIV_ACTION_CLOSE_PANEL, guarded([this](const Json& request) {
              if (request["panelID"].toInt() == toInt(PanelID::GroupCopyTeamPanel)) close();
          }));

    // Tab buttons are tagged from 0, but headers, contents and list views count from 1: tab 1 owns
    // header tag 2, "content_2" and "listview_2".
    for (int tab = 0; tab < MaxTab; ++tab) {
        find("tabPanel").getChildByTag(tab)->onClick(Sound::Click, guarded([this, tab] { selectTab(tab); }));
    }
    Node& titles = find("content_title");
    const auto columns = [&titles](int tag, int count) {
        std::vector<Ref<Node>> headers;
        for (int n = 1; n <= count; ++n)
            headers.push_back(&titles.getChildByTag(tag)->find("sort_" + std::to_string(n)));
        return headers;
    };
    roomHeader_ = &SortHeader::over(*titles.getChildByTag(2), columns(2, 3), SortHeader::Rule::UpFirst);
    // The records are sorted whichever tab is chosen, but the list reloads only when it is on
    // screen. A hidden one catches up when its tab is drawn.
    roomHeader_->onSort(guarded([this](int, bool) {
        sortRooms();
        if (selected_ == nearTeam) lists_[nearTeam]->reload(static_cast<int>(_copyGroupList.size()));
    }));
    requestHeader_ = &SortHeader::over(*titles.getChildByTag(3), columns(3, 2), SortHeader::Rule::UpFirst);
    requestHeader_->onSort(guarded([this](int, bool) {
        sortRequests();
        if (selected_ == joinReq) lists_[joinReq]->reload(static_cast<int>(_joinGroupMemberList.size()));
    }));

    list(myTeam, "sns_item_info_groupCopy_myTeam").onFillRow(guarded(&Window_GroupCopy_Team::fillMember));
    list(nearTeam, "sns_item_info_groupCopy").onFillRow(guarded(&Window_GroupCopy_Team::fillRoom));
    list(joinReq, "sns_item_info_groupCopy").onFillRow(guarded(&Window_GroupCopy_Team::fillRequest));
    // Everything starts hidden, and the first draw shows the content of the chosen tab alone.
    for (int tab = 1; tab <= MaxTab; ++tab) find("content_" + std::to_string(tab)).setVisible(false);

    find("btn_recruit").onClick(guarded(&Window_GroupCopy_Team::doAction_recruit));
    captainTipsButton = &find<Button>("btn_tips");
    captainTipsButton->onClick(guarded(&Window_GroupCopy_Team::doAction_postTips));
    resetCaptainTipsBtnStatus();
    find("leaveTime").setVisible(false);
    RoomTalk::setUp(find("btn_talk"));

    onReply(kModule, GROUPCOPY_FUNCID::FUNC_QUERY_ROOM, &Window_GroupCopy_Team::onReply_rooms);
    onReply(kModule, GROUPCOPY_FUNCID::FUNC_JOIN_ROOM, &Window_GroupCopy_Team::onReply_joined);
    onReply(kModule, GROUPCOPY_FUNCID::FUNC_QUERY_JOINREQ, &Window_GroupCopy_Team::onReply_joinReqs);
    onReply(kModule, GROUPCOPY_FUNCID::FUNC_START_COLD_TIME, &Window_GroupCopy_Team::onRefresh_leaveTime);

    updateTipsButton();
    selectTab(myTeam);
}

void Window_GroupCopy_Team::onClose() {
    model().removeWidget(*this);
}

// Builds the row template of one tab: a background as wide as the list view with the tab's own
// content centred on it. The content carries ITEM_CONTENT_TAG, by which the fill methods find it
// again. The width must be set before the content is placed, since the centre is computed from it.
StripedList& Window_GroupCopy_Team::list(int tab, const char* content) {
    Node& holder = find("listview_" + std::to_string(tab + 1));
    const Ref<Node> row = loadLayout("csb/sns_item_bg.csb");
    row->setContentSize({holder.getContentSize().width, row->getContentSize().height});
    const Ref<Node> info = loadLayout(content);
    info->setTag(ITEM_CONTENT_TAG);
    info->setPosition({row->getContentSize().width / 2, row->getContentSize().height / 2});
    info->setAnchorPoint({0.5f, 0.5f});
    row->addChild(info);
    lists_[static_cast<size_t>(tab)] = &StripedList::in(holder, row, {.firstStriped = 2});
    return *lists_[static_cast<size_t>(tab)];
}

void Window_GroupCopy_Team::selectTab(int tab) {
    if (tab < 0 || tab >= MaxTab) return;
    // Set before anything is drawn or asked, because onRefresh_tabView compares against it and
    // would otherwise refuse the new tab.
    selected_ = tab;
    const Node& tabs = find("tabPanel");
    for (int each = 0; each < MaxTab; ++each) {
        auto& button = dynamic_cast<Button&>(*tabs.getChildByTag(each));
        button.setSelected(each == tab);
        // The chosen tab takes no touches, so tapping it again cannot repeat its query.
        button.setTouchEnabled(each != tab);
        button.setLocalZOrder(each == tab ? 1 : 0);
    }
    HotPoints::getInstance().registerHotPointWidget(PanelID::GroupCopyTeamPanel,
                                                    *tabs.getChildByTag(joinReq));
    // The own team is known to the model and drawn at once. The other two tabs empty their records
    // and are drawn when the answer arrives.
    if (tab == myTeam) return onRefresh_tabView(myTeam);
    if (tab == nearTeam) return doAction_queryTeams();
    _joinGroupMemberList.clear();
    doAction_queryJoinReqs();
}

void Window_GroupCopy_Team::onRefresh_tabView(int tab) {
    // An answer can come after the player has moved on. With tab 0 chosen, a room answer still
    // fills its records but must not put its content over the team.
    if (tab != selected_) return;
    Node& titles = find("content_title");
    for (int each = 0; each < MaxTab; ++each) {
        Node& header = *titles.getChildByTag(each + 1);
        header.setVisible(each == tab);
        // Ends the pending poll that onRefresh_joinReq put on the third header. Without this, each
        // redraw of the requests would add another poll beside the old one.
        header.stopAllActions();
        find("content_" + std::to_string(each + 1)).setVisible(each == tab);
    }
    // The notice and the buttons are reset first, since the tab's own draw below may set them
    // again.
    find("panel_none").setVisible(false);
    showActions({});
    if (tab == myTeam) onRefresh_myTeam();
    if (tab == nearTeam) onRefresh_groupCopyTeam();
    if (tab == joinReq) onRefresh_joinReq();
    // showNotice may have hidden the tab's header during the draw, and the whole title bar then
    // goes with it.
    titles.setVisible(titles.getChildByTag(tab + 1)->isVisible());
}

// Replaces the header and list of the chosen tab by the notice panel. It has to run after
// onRefresh_tabView has made them visible, or they would come back. A null text leaves the label
// alone for a caller that writes it in several colours.
void Window_GroupCopy_Team::showNotice(const char* text) {
    find("content_title").getChildByTag(selected_ + 1)->setVisible(false);
    find("content_" + std::to_string(selected_ + 1)).setVisible(false);
    find("panel_none").setVisible(true);
    if (text) find<Label>("panel_none/lab_title").setString(text);
}

void Window_GroupCopy_Team::showActions(std::vector<Action> actions) {
    // All three buttons get an empty callback and no lock and are hidden before the new set is
    // applied, so a button that the set doesn't name keeps nothing from the tab or status before.
    for (const char* name : {"btn_left", "btn_mid", "btn_right"}) {
        auto& button = find<Button>(name);
        button_addListener_delayCanTouch(button, button.getTitleText(), {}, 0);
        button.setVisible(false);
    }
    for (Action& action : actions) {
        auto& button = find<Button>(action.button);
        button.setEnabled(true);
        button_addListener_delayCanTouch(button, action.caption, std::move(action.act), action.lockSeconds,
                                         "104");
    }
}

// Rebuilds the member rows from the model, with the player always first, since the model's member
// list doesn't contain him. Colour, tap handler, captain flag and kick button are settled here by
// status, so fillMember needs no cases of its own.
void Window_GroupCopy_Team::onRefresh_myTeam() {
    using M = Model_SNS_Team;
    const int status = model().getMyTeamStatus();
    memberRows_.clear();
    if (status == M::kNoTeam) {
        showNotice(nullptr);
        sns_team::info_no_in_team(find<Label>("panel_none/lab_title"));
        return showActions({{"btn_mid", "创建队伍", guarded(&Window_GroupCopy_Team::doAction_createTeam)}});
    }
    TeamMember self = model().heroInfo();
    // A missing member list counts as an empty one, which leaves a single row for the player.
    const std::vector<TeamMember> members = model().members().value_or(std::vector<TeamMember>{});
    if (status == M::kCaptain) {
        memberRows_.push_back({self, TeamRow::player_titleColor_my, &M::onClick_hitMe_inMyTeam, true, false});
        for (const TeamMember& member : members)
            memberRows_.push_back(
                {member, TeamRow::playerColor(member.name), &M::onClick_hitOther_inMyTeam, false, true});
    } else {
        memberRows_.push_back(
            {self, TeamRow::player_titleColor_my, &M::onClick_hitMe_inOtherTeam, false, false});
        for (size_t i = 0; i < members.size(); ++i) {
            // In a member's view the first entry of the model's list is taken as the captain. With
            // members A and B the rows are the player, A with the captain's colour and flag, then
            // B coloured by whether he was visited.
            if (i == 0) {
                memberRows_.push_back({members[0], TeamRow::player_titleColor_leader,
                                       &M::onClick_hitMe_inOtherTeam, true, false});
            } else {
                memberRows_.push_back({members[i], TeamRow::playerColor(members[i].name),
                                       &M::onClick_hitOther_inOtherTeam, false, false});
            }
        }
    }
    // fillMember reads memberRows_ by index, so the reload waits until the last row is in.
    lists_[myTeam]->reload(static_cast<int>(memberRows_.size()));
    setReadyButton();
    updateTipsButton();
}

// Sets the buttons for a player in a team without touching the rows, so a change of the own ready
// flag can use it alone. A captain gets dismiss and enter, a member gets leave and a ready toggle.
void Window_GroupCopy_Team::setReadyButton() {
    using M = Model_SNS_Team;
    const int status = model().getMyTeamStatus();
    if (status == M::kCaptain) {
        return showActions(
            {{"btn_left", "解散队伍", unowned([] { model().onClick_dismissTeam(); })},
             {"btn_right", "进入副本", unowned([] { post(GROUPCOPY_FUNCID::FUNC_ENTRY_COPY); })}});
    }
    // The toggle offers the opposite of the flag the model holds: status 0 shows the ready caption
    // and sends flag 1, any other status shows the cancel caption and sends flag 0.
    const bool ready = model().heroInfo().status != 0;
    showActions({{"btn_left", "退出队伍", unowned([] { model().onClick_quitTeam(); })},
                 {"btn_right", ready ? "取消准备" : "准备",
                  guarded(ready ? &Window_GroupCopy_Team::doAction_unready
                                : &Window_GroupCopy_Team::doAction_ready)}});
}

void Window_GroupCopy_Team::fillMember(Node& row, int index) {
    const MemberRow& each = memberRows_[static_cast<size_t>(index)];
    Node& info = *row.getChildByTag(ITEM_CONTENT_TAG);
    TeamRow::showName(info.find<Label>("name"), each.member.name, each.color, each.member.name, each.touch);
    info.find<Label>("lv").setString(std::to_string(each.member.level) + "级");
    info.find<Label>("type").setString(jobName(each.member.career));
    showReady(info.find<Label>("status"), each.member.status);
    info.find("img_flag").setVisible(each.captain);
    auto& kick = info.find<Button>("btn");
    kick.setVisible(each.kick);
    if (each.kick) {
        // The name is copied into the handler, because memberRows_ is rebuilt while the button
        // lives on.
        kick.onClick(Sound::Click, unowned([name = each.member.name] { kickoutPlayer(name); }));
    }
}

void Window_GroupCopy_Team::kickoutPlayer(const std::string& name) {
    // Only the request goes out here. The list is redrawn when the model reports the removal
    // through onAction_removeTeamMember.
    sns_msg_post("qcdw", name);
}

// A member's flag changes only when the server tells it back.
void Window_GroupCopy_Team::doAction_ready() {
    post(GROUPCOPY_FUNCID::FUNC_ALREADY, Json::object({{"flag", 1}}));
}

void Window_GroupCopy_Team::doAction_unready() {
    post(GROUPCOPY_FUNCID::FUNC_ALREADY, Json::object({{"flag", 0}}));
}

// The server alone checks readiness and numbers.
void Window_GroupCopy_Team::doAction_entryCopy() {
    post(GROUPCOPY_FUNCID::FUNC_ENTRY_COPY);
}

void Window_GroupCopy_Team::doAction_recruit() {
    Audio::getInstance().playEffect("sound/112.mp3");
    post(GROUPCOPY_FUNCID::FUNC_SEND_MSG);
}

void Window_GroupCopy_Team::doAction_createTeam() {
    post(GROUPCOPY_FUNCID::FUNC_CREATE_ROOM, Json::object({{"copyid", _copyID}}));
}

void Window_GroupCopy_Team::doAction_queryTeams() {
    // Emptied before asking, so rooms from an earlier answer can't be applied to while the new one
    // is on its way.
    _copyGroupList.clear();
    post(GROUPCOPY_FUNCID::FUNC_QUERY_ROOM, Json::object({{"copyid", _copyID}}));
}

void Window_GroupCopy_Team::doAction_joinTeam(int64_t groupID) {
    post(GROUPCOPY_FUNCID::FUNC_JOIN_ROOM, Json::array({groupID}));
}

// Applies to every listed room not applied to yet, in one message. Rooms 11, 12 and 13 with status
// 0, 1 and 0 send [11, 13]; if none is left, nothing is sent.
void Window_GroupCopy_Team::doAction_joinAllTeam() {
    Json ids = Json::array();
    for (const Room& room : _copyGroupList) {
        if (room.status == 0) ids.push(room.groupid);
    }
    if (!ids.empty()) post(GROUPCOPY_FUNCID::FUNC_JOIN_ROOM, ids);
}

void Window_GroupCopy_Team::doAction_queryJoinReqs() {
    post(GROUPCOPY_FUNCID::FUNC_QUERY_JOINREQ);
}

void Window_GroupCopy_Team::onReply_rooms(const Json& rooms) {
    _copyGroupList.clear();
    for (const Json& each : rooms) {
        // The id is what an application and its answer refer to, so an entry without a number or
        // with 0 is left out.
        if (!each["groupid"].isNumber() || each["groupid"] == 0) continue;
        _copyGroupList.push_back({each["groupid"].asInt64(), each["name"].asText(), each["level"].asInt(0),
                                  each["job"].asInt(1), each["curnum"].asInt(), each["maxnum"].asInt(),
                                  each["status"].asInt(0)});
    }
    sortRooms();
    // Draws only if the room tab is still chosen, but the sorted records are kept either way.
    onRefresh_tabView(nearTeam);
}

void Window_GroupCopy_Team::sortRooms() {
    sortBy(_copyGroupList, *roomHeader_, [](const Room& room, int column) {
        return column == kLevelColumn ? room.level : column == kJobColumn ? room.job : room.curnum;
    });
}

// An empty result offers refresh without a lock, as there is nothing else to do on the tab. With
// rooms listed, refresh is locked for kRefreshLock seconds and the button for applying to all
// appears beside it.
void Window_GroupCopy_Team::onRefresh_groupCopyTeam() {
    if (_copyGroupList.empty()) {
        showNotice("目前没有前往该副本的队伍，请尝试刷新！");
        return showActions({{"btn_mid", "刷新", guarded(&Window_GroupCopy_Team::doAction_queryTeams)}});
    }
    lists_[nearTeam]->reload(static_cast<int>(_copyGroupList.size()));
    showActions({{"btn_left", "刷新", guarded(&Window_GroupCopy_Team::doAction_queryTeams), kRefreshLock},
                 {"btn_right", "一键申请", guarded(&Window_GroupCopy_Team::doAction_joinAllTeam)}});
}

void Window_GroupCopy_Team::fillRoom(Node& row, int index) {
    const Room& room = _copyGroupList[static_cast<size_t>(index)];
    Node& info = *row.getChildByTag(ITEM_CONTENT_TAG);
    TeamRow::showName(info.find<Label>("name"), room.name, TeamRow::playerColor(room.name), room.name,
                      &Model_SNS_Team::onClick_hitOtherRoom);
    info.find<Label>("lv").setString(std::to_string(room.level) + "级");
    info.find<Label>("type").setString(jobName(room.job));
    info.find<Label>("status").setString(std::to_string(room.curnum) + "/" + std::to_string(room.maxnum));
    auto& apply = info.find<Button>("btn");
    // Any status but 0 counts as applied, whether it came with the list or was set by
    // onReply_joined, and disables the button.
    const bool applied = room.status != 0;
    apply.setTitleText(applied ? "已申请" : "申请加入");
    apply.setEnabled(!applied);
    // Takes the room's id rather than its index, so the tap still means the same room after a sort
    // moves the records.
    apply.onClick(Sound::Click, guarded([this, id = room.groupid] { doAction_joinTeam(id); }));
}

// Marks the room as applied once the server accepts. A failed answer changes nothing, and the room
// may be gone from the list because a refresh emptied it meanwhile, so an unknown id is ignored.
void Window_GroupCopy_Team::onReply_joined(const Json& reply) {
    if (reply["retcode"] != 0) return;
    const auto room = std::ranges::find(_copyGroupList, reply["groupid"].asInt64(), &Room::groupid);
    if (room == _copyGroupList.end()) return;
    room->status = 1;
    if (selected_ == nearTeam) lists_[nearTeam]->reload(static_cast<int>(_copyGroupList.size()));
}

void Window_GroupCopy_Team::onReply_joinReqs(const Json& requests) {
    // The list is replaced as a whole and the agreed marks go with it, so a request that the
    // server still returns can be agreed to again.
    _joinGroupMemberList.clear();
    for (const Json& each : requests) {
        _joinGroupMemberList.push_back(
            {each["name"].asText(), each["level"].asInt(0), each["job"].asInt(1), each["tranid"].asInt64()});
    }
    sortRequests();
    onRefresh_tabView(joinReq);
}

void Window_GroupCopy_Team::sortRequests() {
    sortBy(_joinGroupMemberList, *requestHeader_, [](const JoinRequest& request, int column) {
        return column == kLevelColumn ? request.level : request.job;
    });
}

// Shows the requests or the notice and in both cases plans the next query, so a first applicant
// appears without a tap. The chain goes on through the answer: draw, 5 seconds, query,
// onReply_joinReqs, draw.
void Window_GroupCopy_Team::onRefresh_joinReq() {
    if (_joinGroupMemberList.empty()) {
        showNotice("暂时没有入队申请！");
    } else {
        lists_[joinReq]->reload(static_cast<int>(_joinGroupMemberList.size()));
    }
    // The poll lives on the header, which every draw stops, so it runs while this tab stays chosen.
    find("content_title")
        .getChildByTag(3)
        ->runAction(act::sequence(
            {act::delay(kPollSeconds), act::call(guarded(&Window_GroupCopy_Team::doAction_queryJoinReqs))}));
}

void Window_GroupCopy_Team::fillRequest(Node& row, int index) {
    const JoinRequest& request = _joinGroupMemberList[static_cast<size_t>(index)];
    Node& info = *row.getChildByTag(ITEM_CONTENT_TAG);
    // An agreed request hides its content but keeps its place, so the indices of the rows below
    // don't shift.
    info.setVisible(!request.agreed);
    TeamRow::showName(info.find<Label>("name"), request.name, TeamRow::playerColor(request.name),
                      request.name, &Model_SNS_Team::onClick_hitOtherRoom);
    info.find<Label>("lv").setString(std::to_string(request.level) + "级");
    info.find<Label>("type").setString(jobName(request.job));
    // The row layout is shared with the room list, where this label holds the head count. A
    // request has none.
    info.find("status").setVisible(false);
    auto& agree = info.find<Button>("btn");
    agree.setTitleText("同意");
    agree.setEnabled(true);
    // The handler keeps the row's position, not the request, so the rows must be reloaded whenever
    // the records are sorted or replaced on screen.
    agree.onClick(Sound::Click, guarded([this, index] { doAction_agree(index); }));
}

void Window_GroupCopy_Team::doAction_agree(int index) {
    JoinRequest& request = _joinGroupMemberList[static_cast<size_t>(index)];
    // Stops a second confirmation of the same transaction when the row is tapped again before the
    // next answer.
    if (request.agreed) return;
    sendTransactionCommitMsg(static_cast<int>(request.tranid), TranResult::Confirm, "");
    request.agreed = true;
    lists_[joinReq]->reload(static_cast<int>(_joinGroupMemberList.size()));
}

// Shows the reminder button and the request tab to a captain only. It has to follow each change of
// team status, whichever tab is chosen.
void Window_GroupCopy_Team::updateTipsButton() {
    const bool captain = model().getMyTeamStatus() == Model_SNS_Team::kCaptain;
    captainTipsButton->setVisible(captain);
    // The model's list leaves out the player himself, so an empty one means there is nobody to
    // remind. The list may also be missing, which is tested before it is read.
    captainTipsButton->setEnabled(captain && model().members() && !model().members()->empty());
    find("tabPanel").getChildByTag(joinReq)->setVisible(captain);
}

void Window_GroupCopy_Team::doAction_postTips() {
    Audio::getInstance().playEffect("sound/112.mp3");
    post(GROUPCOPY_FUNCID::FUNC_REQ_NOTIFY_GROUP);
    // The time is stored before the reset, which reads it to start the countdown. The lock thus
    // begins with the sending and waits for no answer.
    model().captainTipsTime = Clock::getInstance().now();
    resetCaptainTipsBtnStatus();
}

// The lock lives in the team model, so a window opened within it shows what is left.
void Window_GroupCopy_Team::resetCaptainTipsBtnStatus() {
    // A tick may still be pending from an earlier call. It is stopped first, so that only one
    // countdown runs on the button.
    captainTipsButton->stopActionByTag(kTipsActionTag);
    const double since = model().captainTipsTime;
    // A stored time of 0 means no reminder was sent. Otherwise, one sent at 100 and looked at when
    // the clock says 103.4 leaves 10 - 3.4 = 6.6, shown as 7 seconds, and the method calls itself
    // again after one second until nothing is left.
    const double remaining = since == 0 ? 0 : kReminderSeconds - (Clock::getInstance().now() - since);
    if (remaining <= 0) {
        captainTipsButton->setTitleText("提醒进入");
        return captainTipsButton->setTouchEnabled(true);
    }
    captainTipsButton->setTitleText(std::to_string(std::lround(remaining)) + "秒");
    captainTipsButton->setTouchEnabled(false);
    captainTipsButton->runAction(
        act::sequence({act::delay(1), act::call(guarded(&Window_GroupCopy_Team::resetCaptainTipsBtnStatus))}),
        kTipsActionTag);
}

void Window_GroupCopy_Team::onRefresh_leaveTime(const Json& push) {
    const int64_t left = push["lefttime"].asInt64();
    // A push without time left is ignored and doesn't touch a countdown already on screen.
    if (left <= 0) return;
    auto& label = find<Label>("leaveTime");
    label.setVisible(true);
    CountdownLabel::start(label, left + 1,
                          {.format = [](int64_t n) { return std::to_string(n); }, .suffix = "秒后进入副本"},
                          {}, CountdownForm::StepAtOnce);
}

void Window_GroupCopy_Team::onSwtich(int code) {
    // Other codes change nothing here. For these two the own team is redrawn if it is on screen,
    // while the captain's controls are updated on every tab.
    if (code != 5 && code != 7) return;
    if (selected_ == myTeam) onRefresh_tabView(myTeam);
    updateTipsButton();
}

// The name isn't needed: rooms and requests look up their colour while being filled, so reloading
// the same number of rows recolours the tapped player.
void Window_GroupCopy_Team::onAction_visitPlayer(const std::string&) {
    const int tab = selected_;
    // The model knows the window before the lists are built and a tab is chosen, so both are
    // tested for a call that comes that early.
    if (tab >= 0 && lists_[static_cast<size_t>(tab)]) {
        const int entries = lists_[static_cast<size_t>(tab)]->getEntryCount();
        lists_[static_cast<size_t>(tab)]->reload(entries);
    }
}

void Window_GroupCopy_Team::onAction_addTeamMember(const TeamMember&) {
    // Another tab needs no work, because choosing the own team later rebuilds its rows from the
    // model.
    if (selected_ != myTeam || model().getMyTeamStatus() == Model_SNS_Team::kNoTeam) return;
    onRefresh_tabView(myTeam);
}

void Window_GroupCopy_Team::onAction_removeTeamMember(const std::string&) {
    if (selected_ != myTeam || model().getMyTeamStatus() == Model_SNS_Team::kNoTeam) return;
    onRefresh_tabView(myTeam);
}

// Patches the status in the stored rows instead of rebuilding them, which keeps their order and
// colours.
void Window_GroupCopy_Team::onAction_changeReadyStatus(const TeamMember& member) {
    if (selected_ != myTeam || !model().members() || model().getMyTeamStatus() == Model_SNS_Team::kNoTeam)
        return;
    // setReadyButton reads the player's flag from the model, not from the argument, so the model
    // must hold the new status before it calls this.
    if (member.name == model().heroInfo().name) setReadyButton();
    for (MemberRow& row : memberRows_) {
        // The rows hold copies of the members, so the model's change doesn't reach them by itself.
        if (row.member.name == member.name) row.member.status = member.status;
    }
    lists_[myTeam]->reload(static_cast<int>(memberRows_.size()));
}
