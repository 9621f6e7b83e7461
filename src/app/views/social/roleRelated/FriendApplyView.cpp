/*
 * Keeps the names of players who asked to be friends and sends the answers to them. Entering asks
 * the server for the whole list; its results then add, replace or drop names in `applicants_`, and
 * each result ends in a redraw. One answer leaves its row up until the result arrives, while
 * answering all empties the list at once.
 */
#include "app/views/social/roleRelated/FriendApplyView.h"

#include "app/views/common/lists/StripedList.h"
#include "app/views/common/lists/UnderlinedName.h"
#include "app/views/social/roleRelated/FriendListView.h"
#include "app/views/social/roleRelated/RelatedRows.h"
#include "app/views/social/sns/SnsActions.h"
#include "core/LocalSettingMgr.h"
#include "core/MainPlayerModel.h"
#include "engine/widgets/Button.h"
#include "protocol/messages/Social.h"

void FriendApplyView::onEnter() {
    Node& page = addLayout("csb/FriendRelated/FriendApplyView.csb");
    list_ = &relatedList(page.find("list_apply"), "FriendRelated/SingleFriend");
    list_->onFillRow(guarded(&FriendApplyView::drawRow));
    bindClick("btn_agreeAll", guarded([this] { answerAll(true); }));
    bindClick("btn_refuseAll", guarded([this] { answerAll(false); }));
    sendFriendOp(FriendOpCode::FOP_REQADDFRIEND_LIST, MainPlayerModel::getInstance().getName());
    onNet<SM_FriendOpResult>(NetMsgID::SM_FRIEND_OP_RESULT, &FriendApplyView::onResult);
    redraw();
}

// The names are dropped on leaving, as the next entry asks for the list again.
void FriendApplyView::onExit() {
    applicants_.clear();
}

void FriendApplyView::onResult(const SM_FriendOpResult& result) {
    const bool refusing = LocalSettingMgr::getInstance().getIsRefuseToAddFirend();
    switch (result.getOpID()) {
        case FriendOpCode::FOP_REQ_ADD:
            if (!refusing) addApplicant(result.getTargName());
            break;
        // The reply replaces the names held so far. They are cleared before the setting is
        // checked, so a player who refuses requests gets an empty list.
        case FriendOpCode::FOP_REQADDFRIEND_LIST:
            applicants_.clear();
            if (refusing) break;
            for (const FriendRoleInfo& role : result.getRoleInfoVec()) addApplicant(role.getRoleName());
            break;
        // Agreed or ignored, the applicant is settled and leaves. Erasing a name that is not there
        // changes nothing, as with results that follow `answerAll`.
        case FriendOpCode::FOP_ADD_FRIEND:
        case FriendOpCode::FOP_IGNORE_ADD: std::erase(applicants_, result.getTargName()); break;
        default: break;
    }
    redraw();
}

void FriendApplyView::addApplicant(const std::string& name) {
    // A player who asks twice keeps a single row, in the place of his first request.
    if (name.empty() || std::ranges::count(applicants_, name) > 0) return;
    applicants_.push_back(name);
}

void FriendApplyView::drawRow(Node& row, int index) {
    // Copied for the callbacks, since `applicants_` may have changed by the time of a tap.
    const std::string name = applicants_[static_cast<size_t>(index)];
    UnderlinedName::set(row.find<Label>("Text_name"), name).onNameTapped(unowned([name](const Rect& box) {
        openPlayerMenu(name, {"gc", "sl"}, box);
    }));
    auto& info = row.find<Label>("Text_info");
    // Measured after the name is set, so the info text follows its width: a name at 20 that is 80
    // wide puts the text at 116.
    const Rect nameBox = row.find("Text_name").getBoundingBox();
    info.setPositionX(nameBox.origin.x + nameBox.size.width + 16);
    row.find("btn_agree").onClick(Sound::Click, unowned([name] {
                                      sendFriendOp(FriendOpCode::FOP_ADD_FRIEND, name);
                                  }));
    row.find("btn_refuse").onClick(Sound::Click, unowned([name] {
                                       sendFriendOp(FriendOpCode::FOP_IGNORE_ADD, name);
                                   }));
}

// Sends one answer for each name and only then clears, since the loop reads the same vector. It
// does not wait for the server's results.
void FriendApplyView::answerAll(bool agree) {
    for (const std::string& name : applicants_)
        sendFriendOp(agree ? FriendOpCode::FOP_ADD_FRIEND : FriendOpCode::FOP_IGNORE_ADD, name);
    applicants_.clear();
    redraw();
}

void FriendApplyView::redraw() {
    list_->reload(static_cast<int>(applicants_.size()));
    find<Button>("btn_agreeAll").setEnabled(!applicants_.empty());
    find<Button>("btn_refuseAll").setEnabled(!applicants_.empty());
    // The number shown is that of the player's friends, not of the applicants.
    find<Label>("lab_count")
        .setString(std::to_string(MainPlayerModel::getInstance().getFriendInfoVec().size()) + "/" +
                   std::to_string(FriendListView::kMostFriends));
}
