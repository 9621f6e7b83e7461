#pragma once

#include <cstdint>

#include "app/views/stage/Window.h"
#include "base/Json.h"

class TableView;

/// The mailbox: the cached mails newest first, with the unread count, and beside them the selected mail's
/// sender, text and attachments. The player model applies every reply before the window redraws.
class MailBoxView : public Window {
public:
    MailBoxView() : Window({.underGuide = UnderGuide::Stay}) {}

    static Ref<MailBoxView> create() { return make<MailBoxView>(); }
    /// Some mail is unread or still holds attachments.
    static bool hasNew();

    int64_t selectedMailID() const { return curSelectedMailID_; }

protected:
    void onOpen() override;

private:
    void updateMailOverview();
    void updateMailCntInfo();
    void updateMailDetail();
    void updateSingleMail(int64_t mailID);
    void fillRow(Node& row, int index);
    void mailListTableCellTouched(int index);
    void onRecvJsonMsg(FuncID function, const Json& reply);
    void requestIfNeeded(const Json& mail);

    void onReceiveRewardButtonClicked();
    void onDeleteMailButtonClicked();
    void onReceiveAllRewardButtonClicked();
    void onDeleteAllMailsButtonClicked();

    TableView* table_ = nullptr;
    Ref<Node> countLabel_;
    int64_t curSelectedMailID_ = 0;
};
