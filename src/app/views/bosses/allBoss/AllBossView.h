#pragma once

#include "app/views/bosses/allBoss/BossFrame.h"
#include "protocol/ActivityEnums.h"
#include "protocol/FrameID.h"

/// The boss frame: every kind of boss on the sub tabs of two main tabs. The HUD's boss button opens it on the
/// first tab, a panel-open request on the tab of its frame id.
class AllBossView : public BossFrame {
public:
    explicit AllBossView(std::optional<int> tabId = {});
    static Ref<AllBossView> create(std::optional<int> tabId = {}) { return make<AllBossView>(tabId); }
    /// The open frame, or null.
    static AllBossView* getInstance();

    /// Whether the page of that kind of world boss is the current one.
    bool isCurrentBossView(BossType type) const;
    int64_t tokenCount() const override;

protected:
    Json config() const override;
    Ref<BossPage> makePage(int tabId) override;
    bool isTabCanClick(TabButton& tab, int tabId) override;
    bool tokensShown() const override { return curMainTab_ == 1; }
    void start() override;
    void afterTabList() override { checkCurTab(); }
    void afterMainTabClick(int n, bool reselect) override;
    void onClose() override;

private:
    /// Moves a tab that is not open yet on to the first open one after it on its main tab.
    void checkCurTab();
    static bool isOpen(const Json& entry);
};
