#pragma once

#include <optional>
#include <vector>

#include "app/views/stage/Window.h"

class SM_GuildOpResult;
class SM_PlayerGuildInfo;
class SM_StrValueChanged;
class Widget_CommonTabViewBackground;

/// The guild window: the guild list, members, join requests, warehouse and activities, each a tab whose page
/// is built on its first visit and kept, hidden, while another shows. Which tabs it offers follows the
/// player's guild, his power and the warehouse switch, and it follows them while open.
class GuildView : public Window {
public:
    /// Tab ids; each is also its page's tag.
    static constexpr int kListTab = 1, kMembersTab = 2, kRequestsTab = 3, kStoreTab = 4, kActivitiesTab = 5;

    /// Opened at a `RelateFrameID`, or on the tab that suits the player.
    static void open(std::optional<int> entry);
    /// The window in the scene, or null.
    static GuildView* getInstance();
    /// The tabs offered, from the top, for a player with that guild and power.
    static std::vector<int> tabsFor(bool inGuild, bool manager, bool storeOpen);

    explicit GuildView(std::optional<int> entry);

    /// Switches again to the current tab with the current selection; nothing before the first switch.
    void refreshView();
    int getCurrentTab() const { return currentTab_; }
    /// Puts the guild's goods in the activities' place, built on first use.
    void showGuildStorageView();
    /// Shows the activities again.
    void closeGuildStorageView();

protected:
    void onOpen() override;
    void onClose() override;

private:
    void switchTo(int tab, int selection, std::optional<int> extra);
    void onTabShown(int tab, int previous);
    void refreshTab(int tab);
    void showGoodsIfAsked(int tab);
    void onGuildOp(const SM_GuildOpResult& result);
    void onGuildInfo(const SM_PlayerGuildInfo& info);
    void onStrValue(const SM_StrValueChanged& change);
    void updateRedDots();

    std::optional<int> entry_;
    int currentTab_ = 0;
    int selection_ = 0;
    std::optional<int> extra_;
    bool switching_ = false;
    Ref<Widget_CommonTabViewBackground> frame_;
};
