#include "app/views/login/account/NewLoginTempAccountBindView.h"

void NewLoginTempAccountBindView::onEnter() {
    addLayout("csb/loginSDK/LoginSDK_TempAccountBind.csb");
    submitOn("Button_Register", LocalMsgID::LM_LOGIN_BIND_ACCOUNT_LOGIN);
    postOn("Button_Close", LocalMsgID::LM_LOGIN_SHOW_TEMP_ACCOUNT_LOGIN_VIEW);
}
