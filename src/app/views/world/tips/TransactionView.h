#pragma once

#include <map>

#include "app/views/stage/View.h"

class SM_AddTran;
class SM_DelTran;
class SM_FriendOpResult;
struct ButtonInfo;

enum class TranResult { Cancel = 0, Confirm = 1, SecondChoice = 2, Closed = 255 };

/// Answers a transaction. Only the input dialog has a text to send.
void sendTransactionCommitMsg(int tranID, TranResult result, std::string text = {});

/// Shows the questions that the server waits on and answers them, and prompts for friend requests.
class TransactionView : public View {
public:
    /// Closes every open prompt, and tells the server so. Stories, inputs and settlements answer by
    /// themselves.
    void removeAllTran();

protected:
    void onEnter() override;
    void onExit() override { removeAllTran(); }

private:
    void onAddTran(const SM_AddTran& tran);
    void onRemoveTran(const SM_DelTran& withdrawal);
    /// A view of `Features` that answers by itself. It is given {transID, infoJsonStr}: the identifier and
    /// the hint.
    void showScreen(std::string_view view, const SM_AddTran& tran);
    void showInput(const SM_AddTran& tran);
    void showPrompt(const SM_AddTran& tran);
    std::vector<ButtonInfo> buttonsOf(const SM_AddTran& tran);
    Callback<> answerWith(int tranID, TranResult result);
    void closePrompt(int tranID);
    void showApplyFriendInfo(const SM_FriendOpResult& request);

    /// The prompts that still owe an answer.
    std::map<int, Weak<Node>> transactionViewTable_;
};
