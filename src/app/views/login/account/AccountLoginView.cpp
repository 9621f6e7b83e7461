/*
 * Runs the account flows between the title and the server list. The forms post local messages; a
 * flow's handler calls startFlow, sends its requests through ifAccepted, and ends in finishFlow,
 * which sets the credentials, saves the account and fetches the list. loginType_ outlasts the
 * flow: it tells returnToAccountStep which form to show and onLoginAccepted whether there is an
 * account to update. request_ holds the request under way, and startAgain_ is what a retry
 * repeats.
 */
#include "app/views/login/account/AccountLoginView.h"

#include "app/ServerConfig.h"
#include "app/ShellState.h"
#include "app/views/common/WebPage.h"
#include "app/views/login/LoginMessages.h"
#include "app/views/login/account/AccountStore.h"
#include "app/views/login/account/NewLoginFormalAccountLoginView.h"
#include "app/views/login/account/NewLoginInitView.h"
#include "app/views/login/account/NewLoginTempAccountBindView.h"
#include "app/views/login/account/NewLoginTempAccountLoginView.h"
#include "core/platform/AppShell.h"
#include "engine/widgets/EditBox.h"

namespace {

/// Between the backdrop and the forms.
constexpr int kDevelopmentButtonZOrder = -1;
constexpr int kOverlayZOrder = 100;

// Only the digest enters the record. The server and identifier stay at their defaults until
// recalled or acceptedRecord supplies them.
AccountRecord typedAccount(const Ref<Message>& payload) {
    const Json form = loginMsgContent(payload);
    return {.accountType = UserAccountType::formal,
            .userName = form["userName"].asText(),
            .passWord = AccountService::passwordDigest(form["passWord"].asText())};
}

/// The account with the server and identifier that the device remembers for it.
AccountRecord recalled(const AccountRecord& account) {
    for (AccountRecord& known : AccountStore::remembered()) {
        // Kind and name must both match, since a guest and a registered account may bear the same
        // name. If "player1" is remembered with serverID 7, the result carries 7; an unknown name
        // comes back unchanged, with serverID 0.
        if (known.accountType != account.accountType || known.userName != account.userName) continue;
        // A record read from the device has no digest, so the one at hand is put in for the login
        // request.
        known.passWord = account.passWord;
        return known;
    }
    return account;
}

}  // namespace

void AccountLoginView::onEnter() {
    // Builds the title and the touch block, which the handlers bound below rely on.
    LoginView::onEnter();
    using enum LocalMsgID;
    onLocal(LM_LOGIN_SHOW_SERVER_SELECTE_VIEW, &AccountLoginView::openServerSelect);
    onLocal(LM_LOGIN_CHANGE_SELECTED_USER_ACCOUNT, &AccountLoginView::onChangeSelectedUserAccount);
    onLocal(LM_LOGIN_SHOW_INIT_LOGIN_VIEW, &AccountLoginView::onShowInitLoginView);
    onLocal(LM_LOGIN_SHOW_TEMP_ACCOUNT_LOGIN_VIEW, &AccountLoginView::onShowTempAccountLoginView);
    onLocal(LM_LOGIN_SHOW_TEMP_ACCOUNT_BIND_VIEW, &AccountLoginView::onShowTempAccountBindView);
    onLocal(LM_LOGIN_RETRIEVE_PASSWORD, &AccountLoginView::onRetrievePassword);
    onLocal(LM_LOGIN_TEMP_ACCOUNT_LOGIN, &AccountLoginView::onTempAccountLogin);
    onLocal(LM_LOGIN_FORMAL_ACCOUNT_LOGIN, &AccountLoginView::onFormalAccountLogin);
    onLocal(LM_LOGIN_REGISTER_LOGIN, &AccountLoginView::onRegister);
    onLocal(LM_LOGIN_BIND_ACCOUNT_LOGIN, &AccountLoginView::onBindAccount);

    if (currentPlatform() == Platform::Windows)
        addChild(make<View>(), kDevelopmentButtonZOrder)
            .onClick(guarded(&AccountLoginView::showDevelopmentLogin));
}

void AccountLoginView::startAccountStep() {
    const std::optional<AccountRecord> last = AccountStore::lastLogin();
    // With no stored login this also drops an earlier selection, so later forms start from a
    // default record.
    curSelectedUserAccountInfoTable_ = last.value_or(AccountRecord());
    if (!last) return onShowInitLoginView();
    showFormFor(*last);
}

// A formal login returns to the form of the current account, the guest and binding flows to the
// guest form. Registration, the development login and the time before any flow share the initial
// view.
void AccountLoginView::returnToAccountStep() {
    if (loginType_ == LoginType::formalAccountLogin) return showFormFor(curSelectedUserAccountInfoTable_);
    if (loginType_ == LoginType::tempAccountLogin || loginType_ == LoginType::tempAccountBindLogin)
        return onShowTempAccountLoginView();
    onShowInitLoginView();
}

void AccountLoginView::showFormFor(const AccountRecord& account) {
    if (account.isGuest()) {
        showChildView(make<NewLoginTempAccountLoginView>(account));
    } else {
        showChildView(make<NewLoginFormalAccountLoginView>(account));
    }
}

// A payload that is no valid record keeps the current selection, yet shows the formal form,
// because a default record is a formal one.
void AccountLoginView::onChangeSelectedUserAccount(const Ref<Message>& payload) {
    const std::optional<AccountRecord> chosen = AccountRecord::fromJson(loginMsgContent(payload));
    if (chosen) curSelectedUserAccountInfoTable_ = *chosen;
    showFormFor(chosen.value_or(AccountRecord()));
}

void AccountLoginView::onShowInitLoginView() {
    showChildView(make<NewLoginInitView>());
}

void AccountLoginView::onShowTempAccountLoginView() {
    showChildView(make<NewLoginTempAccountLoginView>(curSelectedUserAccountInfoTable_));
}

void AccountLoginView::onShowTempAccountBindView() {
    showChildView(make<NewLoginTempAccountBindView>());
}

void AccountLoginView::onRetrievePassword() {
    showWebPage(ServerConfig::getInstance().IAP_SERVER_URL + "/findpwd");
}

void AccountLoginView::startFlow(LoginType flow, Callback<> again) {
    loginType_ = flow;
    startAgain_ = std::move(again);
    // Keeps the reply to an earlier request from finishing a flow that the player has since left.
    request_.cancel();
    showTouchBlockPanel();
}

// Only a failure lifts the touch block here, as an accepted reply may lead to a second request and
// finishFlow lifts it at the end. startAgain_ is read when the reply arrives, so the retry belongs
// to the flow then running.
AccountService::OnReply AccountLoginView::ifAccepted(AccountService::OnReply next) {
    return guarded([this, next](const Reply& reply) {
        if (reply.outcome == Reply::Outcome::Accepted) return next(reply);
        hideTouchBlockPanel();
        AccountService::showFailure(reply, "连接服务器超时，请检查网络连接并重试", startAgain_);
    });
}

void AccountLoginView::onTempAccountLogin() {
    startFlow(LoginType::tempAccountLogin, guarded(&AccountLoginView::onTempAccountLogin));
    const auto finish = guarded([this](const Reply& reply) {
        // A guest's name is known only from the reply, so the remembered record can be looked up
        // no earlier than this.
        finishFlow(recalled({.accountType = UserAccountType::temp, .userName = reply.userName}), reply);
    });
    request_ = AccountService::login(*this, {.accountType = UserAccountType::temp}, ifAccepted(finish));
}

void AccountLoginView::onFormalAccountLogin(const Ref<Message>& payload) {
    // The retry keeps the payload and so repeats the login with what was typed, without asking the
    // form again.
    startFlow(LoginType::formalAccountLogin, guarded([this, payload] { onFormalAccountLogin(payload); }));
    logInFormally(recalled(typedAccount(payload)));
}

void AccountLoginView::onRegister(const Ref<Message>& payload) {
    startFlow(LoginType::registerLogin, guarded([this, payload] { onRegister(payload); }));
    const AccountRecord account = typedAccount(payload);
    // Registering counts only for its outcome; the access token comes from the login that follows.
    const auto logIn = guarded([this, account] { logInFormally(account); });
    request_ = AccountService::registerAccount(*this, account, ifAccepted(logIn));
}

void AccountLoginView::logInFormally(const AccountRecord& account) {
    const auto finish = guarded([this, account](const Reply& reply) { finishFlow(account, reply); });
    request_ = AccountService::login(*this, account, ifAccepted(finish));
}

// Binding takes two requests: a guest login, whose token proves which guest is meant, and then the
// binding itself with that token and the typed account. The token in the second reply is the one
// that enters the game.
void AccountLoginView::onBindAccount(const Ref<Message>& payload) {
    startFlow(LoginType::tempAccountBindLogin, guarded([this, payload] { onBindAccount(payload); }));
    const auto bind = guarded([this, account = typedAccount(payload)](const Reply& guest) {
        const auto finish = guarded([this, account, guestName = guest.userName](const Reply& reply) {
            // Runs only once the service has accepted the binding, so a failed attempt leaves the
            // guest remembered.
            AccountStore::forgetGuest(guestName);
            finishFlow(account, reply);
        });
        request_ = AccountService::bindGuest(*this, guest.accessToken, account, ifAccepted(finish));
    });
    request_ = AccountService::login(*this, {.accountType = UserAccountType::temp}, ifAccepted(bind));
}

// Saving comes before fetchServerList, which turns to the store for the identifier it sends to the
// gate. The credentials must be set by then too, since the login server is reached only after
// this.
void AccountLoginView::finishFlow(const AccountRecord& account, const Reply& reply) {
    credentials_ = Credentials::ofAccountCenter(reply.accessToken);
    curSelectedUserAccountInfoTable_ = account;
    AccountStore::save(account);
    hideTouchBlockPanel();
    fetchServerList();
}

// finishFlow has saved the account already, but the game server's identifier and the server
// entered are known only now, hence the second save. Without a loginType_ there is no record to
// update.
void AccountLoginView::onLoginAccepted(const SM_LoginAck& answer) {
    if (!loginType_) return;
    curSelectedUserAccountInfoTable_ = acceptedRecord(curSelectedUserAccountInfoTable_, answer);
    AccountStore::save(curSelectedUserAccountInfoTable_);
}

void AccountLoginView::showDevelopmentLogin() {
    if (isAtTitle()) return;
    // The layer hangs on the current child, so it disappears with it when fetchServerList shows
    // the connecting notice.
    Node& layer = childView().addLayout("csb/Login/Login_ManualLogin.csb", kOverlayZOrder);
    layer.onClick(layer.guarded(&Node::removeFromParent));
    Node& form = layer.find("Panel_Root");
    // The callback holds the two boxes by Ref, so they live as long as it does.
    form.find("Button_Login")
        .onClick(Sound::Click, guarded([this, name = Ref(form.find<EditBox>("TextField_UserName")),
                                        password = Ref(form.find<EditBox>("TextField_PassWord"))] {
                     logInForDevelopment(name->getText(), password->getText());
                 }));
}

void AccountLoginView::logInForDevelopment(const std::string& userName, const std::string& password) {
    // No record stands for this login, so it must neither change nor reconnect as a stored account.
    loginType_.reset();
    ShellState::getInstance().g_lastLoginUserAccountInfo.clear();
    // The typed name goes where the other flows put the access token, and here the digest goes
    // with it.
    credentials_ = Credentials::ofAccountCenter(userName, AccountService::passwordDigest(password));
    fetchServerList();
}
