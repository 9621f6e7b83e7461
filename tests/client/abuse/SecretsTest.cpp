/*
 * Plays through login, purchase, reconnect, certification, a gift code and whispers, then searches
 * the log and the data folder's files for what was typed, sent or received on the way. The tests
 * first check that these steps really took place, since a secret that was never in play would be
 * missing for the wrong reason. They then relaunch, collect the texts by place and hand them to
 * `expectNoneIn`. The log lies in the data folder itself, so one listing finds it along with the
 * rest.
 */
#include "app/models/purchase/IAPManagerModel.h"
#include "app/views/login/account/AccountService.h"
#include "base/Log.h"
#include "base/Text.h"
#include "core/Crypto.h"
#include "core/GameController.h"
#include "core/MsgCenter.h"
#include "engine/scene/Director.h"
#include "engine/services/FileUtils.h"
#include "protocol/PanelID.h"
#include "protocol/messages/Local.h"
#include "tests/client/Fixtures.h"
#include "tests/client/login/Newcomer.h"

namespace {

constexpr const char* kPassword = "open_sesame";
constexpr const char* kLog = "client.log";
constexpr const char* kIdCard = "330102199203154417";
constexpr const char* kPhone = "13958127046";

class Secrets : public BeforeStart, public testing::WithParamInterface<Platform> {
protected:
    // The log file is set through a static call, not held by the fixture, so it is set again here,
    // even when a failed assertion ended the test early.
    ~Secrets() override { Log::setFile(""); }

    // Types the password into the real fields, so that it takes the same way as a player's. A
    // failed assertion only leaves this method, so the caller has to check for fatal failures
    // itself.
    void registerAndEnter() {
        showUpdateScreen();
        wait(3);
        tap("Button_Login");
        type("TextField_UserName", "wanderer");
        type("TextField_PassWord", kPassword);
        tap("Button_Register");
        ASSERT_TRUE(playIntoWorld(*this));
    }

    /// Certifies a name and binds a phone with the code that the server hints; gives that code.
    std::string certifyAndBind() {
        open(PanelID::NewActivityManagerFreePanel, Json::object({{"frameID", 7}}));
        settle();
        type("field_name/edit", "林清远");
        type("field_idcard/edit", kIdCard);
        tap("btn_check");
        settle();
        closeAll();
        open(PanelID::NewActivityManagerFreePanel, Json::object({{"frameID", 8}}));
        settle();
        type("field_phone/edit", kPhone);
        tap("btn_code");
        wait(1);
        // The code is what follows this prefix in a text on screen: the prefix with "123456" after
        // it gives "123456". With no such text the code stays empty, which the caller's check of
        // its length catches.
        const std::string told = "验证码已发送：";
        std::string code;
        for (const Ref<Node>& node : shownBelow(*Director::getInstance().getRunningScene())) {
            const std::string shown = textOf(*node).value_or("");
            if (shown.starts_with(told)) code = shown.substr(told.size());
        }
        type("field_code/edit", code);
        tap("btn_bind");
        settle();
        closeAll();
        return code;
    }

    // Looks for each wanted text in each place, and names both on a failure without printing the
    // secret. An empty secret is found in every text, so a value that could not be obtained fails
    // here and does not pass unnoticed.
    static void expectNoneIn(const std::map<std::string, std::string>& places,
                             const std::map<std::string, std::string>& wanted) {
        for (const auto& [place, content] : places) {
            for (const auto& [name, secret] : wanted) {
                // A secret counts as exposed in Base64 too, since that can be undone without a
                // key.
                for (const std::string& form : {secret, Crypto::toBase64(secret)})
                    EXPECT_EQ(content.find(form), std::string::npos) << place << " holds the " << name;
            }
        }
    }

    /// By name, all that would let somebody else in.
    std::map<std::string, std::string> secrets() {
        // The token is the part of the login's text before the first slash: "abc/def" gives "abc".
        // It comes from the first login, while the session number comes from the latest connect.
        // `at(0)` throws if no login was sent.
        std::map<std::string, std::string> found{
            {"password", kPassword},
            {"digest", AccountService::passwordDigest(kPassword)},
            {"token", stringSplit(sent("CM_LOGIN").at(0)["LoginInfo"].asText(), "/").at(0)},
            {"session number", lastSent("CM_GAME_CONNECT")["SessionID"].asText()}};
        // Picks the web server's parameters by the ending of their names, so a new one ending in
        // "key" is covered without a change here.
        for (const auto& [name, value] : servers().web().parameters.members()) {
            if (name.ends_with("key")) found[name] = value.asText();
        }
        return found;
    }
};

TEST_P(Secrets, AreInNoLogAndNoFileAfterLoginPurchaseAndReconnect) {
    restart({.start = StartAt::Nothing, .platform = GetParam()});
    const std::string folder = FileUtils::getInstance().dataFolder() + "/";
    Log::setFile(folder + kLog, Log::Level::Debug);
    ASSERT_NO_FATAL_FAILURE(registerAndEnter());
    answer("CM_RECHARGE_VERIFY");  // the receipt stays pending, and is sent again after the reconnect
    IAPManagerModel::getInstance().doAction_buy(6, 1);
    wait(1);
    servers().cutLinks();
    wait(3);
    ASSERT_TRUE(isInWorld());
    // The second login shows that the reconnect happened, so the log covers that way in as well.
    ASSERT_EQ(sent("CM_LOGIN").size(), 2u);
    const std::string code = certifyAndBind();
    ASSERT_EQ(code.size(), 6u);
    ASSERT_EQ(sent("MODULE_ID_ACCOUNT_PROC FUN_BINGPHONE").size(), 1u);

    std::map<std::string, std::string> wanted = secrets();
    wanted["identity number"] = kIdCard;
    wanted["phone number"] = kPhone;
    wanted["code"] = code;
    const std::vector<Json> receipts = sent("CM_RECHARGE_VERIFY");
    // Receipts are expected on iOS alone. On the other platforms the list is empty, and the
    // receipt check at the end has nothing to look for.
    EXPECT_EQ(receipts.empty(), GetParam() != Platform::Ios);
    // The stored accounts are sealed, but the key lies beside them.
    std::map<std::string, std::string> places{
        {"the last login", GameController::getInstance().getLastLoginUserAccountInfo()},
        {"the accounts", GameController::getInstance().getUserAccountDataJsonStr()}};
    relaunch(StartAt::Nothing);  // writes what is only written on closing
    for (const std::string& file : Disk::list(folder)) places[file] = Disk::read(folder + file).value();

    // `places[kLog]` gives an empty text when the log was not listed, so this catches a missing
    // log as well as an empty one. Without it, a run that logged nothing would pass.
    ASSERT_NE(places[kLog], "");
    expectNoneIn(places, wanted);
    // Quotes and slashes of a receipt would be escaped inside a logged or stored record.
    for (auto& [place, content] : places) {
        // Changes only the collected copies, after the other secrets were looked for. A receipt
        // part `a"b`, stored as `a\"b`, is found again once the backslash is gone.
        std::erase(content, '\\');
        for (const Json& request : receipts)
            EXPECT_EQ(content.find(request["Receipt"].asText()), std::string::npos)
                << place << " holds a receipt";
    }
}

// A suite of its own for a plain `TEST_F`, which runs once and not for each platform. It has no
// parameter, so its tests must not call `GetParam`.
class SecretsInPlay : public Secrets {};

TEST_F(SecretsInPlay, AGiftCodeAndAWhisperAreInNoLogAndACodeInNoFile) {
    restart({});
    const std::string folder = FileUtils::getInstance().dataFolder() + "/";
    Log::setFile(folder + kLog, Log::Level::Debug);
    constexpr const char* kGiftCode = "QX7T-93KD-PLM2";
    constexpr const char* kSaid = "今晚子时城西老槐树下见";
    constexpr const char* kHeard = "口令是青龙白虎";
    goTo("welfare/gift-code");
    type("Node_GiftCode/TextField_Input", kGiftCode);
    tap("Node_GiftCode/Button_GetGift");
    // Proves that the code left the client, so that its absence from the log means something.
    ASSERT_EQ(lastSent("MODULE_ID_UI EXCHANGE_CODE")["code"], kGiftCode);
    closeAll();

    const auto request = LM_OpenPrivateChat::create();
    request->setPlayerName("青衫客");
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_OPEN_PRIVATE_CHAT, request);
    type("edit_input", std::string("/青衫客 ") + kSaid);
    tap("btn_send");
    // Searches within the content, since the text was typed with the receiver's name in front.
    ASSERT_NE(lastSent("CM_SAY")["MsgContent"].asText().find(kSaid), std::string::npos);
    push("SM_TEXTMESSAGE",
         Json::object({{"Type", "MSGTYPE_WHISPER"}, {"MsgSender", "青衫客"}, {"MsgContent", kHeard}}));
    // The whisper has to be on screen, which shows that the client read and handled it before the
    // log is searched.
    ASSERT_TRUE(showsText(kHeard));
    closeAll();
    relaunch(StartAt::Nothing);

    std::map<std::string, std::string> places;
    for (const std::string& file : Disk::list(folder)) places[file] = Disk::read(folder + file).value();
    ASSERT_NE(places[kLog], "");
    expectNoneIn(places, {{"gift code", kGiftCode}});
    // The whispers are looked for in the log alone, whereas the gift code above must be in none of
    // the files.
    expectNoneIn({{kLog, places[kLog]}}, {{"whisper sent", kSaid}, {"whisper heard", kHeard}});
}

INSTANTIATE_TEST_SUITE_P(OnEachPlatform, Secrets,
                         testing::Values(Platform::Windows, Platform::Android, Platform::Ios));

}  // namespace
