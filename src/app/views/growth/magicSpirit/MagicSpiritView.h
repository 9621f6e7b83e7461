#pragma once

#include <map>

#include "app/views/stage/Window.h"

class PrizeStrip;

/// The magic spirit's levels: each level's privileges and reward, and the next level's targets, which the
/// player finishes one by one before activating that level. The server's change record redraws it.
class MagicSpiritView : public Window {
public:
    MagicSpiritView();

    /// The open window, or null.
    static MagicSpiritView* getInstance();
    /// Removes an open window first: there is one at most.
    static void open();

    int selectedLevel() const { return selectedLv_; }

protected:
    void onOpen() override;
    void onClose() override;

private:
    struct Tab {
        Weak<Node> node;
    };

    void onRecv_JsonMsg(FuncID function, const Json& reply);
    void showConfig(const Json& config);
    void showChange(const Json& change);
    void selectLevel(int level);
    void showLevelDetail();
    void showPrivileges(const Json& level);
    void showTargets();
    void showTarget(Node& cell, const Json& target, int shownLevel);
    void showProgress(int shownLevel, int done, int total);
    Node* tabOf(int level) const;
    int indexOf(int level) const;

    Json config_;
    Json change_;
    int currLv_ = 0;
    int nextLv_ = 0;
    int selectedLv_ = 0;
    bool configShown_ = false;
    std::map<int, Tab> tabs_;
    Weak<PrizeStrip> strip_;
    Ref<Node> tabTemplate_;
};
