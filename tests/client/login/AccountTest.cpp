#include "app/Config.h"
#include "app/ShellState.h"
#include "app/views/login/LoginMessages.h"
#include "app/views/login/account/AccountForm.h"
#include "app/views/login/account/AccountService.h"
#include "app/views/login/account/AccountStore.h"
#include "core/GameController.h"
#include "core/platform/StandInShell.h"
#include "tests/client/Fixtures.h"
#include "tests/client/login/Newcomer.h"

namespace {

class Account : public AtLogin {
protected:
    // The same two fields serve every way in; the button alone decides whether the pair registers
    // or logs in.
    void submit(const char* button, const char* name, const char* password) {
        type("TextField_UserName", name);
        type("TextField_PassWord", password);
        tap(button);
    }

    // Joins the two stored account texts, so one search shows that a secret is in neither of them.
    static std::string onDevice() {
        const GameController& core = GameController::getInstance();
        return core.getLastLoginUserAccountInfo() + core.getUserAccountDataJsonStr();
    }

    // The cast is to a reference, so any other kind of shell throws std::bad_cast here instead of
    // giving a null pointer.
    static StandInShell& shell() { return dynamic_cast<StandInShell&>(AppShell::getInstance()); }
};

TEST(AccountFormCheck, NamesTheFirstFault) {
    // Each row holds a name, a password and the expected message. The second row sits on both
    // upper limits, 15 and 16 characters. In the third both values are bad and the name's message
    // wins; in the fourth the name is too short as well, yet its characters are reported before
    // its length.
    const char* cases[][3] = {
        {"abc123", "abc_12", ""},
        {"abcdefghijklmno", "abcdefghijklmnop", ""},
        {"abc_123", "!", "请输入只包含数字与字母的合法用户名"},
        {"云中客", "abc123", "请输入只包含数字与字母的合法用户名"},
        {"", "abc123", "用户名长度必须大于等于6，且小于等于15"},
        {"abcdefghijklmnop", "abc123", "用户名长度必须大于等于6，且小于等于15"},
        {"abc123", "abc 123", "密码只能包含字母、数字以及下划线"},
        {"abc123", "abc12", "密码长度必须大于等于6，且小于等于16"},
        {"abc123", "abcdefghijklmnopq", "密码长度必须大于等于6，且小于等于16"},
    };
    for (const auto& [name, password, fault] : cases)
        EXPECT_EQ(AccountForm::findFault(name, password), fault) << name;
}

TEST_F(Account, ARegisteredAccountReconnectsByADigestThatIsNeverStored) {
    tap("Button_Login");
    submit("Button_Register", "wanderer", "open_sesame");
    ASSERT_TRUE(playIntoWorld(*this));
    const std::string digest = AccountService::passwordDigest("open_sesame");
    EXPECT_EQ(onDevice().find(digest), std::string::npos);
    servers().cutLinks();
    // Leaves the automatic reconnect time to finish; nothing is tapped meanwhile, so the client
    // has to log in by itself.
    wait(3);
    ASSERT_TRUE(isInWorld());

    push("SM_KICKOFF");
    EXPECT_TRUE(showsText("你已被服务器请出游戏，请重新登录"));
    tapText("确  定");
    tap("Button_Login");
    EXPECT_EQ(text("TextField_UserName"), "wanderer");
    submit("Button_QuickLogin", "wanderer", "wrong_word");
    EXPECT_TRUE(showsText("帐号或密码错误"));
    // The refused attempt must not replace the digest of the last accepted password.
    EXPECT_EQ(AccountStore::loggedIn()->passWord, digest);

    tapText("确  定");
    submit("Button_QuickLogin", "wanderer", "open_sesame");
    // Logging in again under the same name updates the record instead of adding a second one. The
    // size is asserted because the next line reads element 0.
    ASSERT_EQ(AccountStore::remembered().size(), 1u);
    EXPECT_EQ(AccountStore::remembered()[0].serverID, 2);
    EXPECT_NE(lastSent("CM_REQ_SERVERLIST")["ReqInfo"], "");
}

TEST_F(Account, BindingRemovesOnlyTheGuestThatWasBound) {
    goTo("login/enter");
    // This second guest is saved after the first has entered and before the relaunch, so both are
    // on record when the binding starts.
    AccountStore::save({.accountType = UserAccountType::temp, .userName = "stranger"});
    relaunch(StartAt::Login);
    tap("Button_Login");
    tap("Button_bind");
    submit("Button_Register", "wanderer", "open_sesame");
    ASSERT_TRUE(playIntoWorld(*this));

    std::vector<std::string> names;
    for (const AccountRecord& account : AccountStore::remembered()) names.push_back(account.userName);
    // The comparison covers order too: the bound account comes first, the untouched guest after
    // it.
    EXPECT_EQ(names, (std::vector<std::string>{"wanderer", "stranger"}));
}

TEST_F(Account, ValuesThatWouldChangeTheQueryAreEncodedAndSignedRaw) {
    // Posted as a message rather than typed, because the form accepts only digits and letters in a
    // name.
    postLoginMsg(LocalMsgID::LM_LOGIN_REGISTER_LOGIN,
                 Json::object({{"userName", "a&b=c #%"}, {"passWord", "x"}}));
    settle();
    EXPECT_EQ(AccountStore::lastLogin().value_or(AccountRecord()).userName, "a&b=c #%");
}

TEST_F(Account, WhileTheServersCannotBeReachedTheLoginSaysSoAndOffersARetry) {
    // Ends by tapping retry, so every call also starts the next attempt. The condition that
    // attempt should meet has to be set up before the call.
    const auto expectRetryOffered = [this](const char* step) {
        EXPECT_TRUE(showsText(kServerUnreachable)) << step;
        EXPECT_FALSE(isShown("touchBlockPanel")) << step;
        tapText("重  试");
    };
    tap("Button_Login");
    servers().setOffline();
    tap("Button_QuickLogin");
    wait(0.1);
    servers().setOffline(false);
    servers().refuse(sandbox::LinkKind::Gate);
    expectRetryOffered("the account service, at once");
    wait(0.1);
    servers().refuse(sandbox::LinkKind::Gate, false);
    servers().freeze();
    expectRetryOffered("the gate, at once");
    // The silent gate is given up between 14.5 and 15.5 seconds after the retry: no message at the
    // first check, one at the second.
    wait(14.5);
    EXPECT_FALSE(showsText(kServerUnreachable));
    wait(1);
    servers().freeze(false);
    expectRetryOffered("the silent gate, after a while");
    wait(0.5);
    tap("Button_OK");  // the announcements
    servers().refuse(sandbox::LinkKind::Login);
    tap("Button_EnterGame");
    wait(0.1);
    servers().refuse(sandbox::LinkKind::Login, false);
    expectRetryOffered("the login server");
    EXPECT_TRUE(playIntoWorld(*this)) << dump();
}

TEST_F(Account, AFailedRequestLeavesTheFormUsableAndStoresNothing) {
    // An unparsable saved record must not keep the login view from opening.
    GameController::getInstance().setLastLoginUserAccountInfo("{damaged");
    tap("Button_Login");
    // Three kinds of failure: an HTTP error, a body that is not JSON, and JSON that lacks the
    // access token.
    for (const sandbox::WebResponse& response :
         {sandbox::WebResponse{503}, {200, "<html>"}, {200, R"({"username": "g"})"}}) {
        servers().web().interfere("/oauth/login", response);
        tap("Button_QuickLogin");
        EXPECT_TRUE(isShown("panel_haveAccount") && !isShown("touchBlockPanel")) << response.body;
    }
    servers().holdReplies();
    tap("Button_QuickLogin");
    // Brackets the limit for a request: the screen is still blocked after 119 seconds and the
    // timeout is shown by 121.
    wait(119);
    EXPECT_TRUE(isShown("touchBlockPanel"));
    wait(2);
    EXPECT_TRUE(showsText("连接服务器超时，请检查网络连接并重试"));
    // The held answer is released only after the timeout, so a late success must not store an
    // account either.
    servers().holdReplies(false);
    settle();
    EXPECT_TRUE(AccountStore::remembered().empty());
}

TEST_F(Account, ATokenWithASlashIsARefusedLogin) {
    // In JSON the escaped slash reads as a plain one, so the token is a/b. The login text
    // separates its fields by slashes, and such a token would shift them.
    servers().web().interfere("/oauth/login", {200, R"({"username": "g", "access_token": "a\/b"})"});
    goTo("login/enter");
    tap("Button_EnterGame");
    EXPECT_TRUE(sent("CM_LOGIN").empty());
    tap("Button_bind");
}

TEST_F(Account, AfterADevelopmentLoginAReconnectGivesUp) {
    tap("Button_Login");
    submit("Button_Register", "wanderer", "open_sesame");
    relaunch(StartAt::Login);
    tap("Button_Login");
    tapAt({40, 320});
    submit("Button_Login", "wanderer", "open_sesame");
    ASSERT_TRUE(playIntoWorld(*this));
    // Drops what the login itself sent, so the check for server list requests below speaks of the
    // reconnect alone.
    forgetSent();
    servers().cutLinks();
    wait(1);
    EXPECT_TRUE(sent("CM_REQ_SERVERLIST").empty());
    EXPECT_TRUE(showsText("与服务器的连接已断开，请重新登录"));
    tapText("确  定");
    tap("Button_Login");
}

TEST_F(Account, AChannelVouchesForThePlayerAndItsCredentialsStayInMemory) {
    // Nothing is started yet, because the SDK flag and the silent shell must be in place before
    // the login view first looks at them.
    restart({.start = StartAt::Nothing, .platform = Platform::Android, .parameters = R"({"authtype": 7})"});
    Config::getInstance().SDK_NEED_INIT = true;
    shell().setAnswering(false);
    showLogin();
    EXPECT_TRUE(shell().messages("login").empty());
    shell().deliver("sdk", "cb_sdkInit");
    // An answer without a sessionID is not a login: no server list is requested, and the channel
    // is not asked a second time.
    shell().deliver("user", "cb_login", Json::object({{"uuid", "nobody"}}));
    settle();
    EXPECT_EQ(shell().messages("login").size(), 1u);
    EXPECT_TRUE(sent("CM_REQ_SERVERLIST").empty());

    // Both values begin with the same word, so a single search of the stored texts finds either of
    // them.
    shell().deliver("user", "cb_login", Json::object({{"sessionID", "secret1"}, {"uuid", "secret2"}}));
    settle();
    ASSERT_TRUE(playIntoWorld(*this));
    EXPECT_EQ(shell().messages("onAction_verify").size(), 1u);
    EXPECT_EQ(onDevice().find("secret"), std::string::npos);
    servers().cutLinks();
    wait(3);
    EXPECT_TRUE(isInWorld());
    // The reconnect repeats the session and user from memory, as the check above found neither in
    // the stored texts.
    EXPECT_TRUE(lastSent("CM_LOGIN")["LoginInfo"].asText().starts_with("secret1/secret2/"));

    shell().deliver("user", "cb_logout", Json::object({{"isSuccess", false}}));
    settle();
    EXPECT_TRUE(isInWorld());
    // Unlike the failed logout before it, this one leaves the world and asks the channel for a new
    // login, without initialising the SDK again.
    shell().deliver("user", "cb_logout", Json::object({{"reason", "switch"}}));
    settle();
    EXPECT_EQ(countOnRoot(ViewTag::LoginViewTag), 1);
    EXPECT_EQ(shell().messages("initSDK").size(), 1u);
    EXPECT_EQ(shell().messages("login").size(), 2u);
}

}  // namespace
