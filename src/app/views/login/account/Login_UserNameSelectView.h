#pragma once

#include <vector>

#include "app/views/login/account/AccountRecord.h"
#include "app/views/stage/View.h"

class ListView;

/// The drop-down of remembered accounts over a form's name row. The choice of another account posts
/// `LM_LOGIN_CHANGE_SELECTED_USER_ACCOUNT`, on which the login view replaces the form.
class Login_UserNameSelectView : public View {
public:
    /// With `isShowCurSel` it shows the current name itself, for a form that has no name box.
    Login_UserNameSelectView(AccountRecord current, bool isShowCurSel)
        : current_(std::move(current)), isShowCurSel_(isShowCurSel) {}

protected:
    void onEnter() override;

private:
    void fillList();
    void onDropDownBtnClicked();
    void onUserNameListViewClicked(int index);

    AccountRecord current_;
    bool isShowCurSel_;
    std::vector<AccountRecord> choices_;
    Ref<ListView> userNameListView_;
};
