/*
 * Checks the messages that pass between the game and the platform shell, in both directions. A
 * recording shell keeps the exact text of outgoing calls and plays back prepared answers, and a
 * client built around it makes it the shell that the free functions reach. The cases compare the
 * encodings, the fallbacks when a shell gives no usable answer, and the rules by which incoming
 * messages find their handler.
 */
#include "app/PlatformBridge.h"

#include "app/DeviceInfo.h"
#include "core/Client.h"
#include "core/platform/StandInShell.h"

namespace {

/// Keeps the texts as they cross the bridge.
struct RecordingShell : StandInShell {
    using StandInShell::StandInShell;
    bool recvGameMsg_kiv(const std::string& message) override {
        wire.push_back(message);
        return true;
    }
    std::optional<std::string> recvGameMsg_kiv_sync(const std::string& message) override {
        wire.push_back("sync " + message);
        // The message is already in the record, so the index starts at 0. With three answers the
        // first call takes index 0, the second 1, and the fifth still 2. Messages without an
        // answer count as calls too.
        return answers.empty() ? std::nullopt : answers[std::min(wire.size(), answers.size()) - 1];
    }
    std::vector<std::string> wire;
    /// One for each call in turn; the last one repeats.
    std::vector<std::optional<std::string>> answers;
};

struct Device {
    explicit Device(Platform platform) : shell(make<RecordingShell>(platform)), client({.shell = shell}) {}
    // The shell is declared before the client because members are built in this order and the
    // client receives it; the client is also destroyed first.
    Ref<RecordingShell> shell;
    Client client;
};

}  // namespace

TEST(PlatformBridge, EachPlatformGetsItsOwnEncoding) {
    const std::string login = R"({"cls":"","func":"login","type":"user","data":"{\"loginType\":1}"})";
    // The text stops before the data, since Android carries it as an escaped string and iOS as a
    // nested object. The login's data is a string on both.
    const std::string copy = R"({"cls":"SystemInfo","func":"copyToClipBoard","type":"system","data":)";
    // iOS gets the whole message once more as a string inside an object under "info".
    const auto wrapped = [](const std::string& text) { return Json::object({{"info", text}}).dump(); };
    // Copying goes through the synchronous call on Android, hence the prefix from the recording
    // shell. On the desktop platforms nothing crosses the bridge.
    const std::pair<Platform, std::vector<std::string>> cases[] = {
        {Platform::Android, {login, "sync " + copy + R"("{\"mode\":\"txt\",\"info\":\"云\"}"})"}},
        {Platform::Ios, {wrapped(login), wrapped(copy + R"({"mode":"txt","info":"云"}})")}},
        {Platform::Windows, {}},
        {Platform::Mac, {}}};
    for (const auto& [platform, wire] : cases) {
        const Device device(platform);
        postMsgToPlat_user_login();
        postMsgToPlat_copyToClipBoard("云");
        EXPECT_EQ(device.shell->wire, wire) << platformName(platform);
    }
}

TEST(PlatformBridge, DeviceValuesByPlatform) {
    const struct {
        Platform platform;
        int battery;
        bool hasClientInfo;
        DeviceType type;
        const char *appVersion, *packageID;
    } cases[] = {{Platform::Android, 80, true, DeviceType::android, "1.0.110", "906"},
                 {Platform::Ios, 80, false, DeviceType::ios, "1.0.110", "906"},
                 {Platform::Windows, 0, true, DeviceType::android, "1.0.0", "905"},
                 {Platform::Mac, 0, true, DeviceType::ios, "1.0.0", "905"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(platformName(c.platform));
        const auto shell = make<StandInShell>(c.platform);
        // The shell holds 906 on every platform, yet the desktop cases expect the caller's default
        // of 905, so the setting is not consulted there.
        shell->setAppConfig("app", "game_packageID", "906");
        const Client client({.shell = shell});
        EXPECT_EQ(getBatteryLevel(), c.battery);
        EXPECT_EQ(getClientInfo().has_value(), c.hasClientInfo);
        EXPECT_EQ(getDeviceType(), c.type);
        EXPECT_EQ(getPhoneID(), isPhone() ? shell->getPhoneID() : shell->getSimulatorMacAddress());
        EXPECT_EQ(getApplicationInfo().value().versionCode, c.appVersion);
        EXPECT_EQ(getAppConfig("app", "game_packageID", "905"), c.packageID);
    }
}

TEST(PlatformBridge, AnAndroidShellThatDoesNotAnswer) {
    // The three ways to fail are no answer, text that is no JSON, and an object without the value.
    for (const auto& answer : std::vector<std::optional<std::string>>{std::nullopt, "oops", "{}"}) {
        const Device device(Platform::Android);
        // The first call asks for the phone id and fails, the second yields the network address,
        // and the later ones repeat the bad answer, so the remaining functions show their
        // defaults.
        device.shell->answers = {answer, R"({"value":"02:aa"})", answer};
        EXPECT_EQ(getPhoneID(), "02:aa");  // the network address stands in
        EXPECT_EQ(getSystemInfo("netState").dump(), "0");
        EXPECT_EQ(getClientInfo(), std::nullopt);
        EXPECT_EQ(getAppConfig("app", "key", "fallback"), "fallback");
    }
}

TEST(PlatformBridge, AMessageReachesOnlyItsLatestLiveHandler) {
    Device device(Platform::Android);
    regist_recvMsgFromPlat();
    std::string heard;
    const auto hear = [&](const char* who) {
        // The name is captured by value because it is a parameter that ends with the call, while
        // the record is captured by reference and outlives the handlers.
        return unowned([&, who](const Json& data) { heard += who + data.dump(); });
    };
    const auto deliver = [&](const char* type, const char* func) {
        device.shell->deliver(type, func, 1);
        // Delivered messages wait for the client's step. Taking the record out afterwards leaves
        // it empty for the next delivery.
        device.client.step();
        return std::exchange(heard, "");
    };
    Owner first, second;
    regist_recvMsgCb_pay(first, hear("first"));
    regist_recvMsgCb_pay(second, hear("second"));
    // The second registration has already replaced the first, so ending the older owner must not
    // remove the newer handler.
    first.endSubscriptions();
    EXPECT_EQ(deliver("pay", "cb_pay"), "second1");
    EXPECT_EQ(deliver("pay", "") + deliver("pay", "other") + deliver("", "cb_pay"), "");
    // Text that cannot be parsed has to be dropped without an exception.
    recvMsgFromPlat("not JSON");

    // An owner may register again after ending its subscriptions. This handler displaces the
    // second one although the function differs, so of the two deliveries one is heard and none
    // reaches "second".
    regist_recvMsgCb(first, "pay", "", hear("kind"));
    EXPECT_EQ(deliver("pay", "") + deliver("pay", "cb_pay"), "kind1");

    regist_recvMsgCb_user_login(first, hear("login"));
    // A null callback withdraws the login handler; the logout handler goes with its owner.
    regist_recvMsgCb_user_login(first, nullptr);
    regist_recvMsgCb_user_logout(second, hear("logout"));
    second.endSubscriptions();
    EXPECT_EQ(deliver("user", "cb_login") + deliver("user", "cb_logout"), "");
}
