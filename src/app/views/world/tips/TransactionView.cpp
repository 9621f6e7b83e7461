/*
 * Shows the server's transactions as screens, input boxes or message boxes, and returns the
 * player's answers under the transaction's id. `onAddTran` chooses the form by type first and by
 * flag second. Only message boxes for transactions are recorded in `transactionViewTable_`,
 * through which a withdrawal, a repeated id or the `GOTO_MAINSCENE` notice closes them. Friend
 * requests get a banner with an answer message of their own and stay out of that table.
 */
#include "app/views/world/tips/TransactionView.h"

#include <fmt/core.h>

#include "app/Features.h"
#include "app/views/common/boxes/InputBoxView.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/stage/View_Guide.h"
#include "base/Text.h"
#include "core/LocalSettingMgr.h"
#include "core/NetManager.h"
#include "engine/text/RichText.h"
#include "protocol/messages/Hud.h"
#include "protocol/messages/Social.h"

namespace {

// The other flags up to the last are the styles of the message box.
constexpr int kStoryFlag = 2;
// Flags up to this one are cast to `MessageBoxStyle`, so the limit has to agree with that enum.
constexpr int kLastFlag = 5;

// The name is captured by value, because the button is pressed after the request has been handled.
Callback<> answerFriendRequest(FriendOpCode answer, const std::string& name) {
    return unowned([answer, name] {
        const auto message = CM_FriendOp::create();
        message->setOpID(answer);
        message->setOpName(name);
        NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_FRIEND_OP, message);
    });
}

}  // namespace

void sendTransactionCommitMsg(int tranID, TranResult result, std::string text) {
    const auto commit = CM_TranCommit::create();
    commit->setTranID(tranID);
    commit->setResult(static_cast<int>(result));
    commit->setMsg(std::move(text));
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_TRAN_COMMIT, commit);
}

void TransactionView::onEnter() {
    onNet<SM_AddTran>(NetMsgID::SM_ADD_TRAN, &TransactionView::onAddTran);
    onNet<SM_DelTran>(NetMsgID::SM_DEL_TRAN, &TransactionView::onRemoveTran);
    onNet<SM_FriendOpResult>(NetMsgID::SM_FRIEND_OP_RESULT, &TransactionView::showApplyFriendInfo);
    onNotify(NotifyTag::GOTO_MAINSCENE, guarded(&TransactionView::removeAllTran));
}

void TransactionView::onAddTran(const SM_AddTran& tran) {
    // During the guide nothing is shown, and the transaction is answered as closed at once.
    if (View_Guide::isGuide()) return sendTransactionCommitMsg(tran.getTranID(), TranResult::Closed);
    // The type outranks the flag: an input box transaction with flag 2 still opens the input box.
    switch (tran.getTranType()) {
        case TranType::tranSingleFubenEnding: return showScreen("ActivityFinishView", tran);
        case TranType::tranScriptUse1: return showScreen("ArenaFinishView", tran);
        case TranType::tranScriptInputBox: return showInput(tran);
        default: break;
    }
    // Tested before the range, because 2 lies within 0 to 5 and would otherwise open a message
    // box.
    if (tran.getFlag() == kStoryFlag) {
        showScreen("DramaTalkView", tran);
    } else if (tran.getFlag() >= 0 && tran.getFlag() <= kLastFlag) {
        showPrompt(tran);
    }
}

void TransactionView::showScreen(std::string_view view, const SM_AddTran& tran) {
    const Json arguments = Json::object({{"transID", tran.getTranID()}, {"infoJsonStr", tran.getHint()}});
    if (const Ref<Node> screen = Features::getInstance().createView(view, arguments)) addChild(screen);
}

void TransactionView::showInput(const SM_AddTran& tran) {
    const int id = tran.getTranID();
    // The callbacks hold only the id and do not touch the view, as an input box has no record to
    // erase.
    InputBoxView::showInputBoxView(
        {.tips = tran.getHint(),
         .confirmCallback = unowned(
             [id](const std::string& text) { sendTransactionCommitMsg(id, TranResult::Confirm, text); }),
         .closeCallback = unowned([id] { sendTransactionCommitMsg(id, TranResult::Cancel); })},
        *this);
}

void TransactionView::showPrompt(const SM_AddTran& tran) {
    const int id = tran.getTranID();
    closePrompt(id);  // a question that is asked again replaces its former wording
    // Ending without a button gives two different answers: the end of the animation cancels, while
    // closing the box reports it as closed.
    transactionViewTable_[id] =
        MessageBoxView::showMessageBoxView({.style = static_cast<MessageBoxStyle>(tran.getFlag()),
                                            .text = tran.getHint(),
                                            .isRichText = true,
                                            .buttonsInfo = buttonsOf(tran),
                                            .animationEndCallback = answerWith(id, TranResult::Cancel),
                                            .closeCallback = answerWith(id, TranResult::Closed)},
                                           this);
}

std::vector<ButtonInfo> TransactionView::buttonsOf(const SM_AddTran& tran) {
    std::vector<ButtonInfo> buttons;
    const auto add = [&](std::string caption, TranResult result) {
        buttons.push_back({std::move(caption), answerWith(tran.getTranID(), result)});
    };
    // In this style the first button is the corner one, with no caption, and it takes over the
    // cancelling. Captions "A|B" then mean confirm and second choice; in the other styles they
    // mean cancel and confirm.
    const bool cornerCancels = static_cast<MessageBoxStyle>(tran.getFlag()) == MessageBoxStyle::CornerClose;
    if (cornerCancels) add({}, TranResult::Cancel);

    const std::vector<std::string> captions = stringSplit(tran.getButtonContent(), "|");
    // Without a separator the whole content is the caption of a single confirming button.
    if (captions.size() < 2) {
        add(tran.getButtonContent(), TranResult::Confirm);
    } else if (captions.size() == 2) {
        add(captions[0], cornerCancels ? TranResult::Confirm : TranResult::Cancel);
        add(captions[1], cornerCancels ? TranResult::SecondChoice : TranResult::Confirm);
    }
    return buttons;
}

// Guarded, unlike the input box's callbacks, because it uses the view's table. Erasing the record
// keeps `removeAllTran` from answering the same transaction again.
Callback<> TransactionView::answerWith(int tranID, TranResult result) {
    return guarded([this, tranID, result] {
        sendTransactionCommitMsg(tranID, result);
        transactionViewTable_.erase(tranID);
    });
}

void TransactionView::onRemoveTran(const SM_DelTran& withdrawal) {
    closePrompt(withdrawal.getTranID());
}

void TransactionView::closePrompt(int tranID) {
    // An unknown id gives an empty record, and a box that has already gone gives a null reference;
    // both leave nothing to remove.
    const auto record = transactionViewTable_.extract(tranID);
    if (const Ref<Node> prompt = record ? record.mapped().lock() : nullptr) prompt->removeFromParent();
}

void TransactionView::removeAllTran() {
    // Fetches the first id afresh each round, since `closePrompt` takes its entry out and an
    // iterator kept across that call would be invalid.
    while (!transactionViewTable_.empty()) {
        const int id = transactionViewTable_.begin()->first;
        closePrompt(id);
        sendTransactionCommitMsg(id, TranResult::Closed);
    }
}

void TransactionView::showApplyFriendInfo(const SM_FriendOpResult& request) {
    if (request.getOpID() != FriendOpCode::FOP_REQ_ADD) return;
    // With this setting on, the request is dropped with neither a banner nor an answer.
    if (LocalSettingMgr::getInstance().getIsRefuseToAddFirend()) return;
    const std::string& name = request.getTargName();
    // The name is escaped because it stands inside markup, where its own characters could be read
    // as tags.
    MessageBoxView::showMessageBoxView(
        {.style = MessageBoxStyle::TimedBanner,
         .text = fmt::format("<font color='28'>{}</font>想加你为好友", RichText::escape(name)),
         .buttonsInfo = {{"拒绝", answerFriendRequest(FriendOpCode::FOP_IGNORE_ADD, name)},
                         {"同意", answerFriendRequest(FriendOpCode::FOP_ADD_FRIEND, name)}}},
        this);
}
