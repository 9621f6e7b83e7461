#pragma once

#include <gtest/gtest.h>

#include "protocol/MessageFactory.h"
#include "protocol/Names.h"
#include "protocol/messages/JsonFunction.h"
#include "sandbox/Servers.h"
#include "sandbox/game/Session.h"

inline void PrintTo(const Json& value, std::ostream* out) {
    *out << (value.absent() ? "absent" : value.dump());
}

namespace sandbox {

/// The frame of a request that is named as in scenario files.
inline std::string frameOf(std::string_view name, const Json& content = {}) {
    if (const auto function = protocol::functionOf(name)) {
        const auto call = CM_ReqJsonFunction::create(function->module, function->function, content);
        return protocol::encodeFrame(ClientMsgID::CM_REQ_JSONFUNCTION, call.get());
    }
    const ClientMsgID id = protocol::valueOf<ClientMsgID>(name).value();
    const Ref<Message> message = protocol::createMessage(id);
    EXPECT_TRUE(message->fill(content)) << name;
    return protocol::encodeFrame(id, message.get());
}

/// The last message of each name in `bytes`: its fields, or its payload.
inline Json messagesIn(std::string_view bytes) {
    protocol::FrameDecoder<ServerMsgID> decoder;
    decoder.feed(bytes);
    Json heard = Json::object();
    while (const auto frame = decoder.next()) {
        if (frame->id == ServerMsgID::SM_ACK_JSONFUNCTION) {
            const auto reply = frame->message.as<SM_AckJsonFunction>();
            heard.set(protocol::nameOf(ModuleFunction{reply->getModuleID(), reply->function()}),
                      reply->data());
        } else {
            heard.set(protocol::nameOf(frame->id), frame->message->toJson());
        }
    }
    return heard;
}

/// Servers with the project's start for new characters, and no area's scenario but the test's own.
class SandboxTest : public testing::Test {
protected:
    static constexpr double kStartTime = 1750219200;

    SandboxTest() { start(); }
    void TearDown() override { EXPECT_EQ(backend().faults, std::set<std::string>()); }

    /// With the test's own file "trial", and `areas` of the project's besides the usual.
    void start(std::string_view scenario = "{}", std::vector<std::string> areas = {},
               double startTime = kStartTime) {
        servers_.reset();
        std::vector<JsonFile> files{{"trial", Json::parse(scenario)}};
        for (const std::string name : {"base", "newcomer", "services"}) areas.push_back(name);
        for (const std::string& name : areas) {
            files.push_back({name, readJson(options_.scenarioDir + "/" + name + ".json")});
        }
        const auto content = make<Content>(options_, files);
        content->scenarios.check();
        servers_.emplace(options_, content, Addresses(), startTime);
    }
    Backend& backend() { return servers_->backend(); }

    /// Sends on the current link, and gives what came back.
    Json ask(std::string_view name, const Json& content = {}) {
        link_->receive(frameOf(name, content.isText() ? Json::parse(content.asText()) : content));
        return messagesIn(link_->takeOutput());
    }

    /// Walks the login server and the game server's login, and gives the answer to that.
    Json logIn(const std::string& name, const std::string& password = {},
               const Realm& realm = kAdvancedRealm) {
        link_ = servers_->connect(LinkKind::Login);
        const Json window = ask("CM_SELECT_SERVER", Json::object({{"AreaID", realm.id}}))["SM_OPENWINDOW"];
        const Json admission = ask("CM_CLOSE_WINDOW", window)["SM_SELECT_AREA"];
        link_ = servers_->connect(LinkKind::Game);
        ask("CM_GAME_CONNECT", Json::object({{"SessionID", admission["SessionID"]}}));
        const std::string text = fmt::format("{}/{}/device/0/1/905/0/1.0.1000", name, password);
        return ask("CM_LOGIN", Json::object({{"LoginInfo", text}}))["SM_LOGIN_ACK"];
    }

    /// Enters with the guest's warrior, and gives all that the server sent on that.
    Json enter(const Realm& realm = kAdvancedRealm) {
        logIn(backend().accounts.issueToken(backend().accounts.guestOf("device")), "", realm);
        ask("CM_DB_CREATECHR", R"({"CreateCharInfo": "燕归/1/1"})");
        return ask("CM_SELECTCHR", R"({"SelectCharInfo": "燕归"})");
    }

    Json valueOf(std::string_view expression) { return link_->session()->evaluate(expression, "trial"); }
    void apply(std::string_view rule) { link_->session()->apply(Json::parse(rule), "trial"); }

    Options options_ = optionsBeside(programDir());
    std::optional<Servers> servers_;
    std::shared_ptr<Link> link_;
};

}  // namespace sandbox
