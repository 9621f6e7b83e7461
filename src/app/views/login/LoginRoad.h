#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/views/login/servers/ServerRecord.h"
#include "app/views/stage/View.h"

class SM_AckServerList;
class SM_LoginAck;
class SM_OpenWindow;
class SM_SelectArea;

/// What differs in the login text. It is never logged or shown.
struct Credentials {
    std::string name;
    std::string password;
    bool isGuest = false;
    int downloadIndex = 0;

    /// For the account service's token, or the development login's name and digest.
    static Credentials ofAccountCenter(std::string name, std::string password = {});
};

/// The way from the gate server's list over the login server to the game server's characters, with one link
/// open at a time. The login views and the automatic reconnect walk it; they say who logs in and what a
/// failure leads to.
class LoginRoad : public View {
public:
    static void closeAllLinks();

protected:
    enum class Stage { Gate, Login, Game };

    void onEnter() override;

    /// `requestInfo` tells the gate whose servers to point out.
    void connectGate(std::string requestInfo = {});
    /// Asks the login server of `server` for the area `areaID`.
    void connectServer(const ServerRecord& server, int areaID);
    /// Connects that stage's link again after a short pause; the game stage's by way of the login server.
    void retry(Stage stage);

    /// The whole list, in the order in which it came. The gate link is closed.
    virtual void onServerList(std::vector<ServerRecord> servers) = 0;
    /// The stage's link could not be connected, or the peer has closed it.
    virtual void onStageFailed(Stage stage) = 0;
    /// Runs before anything is sent on the game link.
    virtual void onGameServerConnected() {}
    /// Nothing leaves the login window unanswered.
    virtual std::optional<Credentials> credentials() const = 0;
    virtual void onLoginAccepted(const SM_LoginAck& /*answer*/) {}
    /// The game link is closed.
    virtual void onLoginRefused() = 0;
    /// A server has put a message in the way, which the root scene shows.
    virtual void onServerMessage() = 0;
    virtual void onCharacterList(const std::string& roleInfoStr) = 0;

private:
    void watch(Stage stage, ServerMsgID connected, ServerMsgID connectFailed, ServerMsgID disconnected);
    void onConnected(Stage stage);
    void fail(Stage stage);
    void leaveStage();
    void gatherServers(const SM_AckServerList& batch);
    void onSelectArea(const SM_SelectArea& area);
    void onOpenWindow(const SM_OpenWindow& window);
    void sendLogin();
    void onLoginAck(const SM_LoginAck& answer);
    void refuseLogin();

    std::string requestInfo_;
    std::vector<ServerRecord> tmpServerListInfo_;
    int areaID_ = 0;
    int64_t sessionID_ = 0;
    /// The link that is up and still needed. Links that we close report that too, which is no failure.
    std::optional<Stage> linked_;
    Handle retry_;
};

/// Answers a server's window with its own values, and `info` for its text.
Ref<Message> closeWindowMessage(const SM_OpenWindow& window, const std::string& info);
