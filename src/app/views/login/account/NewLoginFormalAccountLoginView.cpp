#include "app/views/login/account/NewLoginFormalAccountLoginView.h"

#include "app/views/login/account/Login_UserNameSelectView.h"
#include "engine/widgets/EditBox.h"

void NewLoginFormalAccountLoginView::onEnter() {
    addLayout("csb/loginSDK/LoginSDK_FormalAccount.csb");
    find("panel_name").add<Login_UserNameSelectView>(account_, false);
    find<EditBox>("TextField_UserName").setText(account_.userName);
    find("panel_password").onClick(guarded(&NewLoginFormalAccountLoginView::onEyeClicked));
    submitOn("Button_QuickLogin", LocalMsgID::LM_LOGIN_FORMAL_ACCOUNT_LOGIN);
    postOn("Button_Register", LocalMsgID::LM_LOGIN_SHOW_INIT_LOGIN_VIEW);
    postOn("panel_forget", LocalMsgID::LM_LOGIN_RETRIEVE_PASSWORD);
}

void NewLoginFormalAccountLoginView::onEyeClicked() {
    isPasswordShown_ = !isPasswordShown_;
    find("img_hide").setVisible(!isPasswordShown_);
    find("img_display").setVisible(isPasswordShown_);
    find<EditBox>("TextField_PassWord").setPasswordEnabled(!isPasswordShown_);
}
