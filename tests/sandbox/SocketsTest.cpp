/*
 * Talks to a whole Sandbox over real TCP connections, where the other tests hand frames straight
 * to a link. The test follows a client's path: it fetches the sealed parameters, opens them, and
 * uses the addresses inside to reach a service and the gate.
 */
#include <asio/connect.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include "base/Text.h"
#include "sandbox/Crypto.h"
#include "sandbox/Sandbox.h"
#include "tests/sandbox/SandboxFixture.h"

namespace sandbox {
namespace {

/// Sends the bytes to "host:port", and gives all that comes back until the server hangs up.
std::string converse(const std::string& address, const std::string& bytes) {
    asio::io_context context;
    asio::ip::tcp::socket socket(context);
    const std::vector<std::string> pieces = stringSplit(address, ":");
    asio::connect(socket, asio::ip::tcp::resolver(context).resolve(pieces.at(0), pieces.at(1)));
    asio::write(socket, asio::buffer(bytes));
    std::string answer;
    std::error_code end;
    // With no size given, the read goes on until the server closes, and that close arrives as an
    // error. It is caught in `end`, since the overload without it would throw.
    asio::read(socket, asio::dynamic_buffer(answer), end);
    return answer;
}

Json fetch(std::string_view method, const std::string& url) {
    const std::string address = stringSplit(url, "/").at(2);
    const std::string target = url.substr(url.find(address) + address.size());
    const std::string answer =
        converse(address, fmt::format("{} {} HTTP/1.1\r\nHost: {}\r\n\r\n", method, target, address));
    return Json::parse(answer.substr(answer.find("\r\n\r\n")));
}

TEST(Sockets, TheParametersLeadToTheServicesAndTheGateWhichHangsUpOnGarbage) {
    const Options options = optionsBeside(programDir());
    // Both live at once, so they must not share a parameter address.
    const Sandbox first(options);
    const Sandbox second(options);
    EXPECT_NE(first.parameterURL(), second.parameterURL());

    const Json reply = fetch("GET", second.parameterURL() + "version=1.0.0&packageid=905");
    const Json parameters = Json::parse(unseal(reply["data"].asText(), options.parameterKey).value());
    EXPECT_EQ(fetch("POST", parameters["appstoreverifyurl"].asText() + "/game/gettimestamp")["ret"], 1);

    // These bytes follow a valid request on the same connection. The gate must answer the request
    // and then hang up, or converse would never return.
    const std::string oversized(8, '\xff');
    const Json heard =
        messagesIn(converse(parameters["gamegateip"].asText(), frameOf("CM_REQ_SERVERLIST") + oversized));
    EXPECT_EQ(heard["SM_ACK_SERVERLIST"]["ServerList"].size(), 2);
}

}  // namespace
}  // namespace sandbox
