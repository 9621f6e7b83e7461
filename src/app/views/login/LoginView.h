#pragma once

#include <optional>

#include "app/views/login/LoginRoad.h"
#include "app/views/login/account/AccountRecord.h"
#include "app/views/login/servers/ServerCatalogue.h"

class SM_AckJsonFunction;

/// From the title screen to the character list. Its two variants differ in who vouches for the player: the
/// game's own account service, or a sales channel.
class LoginView : public LoginRoad {
public:
    /// The variant that the server parameters ask for.
    static Ref<LoginView> create();

    void showTouchBlockPanel() { touchBlockPanel_->setVisible(true); }
    void hideTouchBlockPanel() { touchBlockPanel_->setVisible(false); }

protected:
    void onEnter() override;

    /// The view shows one child at a time: the title, a form, a notice or the enter-game node.
    Node& showChildView(const Ref<Node>& view);
    Node& childView() const { return *loginChildView_; }
    void showFirstLoginNode();
    bool isAtTitle() const { return loginChildView_ && loginChildView_ == firstLoginNode_; }

    /// For the variant, once it knows the account.
    void fetchServerList();
    /// Stores the account as the game server has accepted it: with its identifier and the chosen server.
    AccountRecord acceptedRecord(AccountRecord account, const SM_LoginAck& answer) const;
    void openServerSelect();

    /// The title's button.
    virtual void startAccountStep() = 0;
    /// Leads back from a login that cannot go on.
    virtual void returnToAccountStep() = 0;
    virtual void onEnterGameNode(Node& /*node*/) {}

private:
    void onServerList(std::vector<ServerRecord> servers) override;
    void onStageFailed(Stage stage) override;
    void onLoginRefused() override;
    void onServerMessage() override { hideTouchBlockPanel(); }
    void onCharacterList(const std::string& roleInfoStr) override;

    void refreshParameters();
    void showBillboard();
    void showEnterGameNode();
    void showServerName();
    void onServerHint(const SM_AckJsonFunction& hint);
    void onChangeSelectedServer(const Ref<Message>& payload);
    void onEnterGameClicked();

    ServerCatalogue serverInfo_;
    std::optional<ServerRecord> curSelectedServerInfo_;
    /// As the servers sent them: [{areaid, level}] and {HotArea}.
    Json myServersList_;
    Json recommendServerInfo_;

    Ref<Node> loginChildView_;
    Ref<Node> firstLoginNode_;
    Ref<Node> touchBlockPanel_;
    Handle parametersRequest_;
};
