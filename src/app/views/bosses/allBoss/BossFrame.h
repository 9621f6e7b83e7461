#pragma once

#include <map>
#include <string>

#include "app/views/bosses/BossPage.h"
#include "app/views/stage/Window.h"
#include "base/Json.h"
#include "protocol/ModuleID.h"
#include "protocol/PanelID.h"
#include "protocol/PlayerEnums.h"

class TabButton;
class SM_IntValueChanged;

/// Where the two boss frames differ.
struct BossFrameKind {
    std::string_view layout;
    /// The module whose base configuration lists the tabs and whose change info gives their dots.
    ModuleID compose;
    /// The function of `MODULE_ID_UI` that tells the cap and recovery of the frame's tokens.
    FuncID tokenInfo;
    IntValueType tokenType;
    /// The close request that closes the frame.
    PanelID closedBy;
    /// Two rows of sub tabs, one under each main tab, or one row under main tab 1.
    int rows = 2;
};

/// A full-screen frame of boss pages: two main tabs, rows of sub tabs that the server lists and captions, a
/// content area that shows the chosen sub tab's page, and the demon-slaying token counter with its recovery
/// countdown. Pages are made on their first showing and kept until the frame closes.
class BossFrame : public Window {
public:
    int curTabId() const { return curTabId_; }
    int curMainTabIdx() const { return curMainTab_; }
    /// Null until the page has been shown.
    BossPage* page(int tabId) const;
    /// The count of the frame's tokens, as the model holds it.
    virtual int64_t tokenCount() const = 0;

protected:
    explicit BossFrame(const BossFrameKind& kind, int tabId);

    /// The base configuration that the player model holds; absent until the server sent one.
    virtual Json config() const = 0;
    /// Null for a tab without a page.
    virtual Ref<BossPage> makePage(int tabId) = 0;
    /// The main tab whose row shows the entry.
    virtual int mainTabOf(const Json& entry) const;
    /// Whether a chosen sub tab may be selected; it may post a hint.
    virtual bool isTabCanClick(TabButton& /*tab*/, int /*tabId*/) { return true; }
    /// Whether the token counter shows beside the current page.
    virtual bool tokensShown() const = 0;
    /// The first requests, once the layout stands.
    virtual void start() = 0;
    /// After a change info has rebuilt the rows.
    virtual void afterTabList() {}
    /// After a switch to main tab n has shown its row; `reselect` for a click.
    virtual void afterMainTabClick(int /*n*/, bool /*reselect*/) {}
    /// The page's focus; the same for every boss page.
    virtual PageFocus focus() const { return {}; }

    void onOpen() override;

    void updateTabList(const Json& flags);
    void onSubTabClick(int tabId);
    void mainTabClick(int n, bool reselect);
    void updateContentUi();
    void showTokens(bool shown);
    TabButton* tabButton(int tabId) const;

    const BossFrameKind& kind_;
    int curTabId_;
    int curMainTab_ = 1;
    /// The remembered sub tab of each main tab; 0 for none.
    std::map<int, int> remembered_;
    std::map<int, Json> panelConfig_;

private:
    void onTokenInfo(const Json& info);
    void onIntValueChanged(const SM_IntValueChanged& change);
    void showCount(int64_t count);
    void tick();
    void showCountdown();

    std::map<int, Ref<BossPage>> pages_;
    int64_t maxTokens_ = 0;
    int64_t recoverSeconds_ = 0;
    int64_t recoverLeft_ = 0;
};
