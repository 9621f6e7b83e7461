/*
 * Checks how the server's start parameters and the program's own configuration turn into
 * addresses, ports and switches. Each case decodes a small JSON object into a freshly reset
 * singleton and reads the fields. The last test applies configuration in steps, where later values
 * build on earlier ones.
 */
#include "app/ServerConfig.h"

#include "app/Config.h"
#include "base/Runtime.h"

namespace {

const ServerConfig& decoded(const char* parameters) {
    // Without the reset a field that the next object leaves out would keep the value of the case
    // before. The reference returned is to be read before the next call.
    ServerConfig::reset();
    ServerConfig::getInstance().decodeServerParametor(Json::parse(parameters));
    return ServerConfig::getInstance();
}

}  // namespace

TEST(ServerParameters, APortThatIsNoneKeepsTheDefault) {
    const Runtime runtime;
    // A second colon ends the port, so "5000:9" gives 5000. Letters and 70000, which is above
    // 65535, leave the default of 4300, and the host is kept in each case.
    const std::pair<const char*, int> cases[] = {{"gate.example", 4300},
                                                 {"gate.example:5000:9", 5000},
                                                 {"gate.example:x", 4300},
                                                 {"gate.example:70000", 4300}};
    for (const auto& [address, port] : cases) {
        const ServerConfig& server = decoded(Json::object({{"gamegateip", address}}).dump().c_str());
        EXPECT_EQ(server.DNS_SERVER_IP, "gate.example");
        EXPECT_EQ(server.DNS_SERVER_PORT, port) << address;
    }
}

TEST(ServerParameters, SwitchesAndNumbers) {
    const Runtime runtime;
    EXPECT_TRUE(decoded(R"({"hotup":"true"})").HOTUP);
    // The switch needs the exact lower-case string; a JSON true, "1" or a missing field leaves it
    // off.
    for (const char* off : {R"({"hotup":"True"})", R"({"hotup":true})", R"({"hotup":"1"})", "{}"}) {
        EXPECT_FALSE(decoded(off).HOTUP) << off;
    }
    EXPECT_EQ(decoded(R"({"authtype":"5"})").LOGIN_TYPE, AuthType::authPortalD);
    // Text that is no number falls back to the account centre.
    EXPECT_EQ(decoded(R"({"authtype":"channel"})").LOGIN_TYPE, AuthType::authAccountCenter);
    EXPECT_EQ(decoded(R"({"paytype":"2"})").PAY_TYPE, 2);
    EXPECT_EQ(decoded(R"({"updateurl":"http://u/up"})").minClientURL("a.zip"), "http://u/up/minclient/a.zip");
}

TEST(ServerParameters, OnlyTheSandboxModeOrAGivenAddressLeavesTheProductionService) {
    const Runtime runtime;
    Config& config = Config::getInstance();
    config.apply(Json::object({{"productionService", "http://live"}, {"sandboxService", "http://trial"}}));
    for (const int mode : {-1, 0, 1, 2}) {
        // This changes the mode alone. The two service addresses stay from the first call, and the
        // request address is built anew from them; of these modes just 1 picks the sandbox.
        config.apply(Json::object({{"LOGIN_SERVER_MODE", mode}}));
        EXPECT_EQ(config.g_parametorRequestURL,
                  (mode == 1 ? "http://trial" : "http://live") + std::string("/game/clientinfo2/?"));
    }
    // An address that is given outright wins over the one derived from the mode.
    config.apply(Json::object({{"LOGIN_SERVER_MODE", 2}, {"g_parametorRequestURL", "http://own/?"}}));
    EXPECT_EQ(config.g_parametorRequestURL, "http://own/?");
}
