/*
 * These tests follow messages through the client: server replies and local notices handed out by
 * MsgCenter, clicks on links, requests written to the game server, and the state of the game link
 * as frames arrive, break or stop coming. The Core tests share a listener that writes words into
 * heard, and takeHeard() returns those words and empties the list, so an expected list states both
 * what was delivered and in which order. Link changes and timeouts are worked off in
 * client.step(), while the last test leaves the fixture aside and polls a real socket on the
 * loopback address.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "CoreFixture.h"
#include "core/ActionLink.h"
#include "core/GameController.h"
#include "core/HTMLLabel.h"
#include "core/Requests.h"
#include "protocol/messages/JsonFunction.h"
#include "protocol/messages/Local.h"

namespace {

constexpr ModuleID kSign = ModuleID::MODULE_ID_SIGN;

TEST_F(Core, ListenersOfEveryKindHearAReplyInTheOrderOfRegistration) {
    // A second owner of listeners, so that one call can remove its registration while those of
    // listener stay.
    const Ref<Model> leaver = make<Model>();
    listener->onReply(kSign, 2, note("function"));
    listener->onNet(NetMsgID::SM_ACK_JSONFUNCTION, note("all"));
    listener->onReply(kSign, 3, note("other function"));
    listener->onReply(ModuleID::MODULE_ID_UI, note("other module"));
    listener->onReply(kSign, note("module"));
    // This callback changes the listeners while the reply is being handed out. It removes leaver,
    // whose turn would come next, and adds one more. Neither "removed" nor "late" is expected
    // below: a removal counts at once, and an addition is not served by the message already under
    // way.
    listener->onReply(
        kSign, 2, unowned([leaver, stayer = listener.get(), late = note("late")](const Json& data) {
            EXPECT_EQ(data["day"], 4);
            MsgCenter::getInstance().removeNetMsgListener(NetMsgID::SM_ACK_JSONFUNCTION, *leaver);
            stayer->onReply(kSign, 2, late);
        }));
    leaver->onReply(kSign, 2, note("removed"));

    const auto reply = SM_AckJsonFunction::create(kSign, 2, R"({"day":4})");
    MsgCenter::getInstance().deliverNetMsg(NetMsgID::SM_ACK_JSONFUNCTION, reply);
    EXPECT_EQ(takeHeard(), (Words{"function", "all", "module"}));
    // The same reply under another message ID reaches nobody, so it is the ID, not the type of the
    // message, that opens the way to the onReply listeners.
    MsgCenter::getInstance().deliverNetMsg(NetMsgID::SM_LG_JSONFUNCTION, reply);
    EXPECT_EQ(takeHeard(), Words{});
}

TEST_F(Core, LocalJsonMessagesNeedARecordAndANumberAboveTheBase) {
    listener->onLocal(LocalMsgID::LM_KIV_JSON_MSG_BASEID, note("base"));
    listener->onKiv(LocalMsgID::LM_KIV_ACTION_OPEN_PANEL,
                    unowned([log = &heard](const Json& record) { log->push_back(record.dump()); }));
    // The base number itself is refused even with a good record, so "base" is never heard.
    postKivMsg(LocalMsgID::LM_KIV_JSON_MSG_BASEID, Json::object());
    // Text that would parse as JSON is still a string and not a record. It is dropped, and panelID
    // 1 is missing from the result.
    postKivMsg(LocalMsgID::LM_KIV_ACTION_OPEN_PANEL, R"({"panelID":1})");
    postKivMsg(LocalMsgID::LM_KIV_ACTION_OPEN_PANEL, Json::object({{"panelID", 2}}));
    // These two posts go round postKivMsg. Together they add a single call, with an empty record.
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_KIV_ACTION_OPEN_PANEL);
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_KIV_ACTION_OPEN_PANEL, LM_GeneralInfo::create());
    EXPECT_EQ(heard, (Words{R"({"panelID":2})", "{}"}));
}

TEST_F(Core, ATappedLinkIsPostedAndNamesItsLabelMeanwhile) {
    const Ref<HTMLLabel> label =
        HTMLLabel::create("去<link data='|action:,shop' text='商城'/>", {200, 0}, 18);
    // The callback assigns to the log instead of appending, so each click replaces the words of
    // the one before. "named" follows only if tappedLabel() is this very label while the click is
    // being delivered.
    listener->onLocal<LM_ClickLinkNode>(LocalMsgID::LM_CLICK_LINK_NODE,
                                        unowned([log = &heard, tapped = label.get()](const auto& click) {
                                            *log = {click.getLinkText(), click.getextData()};
                                            if (HTMLLabel::tappedLabel().get() == tapped)
                                                log->push_back("named");
                                        }));
    label->clickLinkNode();
    EXPECT_EQ(heard, (Words{"商城", "|action:,shop", "named"}));
    EXPECT_FALSE(HTMLLabel::tappedLabel());
    postLinkClick("商城", "|action:,shop");
    EXPECT_EQ(heard, (Words{"商城", "|action:,shop"})) << "a click that no label made names none";
}

TEST(ActionLink, KeywordsCompareWholeAndIdentifiersAreWholeNumbers) {
    // Each pair holds link data and what is read from it: the keyword, then the id after a space,
    // or "none" if the data is refused. "item406" splits into item and 406. "item4x" and "item-4"
    // are refused whole instead of being cut down to the part that fits, and so is a number with
    // far too many digits.
    const std::pair<const char*, const char*> cases[] = {
        {"|action:,draw", "draw"},
        {"|action:,item406", "item 406"},
        {"|action:,drawing", "drawing"},
        {"|action:,item4x", "none"},
        {"|action:,item-4", "none"},
        {"|action:,", "none"},
        {"|action:,item99999999999999999999", "none"},
        {"action:,draw", "none"},
        {"", "none"},
    };
    for (const auto& [data, expected] : cases) {
        const std::optional<ActionLink> link = ActionLink::read(data);
        const std::string read =
            !link ? "none" : link->keyword + (link->id ? " " + std::to_string(*link->id) : std::string());
        EXPECT_EQ(read, expected) << data;
    }
    EXPECT_FALSE(ActionLink::read("|action:,drawx")->is("draw"));
}

TEST_F(Core, ARequestCarriesItsPayloadAsText) {
    enterGame();
    // A string goes out letter for letter, spaces included, while an object is written compactly.
    // An empty value and a bare number give empty text, but an empty array still counts as a
    // payload.
    const std::pair<Json, std::string> cases[] = {{{}, ""},
                                                  {R"({ "a": 1 })", R"({ "a": 1 })"},
                                                  {Json::object({{"itemid", 141}}), R"({"itemid":141})"},
                                                  {Json::array(), "[]"},
                                                  {5, ""}};
    for (const auto& [payload, text] : cases) {
        JsonMsg_postToGameServer(kSign, 1, payload);
        EXPECT_EQ(server().outgoing.next().value().message.as<CM_ReqJsonFunction>()->getJsonData(), text);
    }
}

TEST_F(Core, WhatCannotBeSentIsDroppedAndNeverQueued) {
    NetManager& net = NetManager::getInstance();
    // Neither of the two plain messages goes out: the first has no link at all, the second comes
    // before any step has run for the new one.
    net.sendMsgToGameServer(NetMsgID::CM_DB_QUERYCHR);
    net.connectGameServer("game", 7000);
    net.sendMsgToGameServer(NetMsgID::CM_DB_QUERYCHR);
    client.step();
    JsonMsg_postToGameServer(kSign, 1);
    enterGame();
    // Had any of the three earlier messages been queued, it would surface here, now that the game
    // is entered.
    EXPECT_FALSE(server().outgoing.next());

    GameController::getInstance().leaveGame();
    // After leaving, the JSON request is dropped but the plain message still goes out. The first
    // needs a player in the game, the second just an open link.
    JsonMsg_postToGameServer(kSign, 1);
    net.sendMsgToGameServer(NetMsgID::CM_DB_QUERYCHR);
    EXPECT_EQ(server().outgoing.next().value().id, NetMsgID::CM_DB_QUERYCHR);
    EXPECT_FALSE(server().outgoing.next());
}

class CoreLinks : public Core {
protected:
    // The words are registered before any test connects, so "up" is heard for the first link too.
    CoreLinks() {
        listener->onNet(NetMsgID::GAME_SERVER_CONNECTED, note("up"));
        listener->onNet(NetMsgID::GAME_SERVER_DISCONNECTED, note("down"));
        listener->onNet(NetMsgID::GAME_SERVER_CONNECTFAILED, note("failed"));
        listener->onNet(NetMsgID::SM_KICKOFF, note("kick"));
        listener->onLocal(LocalMsgID::LM_START_AUTORECONNECT, note("reconnect"));
    }
};

TEST_F(CoreLinks, ABadFrameClosesTheLinkAfterTheGoodOnesBeforeIt) {
    enterGame();
    queue(NetMsgID::SM_KICKOFF);
    // Eight bytes of 0xff do not form a frame. The kick queued before them is still heard, and the
    // two pushed after them are not, as the link is closed by then.
    server().incoming += std::string(8, '\xff');
    push(NetMsgID::SM_KICKOFF);
    push(NetMsgID::SM_KICKOFF);
    EXPECT_EQ(heard, (Words{"up", "kick", "down", "reconnect"}));
}

TEST_F(CoreLinks, OnlyALossInTheGameOrAJumpAsksForAReconnect) {
    NetManager& net = NetManager::getInstance();
    // Nothing was connected before, so this attempt fails, but the failure is told in the next
    // step and not inside the call.
    net.reconnectGameServer();
    EXPECT_EQ(heard, Words{});
    client.step();
    EXPECT_EQ(takeHeard(), Words{"failed"});

    connect();
    // The link is up but the game is not entered, so the loss gives "down" without "reconnect".
    server().state = Connection::State::Closed;
    client.step();
    EXPECT_EQ(takeHeard(), (Words{"up", "down"}));

    net.reconnectGameServer();
    enterGame();
    // The argument marks a jump: "reconnect" follows although the client itself closes the link.
    // Without it, as in the next test, a close from this side gives "down" alone.
    net.disconnectGameServer(true);
    EXPECT_EQ(takeHeard(), Words{"up"});
    client.step();
    EXPECT_EQ(takeHeard(), (Words{"down", "reconnect"}));
}

TEST_F(CoreLinks, AListenerThatClosesTheLinkHearsNoMoreOfIt) {
    enterGame();
    listener->onNet(NetMsgID::SM_KICKOFF, [] { NetManager::getInstance().disconnectGameServer(); });
    queue(NetMsgID::SM_KICKOFF);
    // Two kicks are sent and the server's end is closed as well. The first kick closes the link,
    // so the second is never heard, and "down" is told once although both ends closed.
    server().state = Connection::State::Closed;
    push(NetMsgID::SM_KICKOFF);
    client.step();
    EXPECT_EQ(heard, (Words{"up", "kick", "down"}));
}

TEST_F(CoreLinks, AServerThatOwesAnAnswerIsAskedIfItIsThereAndLostWhenSilent) {
    // Sixty steps make a second, so 4.9 seconds are 294 steps and the 0.2 after them 12 more,
    // which carries the clock just past the five-second mark.
    const auto stepFor = [this](double seconds) {
        for (int step = 0; step < seconds * 60; ++step) client.step();
    };
    // Reading takes the frames out, so each call reports what was sent since the last one.
    const auto sentIDs = [this] {
        std::vector<ClientMsgID> ids;
        while (const auto frame = server().outgoing.next()) ids.push_back(frame->id);
        return ids;
    };
    using enum ClientMsgID;
    enterGame();
    stepFor(60);
    EXPECT_EQ(sentIDs(), std::vector<ClientMsgID>{}) << "nothing is owed, so silence is no fault";

    // A request leaves an answer owed. After five silent seconds the client sends one keepalive,
    // and the server's reply to it settles the debt, so the next minute is quiet again.
    JsonMsg_postToGameServer(kSign, 1);
    stepFor(4.9);
    EXPECT_EQ(sentIDs(), std::vector{CM_REQ_JSONFUNCTION});
    stepFor(0.2);
    EXPECT_EQ(sentIDs(), std::vector{CM_KEEPALIVE});
    push(NetMsgID::SM_KEEPALIVE);
    stepFor(60);
    EXPECT_EQ(sentIDs(), std::vector<ClientMsgID>{}) << "the answer shows that the request was read";

    // A late answer is still an answer, however long it took.
    JsonMsg_postToGameServer(kSign, 1);
    // Twice 14 seconds is more than the 15 that end a link, but the kick in between settles the
    // debt.
    stepFor(14);
    push(NetMsgID::SM_KICKOFF);
    stepFor(14);
    EXPECT_EQ(takeHeard(), (Words{"up", "kick"}));

    // Half a frame, and then nothing.
    push(NetMsgID::SM_KEEPALIVE);
    // The first five bytes of a frame leave the rest owed. The silence is borne for 14.9 seconds
    // and has ended the link by 15.1.
    server().incoming += protocol::encodeFrame(NetMsgID::SM_KICKOFF).substr(0, 5);
    stepFor(14.9);
    EXPECT_EQ(takeHeard(), Words{});
    stepFor(0.2);
    EXPECT_EQ(takeHeard(), (Words{"down", "reconnect"}));
}

TEST(TcpLink, ConnectsExchangesBytesAndNoticesTheEnd) {
    using State = Connection::State;
    const int door = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    // The address names no port, so the system picks a free one, and getsockname reads it back for
    // connect.
    ASSERT_EQ(bind(door, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(door, reinterpret_cast<sockaddr*>(&address), &size);

    const Ref<LinkTransport> transport = makeTcpTransport();
    std::string received;
    // Polls up to 5000 times with a millisecond between, then gives back the former state, so a
    // link that hangs fails the expectation instead of blocking the test.
    const auto stateAfter = [&](State former, Connection& connection) {
        State state = former;
        for (int wait = 0; wait < 5000 && (state = connection.poll(received)) == former; ++wait) usleep(1000);
        return state;
    };
    const auto connect = [&] { return transport->connect("127.0.0.1", ntohs(address.sin_port)); };
    connect();  // given up while it is still connecting
    // The port is bound but nobody listens on it yet, so the connection is refused.
    EXPECT_EQ(stateAfter(State::Connecting, *connect()), State::Failed);

    // With a backlog the system completes the connection by itself, which is why Open can be
    // awaited before accept is called.
    listen(door, 1);
    const Ref<Connection> connection = connect();
    ASSERT_EQ(stateAfter(State::Connecting, *connection), State::Open);
    connection->send("ping");
    const int peer = accept(door, nullptr, nullptr);
    char echo[4];
    ASSERT_EQ(recv(peer, echo, sizeof echo, MSG_WAITALL), 4);
    send(peer, echo, sizeof echo, 0);
    // The peer closes right behind its echo, so the client has to hand over the four bytes as well
    // as notice the end.
    close(peer);
    close(door);
    EXPECT_EQ(stateAfter(State::Open, *connection), State::Closed);
    EXPECT_EQ(received, "ping");
}

}  // namespace
