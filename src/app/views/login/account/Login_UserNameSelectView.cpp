#include "app/views/login/account/Login_UserNameSelectView.h"

#include <algorithm>

#include "app/views/login/LoginMessages.h"
#include "app/views/login/account/AccountStore.h"
#include "core/AudioManager.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"

namespace {

/// A device that only knows guests still needs a way to the account form.
std::vector<AccountRecord> accountChoices() {
    std::vector<AccountRecord> accounts = AccountStore::remembered();
    if (!accounts.empty() && std::ranges::all_of(accounts, &AccountRecord::isGuest))
        accounts.push_back({.accountType = UserAccountType::del, .userName = "已有帐号登录"});
    return accounts;
}

}  // namespace

void Login_UserNameSelectView::onEnter() {
    userNameListView_ = addLayout("loginSDK/UserNameSelect").find<ListView>("userNameListView");
    fillList();
    bindClick("Button_DropDown", &Login_UserNameSelectView::onDropDownBtnClicked);
    bindClick("Panel_CurSel", &Login_UserNameSelectView::onDropDownBtnClicked).setVisible(isShowCurSel_);
    find<Label>("Text_CurSel").setString(current_.userName);

    // The button and the list take their touches first, so this hears those elsewhere.
    setTouchListener({.began = guarded([this] {
                          userNameListView_->setVisible(false);
                          return false;
                      })});
}

void Login_UserNameSelectView::fillList() {
    choices_ = accountChoices();
    for (const AccountRecord& account : choices_) {
        Node& row = userNameListView_->pushBackItem(loadLayout("loginSDK/UserNameRow"));
        row.find<Label>("Text_UserName").setString(account.userName);
        row.find("Text_Guest").setVisible(account.isGuest());
    }
    const Size most = userNameListView_->getContentSize();
    userNameListView_->setContentSize(
        {most.width, std::min(most.height, userNameListView_->getItemsLength())});
    userNameListView_->onItemSelected(guarded(&Login_UserNameSelectView::onUserNameListViewClicked));
}

void Login_UserNameSelectView::onDropDownBtnClicked() {
    userNameListView_->setVisible(!userNameListView_->isVisible() && !choices_.empty());
}

void Login_UserNameSelectView::onUserNameListViewClicked(int index) {
    AudioManager::getInstance().playSoundEffect(Sound::Click);
    userNameListView_->setVisible(false);
    const AccountRecord& chosen = choices_[index];
    if (chosen.userName != current_.userName)
        postLoginMsg(LocalMsgID::LM_LOGIN_CHANGE_SELECTED_USER_ACCOUNT, chosen.toJson());
}
