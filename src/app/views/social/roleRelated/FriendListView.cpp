/*
 * Shows the player's friends, lets him sort them and add others. `rows_` is copied from the player
 * model on entry; friend results then edit that copy, and the list is reloaded and counted from
 * it. Sorting rearranges `rows_` itself, so a row's index is always an index into it. Recommended
 * players are asked for here and in the popup, but the replies come in here and are handed on.
 */
#include "app/views/social/roleRelated/FriendListView.h"

#include "app/ConstTexts.h"
#include "app/views/common/lists/SortHeader.h"
#include "app/views/common/lists/StripedList.h"
#include "app/views/common/lists/UnderlinedName.h"
#include "app/views/social/roleRelated/FriendRecommendView.h"
#include "app/views/social/roleRelated/RelatedRows.h"
#include "app/views/social/sns/SnsActions.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/EditBox.h"
#include "protocol/functions/Social.h"
#include "protocol/messages/Social.h"

namespace {

// The rows keep this text as their state, and `drawRow` compares it with `stateText(true)` to
// choose the colour, so both sides must take it from here.
const char* stateText(bool online) {
    return online ? "在线" : "离线";
}

}  // namespace

void FriendListView::onEnter() {
    Node& page = addLayout("csb/FriendRelated/FriendListView.csb");
    for (const FriendRoleInfo& role : MainPlayerModel::getInstance().getFriendInfoVec()) {
        rows_.push_back({role.getRoleSex(), role.getRoleLevel(), role.getRoleJob(),
                         stateText(role.getIsOnline()), role.getRoleName()});
    }
    list_ = relatedList(page.find("list_friends"), "FriendRelated/SingleRoleCell");
    list_->onFillRow(guarded(&FriendListView::drawRow));
    std::vector<Ref<Node>> headers;
    // The order of the keys gives the column numbers that `sortRows` receives: 0 for sex, 1 for
    // level, 2 for job.
    for (const char* key : {"sex", "level", "job"})
        headers.push_back(&page.find(std::string("btn_sort_") + key));
    header_ = &SortHeader::over(page, headers, SortHeader::Rule::UpFirst);
    header_->onSort(guarded(&FriendListView::sortRows));
    // Starts on the level column. The list, the header and its handler have to be set before this,
    // because `sortRows` uses both `list_` and `header_`.
    header_->choose(1);

    bindClick("btn_add", &FriendListView::addByName);
    bindClick("btn_recommend", &FriendListView::openRecommend);
    onNet<SM_FriendOpResult>(NetMsgID::SM_FRIEND_OP_RESULT, &FriendListView::onResult);
    onReply(ModuleID::MODULE_ID_FRIEND_OPER_EXT, FRIEND_EXT_FUNCID::FUNC_TJHY,
            &FriendListView::showRecommended);
    showCount();
}

// `onEnter` appends to `rows_`, so without this a second entry would show each friend twice.
void FriendListView::onExit() {
    rows_.clear();
}

void FriendListView::onResult(const SM_FriendOpResult& result) {
    const std::string& name = result.getTargName();
    const auto named = [&name](const FriendRow& row) { return row.name == name; };
    switch (result.getOpID()) {
        case FriendOpCode::FOP_ADD_FRIEND:
            // The new rows come from the role list of the result, not from its target name. They
            // go to the end, whatever column is sorted.
            for (const FriendRoleInfo& role : result.getRoleInfoVec()) {
                rows_.push_back({role.getRoleSex(), role.getRoleLevel(), role.getRoleJob(),
                                 stateText(role.getIsOnline()), role.getRoleName()});
            }
            break;
        case FriendOpCode::FOP_DEL_FRIEND: std::erase_if(rows_, named); break;
        case FriendOpCode::FOP_UP_ONLINE:
            // Only the state text changes; a name that is not among the rows is ignored.
            if (const auto found = std::ranges::find_if(rows_, named); found != rows_.end())
                found->state = stateText(result.getOpResult() == kFriendOnline);
            break;
        default: break;
    }
    list_->reload(static_cast<int>(rows_.size()));
    showCount();
}

void FriendListView::drawRow(Node& row, int index) {
    const FriendRow& entry = rows_[static_cast<size_t>(index)];
    row.find<Label>("Text_sex").setString(roleSex(entry.sex));
    row.find<Label>("Text_level").setNumber(entry.level);
    row.find<Label>("Text_job").setString(roleJob(entry.job));
    auto& state = row.find<Label>("Text_state");
    state.setString(entry.state);
    state.setTextColor(entry.state == stateText(true) ? kOnlineColor : kOfflineColor);
    UnderlinedName::set(row.find<Label>("Text_name"), entry.name)
        .onNameTapped(unowned([name = entry.name](const Rect& box) {
            openPlayerMenu(name, {"gc", "sl", "sc"}, box);
        }));
}

// The direction argument goes unused, since the comparison is left to the header. The sort is not
// stable, so friends with equal keys may change places.
void FriendListView::sortRows(int column, bool) {
    const auto key = [column](const FriendRow& row) {
        switch (column) {
            case 0: return static_cast<int>(row.sex);
            case 1: return row.level;
            // Any column other than 0 and 1 sorts by job.
            default: return static_cast<int>(row.job);
        }
    };
    std::ranges::sort(rows_, [this, key](const FriendRow& a, const FriendRow& b) {
        return header_->before(key(a), key(b));
    });
    list_->reload(static_cast<int>(rows_.size()));
}

void FriendListView::addByName() {
    const std::string name = find<EditBox>("edit_name").getText();
    if (name.empty()) return showTip("玩家名不能为空");
    // This only sends a request. The row appears when a result with `FOP_ADD_FRIEND` arrives.
    sendFriendOp(FriendOpCode::FOP_REQ_ADD, name);
}

void FriendListView::openRecommend() {
    // The popup gets a check rather than a number, so each press sees the present count: 49
    // friends still leave room, 50 do not.
    const auto popup = make<FriendRecommendView>(guarded([this] { return getFriendCount() < kMostFriends; }));
    recommend_ = popup.get();
    addChild(popup);
    // Sent after the popup is stored and added, so that `showRecommended` can find it when the
    // reply comes.
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_FRIEND_OPER_EXT, FRIEND_EXT_FUNCID::FUNC_TJHY);
}

void FriendListView::showRecommended(const Json& players) {
    // Also serves the popup's own refresh. The popup may be gone, or still be held while out of
    // the scene; in both cases the reply is dropped.
    if (const Ref<FriendRecommendView> popup = recommend_.lock(); popup && popup->isRunning())
        popup->show(players);
}

void FriendListView::showCount() {
    find<Label>("lab_count").setString(std::to_string(rows_.size()) + "/" + std::to_string(kMostFriends));
}
