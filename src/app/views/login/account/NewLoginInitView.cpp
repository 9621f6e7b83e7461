#include "app/views/login/account/NewLoginInitView.h"

#include "app/views/login/LoginMessages.h"
#include "app/views/login/account/AccountStore.h"

namespace {

void haveAccountClicked() {
    const std::optional<AccountRecord> last = AccountStore::lastLogin();
    postLoginMsg(LocalMsgID::LM_LOGIN_CHANGE_SELECTED_USER_ACCOUNT, last ? last->toJson() : Json());
}

}  // namespace

void NewLoginInitView::onEnter() {
    addLayout("csb/loginSDK/LoginSDK_Init.csb");
    submitOn("Button_Register", LocalMsgID::LM_LOGIN_REGISTER_LOGIN);
    postOn("Button_QuickLogin", LocalMsgID::LM_LOGIN_TEMP_ACCOUNT_LOGIN);
    bindClick("panel_haveAccount", haveAccountClicked);
}
