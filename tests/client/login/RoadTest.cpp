/*
 * Follows the connection from start-up through gate, login server and game server into the world,
 * and breaks it at each stage. The OverSockets tests run against real sockets and real time, so
 * they poll with playUntil up to a deadline. CutLink and Reconnect use the fixture's own servers
 * and advance the client with wait. CutLink runs every row of kCuts twice, once during a login by
 * hand and once during an automatic reconnect. Reconnect covers retry limits, silent or restarted
 * servers, and jumps between servers.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include "app/Config.h"
#include "app/ServerConfig.h"
#include "app/ShellState.h"
#include "core/GameController.h"
#include "core/HTMLLabel.h"
#include "core/MainPlayerModel.h"
#include "core/NetManager.h"
#include "core/Requests.h"
#include "engine/services/Disk.h"
#include "engine/services/FileUtils.h"
#include "protocol/Frame.h"

#include "sandbox/Sandbox.h"
#include "sandbox/rules/Outgoing.h"
#include "startup/UpdateView.h"
#include "tests/client/Fixtures.h"
#include "tests/client/login/Newcomer.h"

namespace {

using enum ServerMsgID;

/// Plays on as a guest until `done`, for a minute at most. False when it never came.
bool playUntil(Driver& player, bool (*done)()) {
    // Real time is measured because the servers answer over sockets; the steady clock is not moved
    // by changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    do {
        // The body runs before the condition is first asked, so at least one step is played even
        // when it already holds.
        player.step();
        tapOnward(player);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (!done() && std::chrono::steady_clock::now() < deadline);
    // Asked again rather than inferred from the deadline, so a condition met on the last turn
    // still counts.
    return done();
}

/// A client of servers behind sockets, from its update screen on.
struct SocketsClient {
    // Members are initialised before this body runs, so the client and the watcher exist when the
    // error signal is connected. Any error the client reports then fails the running test.
    explicit SocketsClient(const sandbox::Sandbox& servers, Platform platform = Platform::Windows)
        : client({.platform = platform}) {
        client.runtime().errorReported.connect(*watcher,
                                               [](const std::string& error) { ADD_FAILURE() << error; });
        // Both addresses must be set before the update view opens, since the client sets out from
        // there.
        Config::getInstance().g_parametorRequestURL = servers.parameterURL();
        Config::getInstance().trackingService =
            "http://127.0.0.1:1";  // a phone's first run stays on this host
        ShowUpdateView();
    }

    Client client;
    Ref<Owner> watcher = make<Owner>();
    Driver player;
};

// The login type is given only to the servers, as a start parameter. Finding it in the client's
// ServerConfig at the end shows that the parameters were really fetched.
void enterOverSockets(Platform platform, AuthType loginType) {
    sandbox::Options options = sandbox::optionsBeside(FileUtils::programFolder());
    options.parameters = {{"authtype", Json(loginType).dump()}};
    // Declared before the client, so it is destroyed after it and the client never outlives its
    // servers.
    const sandbox::Sandbox servers(options);
    SocketsClient playing(servers, platform);
    Driver& player = playing.player;

    ASSERT_TRUE(playUntil(player, isInWorld)) << player.dump();
    EXPECT_EQ(ServerConfig::getInstance().LOGIN_TYPE, loginType);
    EXPECT_EQ(MainPlayerModel::getInstance().getName(),
              GameController::getInstance().getSelectedCharacterName());
}

TEST(OverSockets, ANewcomerGetsFromStartUpIntoTheWorld) {
    enterOverSockets(Platform::Windows, AuthType::authAccountCenter);
}

TEST(OverSockets, APhoneGetsThereThroughItsChannel) {
    enterOverSockets(Platform::Android, AuthType::authPortalD);
}

TEST(OverSockets, AStoppedServerIsLostAndARestartedOneFoundWhereItWas) {
    // Declared first so that the folder outlasts both sets of servers that save into it.
    const Disk::TemporaryFolder folder;
    sandbox::Options options = sandbox::optionsBeside(FileUtils::programFolder());
    options.saveDir = folder.path();
    auto servers = std::make_unique<sandbox::Sandbox>(options);
    SocketsClient playing(*servers);
    Driver& player = playing.player;
    ASSERT_TRUE(playUntil(player, isInWorld)) << player.dump();
    const std::string name = MainPlayerModel::getInstance().getName();

    servers->pause();
    // Gives the paused server a request to leave unanswered, which is how the client comes to
    // notice the silence.
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_SIGN, 1);
    EXPECT_TRUE(playUntil(player, [] { return countOnRoot(ViewTag::AutoReconnectViewTag) == 1; }));
    servers->pause(false);
    ASSERT_TRUE(playUntil(player, isInWorld)) << player.dump();

    // The ports are read while the old servers still exist, so the new ones open where the client
    // will look for them.
    options.ports = servers->ports();
    // Destroyed before the replacement is built. A plain assignment would construct the new
    // servers first, while the old ones still held the ports.
    servers.reset();
    servers = std::make_unique<sandbox::Sandbox>(options);
    // The loss has to be seen first; otherwise the next wait could succeed at once on the world
    // that is about to vanish.
    EXPECT_TRUE(playUntil(player, [] { return !isInWorld(); }));
    ASSERT_TRUE(playUntil(player, isInWorld)) << player.dump();
    EXPECT_EQ(MainPlayerModel::getInstance().getName(), name);
}

/// The servers hang up as the client hears `event` for the `turn`th time, before it can answer.
struct Cut {
    // Also becomes the name of the test instance, so it must be unique and made of letters, digits
    // or underscores.
    const char* step;
    ServerMsgID event;
    // Counted from 1, because the count is raised before it is compared.
    int turn;
    /// Otherwise it ends on the login view.
    bool loginGoesOn;
    // Otherwise a cut during the automatic reconnect ends on the login view.
    bool reconnectGoesOn;
};

// The rows follow the order of the way in. SM_OPENWINDOW comes twice, so its turn tells the rows
// apart: 1 is the agreement, 2 the login window. Only CharacterList ends on the login view in both
// tests.
constexpr Cut kCuts[] = {
    {"GateConnected", DNS_SERVER_CONNECTED, 1, true, true},
    {"ServerList", SM_ACK_SERVERLIST, 1, true, true},
    {"LoginConnected", LOGIN_SERVER_CONNECTED, 1, false, true},
    {"Agreement", SM_OPENWINDOW, 1, false, true},
    {"GateAssigned", SM_SELECT_AREA, 1, true, true},
    {"GameConnected", GAME_SERVER_CONNECTED, 1, false, true},
    // From here on the session number is spent: the reconnect asks the login server for a new one.
    {"LoginWindow", SM_OPENWINDOW, 2, false, true},
    {"LoginAccepted", SM_LOGIN_ACK, 1, false, true},
    // The reconnect has handed over to the loading screen.
    {"CharacterList", SM_DB_QUERYCHR_ACK, 1, false, false},
    {"Entered", SM_ENTERGAME, 1, true, true},
};

class CutLink : public InGame, public testing::WithParamInterface<Cut> {
protected:
    struct Saboteur : Owner {
        void hear(ServerMsgID id, const Ref<Message>& /*message*/) {
            // Other events do not raise the count, as the second half is skipped for them. The
            // test for equality makes the cut happen once: for LoginWindow the first SM_OPENWINDOW
            // gives 1, the second gives 2 and cuts, and a third would give 3 and do nothing.
            if (id == cut.event && ++heard == cut.turn) servers->cutLinks();
        }
        // At least, not exactly, because the count goes on rising when the client comes by the
        // same event again.
        bool hasCut() const { return heard >= cut.turn; }

        LocalServers* servers = nullptr;
        Cut cut{};
        int heard = 0;
    };

    // The target and the cut are filled in before the signal is connected, so no event can reach a
    // saboteur without servers.
    void arm() {
        saboteur_->servers = &servers();
        saboteur_->cut = GetParam();
        NetManager::getInstance().received.connect(*saboteur_, saboteur_->guarded(&Saboteur::hear));
    }

    // Playing on comes last: it uses up the login view that the checks before it are about.
    void expectOneUsableLoginView() {
        EXPECT_EQ(countOnRoot(ViewTag::LoginViewTag), 1);
        EXPECT_FALSE(UIRootView::getInstance());
        EXPECT_FALSE(isShown("touchBlockPanel"));
        EXPECT_TRUE(playIntoWorld(*this)) << dump();
    }

    Ref<Saboteur> saboteur_ = make<Saboteur>();
};

TEST_P(CutLink, WhileLoggingIn) {
    // The kickoff comes before arming, so events of the login that brought the fixture into the
    // world are not counted.
    push("SM_KICKOFF");
    arm();
    // Allows at most 10 turns of half a second, and stops tapping once the cut has happened so
    // that the client's own reaction can be seen.
    for (int turn = 0; turn < 10 && !saboteur_->hasCut(); ++turn) {
        tapOnward(*this);
        wait(0.5);
    }
    ASSERT_TRUE(saboteur_->hasCut());
    wait(3);
    if (!GetParam().loginGoesOn) return expectOneUsableLoginView();
    // A visible login button would mean the client fell back to the title instead of resuming by
    // itself.
    EXPECT_FALSE(isShown("Button_Login")) << "it had to start over";
    EXPECT_TRUE(playIntoWorld(*this)) << dump();
}

TEST_P(CutLink, WhileReconnecting) {
    // Armed before the first cut, because that cut starts the reconnect whose events are to be
    // counted. The saboteur then makes the second cut on the way back.
    arm();
    servers().cutLinks();
    wait(5);
    ASSERT_TRUE(saboteur_->hasCut());
    if (!GetParam().reconnectGoesOn) return expectOneUsableLoginView();
    ASSERT_TRUE(isInWorld()) << dump();
    EXPECT_EQ(MainPlayerModel::getInstance().getName(), kCharacterName);
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, CutLink, testing::ValuesIn(kCuts),
                         [](const auto& info) { return info.param.step; });

class Reconnect : public InGame {
protected:
    struct Counter : Owner {
        int failures = 0;
        void hear(ServerMsgID id, const Ref<Message>& /*message*/) {
            // Each comparison is true or false, so the sum rises by 1 for a failure at any of the
            // three stages and by 0 for all else.
            failures += id == DNS_SERVER_CONNECTFAILED || id == LOGIN_SERVER_CONNECTFAILED ||
                        id == GAME_SERVER_CONNECTFAILED;
        }
    };

    // Counts from this call on, so it is called after a restart and before the fault is set.
    Ref<Counter> countFailures() {
        const auto counter = make<Counter>();
        NetManager::getInstance().received.connect(*counter, counter->guarded(&Counter::hear));
        return counter;
    }

    void orderJumpToGate() {
        server(R"({"send": ["MODULE_ID_UI FUN_JUMP_AREA_NOTIFY",
                            {"gateip": 2130706433, "gateport": "${gamePort}", "roleid": "${text(ticket())}"}]})");
    }

    // Reads the stored account record, which must hold valid JSON; the tests expect area 2 there
    // while the player is at home.
    static int areaOfRecord() {
        return Json::parse(ShellState::getInstance().g_lastLoginUserAccountInfo)["serverID"].asInt();
    }
};

TEST_F(Reconnect, GivesUpAfterSixAttemptsOfAStageWithPausesBetween) {
    for (const auto link : {sandbox::LinkKind::Gate, sandbox::LinkKind::Login, sandbox::LinkKind::Game}) {
        // Each round ends on the login view, so the next stage needs a client that is in the world
        // again.
        restart({});
        const auto counter = countFailures();
        servers().refuse(link);
        servers().cutLinks();
        // One failure by 0.8 seconds and six by 7.8 show that the attempts are spaced out, and
        // that the sixth is the last.
        wait(0.8);
        EXPECT_EQ(counter->failures, 1);
        wait(7);
        EXPECT_EQ(counter->failures, 6);
        EXPECT_EQ(countOnRoot(ViewTag::AutoReconnectViewTag), 0);
        EXPECT_TRUE(showsText("无法连接服务器，请稍后重新登录"));
        tapText("确  定");
        tap("Button_Login");
    }
}

TEST_F(Reconnect, AServerThatStopsAnsweringIsLostAndTheReconnectWaitsForItsReturn) {
    for (const char* when : {"after a request", "in the middle of a frame"}) {
        if (when == std::string_view("after a request")) {
            servers().freeze();
            JsonMsg_postToGameServer(ModuleID::MODULE_ID_SIGN, 1);
        } else {
            // Sends only the first five bytes of a frame. The step lets the client take them in
            // before the freeze, so it is left waiting for the rest.
            servers().deliver(protocol::encodeFrame(SM_KICKOFF).substr(0, 5));
            step();
            servers().freeze();
        }
        // The loss is noticed between 14 and 16 seconds of silence: still in the world at the
        // first check, reconnecting at the second.
        wait(14);
        EXPECT_TRUE(isInWorld()) << when;
        wait(2);
        EXPECT_EQ(countOnRoot(ViewTag::AutoReconnectViewTag), 1) << when;
        servers().freeze(false);
        wait(3);
        EXPECT_TRUE(isInWorld()) << when << dump();
    }
}

TEST_F(Reconnect, ARestartOfTheServersLeavesThePlayerInTheWorld) {
    restart({.serversOnDisk = true});
    restartServers();
    wait(3);
    EXPECT_TRUE(isInWorld()) << dump();
}

TEST_F(Reconnect, ServersBackWithOtherKeysSendThePlayerToTheTitleWithAWordAndTheLoginThenWorks) {
    restart({.serversOnDisk = true});
    // The servers on disk lose their keys before the restart, so what was signed with the old ones
    // is refused. The login by hand afterwards must work with the new ones.
    std::filesystem::remove(servers().saveDir() + "/keys.json");
    restartServers();
    wait(3);
    EXPECT_EQ(countOnRoot(ViewTag::LoginViewTag), 1);
    EXPECT_TRUE(showsText("签名错误"));
    EXPECT_TRUE(playIntoWorld(*this)) << dump();
}

TEST_F(Reconnect, FindsItsServerInALaterBatchAndItsCharacterByTheWholeNameFirst) {
    // The saved name and the one expected to be played. The list below holds s2.甲 whole, so that
    // wins although 甲 stands earlier. For s7.乙 only the part after the prefix is found, and 丁 is
    // not there at all, so the selected character 丙 is taken.
    const std::pair<const char*, const char*> cases[] = {{"s2.甲", "s2.甲"}, {"s7.乙", "乙"}, {"丁", "丙"}};
    for (const auto& [saved, played] : cases) {
        restart({.parameters = R"({"authtype": 7})"});
        GameController::getInstance().saveSelectedCharacterName(saved);
        // Holds back the real answers, so the client hears only the messages delivered by hand
        // below.
        servers().holdReplies();
        servers().cutLinks();
        wait(0.2);
        const auto deliver = [](const char* name, const char* fields) {
            const auto message = sandbox::Outgoing::parse(name, Json::parse(fields));
            MsgCenter::getInstance().deliverNetMsg(message.id, message.message);
        };
        // The first batch lacks server 2, and the client must keep waiting for the next instead of
        // giving up.
        deliver("SM_ACK_SERVERLIST", R"({"ServerList": [{"ServerID": 1}]})");
        deliver("SM_ACK_SERVERLIST", R"({"ServerList": [{"ServerID": 2, "Param2": 4}]})");
        deliver("SM_DB_QUERYCHR_ACK", R"({"CharInfo": "丙/1/1/1#甲/1/1/1#s2.甲/1/1/1#乙/1/1/1#0"})");
        EXPECT_TRUE(MainView::isShowLoadingView());
        EXPECT_EQ(GameController::getInstance().getSelectedCharacterName(), played);
    }
}

TEST_F(Reconnect, AJumpToAGateEntersByRoleIDOrGivesUpAfterFiveAttempts) {
    // Cleared so that the missing CM_LOGIN below proves the jump entered by role ID, without
    // logging in again.
    forgetSent();
    orderJumpToGate();
    wait(3);
    EXPECT_TRUE(isInWorld());
    EXPECT_NE(lastSent("CM_GAME_CONNECT")["RoleIDWithString"].asText(), "");
    EXPECT_TRUE(sent("CM_LOGIN").empty());

    const auto counter = countFailures();
    servers().refuse(sandbox::LinkKind::Game);
    orderJumpToGate();
    // All five attempts fail within one second, unlike the spaced attempts of an ordinary
    // reconnect.
    wait(1);
    EXPECT_EQ(counter->failures, 5);
    EXPECT_TRUE(showsText("无法连接跨服服务器，请重新登录"));
    tapText("确  定");
    tap("Button_Login");
}

TEST_F(Reconnect, TheFerryTakesThePlayerAcrossServersAndBack) {
    // The same two clicks serve both directions; the second round starts from where the first one
    // arrived.
    for (const char* arrival : {"已抵达跨服渡口", "已返回本服"}) {
        postLinkClick("", "Walk.Npc~1~43~29~守桥人老秦");
        wait(6);
        ASSERT_TRUE(showsText("跨服渡船"));
        postLinkClick("", "Npc.Ferry");
        for (int turn = 0; turn < 20 && !showsText(arrival); ++turn) wait(0.25);
        EXPECT_TRUE(showsText(arrival));
        EXPECT_TRUE(isInWorld());
    }
}

TEST_F(Reconnect, AJumpToAnAreaLogsInWithItsSessionWhichTheNextAccountNeverSees) {
    const ShellState& shell = ShellState::getInstance();
    server(
        R"({"send": ["MODULE_ID_JUMPAREA_FIGHTING JUMP_TO_TARGAREA", {"areaid": "1", "sessionid": "${ticket()}"}]})");
    // A copy, since the state it comes from is changed by the later jumps. It must open the login
    // text when the cut link is restored.
    const std::string session = shell.g_crossServerSessionID;
    servers().cutLinks();
    wait(3);
    EXPECT_TRUE(isInWorld());
    EXPECT_EQ(lastSent("CM_SELECT_SERVER")["AreaID"], 1);
    EXPECT_TRUE(lastSent("CM_LOGIN")["LoginInfo"].asText().starts_with(session + "//"));

    push("MODULE_ID_UI FUN_JUMP_BACK_SRCAREA", R"({"areaid": 2})");
    EXPECT_FALSE(shell.g_isCrossServerState);
    EXPECT_EQ(areaOfRecord(), 2);

    // A jump interrupted by a kickoff must leave neither its state nor its session behind for
    // whoever logs in next.
    push("MODULE_ID_UI FUN_JUMP_TO_TARGAREA", R"({"areaid": 12, "sessionid": 345})");
    push("SM_KICKOFF");
    EXPECT_FALSE(shell.g_isCrossServerState);
    EXPECT_EQ(shell.g_crossServerSessionID, "");
}

TEST_F(Reconnect, AFaultyJumpChangesNothing) {
    // Most rows spoil one field: an area that is no number, a missing session, port 0, port 70000
    // above the limit of 65535, a gateip given as text, a roleid given as a number.
    const std::pair<const char*, const char*> jumps[] = {
        {"FUN_JUMP_TO_TARGAREA", R"({"areaid": "east", "sessionid": 345})"},
        {"FUN_JUMP_TO_TARGAREA", R"({"areaid": 12})"},
        {"FUN_JUMP_BACK_SRCAREA", ""},
        {"FUN_JUMP_AREA_NOTIFY", R"({"gateip": 1, "gateport": 0, "roleid": "7"})"},
        {"FUN_JUMP_AREA_NOTIFY", R"({"gateip": 1, "gateport": 70000, "roleid": "7"})"},
        {"FUN_JUMP_AREA_NOTIFY", R"({"gateip": "1", "gateport": 80, "roleid": "7"})"},
        {"FUN_JUMP_AREA_NOTIFY", R"({"gateip": 1, "gateport": 80, "roleid": 7})"},
    };
    for (const auto& [function, payload] : jumps) {
        push(std::string("MODULE_ID_UI ") + function, payload);
        EXPECT_TRUE(isInWorld() && !isShown("reconnect")) << payload;
        EXPECT_FALSE(ShellState::getInstance().g_isCrossServerState) << payload;
        EXPECT_EQ(areaOfRecord(), 2) << payload;
    }
}

}  // namespace
