/*
 * Leads the connection through three servers: the gate for the server list, the login server for a
 * session number, and the game server for the login itself. connectGate and connectServer each
 * begin a leg, and incoming messages carry it on: onSelectArea moves to the game server, whose
 * authentication window triggers sendLogin, and an accepted login asks for the characters.
 * leaveStage closes the old links before a new leg. linked_ names the stage whose link is up,
 * which tells a lost link from one closed on purpose.
 */
#include "app/views/login/LoginRoad.h"

#include "app/Config.h"
#include "app/DeviceInfo.h"
#include "app/ServerConfig.h"
#include "app/ShellState.h"
#include "base/Math.h"
#include "core/NetManager.h"
#include "protocol/messages/Login.h"

namespace {

constexpr double kRetrySeconds = 1;
/// Tells the gate that the number is a package's, not a publisher's.
constexpr int64_t kPackageBit = 0x80000000;

Ref<Message> serverListRequest(const std::string& requestInfo) {
    const ServerConfig& config = ServerConfig::getInstance();
    const auto request = CM_ReqServerList::create();
    // With g_isForRevision set the publisher's number goes out as it is; otherwise the package's
    // number is marked, so 5 becomes 0x80000005.
    request->setChannelID(ShellState::getInstance().g_isForRevision ? config.PUBLISHER_ID
                                                                    : config.g_packageID | kPackageBit);
    request->setReqInfo(requestInfo);
    return request;
}

std::string loginText(const Credentials& who) {
    // The eight fields have a fixed order and only slashes between them. A name of "a/b" would put
    // "b" in the password's place, which is why sendLogin checks both texts first.
    return fmt::format("{}/{}/{}/{}/{}/{}/{}/{}", who.name, who.password, getPhoneID(), who.isGuest ? 1 : 0,
                       toInt(getDeviceType()), ServerConfig::getInstance().CHANNEL_ID, who.downloadIndex,
                       Config::getInstance().GAMEVERSION);
}

}  // namespace

Credentials Credentials::ofAccountCenter(std::string name, std::string password) {
    return {.name = std::move(name),
            .password = std::move(password),
            .downloadIndex = Config::getInstance().g_BaseGameConf["app_dl_index"].asInt()};
}

Ref<Message> closeWindowMessage(const SM_OpenWindow& window, const std::string& info) {
    const auto answer = CM_CloseWindow::create();
    // Object, type, parameter and transaction are echoed from the window, so that the answer
    // refers to it; the info alone is the caller's choice.
    answer->setObj(window.getObj());
    answer->setWinType(window.getWinType());
    answer->setParam(window.getParam());
    answer->setTransID(window.getTransID());
    answer->setInfo(info);
    return answer;
}

void LoginRoad::closeAllLinks() {
    NetManager& net = NetManager::getInstance();
    net.disconnectDNSServer();
    net.disconnectLoginServer();
    net.disconnectGameServer();
}

void LoginRoad::onEnter() {
    using enum ServerMsgID;
    watch(Stage::Gate, DNS_SERVER_CONNECTED, DNS_SERVER_CONNECTFAILED, DNS_SERVER_DISCONNECTED);
    watch(Stage::Login, LOGIN_SERVER_CONNECTED, LOGIN_SERVER_CONNECTFAILED, LOGIN_SERVER_DISCONNECTED);
    watch(Stage::Game, GAME_SERVER_CONNECTED, GAME_SERVER_CONNECTFAILED, GAME_SERVER_DISCONNECTED);
    onNet<SM_AckServerList>(SM_ACK_SERVERLIST, &LoginRoad::gatherServers);
    onNet<SM_OpenWindow>(SM_OPENWINDOW, &LoginRoad::onOpenWindow);
    onNet<SM_SelectArea>(SM_SELECT_AREA, &LoginRoad::onSelectArea);
    onNet<SM_LoginAck>(SM_LOGIN_ACK, &LoginRoad::onLoginAck);
    onNet<SM_QueryCharAck>(SM_DB_QUERYCHR_ACK, guarded([this](const SM_QueryCharAck& list) {
                               onCharacterList(list.getCharInfo());
                           }));
}

void LoginRoad::watch(Stage stage, ServerMsgID connected, ServerMsgID connectFailed,
                      ServerMsgID disconnected) {
    onNet(connected, guarded([this, stage] { onConnected(stage); }));
    onNet(connectFailed, guarded([this, stage] { fail(stage); }));
    onNet(disconnected, guarded([this, stage] {
              // A disconnect counts as a failure only for the stage that is linked. One that
              // follows leaveStage, or belongs to an earlier stage, is passed over.
              if (linked_ == stage) fail(stage);
          }));
}

void LoginRoad::connectGate(std::string requestInfo) {
    leaveStage();
    // Kept in a member because onConnected sends it, also after a reconnect that does not come
    // through here.
    requestInfo_ = std::move(requestInfo);
    const ServerConfig& config = ServerConfig::getInstance();
    NetManager::getInstance().connectDNSServer(config.DNS_SERVER_IP, config.DNS_SERVER_PORT);
}

void LoginRoad::connectServer(const ServerRecord& server, int areaID) {
    leaveStage();
    areaID_ = areaID;
    NetManager::getInstance().connectLoginServer(server.loginGateIP, server.loginGatePort);
}

void LoginRoad::retry(Stage stage) {
    // At most one retry is pending; a newer call replaces the older and starts the second anew.
    retry_.cancel();
    retry_ = after(kRetrySeconds, unowned([stage] {
                       NetManager& net = NetManager::getInstance();
                       switch (stage) {
                           case Stage::Gate: return net.reconnectDNSServer();
                           // The game server takes a session number once: a new one comes from the login
                           // server.
                           case Stage::Login:
                           case Stage::Game: return net.reconnectLoginServer();
                       }
                   }));
}

void LoginRoad::leaveStage() {
    // A retry left pending would reconnect to a server that has just been left.
    retry_.cancel();
    // Has to precede the closing, so that a disconnect reported for these links finds no linked
    // stage and is not taken for a failure.
    linked_.reset();
    closeAllLinks();
}

void LoginRoad::fail(Stage stage) {
    // Cleared before the hook runs, so that a disconnect following the same failure does not
    // report it twice.
    linked_.reset();
    onStageFailed(stage);
}

void LoginRoad::onConnected(Stage stage) {
    linked_ = stage;
    NetManager& net = NetManager::getInstance();
    if (stage == Stage::Gate) {
        // Batches gathered before a link broke are dropped, since the new link asks for the whole
        // list again; keeping them would double the entries.
        tmpServerListInfo_.clear();
        net.sendMsgToDNSServer(NetMsgID::CM_REQ_SERVERLIST, serverListRequest(requestInfo_));
    } else if (stage == Stage::Login) {
        const auto request = CM_SelectServer::create();
        // The area was stored by connectServer, so a reconnect to the login server selects the
        // same one.
        request->setAreaID(areaID_);
        net.sendMsgToLoginServer(NetMsgID::CM_SELECT_SERVER, request);
    } else {
        onGameServerConnected();
        const auto request = CM_GameConnect::create();
        request->setSessionID(sessionID_);
        net.sendMsgToGameServer(NetMsgID::CM_GAME_CONNECT, request);
    }
}

void LoginRoad::gatherServers(const SM_AckServerList& batch) {
    // The list ends with an empty batch or with a batch in which an entry has the lastrecord bit.
    // Entries that follow the marked one in its batch are still added.
    bool isLastBatch = batch.getServerList().empty();
    for (const ServerListEntry& entry : batch.getServerList()) {
        tmpServerListInfo_.push_back(ServerRecord::of(entry));
        if (entry.getParam2() & AreaServerTag::lastrecord) isLastBatch = true;
    }
    if (!isLastBatch) return;
    leaveStage();
    // The exchange empties the member before the hook runs, so a hook that starts a new request
    // does not find old entries there.
    onServerList(std::exchange(tmpServerListInfo_, {}));
}

void LoginRoad::onSelectArea(const SM_SelectArea& area) {
    // leaveStage does not clear the session number, which onConnected sends once the game server's
    // link is up.
    sessionID_ = area.getSessionID();
    leaveStage();
    NetManager::getInstance().connectGameServer(area.getGateIP(), area.getPort());
}

void LoginRoad::onOpenWindow(const SM_OpenWindow& window) {
    switch (window.getWinType()) {
        case ClientWindowType::cwWarRule:
            // This window is answered at once with its own info, without asking the player.
            return NetManager::getInstance().sendMsgToLoginServer(
                NetMsgID::CM_CLOSE_WINDOW, closeWindowMessage(window, window.getInfo()));
        case ClientWindowType::cwAuthenWindow: return sendLogin();
        case ClientWindowType::cwMessageBox: return onServerMessage();
        default: return;
    }
}

void LoginRoad::sendLogin() {
    const std::optional<Credentials> who = credentials();
    // Without credentials nothing is sent, and the link stays as it is.
    if (!who) return;
    // A slash would shift the fields that follow it.
    if ((who->name + who->password).find('/') != std::string::npos) return refuseLogin();
    const auto request = CM_Login::create();
    request->setLoginInfo(loginText(*who));
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_LOGIN, request);
}

void LoginRoad::onLoginAck(const SM_LoginAck& answer) {
    if (answer.getErrorCode() != 0) return refuseLogin();
    // The hook runs before the characters are requested, so what it stores is in place when their
    // list arrives.
    onLoginAccepted(answer);
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_DB_QUERYCHR);
}

// Reached by an error code from the server, and also by a slash in the name or password, in which
// case no login has been sent.
void LoginRoad::refuseLogin() {
    // The road is left first, so the hook starts with no stage linked and no retry pending.
    leaveStage();
    onLoginRefused();
}
