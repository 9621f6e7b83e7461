/*
 * Shows the players who asked to join and lets them be accepted or refused, singly or all
 * together. The rows are taken from the player model, and the server's version numbers decide when
 * that list must be fetched again: a version result either starts a fetch or redraws, and a
 * finished fetch redraws. Single answers leave the rows alone until the server reports back, while
 * a batch empties them at once.
 */
#include "app/views/guild/roleRelated/MemberApplyView.h"

#include "app/models/GuildCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/lists/StripedList.h"
#include "app/views/common/lists/UnderlinedName.h"
#include "app/views/guild/roleRelated/GuildOps.h"
#include "app/views/guild/roleRelated/MemberApplySetView.h"
#include "app/views/social/roleRelated/RelatedRows.h"
#include "app/views/stage/UIRootView.h"
#include "core/MainPlayerModel.h"
#include "engine/widgets/Button.h"

using enum GuildOpCode;

namespace {

/// Between the name, the level and the note.
constexpr float kGap = 8;

// The version query follows the answer so that onResult can notice a changed recruit list and
// fetch it; the row itself is not removed here.
void answer(GuildOpCode op, const std::string& name) {
    sendGuildOp(op, name);
    sendGuildOp(GOP_GET_VERSION_INFO);
}

}  // namespace

void MemberApplyView::onEnter() {
    rows_.clear();
    Node& page = addLayout("csb/FriendRelated/MemberApplyView.csb");
    list_ = &relatedList(page.find("list_memberApply"), "FriendRelated/SingleApplyCell");
    list_->onFillRow(guarded(&MemberApplyView::drawRow));
    bindClick("Button_Set", [] { UIRootView::addGeneralView(make<MemberApplySetView>()); });
    sendGuildOp(GOP_GET_VERSION_INFO);
    bindClick("Button_allAgree", guarded([this] { answerAll(true); }));
    bindClick("Button_allRefuse", guarded([this] { answerAll(false); }));
    showList();
    onNet<SM_GuildOpResult>(NetMsgID::SM_GUILD_OP_RESULT, &MemberApplyView::onResult);
}

void MemberApplyView::onExit() {
    rows_.clear();
}

std::string MemberApplyView::batchText() const {
    std::string names;
    // Each name is followed by a bar, the last one too: two rows A and B give "A|B|", and no rows
    // give an empty text.
    for (const RecruitPlayerInfo& row : rows_) names += row.getPlayerName() + "|";
    return names;
}

void MemberApplyView::onResult(const SM_GuildOpResult& result) {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    switch (result.getOpID()) {
        case GOP_GET_VERSION_INFO:
            // The list is fetched only if the server's version differs from the one held, which is
            // sent along; otherwise the held list is drawn.
            if (player.getRecruitInfoVersion() != result.getGuildVersionInfo().getRecruitVersion())
                return sendGuildOp(GOP_GET_RECRUIT, {}, player.getRecruitInfoVersion());
            return showList();
        case GOP_GET_RECRUIT:
            // An unchanged version is as good as success, since the held list is then current.
            // After another result the rows stay as they are.
            if (result.getRes() == GuildOpResCode::RES_SUCCESS ||
                result.getRes() == GuildOpResCode::RES_SAME_VERSION)
                showList();
            return;
        default: return;
    }
}

void MemberApplyView::showList() {
    // Filled before the reload, because drawRow reads rows_ by index.
    rows_ = MainPlayerModel::getInstance().getRecruitPlayerInfoVec();
    list_->reload(getRowCount());
    showCount();
}

void MemberApplyView::drawRow(Node& row, int index) {
    // The handlers below keep their own copy of the name, so they do not depend on rows_, which
    // may be cleared or refilled while the row is still on screen.
    const std::string name = rows_[static_cast<size_t>(index)].getPlayerName();
    auto& nameLabel = row.find<Label>("lab_playerName");
    UnderlinedName::set(nameLabel, name).onNameTapped(unowned([name](const Rect& box) {
        openPlayerMenu(name, {"gc", "sl", "sc"}, box);
    }));
    auto& level = row.find<Label>("lab_playerLevel");
    level.setString("(" + std::to_string(rows_[static_cast<size_t>(index)].getLevel()) + "级)");
    // Placed only after the texts are set, as the widths depend on them. A name box that starts at
    // 10 and is 60 wide puts the level at 78, and the note follows the level in the same way.
    const Rect nameBox = nameLabel.getBoundingBox();
    level.setPositionX(nameBox.origin.x + nameBox.size.width + kGap);
    const Rect levelBox = level.getBoundingBox();
    row.find("lab_extInfo").setPositionX(levelBox.origin.x + levelBox.size.width + kGap);
    row.find("btn_refuse").onClick(Sound::Click, unowned([name] { answer(GOP_REFUSE_REQ, name); }));
    row.find("btn_agree").onClick(Sound::Click, unowned([name] { answer(GOP_ADD_MEMBER_FROMREQ, name); }));
}

// The list comes back with the next version exchange.
void MemberApplyView::answerAll(bool accepting) {
    // The names must be gathered before rows_ is cleared, or the request would name nobody.
    sendGuildOp(accepting ? GOP_ADD_MEMBER_FROMREQ : GOP_REFUSE_REQ, batchText());
    rows_.clear();
    list_->reload(0);
    showCount();
}

void MemberApplyView::showCount() {
    // Counts the guild's members against its maximum, not the applicants.
    find<Label>("Text_3").setString(
        std::to_string(MainPlayerModel::getInstance().getGuildMemberInfoVec().size()) + "/" +
        std::to_string(MainPlayerModelEx::getInstance().guild().getGuildMemeberMaxCount()));
    // With no rows there is nobody to answer, so both batch buttons are disabled; this also stops
    // a second tap right after a batch.
    find<Button>("Button_allAgree").setEnabled(!rows_.empty());
    find<Button>("Button_allRefuse").setEnabled(!rows_.empty());
}
