/*
 * Takes the player from the title screen to the character list. The title's button hands over to
 * the variant's account step, which leads to fetchServerList; the gate's list then becomes a
 * catalogue and an enter-game node, whose button connects the chosen server.
 * curSelectedServerInfo_ carries the choice through these steps: the list sets it, a local message
 * may replace it, and the connection and the accepted account read it. The touch block covers the
 * view while parameters or a game server are awaited, so a way out that stays in this view has to
 * lift it.
 */
#include "app/views/login/LoginView.h"

#include "app/Config.h"
#include "app/ServerConfig.h"
#include "app/ServerParameters.h"
#include "app/ShellState.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/login/BillboardView.h"
#include "app/views/login/ChannelLoginView.h"
#include "app/views/login/LoginMessages.h"
#include "app/views/login/account/AccountLoginView.h"
#include "app/views/login/account/AccountStore.h"
#include "app/views/login/roles/CreateRoleView.h"
#include "app/views/login/roles/SelectRoleView.h"
#include "app/views/login/root/CrossServerJump.h"
#include "app/views/login/servers/Login_ServerSelectView.h"
#include "core/AudioManager.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "protocol/messages/JsonFunction.h"
#include "protocol/messages/Login.h"

namespace {

constexpr int kBackdropZOrder = -2;
constexpr int kPopupZOrder = 100;

}  // namespace

// Every login type except authAccountCenter gets the channel variant, so a new type lands there
// unless it is given a branch of its own.
Ref<LoginView> LoginView::create() {
    if (ServerConfig::getInstance().LOGIN_TYPE == AuthType::authAccountCenter)
        return make<AccountLoginView>();
    return make<ChannelLoginView>();
}

void LoginView::onEnter() {
    appInstance<CrossServerJump>().reset();
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_CLOSE_LOADING_VIEW);
    AudioManager::getInstance().playBackgroundMusic("sound/mapMusic/1.mp3");

    Node& backdrop = addLayout("csb/Login/LoginBG.csb", kBackdropZOrder);
    Label& version = backdrop.find<Label>("lab_version");
    version.setString("版本号：" + Config::getInstance().GAMEVERSION);
    version.setVisible(!ShellState::getInstance().g_isForRevision);
    backdrop.find<Label>("Text_PublishInfo").setString(ServerConfig::getInstance().PUBLISH_INFO);
    // Has to exist before hideTouchBlockPanel and refreshParameters, which use it without a check.
    touchBlockPanel_ = addLayout("Login/Waiting", kPopupZOrder);
    hideTouchBlockPanel();
    showFirstLoginNode();

    LoginRoad::onEnter();
    onNet(NetMsgID::SM_ACK_SERVERLIST, &LoginView::showBillboard);
    onNet<SM_AckJsonFunction>(NetMsgID::SM_LG_JSONFUNCTION, &LoginView::onServerHint);
    onLocal(LocalMsgID::LM_LOGIN_CHANGE_SELECTED_SERVER, &LoginView::onChangeSelectedServer);
    if (ServerParameters::isStale()) refreshParameters();
}

/// Servers that come back may sign with other keys, and nothing works until the client has them.
void LoginView::refreshParameters() {
    showTouchBlockPanel();
    parametersRequest_ = ServerParameters::refresh(*this, guarded([this](bool fresh) {
        hideTouchBlockPanel();
        // The retry runs this whole method again, so the touch block returns with each attempt.
        if (!fresh) offerRetry(kServerUnreachable, guarded(&LoginView::refreshParameters));
    }));
}

// A reference taken from childView() before this call belongs to the child that is removed here,
// so callers have to fetch it anew.
Node& LoginView::showChildView(const Ref<Node>& view) {
    if (loginChildView_) loginChildView_->removeFromParent();
    loginChildView_ = view;
    return addChild(view);
}

// firstLoginNode_ is set before the node is shown, because isAtTitle compares the current child
// with it. Once another child has taken its place the comparison fails, and a later call loads a
// fresh title.
void LoginView::showFirstLoginNode() {
    if (isAtTitle()) return;
    firstLoginNode_ = loadLayout("csb/Login/Login_First.csb");
    showChildView(firstLoginNode_);
    bindClick("Button_Login", &LoginView::startAccountStep);
}

void LoginView::showBillboard() {
    BillboardView::showBillboard(*this, kPopupZOrder);
}

void LoginView::fetchServerList() {
    showChildView(loadLayout("Login/Login_Connecting"));
    // Without a stored login the default record yields an empty uniqueID, which equals
    // connectGate's own default.
    connectGate(AccountStore::lastLogin().value_or(AccountRecord()).uniqueID);
}

void LoginView::onServerHint(const SM_AckJsonFunction& hint) {
    // A hint without data leaves the earlier value as it was.
    if (hint.data().absent()) return;
    if (hint.function() == LoginJsonFunction::OwnServers) myServersList_ = hint.data();
    if (hint.function() == LoginJsonFunction::HotServer) recommendServerInfo_ = hint.data();
}

void LoginView::onServerList(std::vector<ServerRecord> servers) {
    // Leaving here means that the code below can count on at least one server.
    if (servers.empty()) {
        MessageBoxView::showOnRootView({.text = "暂无可用的服务器，请稍后再试"});
        return returnToAccountStep();
    }
    const int lastServerID = AccountStore::lastLogin().value_or(AccountRecord()).serverID;
    serverInfo_ = ServerCatalogue(std::move(servers), lastServerID);
    // The server of the last login wins over an earlier choice. If the store names server 7 and
    // the catalogue finds it, 7 is selected even though 9 was chosen before; if it is not found, 9
    // stays. Only with neither does the last entry of the recommended group step in.
    if (const auto last = serverInfo_.lastLoginServer()) curSelectedServerInfo_ = last;
    if (!curSelectedServerInfo_) curSelectedServerInfo_ = serverInfo_.recommendedServerGroup().back();
    showEnterGameNode();
}

void LoginView::showEnterGameNode() {
    Node& node = showChildView(loadLayout("csb/Login/Login_EnterGame.csb"));
    bindClick("Button_ChangeServer", &LoginView::openServerSelect);
    bindClick("Button_EnterGame", &LoginView::onEnterGameClicked);
    bindClick("Button_GongGao", &LoginView::showBillboard);
    // Works on childView(), so the node must already have been shown. The variant's hook comes
    // after it and receives the node with its buttons bound and the server's name in place.
    showServerName();
    onEnterGameNode(node);
}

void LoginView::showServerName() {
    // The choice can change while another child is on view. That child may lack the panel, and
    // then only the stored choice changes.
    if (Node* panel = childView().seek("Panel_ServerSelectInfo")) curSelectedServerInfo_->showOn(*panel);
}

void LoginView::openServerSelect() {
    // The account variant also opens this by a local message, which does not depend on a server
    // list having arrived.
    if (!curSelectedServerInfo_) return;
    // The hint with the player's own servers may come after the catalogue was built, so it is
    // handed over only now.
    serverInfo_.setMyServers(myServersList_);
    add<Login_ServerSelectView>(serverInfo_, *curSelectedServerInfo_,
                                serverInfo_.getServerInfoByID(recommendServerInfo_["HotArea"].toInt()),
                                serverInfo_.lastLoginServer());
}

void LoginView::onChangeSelectedServer(const Ref<Message>& payload) {
    const Json record = loginMsgContent(payload);
    // A payload that holds no record keeps the current choice.
    if (!record.isObject()) return;
    curSelectedServerInfo_ = ServerRecord::fromJson(record);
    showServerName();
}

// Relies on a chosen server: the button exists only on the node that onServerList shows after
// choosing one. The server's own serverID doubles as the area that is asked for.
void LoginView::onEnterGameClicked() {
    showTouchBlockPanel();
    connectServer(*curSelectedServerInfo_, curSelectedServerInfo_->serverID);
}

// A gate failure leaves only the connecting notice on view, so declining the retry has to lead
// back to the account step. For the later stages the enter-game node is still there, hence the
// empty callback, and a retry starts over at the login server.
void LoginView::onStageFailed(Stage stage) {
    hideTouchBlockPanel();
    if (stage == Stage::Gate)
        return offerRetry(kServerUnreachable, guarded(&LoginView::fetchServerList),
                          guarded(&LoginView::returnToAccountStep));
    offerRetry(kServerUnreachable, guarded(&LoginView::onEnterGameClicked), [] {});
}

// Fills in and returns a copy; saving it is left to the caller. Without a chosen server the
// account keeps the serverID and serverName it came with.
AccountRecord LoginView::acceptedRecord(AccountRecord account, const SM_LoginAck& answer) const {
    account.uniqueID = answer.getUniqueID();
    if (curSelectedServerInfo_) {
        account.serverID = curSelectedServerInfo_->serverID;
        account.serverName = curSelectedServerInfo_->serverName;
    }
    return account;
}

void LoginView::onLoginRefused() {
    hideTouchBlockPanel();
    returnToAccountStep();
}

void LoginView::onCharacterList(const std::string& roleInfoStr) {
    const CharacterList list(roleInfoStr);
    // Has to come before the next line, which takes the first role without a check. With
    // g_isForRevision set, that role enters the game without a selection screen.
    if (list.empty()) return CreateRoleView::show({});
    if (ShellState::getInstance().g_isForRevision) return enterGameAs(list.roles.front().Name);
    SelectRoleView::show(roleInfoStr);
}
