#include "app/views/login/account/NewLoginTempAccountLoginView.h"

#include "app/views/login/account/Login_UserNameSelectView.h"

void NewLoginTempAccountLoginView::onEnter() {
    addLayout("csb/loginSDK/LoginSDK_TempAccount.csb");
    find("Panel_AccountSelect").add<Login_UserNameSelectView>(account_, true);
    postOn("Button_QuickLogin", LocalMsgID::LM_LOGIN_TEMP_ACCOUNT_LOGIN);
    postOn("Button_bind", LocalMsgID::LM_LOGIN_SHOW_TEMP_ACCOUNT_BIND_VIEW);
    postOn("Button_Register", LocalMsgID::LM_LOGIN_SHOW_INIT_LOGIN_VIEW);
}
